// The fatal exit and the failed read's ending of the test and fuzzing
// builds, linked in place of the program's own. The two fatal diagnostics
// are expected endings on broken input, and a failed read one on a broken
// disk, not faults: control goes back to the harness instead of aborting
// or exiting. What the filter holds is owned by its locals, which the
// unwinding releases.
#include "fatal.h"
#include "fatal_throw.h"
#include "io.h"

void die(std::string_view msg, std::string_view place) {
  throw fatal_exit{std::string(msg), std::string(place)};
}

void fail_read(const char* name, int err) {
  throw read_failure{name, err};
}
