// What a line of a block is: the texts that decide it, the kinds they
// give, and the fast ways to tell them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "line_text.h"
#include "record.h"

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
  INSN_FRAME = 7,  // "movl %esp,%ebp" or "enter": a frame-pointer set-up
};

// A marker line, "#APP" or "#NO_APP" alone on its line: dropped inside a
// block, never recorded.
constexpr int LINE_IS_MARKER = -1;

// Whether s holds the four-byte word w at its start, then after skip more
// bytes a whitespace byte, then mark or whitespace: the patterns "popl %",
// "pushl %", "addl $" and "subl $" as ws_matches matches them. A second
// whitespace byte opens a gap that uses up the position of the mark.
inline bool word_gap_mark(std::string_view s, uint32_t w, size_t skip,
                          char mark) {
  size_t n = 4 + skip;
  return s.size() >= n + 2 && word4(s.data()) == w && is_space(s[n]) &&
         (s[n + 1] == mark || is_space(s[n + 1]));
}

// The texts that decide what a line is, as ws_matches matches them past
// the line's leading whitespace: the rewriter's patterns by INSN_ kind,
// the frame-pointer set-ups, and the markers (at the very start, alone).
constexpr std::string_view INSN_PATTERNS[INSN_FRAME] = {
    "", "popl %", "pushl %", "addl $", "subl $", "ret", "op_"};
constexpr std::string_view FRAME_PATTERNS[] = {"movl %esp,%ebp", "enter"};
constexpr std::string_view MARKERS[] = {"#APP", "#NO_APP"};

// What the first byte past a line's leading whitespace says: most lines
// need nothing more. Made from the texts above, so that a pattern added
// there is looked for; two kinds of text that began with the same byte
// would not compile.
enum : uint8_t { FIRST_PLAIN = 0, FIRST_INSN, FIRST_FRAME, FIRST_MARKER };

struct first_table {
  uint8_t of[256];
  constexpr void set(std::string_view text, uint8_t first) {
    uint8_t& slot = of[static_cast<unsigned char>(text[0])];
    if (slot != FIRST_PLAIN && slot != first)
      throw "two kinds of line begin with the same byte";
    slot = first;
  }
  constexpr first_table() : of{} {
    for (std::string_view p : INSN_PATTERNS)
      if (!p.empty())
        set(p, FIRST_INSN);
    for (std::string_view p : FRAME_PATTERNS)
      set(p, FIRST_FRAME);
    for (std::string_view p : MARKERS)
      set(p, FIRST_MARKER);
  }
};
inline constexpr first_table FIRST_BYTE;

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

// "movl", a gap wider than one byte, then "%esp,%ebp", as ws_matches
// matches it.
bool is_wide_frame_setup(std::string_view s);

// Whether s, a line past its leading whitespace, matches "movl %esp,%ebp"
// or "enter": the handler sets up a frame pointer. Of the many movl lines,
// only those with "%esp," or more whitespace after "movl" and its gap
// need more than a look at their first words.
inline bool is_frame_setup(std::string_view s) {
  if (s.size() >= 5 && s[0] == 'e')
    return word4(s.data() + 1) == WORD("nter");
  if (s.size() < 14 || word4(s.data()) != WORD("movl") || !is_space(s[4]))
    return false;
  if (!is_space(s[5]))
    return word4(s.data() + 5) == WORD("%esp") &&
           word4(s.data() + 9) == WORD(",%eb") && s[13] == 'p';
  return is_wide_frame_setup(s);
}

inline bool is_marker(const char* s, size_t len) {
  return (len == 4 && memcmp(s, "#APP", 4) == 0) ||
         (len == 7 && memcmp(s, "#NO_APP", 7) == 0);
}

// What a line of a block is: its INSN_ kind, or LINE_IS_MARKER. s is the
// line's len bytes, without its line feed; the byte after them is
// readable. The first byte past the leading whitespace settles nearly
// every line.
__attribute__((always_inline)) inline int classify_line(const char* s,
                                                        size_t len) {
  size_t i = 0;
  unsigned char c = s[0];
  if (c == '\t') {
    i = 1;
    c = s[1];
  }
  if (is_space(c)) {
    while (i < len && is_space(s[i]))
      i++;
    c = s[i];
  }
  uint8_t first = i < len ? FIRST_BYTE.of[c] : uint8_t{FIRST_PLAIN};
  if (first == FIRST_PLAIN)
    return INSN_OTHER;
  std::string_view rest(s + i, len - i);
  if (first == FIRST_INSN)
    return decode_insn(rest);
  if (first == FIRST_FRAME)
    return is_frame_setup(rest) ? INSN_FRAME : INSN_OTHER;
  return i == 0 && is_marker(s, len) ? LINE_IS_MARKER : INSN_OTHER;
}

// What the first byte of a line that is no tab says in the block loop:
// most need nothing more. Made from FIRST_BYTE, so that LEAD_PLAIN means
// classify_line would yield INSN_OTHER; a dot at the very start is looked
// at for the end label.
enum : uint8_t {
  LEAD_PLAIN = 0,
  LEAD_LOOK = 1,
};

struct lead_tables {
  uint8_t first[256];
  constexpr lead_tables() : first{} {
    for (int c = 0; c < 256; c++) {
      bool space = is_space(static_cast<unsigned char>(c));
      first[c] = FIRST_BYTE.of[c] != FIRST_PLAIN || (space && c != '\n') ||
                         c == '.'
                     ? LEAD_LOOK
                     : LEAD_PLAIN;
    }
  }
};
inline constexpr lead_tables LEAD;

