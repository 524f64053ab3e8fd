// The fuzzing build's fatal exit, linked in place of the program's own.
// The two fatal diagnostics are expected endings on broken input, not
// findings: control goes back to the harness instead of aborting. The
// records of the block in hand are owned by the filter's locals, which the
// unwinding releases.
#include "fatal.h"
#include "lines.h"

void die(std::string_view msg) {
  throw fuzz_fatal{std::string(msg)};
}
