#include "rewriter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

func_block make_block(block_pool& pool, const std::vector<std::string>& body) {
  func_block block;
  block_reset(block, pool);
  block_append(block, pool, ".globl op_1");
  block_append(block, pool, "\t.type op_1,@function");
  block_append(block, pool, "op_1:");
  for (const std::string& line : body)
    block_append(block, pool, line);
  return block;
}

std::vector<std::string> texts(const func_block& block) {
  std::vector<std::string> out;
  for (const line_node* n = block.first; n; n = n->next)
    out.push_back(n->text);
  return out;
}

// Pop sinking exactly as described, one full rescan and one full register
// test per pop, with the scan bounded by whatever now follows the label.
void reference_sink(func_block& block) {
  auto is_pop = [](const line_node* n) {
    return match_insn(*n, "popl %").has_value();
  };
  line_node* label = block.first;
  while (!match_insn(*label, "op_"))
    label = label->next;
  line_node* anchor = block.last->prev;
  if (match_insn(*anchor, "addl $") && contains(anchor->text, "esp"))
    anchor = anchor->prev;
  while (is_pop(anchor))
    anchor = anchor->prev;
  for (;;) {
    if (anchor == label)
      return;
    line_node* p = anchor;
    while (!is_pop(p)) {
      if (p == label->next || contains(p->text, ".L") ||
          contains(p->text, "esp") || contains(p->text, "call"))
        return;
      p = p->prev;
    }
    std::string_view reg = *match_insn(*p, "popl %");
    for (line_node* q = anchor; q != p; q = q->prev)
      if (reg_referenced(*q, reg))
        return;
    p->prev->next = p->next;
    p->next->prev = p->prev;
    p->prev = anchor;
    p->next = anchor->next;
    anchor->next->prev = p;
    anchor->next = p;
  }
}

// The list is whole: the same records, linked both ways, first and last
// where they were.
void expect_intact(const func_block& block, size_t count, const line_node* first,
                   const line_node* last) {
  EXPECT_EQ(block.first, first);
  EXPECT_EQ(block.last, last);
  size_t seen = 0;
  const line_node* prev = nullptr;
  for (const line_node* n = block.first; n; n = n->next) {
    EXPECT_EQ(n->prev, prev);
    prev = n;
    seen++;
  }
  EXPECT_EQ(prev, block.last);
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

    block_pool pool_a, pool_b;
    func_block a = make_block(pool_a, body);
    func_block b = make_block(pool_b, body);
    const line_node* first = a.first;
    const line_node* last = a.last;
    testing::internal::CaptureStderr();  // mismatch warnings are expected
    optimize_block(a);
    testing::internal::GetCapturedStderr();
    reference_sink(b);
    ASSERT_EQ(texts(a), texts(b)) << "case " << iter;
    expect_intact(a, body.size() + 3, first, last);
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
  block_pool pool;
  func_block block = make_block(pool, body);
  optimize_block(block);
  std::vector<std::string> got = texts(block);
  ASSERT_EQ(got.size(), body.size() + 3);
  for (int i = 0; i < 4000; i++) {
    EXPECT_EQ(got[3 + i], "\tmovl $" + std::to_string(i) + ",%eax");
    EXPECT_EQ(got[3 + 4000 + i], std::string("\tpopl %") + regs[i % 4]);
  }
}

}  // namespace
