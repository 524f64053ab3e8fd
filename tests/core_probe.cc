// Preloaded into the binary by the core-file test (LD_PRELOAD): when the
// process calls abort, writes its core-size limit (soft, then hard;
// "unlimited" for no limit) to the file OPSLIM_CORE_PROBE names, then
// aborts as the real abort does.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

static void print_limit(char* buf, size_t n, rlim_t value) {
  if (value == RLIM_INFINITY)
    snprintf(buf, n, "unlimited");
  else
    snprintf(buf, n, "%llu", static_cast<unsigned long long>(value));
}

extern "C" void abort() noexcept {
  using abort_fn = void (*)();
  const char* path = getenv("OPSLIM_CORE_PROBE");
  rlimit limit;
  if (path && getrlimit(RLIMIT_CORE, &limit) == 0) {
    char soft[32];
    char hard[32];
    char line[80];
    print_limit(soft, sizeof soft, limit.rlim_cur);
    print_limit(hard, sizeof hard, limit.rlim_max);
    int len = snprintf(line, sizeof line, "%s %s\n", soft, hard);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      (void)!write(fd, line, static_cast<size_t>(len));
      close(fd);
    }
  }
  auto real_abort = reinterpret_cast<abort_fn>(dlsym(RTLD_NEXT, "abort"));
  real_abort();
  _exit(134);
}
