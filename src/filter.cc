#include "filter.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "rewriter.h"
#include "scan.h"

namespace {

// ws_compare of the line's first bytes (cut at its line feed) against
// ".globl op_" over its 10 positions; match_rest gives the same answer.
bool opens_block(const char* p, size_t have) {
  std::string_view head(p, have < 16 ? have : 16);
  head = head.substr(0, head.find('\n'));
  return head.size() >= 10 && head[0] == '.' &&
         match_rest(head, ".globl op_").has_value();
}

bool is_marker(const char* s, size_t len) {
  return (len == 4 && memcmp(s, "#APP", 4) == 0) ||
         (len == 7 && memcmp(s, "#NO_APP", 7) == 0);
}

// Where the lines of the input are: line feed and dot masks of one
// stretch of it, made once, which both loops read. The stretches follow
// each other without gaps from the first byte of the input on.
struct line_cursor {
  int64_t win = 0;        // where the stretch starts, from in.pos; the
                          // bytes before in.pos are gone, and it may start
                          // among them
  size_t win_size = 0;    // its bytes
  uint64_t carry = 1;     // 1 when its first byte starts a line
  uint64_t nl[SCAN_WORDS];
  uint64_t dot[SCAN_WORDS];
};

constexpr size_t NONE = SIZE_MAX;

// Masks the stretch that follows the current one, reading more input when
// all that was read is masked; false at the end of the input.
bool cursor_advance(input_reader& in, line_cursor& c) {
  size_t next = static_cast<size_t>(c.win + static_cast<int64_t>(c.win_size));
  if (next == reader_avail(in) && !reader_fill(in))
    return false;
  if (c.win_size > 0) {
    size_t last = c.win_size - 1;
    c.carry = c.nl[last / 64] >> (last % 64) & 1;
  }
  size_t n = reader_avail(in) - next;
  c.win = static_cast<int64_t>(next);
  c.win_size = n < SCAN_WORDS * 64 ? n : SCAN_WORDS * 64;
  scan_bytes(reader_data(in) + next, c.win_size, c.nl, c.dot);
  return true;
}

// The first line feed at or after from within the stretch, or NONE.
inline size_t find_newline(const line_cursor& c, size_t from) {
  // Where a long line runs on past the stretch, from lies before it.
  int64_t rel = static_cast<int64_t>(from) - c.win;
  size_t off = rel > 0 ? static_cast<size_t>(rel) : 0;
  if (off >= c.win_size)
    return NONE;
  size_t k = off / 64;
  uint64_t bits = c.nl[k] & (~uint64_t{0} << (off % 64));
  size_t words = (c.win_size + 63) / 64;
  while (!bits && ++k < words)
    bits = c.nl[k];
  if (!bits)
    return NONE;
  return static_cast<size_t>(c.win) + 64 * k +
         static_cast<size_t>(__builtin_ctzll(bits));
}

// The first dot at or after from within the stretch that starts a line,
// or NONE: the only places where a line can open a block.
inline size_t find_candidate(const line_cursor& c, size_t from) {
  // Where a long line runs on past the stretch, from lies before it.
  int64_t rel = static_cast<int64_t>(from) - c.win;
  size_t off = rel > 0 ? static_cast<size_t>(rel) : 0;
  if (off >= c.win_size)
    return NONE;
  size_t k = off / 64;
  size_t words = (c.win_size + 63) / 64;
  uint64_t cand = (c.nl[k] << 1 | (k ? c.nl[k - 1] >> 63 : c.carry)) &
                  c.dot[k] & (~uint64_t{0} << (off % 64));
  while (!cand && ++k < words)
    cand = (c.nl[k] << 1 | c.nl[k - 1] >> 63) & c.dot[k];
  if (!cand)
    return NONE;
  return static_cast<size_t>(c.win) + 64 * k +
         static_cast<size_t>(__builtin_ctzll(cand));
}

// The last line feed of the stretch that is still needed, or NONE.
size_t last_newline(const line_cursor& c) {
  for (size_t k = (c.win_size + 63) / 64; k-- > 0;) {
    if (c.nl[k]) {
      int64_t at = c.win + static_cast<int64_t>(64 * k + 63) -
                   __builtin_clzll(c.nl[k]);
      return at >= 0 ? static_cast<size_t>(at) : NONE;
    }
  }
  return NONE;
}

struct filter_state {
  line_cursor cur;
  std::vector<line_node> lines;  // the records of the block in hand
  int ret_count = 0;
  bool rewrite_allowed = true;
  char last = '\n';  // the last byte copied out
};

// Where a line starts in its block; no block reaches this far.
constexpr uint64_t START_MASK = (uint64_t{1} << 48) - 1;

// Outside blocks, the start of a line that runs on past what was read is
// held back up to this size, so that output ends with whole lines.
constexpr size_t HOLD_MAX = 64 * 1024;

// A block of more lines than this keeps no records for the next ones.
constexpr size_t LINES_KEEP = 1 << 16;

// The reader forgets the first n bytes still needed; positions move with
// them.
void forget(input_reader& in, filter_state& st, size_t n) {
  in.pos += n;
  st.cur.win -= static_cast<int64_t>(n);
}

// Copies out the first n bytes still needed and forgets them.
void release(input_reader& in, out_buf& out, filter_state& st, size_t n) {
  if (n == 0)
    return;
  out_put(out, reader_data(in), n);
  st.last = reader_data(in)[n - 1];
  forget(in, st, n);
}

// Copies the lines from in.pos on, up to the first line that opens a
// block, where it leaves in.pos and yields true; false at the end of the
// input, when everything is copied. Only a line that begins with a dot
// can open a block, so the masks show the few lines to test; the others
// go out in runs, without being held whole.
bool copy_lines(input_reader& in, out_buf& out, filter_state& st) {
  line_cursor& c = st.cur;
  size_t from = 0;  // the bytes before it are looked at
  for (;;) {
    size_t p = find_candidate(c, from);
    if (p == NONE) {
      // What was looked at goes out, but for the start of a line that
      // goes on past it, unless that is long.
      size_t end = static_cast<size_t>(c.win) + c.win_size;
      size_t lf = last_newline(c);
      size_t keep = lf != NONE ? end - (lf + 1) : end;
      release(in, out, st, keep < HOLD_MAX ? end - keep : end);
      from = 0;
      if (!cursor_advance(in, c))
        break;
      continue;
    }
    // Ten bytes of the line tell, or its end.
    size_t have = reader_avail(in) - p;
    if (have < 10 && !memchr(reader_data(in) + p, '\n', have) && !in.eof) {
      // The line's first bytes are still to come: what stands before it
      // goes out, and the reader keeps the start of the line.
      release(in, out, st, p);
      p = 0;
      while (reader_avail(in) < 10 &&
             !memchr(reader_data(in), '\n', reader_avail(in)) &&
             reader_fill(in)) {
      }
      have = reader_avail(in);
    }
    if (opens_block(reader_data(in) + p, have)) {
      release(in, out, st, p);
      return true;
    }
    from = p + 1;
  }
  release(in, out, st, reader_avail(in));
  return false;
}

// Counts the "ret" lines, warns of each frame-pointer set-up and yields
// what the line is to the rewriter; s is the line past its leading
// whitespace. The first byte settles nearly every line. Of the many movl
// lines, only those with more whitespace or "%es" after "movl" and one
// whitespace byte can match "movl %esp,%ebp".
int note_line(filter_state& st, const char* block, std::string_view s) {
  bool frame = false;
  switch (s.empty() ? '\0' : s[0]) {
    case 'p':
    case 'a':
    case 's':
    case 'o':
      return decode_insn(s);
    case 'r': {
      int insn = decode_insn(s);
      if (insn == INSN_RET)
        st.ret_count++;
      return insn;
    }
    case 'm':
      frame = s.size() >= 14 &&
              (is_space(s[5]) || s.substr(5, 3) == "%es") &&
              match_rest(s, "movl %esp,%ebp");
      break;
    case 'e':
      frame = match_rest(s, "enter").has_value();
      break;
    default:
      return INSN_OTHER;
  }
  if (frame) {
    std::string msg = "GCC failed to eliminate fp: ";
    msg.append(block, st.lines[0].size);
    msg += '\n';
    write_stderr(msg);
    st.rewrite_allowed = false;
  }
  return INSN_OTHER;
}

// Records the line [at, at + len) of the block at in.pos.
void record_line(input_reader& in, filter_state& st, size_t at, size_t len) {
  const char* block = reader_data(in);
  const char* s = block + at;
  if (s[0] == '#' && is_marker(s, len))
    return;
  size_t i = 0;
  while (i < len && is_space(s[i]))
    i++;
  size_t count = st.lines.size();
  if (count >= NO_LINE - 1)
    fail_memory();
  line_node n;
  n.next = static_cast<uint32_t>(count + 1);
  n.prev = count ? static_cast<uint32_t>(count - 1) : NO_LINE;
  n.kind = LINE_KEEP;
  n.insn = INSN_OTHER;
  n.text_bits = 0;
  n.start = at & START_MASK;
  n.size = len;
  st.lines.push_back(n);
  int insn = note_line(st, block, std::string_view(s + i, len - i));
  st.lines.back().insn = static_cast<unsigned>(insn) & 0xf;
}

// Reads the block that opens at in.pos into st.lines, up to its ".Lfe"
// line, whose place (from in.pos) it yields. The input ending inside the
// block is fatal, after its last line is noted.
size_t collect_block(input_reader& in, filter_state& st) {
  st.lines.clear();
  st.ret_count = 0;
  st.rewrite_allowed = true;
  size_t at = 0;  // where the line in hand starts
  for (;;) {
    if (at == reader_avail(in) && !reader_fill(in))
      fail_corrupted();  // the input ends inside the block
    if (at > 0 && reader_data(in)[at] == '.') {
      // A ".Lfe" line closes the block; four bytes tell, and the line is
      // not read further.
      while (reader_avail(in) - at < 4 &&
             !memchr(reader_data(in) + at, '\n', reader_avail(in) - at) &&
             reader_fill(in)) {
      }
      if (reader_avail(in) - at >= 4 &&
          memcmp(reader_data(in) + at, ".Lfe", 4) == 0)
        break;
    }
    size_t nl = find_newline(st.cur, at);
    while (nl == NONE) {
      if (!cursor_advance(in, st.cur)) {
        // The last line has no line feed, and the block no end.
        record_line(in, st, at, reader_avail(in) - at);
        fail_corrupted();
      }
      nl = find_newline(st.cur, at);
    }
    record_line(in, st, at, nl - at);
    at = nl + 1;
  }
  st.lines.back().next = NO_LINE;
  return at;
}

// Filters the block that opens at in.pos. Frame-pointer set-up and the
// number of "ret" lines decide whether it may be rewritten. Its ".Lfe"
// line is left to be copied with the lines after it.
void filter_block(input_reader& in, out_buf& out, filter_state& st) {
  size_t close = collect_block(in, st);
  func_block block;
  block.first = 0;
  block.last = static_cast<uint32_t>(st.lines.size() - 1);
  block.text = reader_data(in);
  block.lines = st.lines.data();
  if (st.ret_count == 1 && st.rewrite_allowed)
    optimize_block(block);
  print_block(block, out);
  forget(in, st, close);
  st.last = '\n';
  if (st.lines.capacity() > LINES_KEEP)
    std::vector<line_node>().swap(st.lines);
  reader_shrink(in);
}

}  // namespace

