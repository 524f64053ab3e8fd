// Line records of a function block and the text tests every decision
// about a line rests on.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the printer writes a record.
enum : int {
  LINE_KEEP = 0,  // the text as read
  LINE_DROP = 1,  // nothing
  LINE_ADDL = 2,  // the stack release, with the block's merged amount
  LINE_SUBL = 3,  // the stack reservation, with the block's merged amount
  LINE_SPAN = 4,  // raw: lines as read, that no rewrite of the block reaches
};

// One recorded line of a block.
struct line_node {
  line_node* next = nullptr;
  line_node* prev = nullptr;
  int kind = LINE_KEEP;
  std::string text;  // the line without its line feed; never changed
  // LINE_SPAN only (text is then empty): several lines with their line
  // feeds, still in the input buffer, which outlives the block.
  std::string_view raw;
};

// One function block, from its ".globl op_" line to the line before ".Lfe".
struct func_block {
  line_node* first = nullptr;
  line_node* last = nullptr;
  int stack_adjust = 0;  // bytes; printed only when not 0
};

// Tab, line feed, vertical tab, form feed, carriage return and space.
inline bool is_space(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool contains(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

// Compares the first n positions of text against pattern, a whitespace run
// in the text standing for one in the pattern. 0 on a match, -1 otherwise.
int ws_compare(std::string_view text, std::string_view pattern, size_t n);

// match_text on s, a text past its leading whitespace whose first byte is
// the pattern's.
std::optional<std::string_view> match_rest(std::string_view s,
                                           std::string_view pattern);

// The rest of the text after pattern when the text, past its leading
// whitespace, matches it; nothing otherwise. The view points into the text.
// Most lines differ from the pattern in their first byte past the
// whitespace, which is tested here.
inline std::optional<std::string_view> match_text(std::string_view text,
                                                  std::string_view pattern) {
  size_t lead = 0;
  while (lead < text.size() && is_space(text[lead]))
    lead++;
  if (pattern.empty())
    return text.substr(lead);
  if (lead == text.size() || text[lead] != pattern[0])
    return std::nullopt;
  return match_rest(text.substr(lead), pattern);
}

// match_text on the record's text.
inline std::optional<std::string_view> match_insn(const line_node& line,
                                                  std::string_view pattern) {
  return match_text(line.text, pattern);
}

// The names of the two 8-bit halves of reg ("%bl", "%bh" for "ebx"), or
// nothing for a register that has none.
const std::string_view* byte_halves(std::string_view reg);

// Whether the line mentions the 32-bit register reg (for instance "ebx"),
// or its 16- or 8-bit parts. Aborts when reg does not start with 'e'.
bool reg_referenced(const line_node& line, std::string_view reg);

// The listing is not what the compiler writes: report it and abort.
[[noreturn]] void fail_corrupted();

// The program's one fatal exit: flushes the listing written so far, writes
// msg to standard error and aborts. A fuzzing build supplies its own.
[[noreturn]] void die(std::string_view msg);

constexpr size_t POOL_CHUNK = 256;  // records allocated at a time

// The records of the block being collected. They are reused from block to
// block, with their text storage, so that steady state allocates nothing.
struct block_pool {
  // Arrays of records of one size: they stay where they are as the pool
  // grows.
  std::vector<std::unique_ptr<line_node[]>> chunks;
  size_t used = 0;
};

// Empties the block; its records go back to the pool.
void block_reset(func_block& block, block_pool& pool);

// Appends a record holding a copy of text, as LINE_KEEP.
line_node* block_append(func_block& block, block_pool& pool,
                        std::string_view text);

// Appends a LINE_SPAN record for raw, which is not copied.
line_node* block_append_span(func_block& block, block_pool& pool,
                             std::string_view raw);
