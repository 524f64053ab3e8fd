// Rewrites the entry and exit of one handler: sinks early pops into the
// exit, merges the stack reservation with the release and drops the
// save/restore pairs.
#pragma once

#include <cstdint>
#include <string_view>

#include "line_kind.h"
#include "sink.h"

// How a rewrite ended.
enum rewrite_outcome : uint8_t {
  REWRITE_DONE = 0,
  REWRITE_NO_LABEL,      // no "op_" label: left as recorded
  REWRITE_MISMATCH,      // "Stack adjustment not matching."
  REWRITE_NOT_ESP,       // "Not adjusting the stack pointer."
  REWRITE_RET_NOT_LAST,  // fatal: the one "ret" is not the last line
  REWRITE_BAD_REGISTER,  // fatal: a pop to sink names no 32-bit register
};

// Where the pairing of the pushes at the entry with the pops at the exit
// left a save in place.
enum pairing_stop : uint8_t {
  PAIRING_DONE = 0,     // no save stays at the entry
  PAIRING_UNMATCHED,    // the record across from it is no pop of its register
  PAIRING_FULL,         // the merged amount can grow no further
  PAIRING_UNDONE_ESP,   // pairs were found but none dropped: no merged
                        // reservation makes up for them, and the body
                        // between them uses %esp
};

// What the rewriter did, and where it stopped, for the filter and the
// report.
struct rewrite_result {
  rewrite_outcome outcome = REWRITE_DONE;
  sink_result sink;            // the pops moved, and what stopped them
  long long pairs = 0;         // save/restore pairs dropped
  bool merged = false;         // the reservation and release reprinted
  long long amount = 0;        // their amount as read; the grown one is
                               // the block's stack_adjust
  long long fewer = 0;         // instructions no longer printed
  uint32_t label = NO_LINE;    // the records the body lies between
  uint32_t anchor = NO_LINE;
  pairing_stop pairing = PAIRING_DONE;
  uint32_t kept_push = NO_LINE;   // the first save that stays at the entry
  uint32_t paired_end = NO_LINE;  // the record after the pushes that paired
  // The reservation's and the release's operands as compared, when both
  // were found (a stack warning is about them); views into the block.
  std::string_view reserve;
  std::string_view release;
  std::string_view bad_register;  // the operand of a pop that names none
};

// Changes the records' order and kinds and the block's stack_adjust. The
// block must hold exactly one "ret" line and no frame-pointer set-up.
// The two fatal findings come back as outcomes, with the block changed
// part way: it is not to be printed.
rewrite_result optimize_block(func_block& block);

// The merged amount an operand such as "12,%esp" stands for, read as the
// assembler reads it (a leading 0 makes it octal), or -1 when it is not
// an amount on %esp the printed lines can hold.
long long parse_amount(std::string_view operand);
