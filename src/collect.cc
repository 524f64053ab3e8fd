// Collects one block's lines into records; see collect.h.
#include "collect.h"

#include <string>

namespace {

// Warns of a frame-pointer set-up in the block at the reader's pos,
// naming its first line, of first_size bytes.
__attribute__((noinline)) void warn_frame(const input_reader& in,
                                          size_t first_size) {
  std::string msg = "GCC failed to eliminate fp: ";
  msg.append(reader_data(in), first_size);
  msg += '\n';
  write_stderr(msg);
}

// The block loop keeps its records in a local copy of owner's, out of
// reach of its stores into them. A grown array is handed to owner at
// once, so that owner always holds the array to free, also when a failed
// read unwinds from the loop (tests).
__attribute__((always_inline)) inline void append(record_array& recs,
                                                  record_array& owner,
                                                  int insn, size_t start,
                                                  size_t size) {
  if (__builtin_expect(recs.size == recs.cap, 0)) {
    recs = records_grown(recs);
    owner = recs;
  }
  records_append(recs, insn, start, size);
}

// The lines from run up to the line that starts at at, which no rule acts
// on, become one record.
inline void record_run(record_array& recs, record_array& owner, size_t run,
                       size_t at) {
  if (at > run)
    append(recs, owner, INSN_OTHER, run, at - 1 - run);
}

// Records the line in hand, of kind insn, when a rule acts on it, after
// the run of lines before it, which starts at run: a marker is left out,
// and the text around it is not one run.
__attribute__((always_inline)) inline void record_line(
    const input_reader& in, record_array& recs, record_array& owner,
    block_facts& f, size_t& run, const line_walk& w, int insn) {
  if (insn <= INSN_OTHER) {
    if (__builtin_expect(insn == LINE_IS_MARKER, 0)) {
      record_run(recs, owner, run, w.at);
      run = w.at + w.size + 1;
      records_gap(recs);
      f.markers++;
    }
    return;
  }
  record_run(recs, owner, run, w.at);
  run = w.at + w.size + 1;
  f.ret_count += insn == INSN_RET;
  if (insn == INSN_FRAME) {
    warn_frame(in, recs.data[0].size);
    f.frame = true;
  }
  append(recs, owner, insn, w.at, w.size);
}

// The block's lines, read with the tables k: the loop is made twice, for
// the default tables, whose words are then constants of the code, and
// for any other.
__attribute__((always_inline)) inline block_facts collect_lines(
    input_reader& in, line_cursor& c, record_array& records,
    const line_kinds& k) {
  block_facts f;
  // The records in a local, which goes back on the way out; see append.
  record_array recs = records;
  recs.size = 0;
  size_t head = k.entries[k.closes].size;
  line_walk w = cursor_walk(in, c);
  // The opening line is a record of its own.
  cursor_next_line(in, c, w, head);
  cursor_finish_line(in, c, w);
  append(recs, records, classify_line(k, walk_text(w), w.size), 0, w.size);
  size_t run = w.next;  // where the lines not yet recorded start
  bool closed = false;
  while (cursor_next_line(in, c, w, head)) {
    // The close is told from its first bytes, and is not read further.
    if (__builtin_expect(
            closes_block(k, walk_text(w), w.size, w.state == WALK_WHOLE), 0)) {
      closed = true;
      break;
    }
    cursor_finish_line(in, c, w);
    record_line(in, recs, records, f, run, w,
                classify_line(k, walk_text(w), w.size));
  }
  // Before the close, or where the input ended.
  record_run(recs, records, run, w.at);
  records_close(recs);
  records = recs;
  f.ended = !closed;
  f.close = closed ? w.at : reader_avail(in);
  f.close_read = w.state == WALK_WHOLE;
  return f;
}

}  // namespace

block_facts collect_block(input_reader& in, line_cursor& c,
                          record_array& records, const line_kinds& k) {
  if (&k == &HANDLER_KINDS)
    return collect_lines(in, c, records, HANDLER_KINDS);
  return collect_lines(in, c, records, k);
}
