// Rewrites the entry and exit of one handler: sinks early pops into the
// exit, merges the stack reservation with the release and drops the
// save/restore pairs.
#pragma once

#include "lines.h"

#include <string_view>

// How a rewrite ended.
enum : int {
  REWRITE_DONE = 0,
  REWRITE_NO_LABEL = 1,      // no "op_" label: left as recorded
  REWRITE_MISMATCH = 2,      // "Stack adjustment not matching."
  REWRITE_NOT_ESP = 3,       // "Not adjusting the stack pointer."
};

// What the rewriter did, for the report.
struct rewrite_result {
  int outcome = REWRITE_DONE;
  long long pops_moved = 0;
  long long pairs = 0;
  bool merged = false;
  long long amount = 0;           // the merged amount as read
  long long fewer = 0;            // instructions no longer printed
  bool changed = false;           // the block prints otherwise than read
  std::string_view reserve;       // the operands that did not match, or the
  std::string_view release;       // one not on %esp; views into the block
};

// Changes the records' order and kinds and the block's stack_adjust. The
// block must hold exactly one "ret" line and no frame-pointer set-up.
rewrite_result optimize_block(func_block& block);
