// opslim: copies a compiler's assembly listing to standard output and
// rewrites the entry and exit of every handler whose symbol begins with op_.
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>

#include "filter.h"

#ifndef OPSLIM_VERSION
#error "OPSLIM_VERSION is set by the build from the project's version"
#endif

constexpr std::string_view USAGE =
    "Usage: opslim [--report] [FILE | -]\n"
    "       opslim --help | --version\n"
    "\n"
    "Copies a 32-bit x86 assembly listing (AT&T syntax, as an older GCC writes\n"
    "it) from FILE, or from standard input when FILE is - or absent, to\n"
    "standard output. In every function whose global symbol begins with op_\n"
    "it drops #APP and #NO_APP, sinks early register pops into the exit,\n"
    "removes the save/restore pairs and merges the stack adjustment.\n"
    "Any other lone argument is a file name, even -x; name a file called -,\n"
    "--help, --version or --report as ./-name. With two or more arguments\n"
    "standard input is read, and a note says that they were ignored.\n"
    "  --report  after the listing, a line on standard error for each handler\n"
    "            (FILE:LINE: op_N: what was done, or why it was left as read)\n"
    "            and the totals\n"
    "\n"
    "Warnings (the function is left as read, filtering goes on):\n"
    "  GCC failed to eliminate fp: .globl op_N   it sets up a frame pointer\n"
    "  Stack adjustment not matching.            entry and exit amounts differ\n"
    "  Not adjusting the stack pointer.          amount not on %esp, or too big\n"
    "Fatal (the output so far is written, then opslim aborts):\n"
    "  Corrupted assembly file!                  no .LfeN: end, or ret not last\n"
    "  Unknown register?!?                       a pop of no 32-bit register\n"
    "Notes (status stays 0):\n"
    "  opslim: note: N arguments ignored, ...    two or more arguments\n"
    "  opslim: note: no handler was rewritten: ...  a current GCC's listing\n"
    "Errors (exit status 1):\n"
    "  opslim: FILE: reason                      the input cannot be read\n"
    "  opslim: write error: reason               the output cannot be written\n"
    "\n"
    "The manual: man opslim (doc/opslim.1.in in the source tree).\n";

constexpr std::string_view VERSION = "opslim " OPSLIM_VERSION "\n";

// Running out of memory ends like a failed read: a message and status 1.
[[noreturn]] static void out_of_memory() {
  fail_memory();
}

// Writes out the buffered output; a write refused only when the output is
// closed still counts as an error.
static int finish() {
  out_flush(std_out);
  if (close(1) != 0 && errno != EBADF)
    fail_write(errno);
  return 0;
}

int main(int argc, char** argv) {
  std::set_new_handler(out_of_memory);
  // --report is taken out before the arguments are counted.
  bool report = false;
  int n = 1;
  for (int i = 1; i < argc; i++) {
    if (std::string_view(argv[i]) == "--report")
      report = true;
    else
      argv[n++] = argv[i];
  }
  argc = n;
  // Only a lone argument means anything; any other lone argument, even one
  // that begins with -, names the input file.
  std::string_view arg = argc == 2 ? argv[1] : "";
  if (argc == 2 && arg == "--help") {
    out_put(std_out, USAGE);
    return finish();
  }
  if (argc == 2 && arg == "--version") {
    out_put(std_out, VERSION);
    return finish();
  }
  if (argc > 2) {
    // The rule stays, but the user learns why the named files went unread.
    write_stderr("opslim: note: " + std::to_string(argc - 1) +
                 " arguments ignored, standard input read; give one file\n");
  }
  input_reader in;
  listing_report rep;
  // The input as the messages name it, and as compilers name it in the
  // report's FILE:LINE: form.
  const char* file = "<stdin>";
  if (argc == 2 && arg != "-") {
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0)
      fail_read(argv[1], errno);
    reader_open(in, fd, argv[1]);
    file = argv[1];
  } else {
    reader_open(in, 0, "standard input");
  }
  filter_summary seen =
      run_filter(in, std_out, report ? &rep : nullptr, file);
  reader_close(in);
  // The listing goes out first, then what is said about it.
  out_flush(std_out);
  if (!seen.any_block && seen.current_layout)
    write_stderr(current_layout_note(file));
  if (report) {
    append_totals(rep);
    write_stderr(out_text(rep.text));
  }
  return finish();
}
