// The command line read by the GNU conventions, from the table of options.
#include "options.h"

#include "line_kind_tables.h"

namespace {

// Built by appends: GCC 12 at -O3 takes "'" + std::string(s) for a
// restrict violation (-Wrestrict).
std::string quoted(std::string_view s) {
  std::string q = "'";
  q += s;
  q += '\'';
  return q;
}

const option_row* long_row(std::string_view name) {
  for (const option_row& r : OPTIONS)
    if (r.name == name)
      return &r;
  return nullptr;
}

const option_row* short_row(char letter) {
  for (const option_row& r : OPTIONS)
    if (r.letter != 0 && r.letter == letter)
      return &r;
  return nullptr;
}

struct reading {
  std::span<char* const> args;
  size_t at = 0;  // the word being read
  opslim_options& o;
  std::string& error;
  bool from_flags;
  bool done = false;  // an option that acts at once was read
};

// Takes one option as written (shown: its name as the messages give it),
// whose argument is joined (arg), or else the next word; false on an error.
bool take(reading& rd, const option_row& r, std::string_view shown,
          const char* arg, bool joined) {
  if (rd.from_flags && !r.in_flags) {
    rd.error = "option " + quoted(shown) + " not allowed";
    return false;
  }
  if (r.flag) {
    if (joined) {
      rd.error = "option " + quoted(shown) + " doesn't allow an argument";
      return false;
    }
    rd.o.*r.flag = true;
    rd.done = r.at_once;
    return true;
  }
  if (!joined) {
    if (rd.at + 1 >= rd.args.size()) {
      rd.error = r.letter != 0 && shown.size() == 2
                     ? "option requires an argument -- " + quoted(shown.substr(1))
                     : "option " + quoted(shown) + " requires an argument";
      return false;
    }
    arg = rd.args[++rd.at];
  }
  if (r.prefix) {
    line_kinds k = make_line_kinds(arg);
    if (k.error) {
      rd.error = "invalid handler prefix " + quoted(arg) + ": " +
                 kinds_refusal(k);
      return false;
    }
  }
  rd.o.*r.value = arg;
  rd.done = r.at_once;
  return true;
}

bool take_long(reading& rd, const char* word) {
  std::string_view w(word);
  size_t eq = w.find('=');
  std::string_view name = w.substr(2, eq == w.npos ? w.npos : eq - 2);
  const option_row* r = long_row(name);
  if (!r) {
    rd.error = "unrecognized option " + quoted(w);
    return false;
  }
  std::string_view shown = w.substr(0, eq);
  return take(rd, *r, shown, eq == w.npos ? nullptr : word + eq + 1,
              eq != w.npos);
}

// Short options may be grouped: -ab, or -oFILE for one with an argument.
bool take_short(reading& rd, const char* word) {
  for (const char* p = word + 1; *p != 0; p++) {
    const option_row* r = short_row(*p);
    if (!r) {
      rd.error = "unrecognized option " + quoted(word);
      return false;
    }
    std::string shown = std::string("-") + *p;
    if (r->value)
      return take(rd, *r, shown, p + 1, p[1] != 0);
    if (!take(rd, *r, shown, nullptr, false))
      return false;
    if (rd.done)
      return true;
  }
  return true;
}

bool take_operand(reading& rd, const char* word) {
  if (rd.from_flags) {
    rd.error = "operand " + quoted(word) + " not allowed";
    return false;
  }
  if (rd.o.input) {
    rd.error = "extra operand " + quoted(word);
    return false;
  }
  rd.o.input = word;
  return true;
}

}  // namespace

bool parse_options(std::span<char* const> args, opslim_options& o,
                   std::string& error, bool from_flags) {
  reading rd{args, 0, o, error, from_flags};
  bool options_end = false;
  for (; rd.at < args.size() && !rd.done; rd.at++) {
    const char* word = args[rd.at];
    std::string_view w(word);
    bool ok;
    if (options_end || w.size() < 2 || w[0] != '-')
      ok = take_operand(rd, word);
    else if (w == "--")
      ok = options_end = true;
    else if (w[1] == '-')
      ok = take_long(rd, word);
    else
      ok = take_short(rd, word);
    if (!ok)
      return false;
  }
  return true;
}
