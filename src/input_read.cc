// The program's read of its input; a fuzzing build links its own.
#include <unistd.h>

#include "io.h"

ssize_t input_read(int fd, char* p, size_t n) {
  return read(fd, p, n);
}
