// The unit tests' read of the input; see input_fault.h.
#include "input_fault.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io.h"

test_input test_in;

ssize_t input_read(int fd, char* p, size_t n) {
  if (fd != TEST_FD)
    return read(fd, p, n);
  test_input& t = test_in;
  if (t.at == t.fault_at) {
    errno = EIO;
    return -1;
  }
  // At the end of the data left is 0 and the read returns 0, the end of input. With fault_at 4, a
  // first read of 8 bytes gives 4.
  size_t left = (t.fault_at < t.data.size() ? t.fault_at : t.data.size()) - t.at;
  if (n > left)
    n = left;
  memcpy(p, t.data.data() + t.at, n);
  t.at += n;
  return static_cast<ssize_t>(n);
}
