// The program's read of its input, and its ending when that fails; the
// fuzzing and test builds link their own.
#include <cstdlib>
#include <unistd.h>

#include "io.h"

ssize_t input_read(int fd, char* p, size_t n) {
  return read(fd, p, n);
}

void fail_read(const char* name, int err) {
  // What was already filtered still goes out, as far as it can.
  (void)out_try_flush(std_out);
  write_error(name, err);
  exit(1);
}
