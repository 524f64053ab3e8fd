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
  // A marked line is numbered while its stretch is at hand.
  if (c.mark != NO_POS && c.mark_line == 0 && c.mark >= c.win &&
      c.mark < c.win + c.win_size)
    cursor_marked_line(c);
  size_t words = (c.win_size + 63) / 64;
  c.lines += c.counted_lines + count_bits(c.nl + c.counted, words - c.counted);
  c.counted = c.counted_lines = 0;
  size_t n = reader_avail(in) - next;
  c.win = in.offset + next;
  c.win_size = n < SCAN_WORDS * 64 ? n : SCAN_WORDS * 64;
  scan_bytes(reader_data(in) + next, c.win_size, c.nl, c.dot);
  return true;
}

uint64_t cursor_marked_line(line_cursor& c) {
  if (c.mark_line == 0) {
    // Marks follow each other through a stretch, so each of its words is
    // counted once.
    size_t off = static_cast<size_t>(c.mark - c.win);
    size_t k = off / 64;
    if (k < c.counted)
      c.counted = c.counted_lines = 0;
    c.counted_lines += count_bits(c.nl + c.counted, k - c.counted);
    c.counted = k;
    uint64_t before = c.nl[k] & ((uint64_t{1} << (off % 64)) - 1);
    c.mark_line = c.lines + c.counted_lines + count_bits(&before, 1) + 1;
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

namespace {

// The walk from from on within the stretch, or spent when from lies past
// it.
void walk_stretch(const input_reader& in, const line_cursor& c,
                  line_walk& w, size_t from) {
  w.data = reader_data(in);
  size_t off = offset_in(in, c, from);
  w.k = off / 64;
  w.base = cursor_start(in, c) + 64 * w.k;
  w.bits = off < c.win_size ? c.nl[w.k] & (~uint64_t{0} << (off % 64)) : 0;
}

}  // namespace

line_walk cursor_walk(const input_reader& in, const line_cursor& c) {
  line_walk w;
  walk_stretch(in, c, w, 0);
  return w;
}

line_walk cursor_lines_on(input_reader& in, line_walk w, size_t head) {
  // The walk has taken every line feed of the stretch: the next line
  // starts past the last, and runs on past the stretch, or starts where
  // reading ended, or the input's last line, which had none, is taken.
  w.at = w.next;
  if (w.at > reader_avail(in) ||
      (w.at == reader_avail(in) && !reader_fill(in))) {
    w.data = nullptr;  // the input has ended
    return w;
  }
  w.size = reader_want(in, w.at, head);
  w.data = reader_data(in);
  w.state = WALK_HEAD;
  return w;
}

line_walk cursor_line_end(input_reader& in, line_cursor& c, line_walk w) {
  for (;;) {
    if (!cursor_advance(in, c)) {
      // The last line of the input, without a line feed: the next would
      // start one byte past what was read, where its line feed would
      // stand.
      w.data = reader_data(in);
      w.size = reader_avail(in) - w.at;
      w.state = WALK_LAST;
      w.next = reader_avail(in) + 1;
      w.bits = 0;
      w.k = c.win_size / 64 + 1;  // spent: the next call ends the walk
      return w;
    }
    walk_stretch(in, c, w, w.at);
    while (w.bits == 0 && ++w.k * 64 < c.win_size) {
      w.base += 64;
      w.bits = c.nl[w.k];
    }
    if (w.bits != 0) {
      walk_take_line_feed(w);
      return w;
    }
  }
}
