// Rewrites the entry and exit of one handler: sinks early pops into the
// exit, merges the stack reservation with the release and drops the
// save/restore pairs.
#pragma once

#include "line_kind.h"

#include <string_view>

// How a rewrite ended.
enum : int {
  REWRITE_DONE = 0,
  REWRITE_NO_LABEL = 1,      // no "op_" label: left as recorded
  REWRITE_MISMATCH = 2,      // "Stack adjustment not matching."
  REWRITE_NOT_ESP = 3,       // "Not adjusting the stack pointer."
  REWRITE_RET_NOT_LAST = 4,  // fatal: the one "ret" is not the last line
  REWRITE_BAD_REGISTER = 5,  // fatal: a pop to sink names no 32-bit register
};

// Why saves stay at the entry: where pairing the pushes with the pops
// stopped, or what kept the pop of the first save from sinking.
enum : int {
  KEPT_NONE = 0,            // no save is left, or there was none
  KEPT_BEFORE_RESERVATION,  // pushed before the reservation, no merge
  KEPT_NO_RESERVATION,      // no reservation to grow, the body uses %esp
  KEPT_NOT_MIRRORED,        // the pops do not mirror the pushes
  KEPT_SINK_LABEL,          // its pop stops at a ".L" label or jump
  KEPT_SINK_CALL,           // its pop stops at a call
  KEPT_SINK_ESP,            // its pop stops at a use of %esp
  KEPT_SINK_MENTION,        // its pop stops at a mention of the register
  KEPT_SINK_POP,            // its pop stands above a pop that stays
  KEPT_TOO_LARGE,           // the merged amount cannot grow any further
  KEPT_INSIDE_BODY,         // pushed inside the body, not at its entry
};

// What the rewriter did, for the report and the filter.
struct rewrite_result {
  int outcome = REWRITE_DONE;
  long long pops_moved = 0;
  long long pairs = 0;
  bool merged = false;
  long long amount = 0;           // the merged amount as read
  long long fewer = 0;            // instructions no longer printed
  bool changed = false;           // the block prints otherwise than read
  int kept = KEPT_NONE;           // why saves stay
  uint32_t kept_push = NO_LINE;   // the first save that stays
  std::string_view reserve;       // the operands that did not match, or the
  std::string_view release;       // one not on %esp, or the register that
                                  // is none; views into the block
};

// Changes the records' order and kinds and the block's stack_adjust. The
// block must hold exactly one "ret" line and no frame-pointer set-up.
// The two fatal findings come back as outcomes, with the block changed
// part way: it is not to be printed.
// With explain, it also looks for saves inside the body, which only the
// report tells of.
rewrite_result optimize_block(func_block& block, bool explain = true);

// The merged amount an operand such as "12,%esp" stands for, read as the
// assembler reads it (a leading 0 makes it octal), or -1 when it is not
// an amount on %esp the printed lines can hold.
long long parse_amount(std::string_view operand);
