// One block's lines into records, from its ".globl op_" line up to its
// ".Lfe" line, and what the filter decides on: the "ret" lines, the
// frame-pointer set-up (warned of here) and the markers left out.
#pragma once

#include <cstddef>

#include "io.h"
#include "line_cursor.h"
#include "line_kind_fast.h"

// What collecting a block found.
struct block_facts {
  size_t close = 0;    // where its ".Lfe" line starts, from the reader's pos
  bool close_read = false;  // the ".Lfe" line is read to its line feed
  size_t markers = 0;  // marker lines, not recorded
  int ret_count = 0;   // "ret" lines
  bool frame = false;  // a line sets up a frame pointer
  bool ended = false;  // the input ended inside the block
};

// Reads the block that opens at the reader's pos into records, up to its
// ".Lfe" line, which is left to be copied. Warns of each frame-pointer
// set-up, naming the block's first line. When the input ends inside the
// block, its last line is recorded and the facts say so. k are the
// tables the lines are told apart by.
block_facts collect_block(input_reader& in, line_cursor& c,
                          record_array& records, const line_kinds& k);

// What is done with a block, decided once from its facts: rewritten only
// with exactly one "ret" line and no frame pointer.
enum : int {
  VERDICT_REWRITE = 0,
  VERDICT_FRAME = 1,      // a frame-pointer set-up
  VERDICT_RET_COUNT = 2,  // no "ret" line, or more than one
};

inline int block_verdict(const block_facts& f) {
  if (f.frame)
    return VERDICT_FRAME;
  return f.ret_count == 1 ? VERDICT_REWRITE : VERDICT_RET_COUNT;
}
