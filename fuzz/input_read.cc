// The fuzzing build's read of the input: the bytes of the case in hand,
// handed out in the sizes the case chose, through the filter's own
// reader, and failing with EIO from the read the case chose on, as a
// broken disk does. Any other descriptor is read as usual.
#include "fuzz_read.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

fuzz_input fuzz_in;

ssize_t input_read(int fd, char* p, size_t n) {
  if (fd != FUZZ_FD)
    return read(fd, p, n);
  fuzz_input& f = fuzz_in;
  size_t want = f.sizes[f.reads++ % FUZZ_SIZES];
  if (f.reads == f.failing_read)
    f.failed_at = f.at;
  if (f.failed_at != NO_FAILURE) {
    errno = EIO;
    return -1;
  }
  if (want < n)
    n = want;
  if (n > f.data.size() - f.at)
    n = f.data.size() - f.at;
  memcpy(p, f.data.data() + f.at, n);
  f.at += n;
  return static_cast<ssize_t>(n);
}
