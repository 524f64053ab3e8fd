// Line records of a function block and the text tests every decision
// about a line rests on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "fatal.h"

// How the printer writes a record.
enum : int {
  LINE_KEEP = 0,  // the text as read
  LINE_DROP = 1,  // nothing
  LINE_ADDL = 2,  // the stack release, with the block's merged amount
  LINE_SUBL = 3,  // the stack reservation, with the block's merged amount
};

// What a line is to the rewriter, decided once, when the line is recorded:
// the pattern it matches past its leading whitespace.
enum : int {
  INSN_OTHER = 0,
  INSN_POP = 1,    // "popl %"
  INSN_PUSH = 2,   // "pushl %"
  INSN_ADDL = 3,   // "addl $"
  INSN_SUBL = 4,   // "subl $"
  INSN_RET = 5,    // "ret"
  INSN_LABEL = 6,  // "op_"
};

// What the rewriter asks of a line's whole text, found in one pass the
// first time it asks.
enum : unsigned {
  TEXT_KNOWN = 1,  // the other bits are set
  TEXT_STOP = 2,   // holds ".L", "esp" or "call": no pop crosses it
  TEXT_ESP = 4,    // holds "esp"
};

constexpr uint32_t NO_LINE = UINT32_MAX;

// Where a line starts in its block fits in 48 bits; no block reaches
// further.
constexpr uint64_t START_MASK = (uint64_t{1} << 48) - 1;

// One recorded line of a block: a view of the line in the block's bytes,
// which are held once, in the input buffer. A few words, so that a block
// of millions of lines costs little more than its text.
struct line_node {
  uint32_t next = NO_LINE;  // the following record, NO_LINE after the last
  uint32_t prev = NO_LINE;  // the preceding record, NO_LINE before the first
  uint64_t kind : 4;        // LINE_*, LINE_KEEP when recorded
  uint64_t insn : 4;        // INSN_*
  uint64_t text_bits : 7;   // TEXT_*, 0 until asked
  uint64_t edge : 1;        // see mark_edge
  uint64_t start : 48;      // from the block's first byte
  uint64_t size;            // without the line feed
};

// One function block, from its ".globl op_" line to the line before ".Lfe".
struct func_block {
  uint32_t first = NO_LINE;
  uint32_t last = NO_LINE;
  int stack_adjust = 0;         // bytes; printed only when not 0
  const char* text = nullptr;   // the block's bytes, every line with its
                                // line feed; valid until it is printed
  line_node* lines = nullptr;   // the records, in the order read
};

// Flags record i as an edge: one where the printer cannot take the next
// records as they were read, because the rewriter changed or moved it, or
// a marker line that was not recorded follows it. Between edges, records
// stand in the order read, are kept, and their text is one run of the
// block's bytes. The last record is always an edge.
inline void mark_edge(func_block& b, uint32_t i) {
  b.lines[i].edge = 1;
}

inline std::string_view text_of(const func_block& b, const line_node& n) {
  return std::string_view(b.text + n.start, n.size);
}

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

// The text past its leading whitespace.
inline std::string_view skip_space(std::string_view text) {
  size_t lead = 0;
  while (lead < text.size() && is_space(text[lead]))
    lead++;
  return text.substr(lead);
}

// The rest of the text after pattern when the text, past its leading
// whitespace, matches it; nothing otherwise. The view points into the text.
// Most lines differ from the pattern in their first byte past the
// whitespace, which is tested here.
inline std::optional<std::string_view> match_text(std::string_view text,
                                                  std::string_view pattern) {
  std::string_view s = skip_space(text);
  if (pattern.empty())
    return s;
  if (s.empty() || s[0] != pattern[0])
    return std::nullopt;
  return match_rest(s, pattern);
}

// The four bytes at p as one word, in the order they stand.
inline uint32_t word4(const char* p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}

constexpr uint32_t WORD(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}

// Whether s holds the four-byte word w at its start, then after skip more
// bytes a whitespace byte, then mark or whitespace: the patterns "popl %",
// "pushl %", "addl $" and "subl $" as ws_compare matches them. A second
// whitespace byte opens a gap that uses up the position of the mark.
inline bool word_gap_mark(std::string_view s, uint32_t w, size_t skip,
                          char mark) {
  size_t n = 4 + skip;
  return s.size() >= n + 2 && word4(s.data()) == w && is_space(s[n]) &&
         (s[n + 1] == mark || is_space(s[n + 1]));
}

// Which INSN_ pattern s, a line past its leading whitespace, matches. The
// patterns differ in their first two bytes, so a line matches one at
// most; those without whitespace match only exactly.
inline int decode_insn(std::string_view s) {
  if (s.empty())
    return INSN_OTHER;
  switch (s[0]) {
    case 'p':
      if (word_gap_mark(s, WORD("popl"), 0, '%'))
        return INSN_POP;
      return word_gap_mark(s, WORD("push"), 1, '%') && s[4] == 'l'
                 ? INSN_PUSH
                 : INSN_OTHER;
    case 'a':
      return word_gap_mark(s, WORD("addl"), 0, '$') ? INSN_ADDL : INSN_OTHER;
    case 's':
      return word_gap_mark(s, WORD("subl"), 0, '$') ? INSN_SUBL : INSN_OTHER;
    case 'r':
      return s.size() >= 3 && s[1] == 'e' && s[2] == 't' ? INSN_RET
                                                         : INSN_OTHER;
    case 'o':
      return s.size() >= 3 && s[1] == 'p' && s[2] == '_' ? INSN_LABEL
                                                         : INSN_OTHER;
    default:
      return INSN_OTHER;
  }
}

// Whether s, a line past its leading whitespace, matches "movl %esp,%ebp"
// or "enter": the handler sets up a frame pointer.
bool is_frame_setup(std::string_view s);

// The pattern of an INSN_ kind ("popl %" for INSN_POP), "" for the others.
inline std::string_view insn_pattern(int insn) {
  static constexpr std::string_view PATTERN[16] = {
      "", "popl %", "pushl %", "addl $", "subl $", "ret", "op_"};
  return PATTERN[insn & 0xf];
}

// The operand of a line decoded as insn: the rest after its pattern.
inline std::string_view operand_of(const func_block& b, const line_node& n) {
  return skip_space(text_of(b, n)).substr(insn_pattern(n.insn).size());
}

// TEXT_ bits of the record, found in one pass over its text on first use.
unsigned text_bits(const func_block& b, line_node& n);

// The names of the two 8-bit halves of reg ("%bl", "%bh" for "ebx"), or
// nothing for a register that has none.
const std::string_view* byte_halves(std::string_view reg);

// Whether the text mentions the 32-bit register reg (for instance "ebx"),
// or its 16- or 8-bit parts. Aborts when reg does not start with 'e'.
bool reg_referenced(std::string_view text, std::string_view reg);

// The listing is not what the compiler writes: report it and abort.
[[noreturn]] void fail_corrupted();
