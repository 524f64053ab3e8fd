// The filter's main loop: copy, collect, decide, rewrite, print, report.
#include "filter.h"

#include <cstring>
#include <string>
#include <string_view>

#include "collect.h"
#include "current_layout.h"
#include "fatal.h"
#include "line_cursor.h"
#include "print.h"
#include "rewriter.h"

namespace {

// Outside blocks, the start of a line that runs on past what was read is
// held back up to this size, so that output ends with whole lines.
constexpr size_t HOLD_MAX = 64 * 1024;

// A block of more lines than this keeps no records for the next ones.
constexpr size_t LINES_KEEP = 1 << 16;

struct filter_state {
  line_cursor cur;
  record_array records;            // of the block in hand
  listing_report* rep = nullptr;   // with --report
  const line_kinds* kinds = &HANDLER_KINDS;
  const char* file = "<stdin>";
  filter_summary seen;
  layout_watch layout;  // what the note has seen of the bytes copied out
  char last = '\n';     // the last byte copied out
};

// What the note takes from bytes copied out: whether a current GCC wrote
// them.
__attribute__((noinline)) void note_copied(filter_state& st, const char* p,
                                           size_t n) {
  if (!st.seen.current_layout)
    st.seen.current_layout = has_current_layout(*st.kinds, st.layout, p, n);
}

// Writes out the first n bytes still needed, and gives them up.
inline void copy_out(input_reader& in, out_buf& out, filter_state& st,
                     size_t n) {
  if (n == 0)
    return;
  const char* p = reader_data(in);
  out_put(out, p, n);
  if (!st.seen.any_block)
    note_copied(st, p, n);
  st.last = p[n - 1];
  reader_consume(in, n);
}

// Copies the lines from the reader's pos on, up to the first line that
// opens a block, where it leaves pos and yields true; false at the end of
// the input, when everything is copied. Only a line that begins with a dot
// can open a block, so the masks show the few lines to test; the others
// go out in runs, without being held whole.
bool copy_lines(input_reader& in, out_buf& out, filter_state& st) {
  line_cursor& c = st.cur;
  size_t from = 0;  // the bytes before it are looked at
  for (;;) {
    size_t p = next_candidate(in, c, from);
    if (p == NO_POS) {
      size_t end = cursor_end(in, c);
      if (end == reader_avail(in)) {
        // All that was read is looked at: it goes out in one piece, but
        // for the start of a line that goes on past it, unless that is
        // long, and more is read.
        size_t lf = last_newline(in, c);
        size_t keep = lf != NO_POS ? end - (lf + 1) : end;
        copy_out(in, out, st, keep < HOLD_MAX ? end - keep : end);
      }
      if (!cursor_advance(in, c))
        break;
      from = cursor_start(in, c);
      continue;
    }
    // The opening's first bytes tell, or the line's end.
    size_t need = st.kinds->entries[st.kinds->opens].size;
    size_t have = reader_avail(in) - p;
    if (have < need && !memchr(reader_data(in) + p, '\n', have)) {
      // The line's first bytes may be still to come: what stands before
      // it goes out, and the reader keeps the start of the line.
      copy_out(in, out, st, p);
      p = 0;
      have = reader_want(in, 0, need);
    }
    if (opens_block(*st.kinds, reader_data(in) + p, have)) {
      copy_out(in, out, st, p);
      return true;
    }
    from = p + 1;
  }
  copy_out(in, out, st, reader_avail(in));
  return false;
}

// Ends the program on a handler that is not what the compiler writes:
// the listing before it goes out, and with --report the lines on the
// handlers before it, then msg and where the handler is, with what.
[[noreturn]] __attribute__((noinline)) void fail_in_block(
    filter_state& st, const func_block& block, std::string_view msg,
    std::string_view what) {
  if (st.rep)
    write_stderr(out_text(st.rep->text));
  std::string place = "opslim: ";
  append_place(place, st.file, cursor_marked_line(st.cur), block);
  place += what;
  place += '\n';
  die(msg, place);
}

// Filters the block that opens at the reader's pos. Its ".Lfe" line is
// left to be copied with the lines after it.
void filter_block(input_reader& in, out_buf& out, filter_state& st) {
  st.seen.any_block = true;
  // Where the block opens, for the report and a fatal ending.
  cursor_mark(in, st.cur, 0);
  block_facts facts = collect_block(in, st.cur, st.records, *st.kinds);
  // The block is whole once its ".Lfe" line is: that line is read to its
  // line feed, or to the end of the input, or as far as a long line's
  // start that goes out before the rest is read, so that a failed read
  // never leaves a block printed without its end.
  if (!facts.close_read)
    (void)reader_want(in, facts.close, HOLD_MAX);
  func_block block;
  block.last = static_cast<uint32_t>(st.records.size - 1);
  block.text = reader_data(in);
  block.lines = st.records.data;
  if (facts.ended)
    fail_in_block(st, block, "Corrupted assembly file!\n",
                  "the input ends inside the handler, before a .Lfe line");
  int verdict = block_verdict(facts);
  rewrite_result res;
  if (verdict == VERDICT_REWRITE) {
    res = optimize_block(block);
    if (res.outcome == REWRITE_RET_NOT_LAST)
      fail_in_block(st, block, "Corrupted assembly file!\n",
                    "its one ret line is not its last line");
    if (res.outcome == REWRITE_BAD_REGISTER)
      fail_in_block(st, block, "Unknown register?!?\n",
                    "popl %" + std::string(res.bad_register) +
                        " names no 32-bit register");
  }
  print_block(block, out);
  if (st.rep)
    report_block(*st.rep, st.file, cursor_marked_line(st.cur), block, facts,
                 verdict, &res);
  reader_consume(in, facts.close);
  st.last = '\n';
  if (st.records.cap > LINES_KEEP)
    records_free(st.records);
  reader_shrink(in);
}

}  // namespace

filter_summary run_filter(input_reader& in, out_buf& out,
                          listing_report* report, const char* file,
                          const line_kinds& kinds) {
  filter_state st;
  st.rep = report;
  st.file = file;
  st.kinds = &kinds;
  // The records are freed also when a fatal ending or a failed read
  // unwinds (tests): the block loop hands each array it grows to them at
  // once.
  struct free_records {
    record_array& a;
    ~free_records() { records_free(a); }
  } keep{st.records};
  while (copy_lines(in, out, st))
    filter_block(in, out, st);
  if (st.last != '\n')
    out_put(out, "\n", 1);  // the last line had none
  return st.seen;
}
