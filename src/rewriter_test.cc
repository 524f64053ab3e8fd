#include "rewriter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "print.h"
#include "report.h"
#include "test_block.h"

namespace {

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
    block_facts facts;
    facts.ret_count = 1;
    listing_report rep_one, rep_runs;
    report_block(rep_one, "t", 1, one.block, facts, VERDICT_REWRITE, &a);
    report_block(rep_runs, "t", 1, runs.block, facts, VERDICT_REWRITE, &b);
    std::string case_text;
    for (const std::string& l : lines)
      case_text += l + "\n";
    ASSERT_EQ(out_text(out_runs), out_text(out_one)) << case_text;
    ASSERT_EQ(b.outcome, a.outcome) << case_text;
    ASSERT_EQ(out_text(rep_runs.text), out_text(rep_one.text)) << case_text;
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
