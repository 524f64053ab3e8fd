#include "filter.h"

#include <algorithm>
#include <charconv>
#include <emmintrin.h>
#include <cstring>
#include <string>
#include <vector>

#include "rewriter.h"
#include "scan.h"

namespace {

// ws_compare of the line's first bytes (cut at its line feed) against
// ".globl op_" over its 10 positions; match_rest gives the same answer.
bool opens_block(const char* p, size_t have) {
  // Most lines that begin with a dot are labels and other directives.
  if (have < 10 || word4(p) != WORD(".glo"))
    return false;
  std::string_view head(p, have < 16 ? have : 16);
  head = head.substr(0, head.find('\n'));
  return head.size() >= 10 && match_rest(head, ".globl op_").has_value();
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

// Where from lies in the stretch, or past its end; a long line that runs
// on past a stretch has its start before the next one.
inline size_t offset_in(const line_cursor& c, size_t from) {
  int64_t rel = static_cast<int64_t>(from) - c.win;
  return rel > 0 ? static_cast<size_t>(rel) : 0;
}

// The first line feed at or after from within the stretch, or NONE.
inline size_t find_newline(const line_cursor& c, size_t from) {
  size_t off = offset_in(c, from);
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
  size_t off = offset_in(c, from);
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

// The records of the block in hand. Large arrays grow in place (the C
// library remaps them), so that a block of millions of lines needs no
// second copy of its records.
struct record_array {
  line_node* data = nullptr;
  size_t size = 0;
  size_t cap = 0;

  line_node& operator[](size_t i) { return data[i]; }
  line_node& back() { return data[size - 1]; }
};

void records_grow(record_array& a) {
  size_t cap = a.cap ? a.cap * 2 : 1024;
  if (cap >= NO_LINE)
    fail_memory();  // links could not name them
  void* p = realloc(a.data, cap * sizeof(line_node));
  if (!p)
    fail_memory();
  a.data = static_cast<line_node*>(p);
  a.cap = cap;
}

void records_free(record_array& a) {
  free(a.data);
  a = record_array{};
}

struct filter_state {
  line_cursor cur;
  filter_report* rep = nullptr;  // with --report
  filter_summary seen;
  record_array lines;  // the records of the block in hand
  size_t markers = 0;  // marker lines of the block, not recorded
  int ret_count = 0;
  bool rewrite_allowed = true;
  char last = '\n';  // the last byte copied out
};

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

// The line feeds in the n bytes at p, 16 at a time.
size_t count_lines(const char* p, size_t n) {
  size_t lines = 0, i = 0;
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16)
    lines += static_cast<size_t>(__builtin_popcount(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), lf)))));
  for (; i < n; i++)
    lines += p[i] == '\n';
  return lines;
}

// Whether the n bytes at p, which follow the byte before, hold a line
// that a current GCC writes for an op_ function: a tab, maybe more
// blanks, ".globl", blanks and "op_".
bool has_current_layout(const char* p, size_t n, char before) {
  std::string_view s(p, n);
  for (size_t at = s.find(".globl"); at != std::string_view::npos;
       at = s.find(".globl", at + 1)) {
    size_t start = at;
    while (start > 0 && (s[start - 1] == ' ' || s[start - 1] == '\t'))
      start--;
    bool line_start = start == 0 ? before == '\n' : s[start - 1] == '\n';
    if (!line_start || start == at || s[start] != '\t')
      continue;
    size_t i = at + 6;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
      i++;
    if (i > at + 6 && s.substr(i, 3) == "op_")
      return true;
  }
  return false;
}

// What the report and the note take from bytes copied out: the lines, and
// whether a current GCC wrote them.
__attribute__((noinline)) void note_copied(filter_state& st, const char* p,
                                           size_t n) {
  if (st.rep)
    st.rep->line_no += count_lines(p, n);
  if (!st.seen.any_block && !st.seen.current_layout)
    st.seen.current_layout = has_current_layout(p, n, st.last);
}

