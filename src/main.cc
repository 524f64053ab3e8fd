// opslim: copies a compiler's assembly listing to standard output, or to
// the file -o names, and rewrites the entry and exit of every handler whose
// symbol begins with op_, or the prefix --handlers gives.
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "filter_file.h"
#include "io.h"
#include "options.h"

#ifndef OPSLIM_VERSION
#error "OPSLIM_VERSION is set by the build from the project's version"
#endif

// Turns the command line into an opslim_options, then either prints one of the two fixed texts or
// copies the options into a filter_job and runs filter_file on it. Whatever ends the run gives the
// exit status: the parser's refusal, output_close or filter_file. The options hold pointers into
// argv, which lasts as long as main, so their text needs no copy.
constexpr std::string_view USAGE =
    "Usage: opslim [--report] [--handlers=PREFIX] [-o FILE | --output=FILE]\n"
    "              [--] [FILE | -]\n"
    "       opslim --help | --version\n"
    "\n"
    "Copies a 32-bit x86 assembly listing (AT&T syntax, as an older GCC writes\n"
    "it) from FILE, or from standard input when FILE is - or absent, to\n"
    "standard output. In every handler, a function whose global symbol begins\n"
    "with op_, it drops #APP and #NO_APP, sinks early register pops into the\n"
    "exit, removes the save/restore pairs and merges the stack adjustment.\n"
    "Options may stand before or after FILE; -- ends them, so that -- -x\n"
    "reads the file -x. An unknown option or a second FILE is an error.\n"
    "  -o, --output=FILE  write the listing to FILE, which is replaced only\n"
    "                     when the whole listing is out; on any failure it\n"
    "                     keeps what it held\n"
    "  --handlers=PREFIX  the handlers' symbols begin with PREFIX, not op_:\n"
    "                     a handler opens with \".globl PREFIX...\" and its\n"
    "                     label begins with PREFIX; refused when its lines\n"
    "                     could be taken for others (ret, p, ...)\n"
    "  --report           after the listing, a line on standard error for\n"
    "                     each handler (FILE:LINE: op_N: what was done, or\n"
    "                     why it was left as read) and the totals\n"
    "  --help             print this and exit\n"
    "  --version          print the version and exit\n"
    "\n"
    "Warnings (the function is left as read, filtering goes on):\n"
    "  GCC failed to eliminate fp: .globl op_N   it sets up a frame pointer\n"
    "  Stack adjustment not matching.            entry and exit amounts differ\n"
    "  Not adjusting the stack pointer.          amount not on %esp, or too big\n"
    "Fatal (the output so far is written, then opslim aborts):\n"
    "  Corrupted assembly file!                  no .LfeN: end, or ret not last\n"
    "  Unknown register?!?                       a pop of no 32-bit register\n"
    "Note (status stays 0):\n"
    "  opslim: note: no handler was rewritten: ...  a current GCC's listing\n"
    "Errors (exit status 1; 2 for a wrong command line):\n"
    "  opslim: FILE: reason                      FILE cannot be read or written\n"
    "  opslim: write error: reason               the output cannot be written\n"
    "\n"
    "The manual: man opslim (doc/opslim.1.in in the source tree).\n";

// The pieces are joined as adjacent literals, so OPSLIM_VERSION must be defined as a quoted
// string; a bare number would not compile.
constexpr std::string_view VERSION = "opslim " OPSLIM_VERSION "\n";

// Running out of memory ends like a failed read: a message and status 1.
[[noreturn]] static void out_of_memory() {
  // This must not return: operator new calls its handler again after each failed try, so a handler
  // that came back without freeing memory would loop.
  fail_memory();
}

int main(int argc, char** argv) {
  // Comes before the first string is built, so that parsing is covered too. It serves operator new
  // only; records_grown uses realloc and tests the result itself.
  std::set_new_handler(out_of_memory);
  opslim_options o;
  std::string error;
  if (!parse_options(std::span<char* const>(argv + 1, argv + argc), o, error)) {
    // Nothing is read and nothing written but the message.
    write_stderr("opslim: " + error + "\n" + std::string(TRY_HELP));
    return 2;
  }
  // Parsing stops at the first of these two, so they are never both set. "--help --bogus" prints
  // the usage, while "--bogus --help" has already failed above.
  if (o.help || o.version) {
    out_put(std_out, o.help ? USAGE : VERSION);
    return output_close();
  }
  filter_job job;
  // "-" leaves job.input as it was, just as no operand does. The null test comes first because
  // strcmp needs a string. "-- -" ends here too, so a file of that name has to be given as ./-.
  if (o.input && strcmp(o.input, "-") != 0)
    job.input = o.input;
  // Unlike the input, "-" is passed on as written, and so is the empty name that "--output="
  // gives.
  job.output = o.output;
  job.report = o.report;
  // Either nullptr, for op_, or a prefix that make_line_kinds has already accepted during parsing.
  job.handlers = o.handlers;
  return filter_file(job);
}
