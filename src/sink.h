// Pop sinking: moves the register-restoring pops that a compiler scheduled
// early in a handler's body down into its exit.
#pragma once

#include <cstdint>

#include "line_kind.h"

// Where the sinking stopped.
enum sink_stop : uint8_t {
  SINK_AT_START = 0,     // at the body's start: no pop is left above
  SINK_AT_LINE,          // at a line that no pop crosses
  SINK_AT_MENTION,       // at a pop whose register a line below it mentions
  SINK_AT_BAD_REGISTER,  // at a pop that names no 32-bit register
};

struct sink_result {
  long long moved = 0;             // pops moved below the anchor
  sink_stop stop = SINK_AT_START;
  uint32_t at = NO_LINE;           // the line or pop it stopped at
};

// Scans up from anchor, a record of the body that is no pop, and moves
// each pop it reaches directly below the anchor, so that the pops keep
// their order, as long as no record from the anchor up to the pop
// mentions the pop's register. The scan ends at whatever follows label
// then, at a line that holds ".L", "esp" or "call", at a pop whose
// register is mentioned, or at one that names no 32-bit register.
sink_result sink_pops(func_block& b, uint32_t label, uint32_t anchor);

// sink_pops, with the same moves and the same result, for any number of
// distinct registers in time linear in the text the pops cross:
// sink_pops hands over to it when the registers are more than a compiler
// pops.
sink_result sink_pops_many(func_block& b, uint32_t label, uint32_t anchor);
