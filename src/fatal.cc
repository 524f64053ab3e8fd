// The product's fatal exit; a fuzzing build links its own in place of this.
#include <cstdlib>

#include "io.h"
#include "lines.h"

void die(std::string_view msg) {
  // The listing up to the fault is kept, so it can be inspected.
  (void)out_try_flush(std_out);
  write_stderr(msg);
  abort();
}
