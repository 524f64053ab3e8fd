#include "rewriter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "print.h"
#include "test_block.h"

namespace {

void make_block(test_block& t, const std::vector<std::string>& body) {
  std::vector<std::string> lines = {".globl op_1", "\t.type op_1,@function",
                                    "op_1:"};
  lines.insert(lines.end(), body.begin(), body.end());
  build_block(t, lines);
}

// Pop sinking exactly as described, one full rescan and one full register
// test per pop, with the scan bounded by whatever now follows the label;
// on plain strings.
std::vector<std::string> reference_sink(std::vector<std::string> lines) {
  auto match = [](const std::string& l, std::string_view pattern) {
    return match_text(l, pattern);
  };
  size_t label = 0;
  while (!match(lines[label], "op_"))
    label++;
  size_t anchor = lines.size() - 2;
  if (match(lines[anchor], "addl $") && contains(lines[anchor], "esp"))
    anchor--;
  while (match(lines[anchor], "popl %"))
    anchor--;
  for (;;) {
    if (anchor == label)
      break;
    size_t p = anchor;
    bool found = true;
    while (!match(lines[p], "popl %")) {
      if (p == label + 1 || contains(lines[p], ".L") ||
          contains(lines[p], "esp") || contains(lines[p], "call")) {
        found = false;
        break;
      }
      p--;
    }
    if (!found)
      break;
    std::string_view reg = *match(lines[p], "popl %");
    bool used = false;
    for (size_t q = anchor; q != p && !used; q--)
      used = reg_referenced(lines[q], reg);
    if (used)
      break;
    // The pop goes directly below the anchor, which moves up by one.
    std::string pop = lines[p];
    lines.erase(lines.begin() + static_cast<long>(p));
    anchor--;
    lines.insert(lines.begin() + static_cast<long>(anchor) + 1, pop);
  }
  return lines;
}

// The list is whole: every record once, linked both ways, the first
// (record 0, which nothing precedes) and the last where they were.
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

// Random blocks from vocab and exits, rewritten, must show the pops where
// the literal rescan puts them, with the list intact.
void expect_sinking_as_literal(const std::vector<std::string>& vocab,
                               const std::vector<std::string>& exits,
                               size_t max_body, unsigned seed) {
  std::mt19937 rng(seed);
  for (int iter = 0; iter < 20000; iter++) {
    std::vector<std::string> body;
    size_t body_len = rng() % max_body;
    for (size_t i = 0; i < body_len; i++)
      body.push_back(vocab[rng() % vocab.size()]);
    size_t exit_len = rng() % 4;
    for (size_t i = 0; i < exit_len; i++)
      body.push_back(exits[rng() % exits.size()]);
    body.push_back("\tret");

    test_block a;
    make_block(a, body);
    testing::internal::CaptureStderr();  // mismatch warnings are expected
    optimize_block(a.block);
    testing::internal::GetCapturedStderr();
    std::vector<std::string> lines = {".globl op_1", "\t.type op_1,@function",
                                      "op_1:"};
    lines.insert(lines.end(), body.begin(), body.end());
    ASSERT_EQ(texts(a), reference_sink(lines)) << "case " << iter;
    expect_intact(a, body.size() + 3);
    if (testing::Test::HasFailure())
      return;
  }
}

const std::vector<std::string> EXITS = {
    "\tpopl %ebx", "\tpopl %esi", "\tpopl %ecx", "\taddl $12,%esp",
};

TEST(optimize_block, sinking_agrees_with_the_literal_rescan) {
  // Lines chosen to hit every branch of the scan: pops of registers with
  // and without byte halves, mentions of whole and partial registers, and
  // each kind of line that stops the scan.
  const std::vector<std::string> vocab = {
      "\tpopl %ebx", "\tpopl %esi", "\tpopl %edi", "\tpopl %ebp",
      "\tpopl %ecx", "\tpopl %edx", "\tpopl %eax", "\tpopl %es",
      "\tmovl %eax,regs", "\tmovb %bl,%al", "\tmovw %si,%ax",
      "\tmovl %edi,4(%eax)", "\tincl %ebp", "\tmovb %dh,%cl",
      "\tmovl $1,%eax", "\tnop", "\tjne .L3", ".L3:", "\tcall helper",
      "\tmovl 8(%esp),%eax", "\tpushl %ebx", "\tsubl $4,%eax",
  };
  expect_sinking_as_literal(vocab, EXITS, 24, 20261220);
}

TEST(optimize_block, sinking_of_many_distinct_operands_agrees_too) {
  // More distinct operands than a compiler pops, with tails that overlap
  // (A, AB, BA) and lines that hold them in part or whole; "%e" has an
  // empty tail, which every line holds.
  const std::vector<std::string> vocab = {
      "\tpopl %eA", "\tpopl %eB", "\tpopl %eAB", "\tpopl %eBA",
      "\tpopl %eC", "\tpopl %eD", "\tpopl %eE", "\tpopl %eF",
      "\tpopl %eG", "\tpopl %eH", "\tpopl %e", "\tpopl %ebx",
      "\tpopl %eax", "\tpopl %edx #", "\tmovl xAB,%ecx", "\tmovl xBA,%ecx",
      "\tnop", "\tnop", "\tnop", "\tmovl xC,%ecx", "\tmovb %al,%ch",
      "\tmovl x#,%edi", "\tmovl %e", "\tjne .L3",
  };
  expect_sinking_as_literal(vocab, EXITS, 40, 7);
}

TEST(optimize_block, long_alternation_of_pops_and_plain_lines) {
  // Every pop is sunk, in its order, below the last plain line.
  std::vector<std::string> body;
  const char* regs[] = {"ebx", "esi", "edi", "ebp"};
  for (int i = 0; i < 4000; i++) {
    body.push_back(std::string("\tpopl %") + regs[i % 4]);
    body.push_back("\tmovl $" + std::to_string(i) + ",%eax");
  }
  body.push_back("\tret");
  test_block t;
  make_block(t, body);
  optimize_block(t.block);
  std::vector<std::string> got = texts(t);
  ASSERT_EQ(got.size(), body.size() + 3);
  for (int i = 0; i < 4000; i++) {
    EXPECT_EQ(got[3 + i], "\tmovl $" + std::to_string(i) + ",%eax");
    EXPECT_EQ(got[3 + 4000 + i], std::string("\tpopl %") + regs[i % 4]);
  }
}

// A run of lines that no rule acts on, as one record, is rewritten as its
// lines are one by one: the same output, the same report.
TEST(optimize_block, runs_of_plain_lines_rewrite_as_their_lines) {
  const std::vector<std::string> vocab = {
      "\tpopl %ebx", "\tpopl %esi", "\tpopl %edi",   "\tpushl %ebx",
      "\tmovl %eax,regs", "\tmovb %bl,%al", "\tmovw %si,%ax",
      "\tincl %ebp", "\tnop", "\tjne .L3", ".L3:", "\tcall helper",
      "\tmovl 8(%esp),%eax", "\tsubl $4,%eax", "\tleal (%eax),%edi",
  };
  const std::vector<std::string> entry = {"\tsubl $12,%esp", "\tpushl %esi",
                                          "\tpushl %ebx", "\tpushl %edi"};
  const std::vector<std::string> exits = {"\tpopl %ebx", "\tpopl %esi",
                                          "\tpopl %edi", "\tpopl %ecx",
                                          "\taddl $12,%esp"};
  std::mt19937 rng(20261222);
  for (int iter = 0; iter < 20000; iter++) {
    std::vector<std::string> lines = {".globl op_1", "\t.type op_1,@function",
                                      "op_1:"};
    for (size_t i = 0, n = rng() % 5; i < n; i++)
      lines.push_back(entry[rng() % entry.size()]);
    for (size_t i = 0, n = rng() % 16; i < n; i++)
      lines.push_back(vocab[rng() % vocab.size()]);
    for (size_t i = 0, n = rng() % 5; i < n; i++)
      lines.push_back(exits[rng() % exits.size()]);
    lines.push_back("\tret");
    test_block one, runs;
    build_block(one, lines);
    build_block_runs(runs, lines);
    testing::internal::CaptureStderr();
    rewrite_result a = optimize_block(one.block);
    rewrite_result b = optimize_block(runs.block);
    testing::internal::GetCapturedStderr();
    out_buf out_one, out_runs;
    print_block(one.block, out_one);
    print_block(runs.block, out_runs);
    std::string case_text;
    for (const std::string& l : lines)
      case_text += l + "\n";
    ASSERT_EQ(out_text(out_runs), out_text(out_one)) << case_text;
    ASSERT_EQ(b.outcome, a.outcome) << case_text;
    ASSERT_EQ(b.pops_moved, a.pops_moved) << case_text;
    ASSERT_EQ(b.pairs, a.pairs) << case_text;
    ASSERT_EQ(b.fewer, a.fewer) << case_text;
    ASSERT_EQ(b.changed, a.changed) << case_text;
    ASSERT_EQ(b.kept, a.kept) << case_text;
    out_free(out_one);
    out_free(out_runs);
  }
}

// Amounts as the assembler reads them.
TEST(parse_amount, table) {
  struct {
    std::string_view operand;
    long long want;
  } cases[] = {
      {"12,%esp", 12},         {"012,%esp", 10},
      {"0,%esp", 0},           {"00,%esp", 0},
      {",%esp", 0},            {"08,%esp", -1},
      {"019,%esp", -1},        {"2147483647,%esp", 2147483647},
      {"2147483648,%esp", -1}, {"017777777777,%esp", 2147483647},
      {"020000000000,%esp", -1}, {"0x10,%esp", -1},
      {"12,%eax", -1},         {"12, %esp", -1},
      {"99999999999999999999999,%esp", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parse_amount(c.operand), c.want) << "operand '" << c.operand << "'";
}

}  // namespace
