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

// The bytes of the block as the reader holds them now: fetched again after
// every read, since a read may move them.
struct block_bytes {
  const char* data;
  size_t avail;
};

inline block_bytes bytes_of(const input_reader& in) {
  return {reader_data(in), reader_avail(in)};
}

// The lines from run up to the line that starts at at, which no rule acts
// on, become one record.
inline void record_run(record_array& recs, size_t run, size_t at) {
  if (at > run)
    records_append(recs, INSN_OTHER, run, at - 1 - run);
}

// Records the line [at, at + len) that classify_line found to be insn,
// after the run of lines before it: a marker is left out, and the text
// around it is not one run.
__attribute__((always_inline)) inline void record_line(
    const input_reader& in, record_array& recs, block_facts& f, size_t run,
    size_t at, size_t len, int insn) {
  record_run(recs, run, at);
  if (insn == LINE_IS_MARKER) {
    records_gap(recs);
    f.markers++;
    return;
  }
  f.ret_count += insn == INSN_RET;
  if (insn == INSN_FRAME) {
    warn_frame(in, recs.data[0].size);
    f.frame = true;
  }
  records_append(recs, insn, at, len);
}

// Records the line [at, nl) of the block when a rule acts on it; run is
// where the lines not yet recorded start.
__attribute__((always_inline)) inline void take_line(
    const input_reader& in, const line_kinds& k, const char* d,
    record_array& recs, block_facts& f, size_t& run, size_t at, size_t nl) {
  int insn = classify_line(k, d + at, nl - at);
  if (insn != INSN_OTHER) {
    record_line(in, recs, f, run, at, nl - at, insn);
    run = nl + 1;
  }
}

// Takes the lines from at on whose line feeds the walk still holds, in
// one loop that keeps its state in registers: true at the ".Lfe" line,
// which at is left on; false when the line at at goes on past the
// stretch (the walk is spent).
__attribute__((always_inline)) inline bool take_whole_lines(
    const input_reader& in, const line_kinds& kinds, const line_cursor& c,
    newline_walk& walk, record_array& recs, block_facts& f, size_t& at_io,
    size_t& run_io) {
  const char* d = reader_data(in);
  size_t words = (c.win_size + 63) / 64;
  size_t k = walk.k, base = walk.base;
  uint64_t bits = walk.bits;
  size_t at = at_io, run = run_io;
  bool closed = false;
  for (;;) {
    while (__builtin_expect(bits == 0, 0)) {
      if (++k >= words)
        goto done;  // the line at at goes on past the stretch
      base += 64;
      bits = c.nl[k];
    }
    // The count is never negative: taken unsigned, it widens for free.
    size_t nl = base + static_cast<unsigned>(__builtin_ctzll(bits));
    bits &= bits - 1;
    if (__builtin_expect(closes_block(kinds, d + at, nl - at, true), 0)) {
      closed = true;
      break;
    }
    take_line(in, kinds, d, recs, f, run, at, nl);
    at = nl + 1;
  }
done:
  walk.bits = bits;
  walk.k = k;
  walk.base = base;
  at_io = at;
  run_io = run;
  return closed;
}

__attribute__((always_inline)) inline block_facts collect_lines(
    input_reader& in, line_cursor& c, record_array& records,
    const line_kinds& k) {
  block_facts f;
  // The loop keeps its records in a local, out of reach of its stores
  // into them; they go back on every way out.
  record_array recs = records;
  recs.size = 0;
  block_bytes b = bytes_of(in);
  newline_walk walk = walk_from(in, c, 0);
  // The opening line is a record of its own.
  size_t at = next_newline(c, walk);
  while (at == NO_POS && !f.ended) {
    if (cursor_advance(in, c)) {
      walk = walk_from(in, c, 0);
      at = next_newline(c, walk);
    } else {
      f.ended = true;  // the opening line is the input's last
      at = reader_avail(in);
    }
  }
  b = bytes_of(in);
  records_append(recs, classify_line(k, b.data, at), 0, at);
  at++;             // where the line in hand starts
  size_t run = at;  // where the lines not yet recorded start
  while (!f.ended) {
    if (take_whole_lines(in, k, c, walk, recs, f, at, run))
      break;
    // The line goes on past the stretch, or starts where reading ended.
    size_t nl = NO_POS;
    if (at == b.avail) {
      if (!reader_fill(in)) {
        f.ended = true;
        break;
      }
      b = bytes_of(in);
    }
    // The first bytes tell the close, and it is not read further.
    size_t have = reader_want(in, at, k.entries[k.closes].size);
    b = bytes_of(in);
    if (closes_block(k, b.data + at, have))
      break;
    while (nl == NO_POS && !f.ended) {
      if (cursor_advance(in, c)) {
        b = bytes_of(in);
        walk = walk_from(in, c, at);
        nl = next_newline(c, walk);
      } else {
        // The last line of the input, without a line feed: it ends one
        // byte past what was read, where its line feed would stand.
        b = bytes_of(in);
        f.ended = true;
        nl = b.avail;
      }
    }
    take_line(in, k, b.data, recs, f, run, at, nl);
    at = nl + 1;
  }
  record_run(recs, run, at);
  records_close(recs);
  records = recs;
  f.close = f.ended ? reader_avail(in) : at;
  return f;
}

}  // namespace

block_facts collect_block(input_reader& in, line_cursor& c,
                          record_array& records, const line_kinds& k) {
  // The default tables are known while compiling: the loop made for them
  // holds their words as constants. Any other is read as it goes.
  if (&k == &HANDLER_KINDS)
    return collect_lines(in, c, records, HANDLER_KINDS);
  return collect_lines(in, c, records, k);
}
