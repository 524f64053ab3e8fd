// Rewrites the entry and exit of one handler: sinks early pops into the
// exit, merges the stack reservation with the release and drops the
// save/restore pairs.
#pragma once

#include "lines.h"

// Changes the records' order and kinds and the block's stack_adjust. The
// block must hold exactly one "ret" line and no frame-pointer set-up.
void optimize_block(func_block& block);
