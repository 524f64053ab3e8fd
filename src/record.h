// The records of a function block: one for each line a rule acts on, one
// for each run of the lines between; their links, their edges and how
// they are appended and moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the printer writes a record.
enum : int {
  LINE_KEEP = 0,  // the text as read
  LINE_DROP = 1,  // nothing
  LINE_ADDL = 2,  // the stack release, with the block's merged amount
  LINE_SUBL = 3,  // the stack reservation, with the block's merged amount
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
// Its records are linked from record 0, the opening line, which never
// moves, to last.
struct func_block {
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
