// The fuzzing build's read of the input: the bytes of the case in hand,
// handed out in the sizes the case chose, through the filter's own
// reader. Any other descriptor is read as usual.
#include "fuzz_read.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

fuzz_input fuzz_in;

ssize_t input_read(int fd, char* p, size_t n) {
  if (fd != FUZZ_FD)
    return read(fd, p, n);
  fuzz_input& f = fuzz_in;
  size_t want = f.sizes[f.reads++ % FUZZ_SIZES];
  if (want < n)
    n = want;
  if (n > f.data.size() - f.at)
    n = f.data.size() - f.at;
  memcpy(p, f.data.data() + f.at, n);
  f.at += n;
  return static_cast<ssize_t>(n);
}

// A read of the case never fails; the descriptors of other files are not
// opened here.
void fail_read(const char*, int) {
  abort();
}
