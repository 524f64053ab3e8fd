// The fatal exit of the test and fuzzing builds, linked in place of the
// program's own. The two fatal diagnostics are expected endings on broken
// input, not faults: control goes back to the harness instead of
// aborting. What the filter holds is owned by its locals, which the
// unwinding releases.
#include "fatal.h"
#include "fatal_throw.h"

void die(std::string_view msg, std::string_view place) {
  throw fatal_exit{std::string(msg), std::string(place)};
}
