// opslim-cc: a compiler launcher. A compile of C sources to objects runs as
// a compile to a listing, opslim's filter and an assembly; any other
// command runs as it is.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "cc_args.h"
#include "cc_steps.h"
#include "io.h"
#include "options.h"

#ifndef OPSLIM_VERSION
#error "OPSLIM_VERSION is set by the build from the project's version"
#endif

// Chooses between running the given command unchanged and building each source's object in steps.
// main answers --help and --version itself, then reads OPSLIM_FLAGS before the compiler's words,
// so a bad value there ends even a plain link with status 2. After that, either exec_command takes
// over the process or build_object runs once for each source.
constexpr std::string_view USAGE =
    "Usage: opslim-cc COMPILER [ARGS...]\n"
    "       opslim-cc --help | --version\n"
    "\n"
    "Runs COMPILER ARGS. When ARGS compile C sources to objects (-c), each\n"
    "source is compiled to a listing (-S in place of -c, every other flag\n"
    "kept), filtered by opslim and assembled by COMPILER with the target\n"
    "options (-m..., -g..., -Wa,...) into the object the plain command\n"
    "writes, with the same dependency file. Anything else (linking, -E, -S,\n"
    "-M, other languages, -flto, ...) runs COMPILER ARGS unchanged.\n"
    "COMPILER may be a wrapper and its compiler: opslim-cc distcc gcc.\n"
    "\n"
    "OPSLIM_FLAGS in the environment gives opslim's options, such as\n"
    "--handlers=PREFIX or --report; with --report the compiler's listing is\n"
    "kept beside the object as NAME.raw.s, which the report's lines name.\n"
    "When opslim aborts, the listing is kept there too. A failing step\n"
    "fails the command with its status and leaves no object.\n"
    "\n"
    "The manual: man opslim-cc.\n";

constexpr std::string_view VERSION = "opslim-cc " OPSLIM_VERSION "\n";

// A new-handler that returned would be called again by operator new, so this one ends the process.
[[noreturn]] static void out_of_memory() {
  write_stderr("opslim-cc: memory: Cannot allocate memory\n");
  exit(1);
}

static int usage_error(std::string_view message) {
  write_stderr("opslim-cc: " + std::string(message) +
               "\nTry 'opslim-cc --help' for more information.\n");
  return 2;
}

// OPSLIM_FLAGS split at whitespace into words, and read as opslim reads
// its options; the options' arguments point into the words.
static bool read_flags(std::vector<std::string>& words, opslim_options& flags,
                       std::string& error) {
  const char* env = getenv("OPSLIM_FLAGS");
  // An unset variable reads as empty and still goes through parse_options. There is no quoting: a
  // blank always ends a word, so an option's value cannot contain one.
  for (std::string_view rest = env ? env : ""; !rest.empty();) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    size_t start = rest.find_first_not_of(BLANKS);
    if (start == rest.npos)
      break;
    rest.remove_prefix(start);
    size_t end = rest.find_first_of(BLANKS);
    words.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == rest.npos ? rest.size() : end);
  }
  // Pointers are taken only once words has stopped growing, since growth moves the strings and a
  // short one may hold its characters inside itself.
  std::vector<char*> ptrs;
  for (std::string& w : words)
    ptrs.push_back(w.data());
  return parse_options(ptrs, flags, error, true);
}

int main(int argc, char** argv) {
  std::set_new_handler(out_of_memory);
  if (argc < 2)
    return usage_error("no compiler given");
  std::string_view first = argv[1];
  if (first == "--help" || first == "--version") {
    out_put(std_out, first == "--help" ? USAGE : VERSION);
    // Output is buffered, so a full disk may show only at this flush.
    if (!out_try_flush(std_out)) {
      write_stderr("opslim-cc: write error: " + std::string(strerror(errno)) + "\n");
      return 1;
    }
    return 0;
  }
  // Only the word before the compiler is judged here; in opslim-cc gcc --help the option is gcc's.
  if (first.starts_with("-"))
    return usage_error("unrecognized option '" + std::string(first) + "'");
  // Must live as long as flags, which build_object still reads in the last loop.
  std::vector<std::string> flag_words;
  opslim_options flags;
  std::string error;
  if (!read_flags(flag_words, flags, error))
    return usage_error("OPSLIM_FLAGS: " + error);
  compile_line line = read_compile(std::span<char* const>(argv + 1, argv + argc));
  // An object that is no regular file (/dev/null) is the compiler's to
  // write: a rename would replace it.
  for (size_t s : line.sources) {
    struct stat st;
    std::string object = object_name(line, s);
    // stat follows links, so a link to /dev/null counts as a device. An object that does not exist
    // yet fails stat and keeps the steps; one irregular object sends the whole command to the
    // compiler.
    if (line.filter && stat(object.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      line.filter = false;
  }
  // Does not come back: it replaces the process or exits with 126 or 127.
  if (!line.filter)
    exec_command(argv + 1);
  int status = 0;
  for (size_t s : line.sources) {
    // A failed source does not stop the next ones, and the first non-zero status is kept: 0, 1, 4
    // gives 1. A step ended by a signal ends the launcher inside this call.
    int st = build_object(line, s, flags);
    if (status == 0)
      status = st;
  }
  return status;
}
