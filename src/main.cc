// opslim: copies a compiler's assembly listing to standard output and
// rewrites the entry and exit of every handler whose symbol begins with op_.
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

#include "filter.h"

// Running out of memory ends like a failed read: a message and status 1.
[[noreturn]] static void out_of_memory() {
  fail_io("memory", ENOMEM);
}

int main(int argc, char** argv) {
  std::set_new_handler(out_of_memory);
  line_reader in;
  // One argument names the input; none, or more than one, means standard
  // input.
  if (argc == 2) {
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0)
      fail_io(argv[1], errno);
    reader_open_fd(in, fd, argv[1]);
  } else {
    reader_open_fd(in, 0, "standard input");
  }
  run_filter(in, std_out);
  reader_close(in);
  out_flush(std_out);
  // A write that is only refused when the output is closed still counts.
  if (close(1) != 0 && errno != EBADF)
    fail_io("write error", errno);
  return 0;
}