void print_block(const func_block& block, out_buf& out) {
  char digits[16];
  std::string_view amount;
  if (block.stack_adjust != 0)
    amount = std::string_view(
        digits,
        std::to_chars(digits, digits + sizeof digits, block.stack_adjust).ptr -
            digits);
  // Records that follow each other in the input as in the list go out as
  // one run of the block's bytes, line feeds included.
  const char* run = block.text;
  size_t run_size = 0;
  for (uint32_t i = block.first; i != NO_LINE; i = block.lines[i].next) {
    const line_node& n = block.lines[i];
    if (n.kind == LINE_KEEP) {
      const char* t = block.text + n.start;
      if (t != run + run_size) {
        out_put(out, run, run_size);
        run = t;
        run_size = 0;
      }
      run_size += n.size + 1;
      continue;
    }
    out_put(out, run, run_size);
    run_size = 0;
    if ((n.kind == LINE_ADDL || n.kind == LINE_SUBL) && !amount.empty()) {
      out_put(out, n.kind == LINE_ADDL ? "\taddl $" : "\tsubl $");
      out_put(out, amount);
      out_put(out, ",%esp\n");
    }
  }
  out_put(out, run, run_size);
}

void run_filter(input_reader& in, out_buf& out) {
  filter_state st;
  while (copy_lines(in, out, st))
    filter_block(in, out, st);
  if (st.last != '\n')
    out_put(out, "\n", 1);  // the last line had none
}
