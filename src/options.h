// opslim's options: the one table of them, and the reading of a command
// line (or of OPSLIM_FLAGS, for the launcher) by the GNU conventions.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct opslim_options {
  const char* input = nullptr;   // the operand; nullptr or "-": standard input
  const char* output = nullptr;  // -o FILE; nullptr or "-": standard output
  const char* handlers = nullptr;  // --handlers PREFIX; nullptr: op_
  bool report = false;
  bool help = false;
  bool version = false;
};

// One option. It either sets a flag or takes an argument, given joined
// (--name=ARG, -lARG) or as the next word (--name ARG, -l ARG).
struct option_row {
  std::string_view name;               // the long form, after "--"
  char letter;                         // the short form after "-", or 0
  bool opslim_options::*flag;          // set by an option without argument
  const char* opslim_options::*value;  // or set to the option's argument
  bool at_once;   // acts at once, the words after it unread (--help)
  bool in_flags;  // may be given in OPSLIM_FLAGS
  bool prefix;    // the argument is a handler prefix, refused where the
                  // line kinds cannot be told apart with it
};

constexpr option_row OPTIONS[] = {
    {"help", 0, &opslim_options::help, nullptr, true, false, false},
    {"version", 0, &opslim_options::version, nullptr, true, false, false},
    {"report", 0, &opslim_options::report, nullptr, false, true, false},
    {"output", 'o', nullptr, &opslim_options::output, false, false, false},
    {"handlers", 0, nullptr, &opslim_options::handlers, false, true, true},
};

// Reads args (the program's name not among them) into o. Options may stand
// anywhere among the operands until "--"; a long option is named whole
// (no abbreviations); "-" is an operand. With from_flags (OPSLIM_FLAGS) only
// the options marked in_flags are taken, and no operand. False on a usage
// error, whose message (without the program's name) is then in error.
bool parse_options(std::span<char* const> args, opslim_options& o,
                   std::string& error, bool from_flags = false);

// The line after a usage error's message.
constexpr std::string_view TRY_HELP =
    "Try 'opslim --help' for more information.\n";
