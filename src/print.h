// Prints a block by its records' kinds, in the order of their links.
#pragma once

#include <charconv>
#include <string_view>

#include "io.h"
#include "record.h"

// The block's merged amount as the merged lines spell it: in plain
// decimal, written into digits.
inline std::string_view printed_amount(const func_block& block,
                                       char (&digits)[16]) {
  char* end =
      std::to_chars(digits, digits + sizeof digits, block.stack_adjust).ptr;
  return std::string_view(digits, static_cast<size_t>(end - digits));
}

// Writes the block's records by their kinds: kept text as read, the
// merged reservation and release with the block's amount, nothing for a
// dropped record.
void print_block(const func_block& block, out_buf& out);
