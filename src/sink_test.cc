#include "sink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "test_block.h"

namespace {

// What sinking made of a block: its lines in order, and where it stopped
// (the line counted as read, -1 at the body's start).
struct sunk {
  std::vector<std::string> lines;
  long long moved = 0;
  sink_stop stop = SINK_AT_START;
  long at = -1;
};

// Pop sinking exactly as described, one full rescan and one full register
// test per pop, with the scan bounded by whatever now follows the label;
// on plain strings, each with the number it was read as.
sunk reference_sink(const std::vector<std::string>& read, size_t label,
                    size_t anchor) {
  std::vector<size_t> order;
  for (size_t i = 0; i < read.size(); i++)
    order.push_back(i);
  sunk s;
  auto line = [&](size_t p) -> const std::string& { return read[order[p]]; };
  auto stop = [&](sink_stop why, size_t p) {
    s.stop = why;
    s.at = static_cast<long>(order[p]);
  };
  while (anchor != label) {
    size_t p = anchor;
    bool found = true;
    while (!match_text(line(p), "popl %")) {
      if (p == label + 1) {
        found = false;
        break;
      }
      if (contains(line(p), ".L") || contains(line(p), "esp") ||
          contains(line(p), "call")) {
        stop(SINK_AT_LINE, p);
        found = false;
        break;
      }
      p--;
    }
    if (!found)
      break;
    std::string_view reg = *match_text(line(p), "popl %");
    if (reg.empty() || reg[0] != 'e') {
      stop(SINK_AT_BAD_REGISTER, p);
      break;
    }
    bool used = false;
    for (size_t q = anchor; q != p && !used; q--)
      used = reg_referenced(line(q), reg);
    if (used) {
      stop(SINK_AT_MENTION, p);
      break;
    }
    // The pop goes directly below the anchor, which moves up by one.
    size_t pop = order[p];
    order.erase(order.begin() + static_cast<long>(p));
    anchor--;
    order.insert(order.begin() + static_cast<long>(anchor) + 1, pop);
    s.moved++;
  }
  for (size_t i : order)
    s.lines.push_back(read[i]);
  return s;
}

// The list is whole: every record once, linked both ways, first and last
// where they were.
void expect_intact(const test_block& t, size_t count) {
  EXPECT_EQ(t.block.last, count - 1);
  size_t seen = 0;
  uint32_t prev = NO_LINE;
  for (uint32_t n = 0; n != NO_LINE && seen <= count;
       n = t.lines[n].next) {
    EXPECT_EQ(t.lines[n].prev, prev);
    prev = n;
    seen++;
  }
  EXPECT_EQ(prev, t.block.last);
  EXPECT_EQ(seen, count);
}

sunk as_sunk(const test_block& t, const sink_result& r) {
  return {texts(t), r.moved, r.stop,
          r.at == NO_LINE ? -1 : static_cast<long>(r.at)};
}

// Random bodies of the vocabulary, under an anchor at a random line that
// is no pop, sunk by both paths: each must do what the literal rescan
// does, with the list intact.
struct sink_case {
  const char* what;
  std::vector<std::string> vocab;
  size_t max_body;
  unsigned seed;
};

TEST(sink_pops, both_paths_agree_with_the_literal_rescan) {
  // Lines chosen to hit every branch of the scan: pops of registers with
  // and without byte halves, mentions of whole and partial registers, and
  // each kind of line that stops the scan.
  const std::vector<std::string> compiler = {
      "\tpopl %ebx", "\tpopl %esi", "\tpopl %edi", "\tpopl %ebp",
      "\tpopl %ecx", "\tpopl %edx", "\tpopl %eax", "\tpopl %es",
      "\tmovl %eax,regs", "\tmovb %bl,%al", "\tmovw %si,%ax",
      "\tmovl %edi,4(%eax)", "\tincl %ebp", "\tmovb %dh,%cl",
      "\tmovl $1,%eax", "\tnop", "\tjne .L3", ".L3:", "\tcall helper",
      "\tmovl 8(%esp),%eax", "\tpushl %ebx", "\tsubl $4,%eax",
  };
  // More distinct operands than a compiler pops, so that the plain path
  // hands over part way, with tails that overlap (A, AB, BA) and lines
  // that hold them in part or whole; "%e" has an empty tail, which every
  // line holds.
  const std::vector<std::string> many = {
      "\tpopl %eA", "\tpopl %eB", "\tpopl %eAB", "\tpopl %eBA",
      "\tpopl %eC", "\tpopl %eD", "\tpopl %eE", "\tpopl %eF",
      "\tpopl %eG", "\tpopl %eH", "\tpopl %e", "\tpopl %ebx",
      "\tpopl %eax", "\tpopl %edx #", "\tmovl xAB,%ecx", "\tmovl xBA,%ecx",
      "\tnop", "\tnop", "\tnop", "\tmovl xC,%ecx", "\tmovb %al,%ch",
      "\tmovl x#,%edi", "\tmovl %e", "\tjne .L3",
  };
  std::vector<std::string> refused = compiler;
  refused.push_back("\tpopl %ds");
  const sink_case cases[] = {
      {"compiler", compiler, 24, 20261220},
      {"many registers", many, 40, 7},
      {"a register that is none", refused, 24, 11},
  };
  for (const sink_case& c : cases) {
    std::mt19937 rng(c.seed);
    for (int iter = 0; iter < 20000; iter++) {
      std::vector<std::string> lines = {".globl op_1", "op_1:"};
      for (size_t i = 0, n = rng() % c.max_body; i < n; i++)
        lines.push_back(c.vocab[rng() % c.vocab.size()]);
      lines.push_back("\tret");
      std::vector<size_t> anchors = {1};  // the label: nothing to sink
      for (size_t i = 2; i + 1 < lines.size(); i++)
        if (!match_text(lines[i], "popl %"))
          anchors.push_back(i);
      size_t anchor = anchors[rng() % anchors.size()];
      sunk want = reference_sink(lines, 1, anchor);

      test_block plain, many_path;
      build_block(plain, lines);
      build_block(many_path, lines);
      auto a = static_cast<uint32_t>(anchor);
      sunk got_plain = as_sunk(plain, sink_pops(plain.block, 1, a));
      sunk got_many = as_sunk(many_path, sink_pops_many(many_path.block, 1, a));
      std::string text;
      for (const std::string& l : lines)
        text += l + "\n";
      for (const sunk* got : {&got_plain, &got_many}) {
        const char* path = got == &got_plain ? "sink_pops" : "sink_pops_many";
        ASSERT_EQ(got->lines, want.lines) << c.what << ", " << path
                                          << ", anchor " << anchor << ":\n" << text;
        ASSERT_EQ(got->moved, want.moved) << c.what << ", " << path << ":\n" << text;
        ASSERT_EQ(got->stop, want.stop) << c.what << ", " << path << ":\n" << text;
        ASSERT_EQ(got->at, want.at) << c.what << ", " << path << ":\n" << text;
      }
      expect_intact(plain, lines.size());
      expect_intact(many_path, lines.size());
      if (testing::Test::HasFailure())
        return;
    }
  }
}

TEST(sink_pops, long_alternation_of_pops_and_plain_lines) {
  // Every pop is sunk, in its order, below the last plain line.
  std::vector<std::string> lines = {".globl op_1", "op_1:"};
  const char* regs[] = {"ebx", "esi", "edi", "ebp"};
  for (int i = 0; i < 4000; i++) {
    lines.push_back(std::string("\tpopl %") + regs[i % 4]);
    lines.push_back("\tmovl $" + std::to_string(i) + ",%eax");
  }
  lines.push_back("\tret");
  test_block t;
  build_block(t, lines);
  sink_result r = sink_pops(t.block, 1, t.block.last - 1);
  EXPECT_EQ(r.moved, 4000);
  EXPECT_EQ(r.stop, SINK_AT_START);
  std::vector<std::string> got = texts(t);
  ASSERT_EQ(got.size(), lines.size());
  for (int i = 0; i < 4000; i++) {
    EXPECT_EQ(got[2 + i], "\tmovl $" + std::to_string(i) + ",%eax");
    EXPECT_EQ(got[2 + 4000 + i], std::string("\tpopl %") + regs[i % 4]);
  }
}

}  // namespace
