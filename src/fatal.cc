// The program's abort; a fuzzing or test build links its own in place of
// this.
#include "fatal.h"

#include <cstdlib>
#include <sys/resource.h>

#include "io.h"

void die(std::string_view msg, std::string_view place) {
  // The listing up to the fault is kept, so it can be inspected.
  (void)out_try_flush(std_out);
  write_stderr(msg);
  write_stderr(place);
  // The end is still SIGABRT, but a core of a filter says nothing the
  // message does not, and would be left in the user's build directory.
  const rlimit no_core = {0, 0};
  (void)setrlimit(RLIMIT_CORE, &no_core);
  abort();
}
