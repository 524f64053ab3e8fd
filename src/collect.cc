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

// Records the line [at, at + len) of the block, whose bytes start at data,
// unless it is a marker. The loop keeps its records and facts in locals,
// out of reach of the stores into the records.
__attribute__((always_inline)) inline void record_line(
    const input_reader& in, record_array& records, block_facts& f,
    const char* data, size_t at, size_t len) {
  int insn = classify_line(data + at, len);
  if (insn > INSN_OTHER) {
    f.ret_count += insn == INSN_RET;
    if (insn == INSN_FRAME) {
      warn_frame(in, records.data[0].size);
      f.frame = true;
    }
  } else if (insn == LINE_IS_MARKER) {
    records_gap(records);
    f.markers++;
    return;
  }
  records_append(records, insn, at, len);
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

// The last line of the input, without a line feed, inside a block: it is
// recorded, and the input ends inside the block.
[[noreturn]] __attribute__((noinline)) void record_last_line(
    const input_reader& in, record_array* records, record_array recs,
    block_facts f, size_t at) {
  record_line(in, recs, f, reader_data(in), at, reader_avail(in) - at);
  *records = recs;  // freed by the caller when the ending unwinds (tests)
  fail_corrupted();
}

}  // namespace

block_facts collect_block(input_reader& in, line_cursor& c,
                          record_array& records) {
  block_facts f;
  record_array recs = records;
  recs.size = 0;
  block_bytes b = bytes_of(in);
  size_t at = 0;  // where the line in hand starts
  newline_walk walk = walk_from(in, c, 0);
  for (;;) {
    if (at == b.avail) {
      if (!reader_fill(in)) {
        records = recs;
        fail_corrupted();  // the input ends inside the block
      }
      b = bytes_of(in);
    }
    if (b.data[at] == '.' && at > 0) {
      // A ".Lfe" line closes the block; four bytes tell, and the line is
      // not read further.
      size_t have = reader_want(in, at, 4);
      b = bytes_of(in);
      if (have >= 4 && word4(b.data + at) == WORD(".Lfe"))
        break;
    }
    size_t nl = next_newline(c, walk);
    while (nl == NO_POS) {
      // The line goes on past the stretch.
      if (!cursor_advance(in, c))
        record_last_line(in, &records, recs, f, at);
      b = bytes_of(in);
      walk = walk_from(in, c, at);
      nl = next_newline(c, walk);
    }
    record_line(in, recs, f, b.data, at, nl - at);
    at = nl + 1;
  }
  records_close(recs);
  records = recs;
  f.close = at;
  return f;
}
