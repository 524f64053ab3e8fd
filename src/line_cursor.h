// Where the lines of the input are: the line feed and dot masks of one
// stretch of it, made once, which the copy loop and the block loop both
// read. The stretches follow each other without gaps from the first byte
// of the input on. Positions given and taken are counted from the
// reader's pos, as everything the filter names in the buffer is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "io.h"
#include "scan.h"

// No such place in the stretch.
constexpr size_t NO_POS = SIZE_MAX;

struct line_cursor {
  uint64_t win = 0;      // where the stretch starts in the input; the bytes
                         // before the reader's pos are gone, and it may
                         // start among them
  size_t win_size = 0;   // its bytes
  uint64_t carry = 1;    // 1 when its first byte starts a line
  uint64_t lines = 0;    // line feeds of the input before the stretch
  uint64_t mark = NO_POS;   // a place whose line number is asked for
  uint64_t mark_line = 0;   // its line number, once found
  size_t counted = 0;        // the stretch's words counted for marks
  uint64_t counted_lines = 0;  // the line feeds in them
  uint64_t nl[SCAN_WORDS];
  uint64_t dot[SCAN_WORDS];
};

// Masks the stretch that follows the current one, reading more input when
// all that was read is masked; false at the end of the input.
bool cursor_advance(input_reader& in, line_cursor& c);

// Where the stretch starts and ends.
inline size_t cursor_start(const input_reader& in, const line_cursor& c) {
  return static_cast<size_t>(c.win - in.offset);
}
inline size_t cursor_end(const input_reader& in, const line_cursor& c) {
  return cursor_start(in, c) + c.win_size;
}

// Where from lies in the stretch, or past its end; a long line that runs
// on past a stretch has its start before the next one.
inline size_t offset_in(const input_reader& in, const line_cursor& c,
                        size_t from) {
  uint64_t at = in.offset + from;
  return at > c.win ? static_cast<size_t>(at - c.win) : 0;
}

// The first dot at or after from within the stretch that starts a line,
// or NO_POS: the only places where a line can open a block.
inline size_t next_candidate(const input_reader& in, const line_cursor& c,
                             size_t from) {
  size_t off = offset_in(in, c, from);
  if (off >= c.win_size)
    return NO_POS;
  size_t k = off / 64;
  size_t words = (c.win_size + 63) / 64;
  uint64_t cand = (c.nl[k] << 1 | (k ? c.nl[k - 1] >> 63 : c.carry)) &
                  c.dot[k] & (~uint64_t{0} << (off % 64));
  while (!cand && ++k < words)
    cand = (c.nl[k] << 1 | c.nl[k - 1] >> 63) & c.dot[k];
  if (!cand)
    return NO_POS;
  return cursor_start(in, c) + 64 * k +
         static_cast<size_t>(__builtin_ctzll(cand));
}

// The lines of the input from a place on, handed out one after the
// other, each as soon as its first bytes are read. Most have their line
// feed in the stretch, which its masks show; the few that run on past it
// are read further when asked. The walk is the cursor's: only the
// functions below read or write its fields, but for the line handed out.
enum : uint8_t {
  WALK_WHOLE = 0,  // the line and its line feed are read
  WALK_HEAD = 1,   // it runs on past the stretch: at least its first head
                   // bytes are read, or up to a line feed or the input's end
  WALK_LAST = 2,   // the input ends in it, without a line feed
};

struct line_walk {
  // The line handed out: where it starts, and its bytes before its line
  // feed (of a WALK_HEAD line, those read so far, which may run past it).
  size_t at = 0;
  const char* data = nullptr;  // the reader's bytes, from its pos
  size_t size = 0;
  uint8_t state = WALK_WHOLE;
  // Where the walk stands. A few words, which the loop keeps in
  // registers; the stretch's are the cursor's.
  size_t next = 0;             // where the next line starts
  size_t base = 0;             // where mask word k starts
  size_t k = 0;
  uint64_t bits = 0;           // the line feeds of word k not yet taken
};

// The line handed out, valid until the next call.
inline const char* walk_text(const line_walk& w) {
  return w.data + w.at;
}

// A walk from the line that starts at the reader's pos, which lies in the
// stretch.
line_walk cursor_walk(const input_reader& in, const line_cursor& c);

// The walk past the stretch, and to the end of a line that runs on past
// it. The walk is passed and given back whole, so that the loop keeps it
// in registers.
line_walk cursor_lines_on(input_reader& in, line_walk w, size_t head);
line_walk cursor_line_end(input_reader& in, line_cursor& c, line_walk w);

// Ends the line handed out, which starts at w.at, at the lowest line feed
// of w.bits, and takes that line feed.
__attribute__((always_inline)) inline void walk_take_line_feed(line_walk& w) {
  // The count is never negative: taken unsigned, it widens for free.
  size_t lf = w.base + static_cast<unsigned>(__builtin_ctzll(w.bits));
  w.bits &= w.bits - 1;
  w.size = lf - w.at;
  w.state = WALK_WHOLE;
  w.next = lf + 1;
}

// Hands out the next line; false when the input has ended before it. Of
// a line that runs on past the stretch, its first head bytes are read:
// they may tell what it is before cursor_finish_line reads the rest,
// which it does before the next line is asked for.
__attribute__((always_inline)) inline bool cursor_next_line(
    input_reader& in, const line_cursor& c, line_walk& w, size_t head) {
  while (__builtin_expect(w.bits == 0, 0)) {
    if (++w.k * 64 >= c.win_size) {
      w = cursor_lines_on(in, w, head);
      return w.data != nullptr;
    }
    w.base += 64;
    w.bits = c.nl[w.k];
  }
  w.at = w.next;
  walk_take_line_feed(w);
  return true;
}

// Reads the rest of a WALK_HEAD line handed out: it is then whole, or the
// input's last.
__attribute__((always_inline)) inline void cursor_finish_line(
    input_reader& in, line_cursor& c, line_walk& w) {
  if (__builtin_expect(w.state == WALK_HEAD, 0))
    w = cursor_line_end(in, c, w);
}

// Marks the line that starts at at, which lies in the stretch: its number
// is found only when asked for, or before the cursor leaves the stretch.
inline void cursor_mark(const input_reader& in, line_cursor& c, size_t at) {
  c.mark = in.offset + at;
  c.mark_line = 0;
}

// The number of the marked line, counting from 1.
uint64_t cursor_marked_line(line_cursor& c);

// The last line feed still needed up to the end of the stretch, or NO_POS.
size_t last_newline(const input_reader& in, const line_cursor& c);
