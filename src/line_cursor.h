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

// A walk over the line feeds of the stretch, from a place on: the block
// loop takes them one after the other, each found once.
struct newline_walk {
  size_t base;    // where word k starts
  size_t k;
  uint64_t bits;  // the line feeds of word k not yet taken
};

inline newline_walk walk_from(const input_reader& in, const line_cursor& c,
                              size_t from) {
  size_t off = offset_in(in, c, from);
  if (off >= c.win_size)
    return {0, (c.win_size + 63) / 64, 0};  // nothing left to take
  size_t k = off / 64;
  return {cursor_start(in, c) + 64 * k, k,
          c.nl[k] & (~uint64_t{0} << (off % 64))};
}

// The next line feed of the walk, or NO_POS at the end of the stretch.
inline size_t next_newline(const line_cursor& c, newline_walk& w) {
  while (!w.bits) {
    if (++w.k * 64 >= c.win_size)
      return NO_POS;
    w.bits = c.nl[w.k];
    w.base += 64;
  }
  size_t nl = w.base + static_cast<size_t>(__builtin_ctzll(w.bits));
  w.bits &= w.bits - 1;
  return nl;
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