// Copies out the first n bytes still needed and forgets them.
inline void release(input_reader& in, out_buf& out, filter_state& st,
                    size_t n) {
  if (n == 0)
    return;
  const char* p = reader_data(in);
  out_put(out, p, n);
  if (st.rep || !st.seen.any_block)
    note_copied(st, p, n);
  st.last = p[n - 1];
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
      size_t end = static_cast<size_t>(c.win) + c.win_size;
      if (end == reader_avail(in)) {
        // All that was read is looked at: it goes out in one piece, but
        // for the start of a line that goes on past it, unless that is
        // long, and more is read.
        size_t lf = last_newline(c);
        size_t keep = lf != NONE ? end - (lf + 1) : end;
        release(in, out, st, keep < HOLD_MAX ? end - keep : end);
      }
      if (!cursor_advance(in, c))
        break;
      from = static_cast<size_t>(c.win);
      continue;
    }
    // Ten bytes of the line tell, or its end.
    size_t have = reader_avail(in) - p;
    if (have < 10 && !memchr(reader_data(in) + p, '\n', have)) {
      // The line's first bytes may be still to come: what stands before
      // it goes out, and the reader keeps the start of the line.
      release(in, out, st, p);
      p = 0;
      have = reader_want(in, 0, 10);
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

// Warns of a frame-pointer set-up in the block at in.pos, naming its
// first line.
void warn_frame(input_reader& in, filter_state& st) {
  std::string msg = "GCC failed to eliminate fp: ";
  msg.append(reader_data(in), st.lines[0].size);
  msg += '\n';
  write_stderr(msg);
  st.rewrite_allowed = false;
}

// What the first byte past a line's leading whitespace says: most lines
// need nothing more.
enum : uint8_t { FIRST_PLAIN = 0, FIRST_MOVL = 1, FIRST_OTHER = 2 };

struct first_table {
  uint8_t of[256] = {};
  constexpr first_table() {
    of[static_cast<unsigned char>('m')] = FIRST_MOVL;
    for (unsigned char c : {'p', 'a', 's', 'r', 'o', 'e', '#'})
      of[c] = FIRST_OTHER;
  }
};
constexpr first_table FIRST;

// The lines whose first byte past the whitespace is not plain: markers
// (at the very start), the rewriter's patterns, "ret" and "enter". Yields
// the kind to record, or -1 for a marker, which is not recorded.
inline int note_other(input_reader& in, filter_state& st, const char* s,
                      size_t i, size_t len) {
  if (s[i] == '#')
    return i == 0 && is_marker(s, len) ? -1 : INSN_OTHER;
  std::string_view rest(s + i, len - i);
  if (s[i] == 'e') {
    if (is_frame_setup(rest))
      warn_frame(in, st);
    return INSN_OTHER;
  }
  int insn = decode_insn(rest);
  st.ret_count += insn == INSN_RET;
  return insn;
}

// Records the line [at, at + len) of the block at in.pos, unless it is a
// marker: what it is to the rewriter, counting the "ret" lines and warning
// of each frame-pointer set-up. The first byte past the leading
// whitespace settles nearly every line. s is the line; the byte after it
// is readable.
__attribute__((always_inline)) inline void record_line(
    input_reader& in, filter_state& st, const char* s, size_t at, size_t len) {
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
  int insn = INSN_OTHER;
  uint8_t first = i < len ? FIRST.of[c] : uint8_t{FIRST_PLAIN};
  if (first == FIRST_MOVL) {
    // Of the many movl lines, only those with "%esp," or more whitespace
    // after "movl" and its gap can match "movl %esp,%ebp".
    if (len - i >= 14 && is_space(s[i + 4]) &&
        (is_space(s[i + 5]) || word4(s + i + 5) == WORD("%esp")) &&
        is_frame_setup(std::string_view(s + i, len - i)))
      warn_frame(in, st);
  } else if (first == FIRST_OTHER) {
    insn = note_other(in, st, s, i, len);
    if (insn < 0) {
      // The text of the records around a marker is not one run.
      st.lines.data[st.lines.size - 1].edge = 1;  // the opening line is first
      st.markers++;
      return;
    }
  }
  size_t count = st.lines.size;
  if (count == st.lines.cap)
    records_grow(st.lines);
  line_node& n = st.lines.data[count];
  n.next = static_cast<uint32_t>(count + 1);
  n.prev = static_cast<uint32_t>(count - 1);  // NO_LINE for the first
  n.kind = LINE_KEEP;
  n.insn = static_cast<unsigned>(insn) & 0xf;
  n.text_bits = 0;
  n.edge = 0;
  n.start = at & START_MASK;
  n.size = len;
  st.lines.size = count + 1;
}

// The last line of the input, without a line feed, inside a block: it is
// noted, and the input ends inside the block.
[[noreturn]] __attribute__((noinline)) void record_last_line(
    input_reader& in, filter_state& st, size_t at) {
  record_line(in, st, reader_data(in) + at, at, reader_avail(in) - at);
  fail_corrupted();
}

// Reads the block that opens at in.pos into st.lines, up to its ".Lfe"
// line, whose place (from in.pos) it yields. The input ending inside the
// block is fatal, after its last line is noted.
size_t collect_block(input_reader& in, filter_state& st) {
  st.lines.size = 0;
  st.markers = 0;
  st.ret_count = 0;
  st.rewrite_allowed = true;
  line_cursor& c = st.cur;
  const char* data = reader_data(in);
  size_t avail = reader_avail(in);
  size_t at = 0;  // where the line in hand starts
  // The line feeds of the stretch's word k not yet taken; the word starts
  // at base.
  size_t base = 0, k = 0;
  uint64_t bits = 0;
  bool fresh = true;  // k and bits are to be found for at
  for (;;) {
    if (at == avail) {
      if (!reader_fill(in))
        fail_corrupted();  // the input ends inside the block
      data = reader_data(in);
      avail = reader_avail(in);
    }
    if (data[at] == '.' && at > 0) {
      // A ".Lfe" line closes the block; four bytes tell, and the line is
      // not read further.
      avail = at + reader_want(in, at, 4);
      data = reader_data(in);
      if (avail - at >= 4 && word4(data + at) == WORD(".Lfe"))
        break;
    }
    // The line feed that ends the line.
    size_t nl;
    for (;;) {
      if (bits) {
        nl = base + static_cast<size_t>(__builtin_ctzll(bits));
        bits &= bits - 1;
        break;
      }
      if (!fresh && ++k * 64 < c.win_size) {
        bits = c.nl[k];
        base += 64;
        continue;
      }
      nl = find_newline(c, at);
      if (nl == NONE) {
        if (!cursor_advance(in, c))
          record_last_line(in, st, at);
        data = reader_data(in);
        avail = reader_avail(in);
        fresh = true;
        continue;
      }
      size_t off = nl - static_cast<size_t>(c.win);
      k = off / 64;
      base = static_cast<size_t>(c.win) + 64 * k;
      bits = c.nl[k] & (~uint64_t{1} << (off % 64));
      fresh = false;
      break;
    }
    record_line(in, st, data + at, at, nl - at);
    at = nl + 1;
  }
  st.lines.back().next = NO_LINE;
  st.lines.back().edge = 1;
  return at;
}

// Appends "N things", or "1 thing".
void append_count(std::string& o, long long n, const char* one,
                  const char* many) {
  o += std::to_string(n);
  o += ' ';
  o += n == 1 ? one : many;
}

// The report's line on the handler just printed: what was done to it, or
// why it was left as read.
void report_block(filter_state& st, const func_block& block,
                  const rewrite_result* res) {
  filter_report& rep = *st.rep;
  std::string_view opening = text_of(block, block.lines[0]);
  std::string_view name = skip_space(opening.substr(6));
  for (size_t i = 0; i < name.size(); i++)
    if (is_space(name[i]))
      name = name.substr(0, i);
  std::string& o = rep.lines;
  o += rep.file;
  o += ':';
  o += std::to_string(rep.line_no + 1);
  o += ": ";
  o += name;
  o += ": ";
  rep.handlers++;
  if (!st.rewrite_allowed) {
    o += "left as read: frame pointer\n";
    return;
  }
  if (st.ret_count != 1) {
    if (st.ret_count == 0)
      o += "left as read: no ret\n";
    else
      o += "left as read: " + std::to_string(st.ret_count) + " ret lines\n";
    return;
  }
  if (res->outcome == REWRITE_NO_LABEL) {
    o += "left as read: no label\n";
    return;
  }
  if (res->outcome == REWRITE_MISMATCH || res->outcome == REWRITE_NOT_ESP) {
    if (res->pops_moved > 0) {
      append_count(o, res->pops_moved, "pop moved", "pops moved");
      o += ", stack left as read: ";
      rep.rewritten++;
    } else {
      o += "left as read: ";
    }
    if (res->outcome == REWRITE_MISMATCH) {
      o += "stack adjustment not matching (";
      o += res->reserve;
      o += " / ";
    } else {
      o += "not adjusting the stack pointer (";
    }
    o += res->release;
    o += ")\n";
    return;
  }
  long long fewer = 0;
  for (uint32_t i = block.first; i != NO_LINE; i = block.lines[i].next) {
    int kind = block.lines[i].kind;
    fewer += kind == LINE_DROP ||
             ((kind == LINE_ADDL || kind == LINE_SUBL) && block.stack_adjust == 0);
  }
  if (res->pops_moved == 0 && fewer == 0 &&
      !(res->merged && block.stack_adjust != res->amount)) {
    o += "left as read: nothing to rewrite\n";
    return;
  }
  rep.rewritten++;
  rep.fewer += fewer;
  append_count(o, res->pops_moved, "pop moved", "pops moved");
  o += ", ";
  append_count(o, res->pairs, "pair removed", "pairs removed");
  if (res->merged) {
    o += ", stack ";
    o += std::to_string(res->amount);
    o += " -> ";
    o += std::to_string(block.stack_adjust);
  } else {
    o += ", stack not merged";
  }
  o += ": ";
  append_count(o, fewer, "instruction fewer", "instructions fewer");
  o += '\n';
}

// Filters the block that opens at in.pos. Frame-pointer set-up and the
// number of "ret" lines decide whether it may be rewritten. Its ".Lfe"
// line is left to be copied with the lines after it.
void filter_block(input_reader& in, out_buf& out, filter_state& st) {
  st.seen.any_block = true;
  size_t close = collect_block(in, st);
  func_block block;
  block.first = 0;
  block.last = static_cast<uint32_t>(st.lines.size - 1);
  block.text = reader_data(in);
  block.lines = st.lines.data;
  rewrite_result res;
  bool rewrite = st.ret_count == 1 && st.rewrite_allowed;
  if (rewrite)
    res = optimize_block(block);
  print_block(block, out);
  if (st.rep) {
    report_block(st, block, rewrite ? &res : nullptr);
    st.rep->line_no += st.lines.size + st.markers;
  }
  forget(in, st, close);
  st.last = '\n';
  if (st.lines.cap > LINES_KEEP)
    records_free(st.lines);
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
  // Pieces of the block's bytes that follow each other in the input go out
  // as one.
  const char* run = block.text;
  const char* run_end = block.text;
  auto put_text = [&](const char* t, const char* end) {
    if (t != run_end) {
      out_put(out, run, static_cast<size_t>(run_end - run));
      run = t;
    }
    run_end = end;
  };
  for (uint32_t i = block.first; i != NO_LINE;) {
    const line_node& n = block.lines[i];
    const char* t = block.text + n.start;
    if (!n.edge) {
      // Up to the next edge, the records are as read: one run.
      uint32_t next = i + 1;
      while (!block.lines[next].edge)
        next++;
      const line_node& end = block.lines[next - 1];
      put_text(t, block.text + end.start + end.size + 1);
      i = next;
      continue;
    }
    i = n.next;
    if (n.kind == LINE_KEEP) {
      put_text(t, t + n.size + 1);
      continue;
    }
    if ((n.kind == LINE_ADDL || n.kind == LINE_SUBL) && !amount.empty()) {
      put_text(block.text, block.text);  // what came before goes out first
      out_put(out, run, static_cast<size_t>(run_end - run));
      run = run_end = block.text;
      out_put(out, n.kind == LINE_ADDL ? "\taddl $" : "\tsubl $");
      out_put(out, amount);
      out_put(out, ",%esp\n");
    }
  }
  out_put(out, run, static_cast<size_t>(run_end - run));
}

filter_summary run_filter(input_reader& in, out_buf& out,
                          filter_report* report) {
  filter_state st;
  st.rep = report;
  // The records are freed also when a fatal ending unwinds (tests).
  struct free_records {
    record_array& a;
    ~free_records() { records_free(a); }
  } keep{st.lines};
  while (copy_lines(in, out, st))
    filter_block(in, out, st);
  if (st.last != '\n')
    out_put(out, "\n", 1);  // the last line had none
  return st.seen;
}

std::string report_totals(const filter_report& r) {
  std::string o = "opslim: ";
  append_count(o, r.handlers, "handler", "handlers");
  o += ", " + std::to_string(r.rewritten) + " rewritten, " +
       std::to_string(r.handlers - r.rewritten) + " left as read; ";
  append_count(o, r.fewer, "instruction fewer", "instructions fewer");
  return o + "\n";
}
