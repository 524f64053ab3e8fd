// Masks the input stretch by stretch; see line_cursor.h.
#include "line_cursor.h"

#include <cstring>

bool cursor_advance(input_reader& in, line_cursor& c) {
  size_t next = cursor_end(in, c);
  if (next == reader_avail(in) && !reader_fill(in))
    return false;
  if (c.win_size > 0) {
    size_t last = c.win_size - 1;
    c.carry = c.nl[last / 64] >> (last % 64) & 1;
  }
  size_t words = (c.win_size + 63) / 64;
  size_t from = 0;  // the words counted
  if (c.mark != NO_POS && c.mark_line == 0 && c.mark >= c.win &&
      c.mark < c.win + c.win_size) {
    // The marked line is numbered while its stretch is at hand; the words
    // before it are counted once.
    size_t off = static_cast<size_t>(c.mark - c.win);
    from = off / 64;
    uint64_t before = c.nl[from] & ((uint64_t{1} << (off % 64)) - 1);
    c.lines += count_bits(c.nl, from);
    c.mark_line = c.lines + count_bits(&before, 1) + 1;
  }
  c.lines += count_bits(c.nl + from, words - from);
  size_t n = reader_avail(in) - next;
  c.win = in.offset + next;
  c.win_size = n < SCAN_WORDS * 64 ? n : SCAN_WORDS * 64;
  scan_bytes(reader_data(in) + next, c.win_size, c.nl, c.dot);
  return true;
}

uint64_t cursor_marked_line(line_cursor& c) {
  if (c.mark_line == 0) {
    size_t off = static_cast<size_t>(c.mark - c.win);
    uint64_t before = c.nl[off / 64] & ((uint64_t{1} << (off % 64)) - 1);
    c.mark_line = c.lines + count_bits(c.nl, off / 64) +
                  count_bits(&before, 1) + 1;
  }
  return c.mark_line;
}

size_t last_newline(const input_reader& in, const line_cursor& c) {
  for (size_t k = (c.win_size + 63) / 64; k-- > 0;) {
    if (c.nl[k]) {
      uint64_t at = c.win + 64 * k + 63 -
                    static_cast<uint64_t>(__builtin_clzll(c.nl[k]));
      return at >= in.offset ? static_cast<size_t>(at - in.offset) : NO_POS;
    }
  }
  // A stretch without one: a line runs through it, and the line feed
  // before it may stand among the bytes still needed before the stretch.
  if (c.win <= in.offset)
    return NO_POS;
  size_t start = cursor_start(in, c);
  const void* lf = memrchr(reader_data(in), '\n', start);
  return lf ? static_cast<size_t>(static_cast<const char*>(lf) - reader_data(in))
            : NO_POS;
}
