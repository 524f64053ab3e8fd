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
  size_t n = reader_avail(in) - next;
  c.win = in.offset + next;
  c.win_size = n < SCAN_WORDS * 64 ? n : SCAN_WORDS * 64;
  scan_bytes(reader_data(in) + next, c.win_size, c.nl, c.dot);
  return true;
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
