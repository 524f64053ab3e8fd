// Preloaded into the binary by the fault tests (LD_PRELOAD): once the
// process has read OPSLIM_READ_FAULT_AFTER bytes, every further read fails
// with EIO, as a failing disk or a broken network file system would.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" ssize_t read(int fd, void* buf, size_t n) {
  using read_fn = ssize_t (*)(int, void*, size_t);
  static read_fn real_read = reinterpret_cast<read_fn>(dlsym(RTLD_NEXT, "read"));
  static const char* limit = getenv("OPSLIM_READ_FAULT_AFTER");
  static size_t left = limit ? strtoul(limit, nullptr, 10) : 0;
  if (!limit)
    return real_read(fd, buf, n);
  if (left == 0) {
    errno = EIO;
    return -1;
  }
  ssize_t got = real_read(fd, buf, n < left ? n : left);
  if (got > 0)
    left -= static_cast<size_t>(got);
  return got;
}
