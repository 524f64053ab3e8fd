#include "collect.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "input_fault.h"

namespace {

struct collected {
  block_facts facts;
  std::vector<line_node> records;
};

// Collects the block that opens input's first line, with the tables k,
// read in pieces of read_size bytes into a buffer of cap to start with.
collected collect(std::string_view input, const line_kinds& k, size_t cap,
                  size_t read_size) {
  test_in = test_input{input, 0, NO_FAULT};
  input_reader in;
  reader_open(in, TEST_FD, "test", cap, read_size);
  line_cursor c;
  EXPECT_TRUE(cursor_advance(in, c));
  record_array recs = records_grown(record_array{});
  collected r;
  r.facts = collect_block(in, c, recs, k);
  r.records.assign(recs.data, recs.data + recs.size);
  records_free(recs);
  reader_close(in);
  return r;
}

void expect_same(const collected& a, const collected& b,
                 std::string_view input) {
  EXPECT_EQ(a.facts.close, b.facts.close) << input;
  EXPECT_EQ(a.facts.close_read, b.facts.close_read) << input;
  EXPECT_EQ(a.facts.markers, b.facts.markers) << input;
  EXPECT_EQ(a.facts.ret_count, b.facts.ret_count) << input;
  EXPECT_EQ(a.facts.ended, b.facts.ended) << input;
  ASSERT_EQ(a.records.size(), b.records.size()) << input;
  for (size_t i = 0; i < a.records.size(); i++) {
    const line_node &x = a.records[i], &y = b.records[i];
    EXPECT_TRUE(x.next == y.next && x.prev == y.prev && x.kind == y.kind &&
                x.insn == y.insn && x.edge == y.edge && x.start == y.start &&
                x.size == y.size)
        << "record " << i << " of " << input;
  }
}

// A block of lines of every kind but a frame set-up (which warns), with
// odd whitespace, near misses of the close, a long line, and what follows
// it, or the input's end inside it; its handler named after prefix.
std::string random_block(std::mt19937& rng, std::string_view prefix) {
  const std::string p(prefix);
  const std::string lines[] = {
      "\tpopl %ebx",     "\tpushl %esi",  "\taddl $12,%esp", "\tsubl $8,%esp",
      "\tret",           p + "1:",        "#APP",            "#NO_APP",
      " #APP",           "\tmovl %eax,%ebx", "\tpopl\t%ebx",  "\t popl %ebx",
      "\tpopl  %e",      "",              ".L3:",            "\tjmp .L3",
      ".Lf",             "\t" + p + "2",  std::string(300, 'x'),
  };
  std::string s = ".globl " + p + "1\n";
  for (size_t n = rng() % 30; n > 0; n--)
    s += lines[rng() % std::size(lines)] + "\n";
  switch (rng() % 4) {
    case 0: s += ".Lfe1:\n\t.size " + p + "1,.Lfe1-" + p + "1\n"; break;
    case 1: s += ".Lfe1:"; break;   // the input's last line
    case 2: s += "\tret"; break;    // the input ends inside the block
    default: break;                 // it ends after a line feed
  }
  return s;
}

TEST(collect_block, the_tables_made_at_run_time_read_as_the_default) {
  // The default tables, made while compiling, run in a loop of their own;
  // the same tables made at run time, and those of a prefix of the same
  // length on the listing that names it, must find the same records.
  line_kinds same = make_line_kinds(HANDLER_PREFIX);
  line_kinds other = make_line_kinds("hx_");
  std::mt19937 rng(3);
  for (int iter = 0; iter < 3000; iter++) {
    uint32_t seed = static_cast<uint32_t>(rng());
    std::mt19937 a(seed), b(seed);
    std::string input = random_block(a, "op_");
    std::string renamed = random_block(b, "hx_");
    size_t cap = 64 + rng() % 512, read_size = 1 + rng() % 96;
    collected want = collect(input, HANDLER_KINDS, cap, read_size);
    expect_same(collect(input, same, cap, read_size), want, input);
    expect_same(collect(renamed, other, cap, read_size), want, renamed);
    if (HasFatalFailure())
      return;
  }
}

}  // namespace
