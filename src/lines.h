// The line records of a function block, the functions that make and
// change them, and every text test a decision about a line rests on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "scan.h"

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
  INSN_FRAME = 7,  // "movl %esp,%ebp" or "enter": a frame-pointer set-up
};

// A marker line, "#APP" or "#NO_APP" alone on its line: dropped inside a
// block, never recorded.
constexpr int LINE_IS_MARKER = -1;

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

// One record of a block: a view of a line in the block's bytes, which are
// held once, in the input buffer, or of a run of lines that no rule of
// the rewriter acts on. A few words, so that a block of millions of lines
// costs little more than its text.
//
// Every line the rewriter acts on (a pattern of INSN_, a frame-pointer
// set-up) and the block's first line are records of their own. The other
// lines between them, up to a marker, make one record of INSN_OTHER: the
// rewriter reads those only by substring tests that hold no line feed, so
// that a pop crosses the whole run or none of it, as it would cross each
// of its lines or stop at one.
struct line_node {
  uint32_t next = NO_LINE;  // the following record, NO_LINE after the last
  uint32_t prev = NO_LINE;  // the preceding record, NO_LINE before the first
  uint64_t kind : 4;        // LINE_*, LINE_KEEP when recorded
  uint64_t insn : 4;        // INSN_*
  uint64_t text_bits : 7;   // TEXT_*, 0 until asked
  uint64_t edge : 1;        // see record_edge
  uint64_t start : 48;      // from the block's first byte
  uint64_t size;            // without the last line feed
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

inline std::string_view text_of(const func_block& b, const line_node& n) {
  return std::string_view(b.text + n.start, n.size);
}

// The records of the block in hand, in the order read. Large arrays grow
// in place (the C library remaps them), so that a block of millions of
// lines needs no second copy of its records.
struct record_array {
  line_node* data = nullptr;
  size_t size = 0;
  size_t cap = 0;
};

// The array with room for more records. It is passed by value, so that a
// loop may keep its array in registers.
record_array records_grown(record_array a);
void records_free(record_array& a);

// Edges: a record is an edge where the printer cannot take the records
// after it as they were read, because the rewriter changed or moved it,
// or a line that was not recorded follows it. Between edges, records
// stand in the order read, are kept, and their text is one run of the
// block's bytes. The last record is always an edge. Only the functions
// below set the flag.
inline void record_edge(line_node& n) {
  n.edge = 1;
}

// Appends the record of a line of size bytes at start (from the block's
// first byte), decoded as insn, linked after the last one.
inline void records_append(record_array& a, int insn, size_t start,
                           size_t size) {
  if (a.size == a.cap)
    a = records_grown(a);
  line_node& n = a.data[a.size];
  n.next = static_cast<uint32_t>(a.size + 1);
  n.prev = static_cast<uint32_t>(a.size - 1);  // NO_LINE for the first
  n.kind = LINE_KEEP;
  n.insn = static_cast<unsigned>(insn) & 0xf;
  n.text_bits = 0;
  n.edge = 0;
  n.start = start & START_MASK;
  n.size = size;
  a.size++;
}

// A line that is not recorded (a marker) follows the last record, so the
// text of the records around it is not one run.
inline void records_gap(record_array& a) {
  record_edge(a.data[a.size - 1]);  // the opening line is always first
}

// The block is complete: its last record ends the list.
inline void records_close(record_array& a) {
  a.data[a.size - 1].next = NO_LINE;
  record_edge(a.data[a.size - 1]);
}

// Sets how record i is printed.
inline void record_set_kind(func_block& b, uint32_t i, int kind) {
  b.lines[i].kind = static_cast<unsigned>(kind) & 0xf;
  record_edge(b.lines[i]);
}

// Unlinks record n and links it in directly after where.
void record_move_after(func_block& b, uint32_t n, uint32_t where);

// Whether a record of kind is printed in a block whose merged amount is
// stack_adjust: the reservation and release print only with an amount.
inline bool record_prints(int kind, int stack_adjust) {
  return kind == LINE_KEEP ||
         ((kind == LINE_ADDL || kind == LINE_SUBL) && stack_adjust != 0);
}

// Tab, line feed, vertical tab, form feed, carriage return and space.
constexpr bool is_space(unsigned char c) {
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

// The texts that decide what a line is, as ws_compare matches them past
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

// "movl", a gap wider than one byte, then "%esp,%ebp", as ws_compare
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

// TEXT_ bits of the record, found in one pass over its text on first use.
inline unsigned text_bits(const func_block& b, line_node& n) {
  static_assert(unsigned{TEXT_STOP} == unsigned{STOPS_ANY} &&
                unsigned{TEXT_ESP} == unsigned{STOPS_ESP});
  if (!(n.text_bits & TEXT_KNOWN)) {
    unsigned bits = TEXT_KNOWN | find_stops(b.text + n.start, n.size);
    n.text_bits = bits & 0x7f;
  }
  return n.text_bits;
}

// The handler's name on its opening ".globl op_" line: the word after
// ".globl".
inline std::string_view handler_name(std::string_view opening) {
  std::string_view name = skip_space(opening.substr(6));
  for (size_t i = 0; i < name.size(); i++)
    if (is_space(name[i]))
      return name.substr(0, i);
  return name;
}

// The names of the two 8-bit halves of reg ("%bl", "%bh" for "ebx"), or
// nothing for a register that has none.
const std::string_view* byte_halves(std::string_view reg);

// Whether the text mentions the 32-bit register reg (for instance "ebx"),
// or its 16- or 8-bit parts. Aborts when reg does not start with 'e'.
bool reg_referenced(std::string_view text, std::string_view reg);

// The listing is not what the compiler writes: report it and abort.
[[noreturn]] void fail_corrupted();