// The common line of a block, a tab and a mnemonic, is decided with one
// table load and one compare of whole words against the patterns as a
// compiler writes them, with a single blank; each pattern stands in the
// slot its first three bytes hash to. Lines of every kind then take the
// same steps, and the processor has no kind of line to guess. The few
// lines with other whitespace where a pattern has its blank go to
// classify_line.
struct head_entry {
  uint64_t word = 0;   // the pattern's first 8 bytes, in load order
  uint64_t mask = 0;   // over them
  uint32_t word2 = 0;  // its bytes 5 to 8, past the first 8 ("%esp")
  uint32_t mask2 = 0;
  uint8_t need = 0;    // the pattern's length: the line's least
  uint8_t insn = INSN_OTHER;
};

// Multiplied by a pattern's first three bytes, it puts each of the eight
// patterns in a slot of its own among eight (found by a search).
constexpr uint64_t HEAD_HASH = 0xe69bae29f652d009;

constexpr size_t head_slot(uint64_t word) {
  return static_cast<size_t>(((word & 0xffffff) * HEAD_HASH) >> 61);
}

struct head_table {
  head_entry of[8];
  constexpr void set(std::string_view pattern, int insn) {
    head_entry e;
    for (size_t i = 0; i < pattern.size() && i < 8; i++) {
      e.word |= uint64_t{static_cast<unsigned char>(pattern[i])} << (8 * i);
      e.mask |= uint64_t{0xff} << (8 * i);
    }
    // Past 8 bytes, only "movl %esp,%ebp" goes on: its "%esp" is held
    // too, so that only the lines that may set up a frame match.
    for (size_t i = 5; i < pattern.size() && i < 9 && pattern.size() > 8; i++) {
      e.word2 |= uint32_t{static_cast<unsigned char>(pattern[i])} << (8 * (i - 5));
      e.mask2 |= uint32_t{0xff} << (8 * (i - 5));
    }
    e.need = static_cast<uint8_t>(pattern.size());
    e.insn = static_cast<uint8_t>(insn);
    head_entry& slot = of[head_slot(e.word)];
    if (slot.mask != 0 || pattern.size() < 3)
      throw "two patterns share a slot of the head table: change HEAD_HASH";
    slot = e;
  }
  constexpr head_table() {
    for (int k = INSN_POP; k < INSN_FRAME; k++)
      set(INSN_PATTERNS[k], k);
    for (std::string_view p : FRAME_PATTERNS)
      set(p, INSN_FRAME);
    for (const head_entry& e : of)
      if (e.mask == 0)
        throw "a slot of the head table is empty: change HEAD_HASH";
  }
};
inline constexpr head_table HEADS;

// Whether w, the first 8 bytes of a line past its tab, may hold a pattern
// that the compare of whole words misses: whitespace at its start, or
// where a pattern has its blank, after 4 or 5 bytes, whitespace other than
// one blank before a byte that is none (a tab, or two blanks). Bytes 4 to
// 7 are tested at once. A short line's line feed, and what follows it,
// may make it odd too: then classify_line decides, as it would anyway.
inline bool odd_blank(uint64_t w) {
  constexpr uint32_t LOW7 = 0x7f7f7f7f, HIGH = 0x80808080;
  uint32_t u = static_cast<uint32_t>(w >> 32);
  // The high bit of each byte that is ' ', and of each from '\t' to '\r'.
  uint32_t x = u ^ 0x20202020;
  uint32_t blank = ~(((x & LOW7) + LOW7) | x) & HIGH;
  uint32_t t = u & LOW7;
  uint32_t other = (t + 0x77777777) & ~(t + 0x72727272) & ~u & HIGH;
  uint32_t space = blank | other;
  uint32_t odd = other | (space & (space >> 8));
  return (odd & 0x8080) != 0 || is_space(static_cast<unsigned char>(w));
}

// classify_line of a line that begins with a tab, given as s, the len
// bytes after the tab. The 9 bytes from s on must be readable.
__attribute__((always_inline)) inline int decode_after_tab(const char* s,
                                                           size_t len) {
  uint64_t w;
  memcpy(&w, s, 8);
  if (__builtin_expect(odd_blank(w), 0))
    return classify_line(s - 1, len + 1);
  const head_entry& e = HEADS.of[head_slot(w)];
  if ((((w ^ e.word) & e.mask) | ((word4(s + 5) ^ e.word2) & e.mask2)) != 0 ||
      len < e.need)
    return INSN_OTHER;
  if (__builtin_expect(e.insn == INSN_FRAME, 0))
    return is_frame_setup(std::string_view(s, len)) ? INSN_FRAME : INSN_OTHER;
  return e.insn;
}

// The pattern of an INSN_ kind ("popl %" for INSN_POP), "" for the others.
inline std::string_view insn_pattern(int insn) {
  return insn > INSN_OTHER && insn < INSN_FRAME ? INSN_PATTERNS[insn] : "";
}

// The operand of a line decoded as insn: the rest after its pattern.
inline std::string_view operand_of(const func_block& b, const line_node& n) {
  return skip_space(text_of(b, n)).substr(insn_pattern(n.insn).size());
}


// Whether the n bytes at p, which follow the byte before, hold a line
// that a current GCC writes for an op_ function: a tab, maybe more
// blanks, ".globl", blanks and "op_".
bool has_current_layout(const char* p, size_t n, char before);

// The note on a listing of file that opened no block but has op_
// functions in a current GCC's layout.
std::string current_layout_note(const char* file);
