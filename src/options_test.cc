/*
 * Checks parse_options with tables of rows. Two tests split a line into words and compare the
 * whole outcome, spelled as one string by parse(), first as a command line and then with
 * from_flags set. The third builds its argument array by hand, because its prefixes may be empty
 * or hold whitespace, and looks at the stored pointer itself. A new option has to be added to
 * parse() before the rows can show it.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "split_words.h"

namespace {

// A field as the rows show it: its text, or "(none)".
std::string shown(const char* p) {
  // Keeps an unset field apart from an empty one, as "--output=" shows, and keeps a null pointer
  // out of the std::string constructor.
  return p ? p : "(none)";
}

// What a command line gives: the fields, or the error.
std::string parse(const std::string& line, bool from_flags = false) {
  // The options point at the words they were read from, so w has to live until the result is
  // spelled out.
  split_words w(line);
  opslim_options o;
  std::string error;
  if (!parse_options(w.ptrs, o, error, from_flags))
    return "error: " + error;
  // Input and output are spelled in each result, the rest only when set, so a row that leaves them
  // out also checks that they stayed off. Their order is fixed here, not taken from the line.
  return "input " + shown(o.input) + ", output " + shown(o.output) +
         (o.handlers ? ", handlers " + std::string(o.handlers) : "") +
         (o.report ? ", report" : "") + (o.help ? ", help" : "") +
         (o.version ? ", version" : "");
}

TEST(parse_options, command_lines) {
  struct row {
    const char* line;
    const char* want;
  };
  // Some rows pin down how a word is cut. "-ob.s" has a byte after the o, so the rest is the
  // joined argument; in "-o -x a.s" the next word is taken without a look at its dash.
  // "--handlers=h=1" is split at the first equals sign only, and "--=x" yields an empty name,
  // which matches no option.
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
      {"--handlers=h_ a.s", "input a.s, output (none), handlers h_"},
      {"a.s --handlers h_", "input a.s, output (none), handlers h_"},
      {"--handlers=h --handlers=op_", "input (none), output (none), handlers op_"},
      {"--handlers=h=1", "input (none), output (none), handlers h=1"},
      {"a.s --handlers", "error: option '--handlers' requires an argument"},
      // A refused prefix is refused where it stands.
      {"--handlers=ret --bogus", "error: invalid handler prefix 'ret': its labels could not be told from 'ret' lines"},
      {"--help --handlers=ret", "input (none), output (none), help"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every failing row, each with
  // its line.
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
  // An option is looked up before its permission is tested, so "-v" is still unrecognized here,
  // but the permission comes before the argument: "-o x" is refused at -o and x is never reached.
  // A lone "--" passes because it is no operand; the word after it is one, even "--report".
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
      {"--handlers=h_ --report", "input (none), output (none), handlers h_, report"},
      {"--handlers po", "error: invalid handler prefix 'po': its labels could not be told from 'popl %' lines"},
  };
  for (const row& r : rows)
    EXPECT_EQ(parse(r.line, true), r.want) << "OPSLIM_FLAGS=" << r.line;
}

// A prefix is refused when the lines of a handler could not be told apart
// with it, with what is wrong with it. Taken: any other, whitespace inside
// it or at its end too.
TEST(parse_options, handler_prefixes) {
  // A std::string, not a pointer as in the other tables, because the rows at the length limit are
  // built at run time.
  struct row {
    std::string prefix;
    const char* why;  // nullptr: taken
  };
  // The rows of 64 and 65 bytes stand on either side of the limit. A clash can run both ways: "re"
  // begins "ret", and "return_" begins with it. "popper_" is taken because it parts from "popl %"
  // at its fourth byte. "p" begins both "popl %" and "pushl %", yet the message names just the
  // first.
  const row rows[] = {
      {"op_", nullptr},
      {"h", nullptr},
      {"popper_", nullptr},
      {"op x", nullptr},
      {"op_ ", nullptr},
      {"#APPx", nullptr},
      {std::string(64, 'h'), nullptr},
      {"", "it is empty"},
      {std::string(65, 'h'), "it is longer than 64 bytes"},
      {" op_", "it begins with whitespace"},
      {"\top_", "it begins with whitespace"},
      {"op\n_", "it holds a line feed"},
      {"op \t_", "it holds two whitespace bytes in a row"},
      {"p", "its labels could not be told from 'popl %' lines"},
      {"pushl", "its labels could not be told from 'pushl %' lines"},
      {"a", "its labels could not be told from 'addl $' lines"},
      {"sub", "its labels could not be told from 'subl $' lines"},
      {"re", "its labels could not be told from 'ret' lines"},
      {"return_", "its labels could not be told from 'ret' lines"},
      {"movl", "its labels could not be told from 'movl %esp,%ebp' lines"},
      {"enter_", "its labels could not be told from 'enter' lines"},
      {"#APP", "its labels could not be told from '#APP' lines"},
      {"#NO", "its labels could not be told from '#NO_APP' lines"},
  };
  for (const row& r : rows) {
    // A writable copy, since the argument array holds char* and the row is const. It also has to
    // outlive o, whose handlers field will point into it.
    std::string word = r.prefix;
    char option[] = "--handlers";
    // No program name comes first, just as main leaves it out. The prefix is a word of its own, so
    // its bytes reach the parser unchanged.
    char* args[] = {option, word.data()};
    opslim_options o;
    std::string error;
    bool ok = parse_options(args, o, error);
    if (!r.why) {
      // Compares addresses, not text: the option must be the caller's own pointer, so an equal
      // copy would fail.
      EXPECT_TRUE(ok && o.handlers == word.data()) << "'" << r.prefix << "': " << error;
    } else {
      // The prefix is quoted byte for byte, so for "op\n_" the expected message holds a real line
      // feed.
      EXPECT_EQ(error, "invalid handler prefix '" + r.prefix + "': " + r.why);
      // Checked apart from the message, because main decides by the returned value and not by
      // whether error is empty.
      EXPECT_FALSE(ok);
    }
  }
}

}  // namespace
