#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "split_words.h"

namespace {

// The words of a command line, split at spaces.
std::string shown(const char* p) {
  return p ? p : "(none)";
}

// What a command line gives: the fields, or the error.
std::string parse(const std::string& line, bool from_flags = false) {
  split_words w(line);
  opslim_options o;
  std::string error;
  if (!parse_options(w.ptrs, o, error, from_flags))
    return "error: " + error;
  return "input " + shown(o.input) + ", output " + shown(o.output) +
         (o.report ? ", report" : "") + (o.help ? ", help" : "") +
         (o.version ? ", version" : "");
}

TEST(parse_options, command_lines) {
  struct row {
    const char* line;
    const char* want;
  };
  const row rows[] = {
      {"", "input (none), output (none)"},
      {"a.s", "input a.s, output (none)"},
      {"-", "input -, output (none)"},
      {"--report a.s", "input a.s, output (none), report"},
      {"a.s --report", "input a.s, output (none), report"},
      {"-o b.s a.s", "input a.s, output b.s"},
      {"-ob.s a.s", "input a.s, output b.s"},
      {"a.s --output=b.s", "input a.s, output b.s"},
      {"a.s --output b.s", "input a.s, output b.s"},
      {"--output= a.s", "input a.s, output "},
      {"-o -x a.s", "input a.s, output -x"},
      {"-o a.s -o b.s", "input (none), output b.s"},
      {"-- -o", "input -o, output (none)"},
      {"-- --", "input --, output (none)"},
      {"--report -- --report", "input --report, output (none), report"},
      {"--help --bogus", "input (none), output (none), help"},
      {"a.s --version b.s", "input a.s, output (none), version"},
      {"-v", "error: unrecognized option '-v'"},
      {"-xo b.s", "error: unrecognized option '-xo'"},
      {"--rep", "error: unrecognized option '--rep'"},
      {"--", "input (none), output (none)"},
      {"--=x", "error: unrecognized option '--=x'"},
      {"a.s b.s", "error: extra operand 'b.s'"},
      {"a.s -- -", "error: extra operand '-'"},
      {"-o", "error: option requires an argument -- 'o'"},
      {"a.s --output", "error: option '--output' requires an argument"},
      {"--report=1", "error: option '--report' doesn't allow an argument"},
      {"--bogus --help", "error: unrecognized option '--bogus'"},
  };
  for (const row& r : rows)
    EXPECT_EQ(parse(r.line), r.want) << "opslim " << r.line;
}

// OPSLIM_FLAGS takes only the options that change what the filter says or
// does, not the files, which the launcher chooses.
TEST(parse_options, flags) {
  struct row {
    const char* line;
    const char* want;
  };
  const row rows[] = {
      {"", "input (none), output (none)"},
      {"--report", "input (none), output (none), report"},
      {"--report --", "input (none), output (none), report"},
      {"-v", "error: unrecognized option '-v'"},
      {"a.s", "error: operand 'a.s' not allowed"},
      {"-- --report", "error: operand '--report' not allowed"},
      {"-o x", "error: option '-o' not allowed"},
      {"--output=x", "error: option '--output' not allowed"},
      {"--help", "error: option '--help' not allowed"},
      {"--version", "error: option '--version' not allowed"},
  };
  for (const row& r : rows)
    EXPECT_EQ(parse(r.line, true), r.want) << "OPSLIM_FLAGS=" << r.line;
}

}  // namespace
