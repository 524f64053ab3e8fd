#include "lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace std::literals;

namespace {

line_node node(std::string_view text) {
  line_node n;
  n.text = std::string(text);
  return n;
}

TEST(ws_compare, table) {
  struct {
    std::string_view text, pattern;
    size_t n;
    int want;
  } cases[] = {
      {".globl op_42", ".globl op_", 10, 0},
      {".globl\top_42", ".globl op_", 10, 0},
      // A wider gap uses up positions; the last pattern characters are
      // never compared.
      {".globl  opX1", ".globl op_", 10, 0},
      {" .globl op_42", ".globl op_", 10, -1},
      {".globlop_42", ".globl op_", 10, -1},
      {".globl op", ".globl op_", 10, -1},  // ends before position n
      {".globl op_", ".globl op_", 10, 0},
      {".globL op_", ".globl op_", 10, -1},  // case matters
      {"movl %esp,%ebp", "movl %esp,%ebp", 14, 0},
      {"movl\t%esp,%ebp", "movl %esp,%ebp", 14, 0},
      {"movl %esp, %ebp", "movl %esp,%ebp", 14, -1},  // gap opposite ','
      {"movl%esp,%ebp", "movl %esp,%ebp", 14, -1},   // pattern gap vs '%'
      {"anything", "ret", 0, 0},
      {"", "ret", 0, 0},
      {"", "ret", 3, -1},
      // Bytes that are not whitespace, NUL and high bytes included.
      {"ret\0"sv, "ret", 3, 0},
      {"r\0t"sv, "ret", 3, -1},
      {"\xa0ret", "ret", 3, -1},
      {"\vret", " ret", 4, 0},
      {"\fret", " ret", 4, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ws_compare(c.text, c.pattern, c.n), c.want)
        << "text '" << c.text << "' pattern '" << c.pattern << "' n " << c.n;
}

TEST(match_insn, table) {
  struct {
    std::string_view text, pattern;
    std::optional<std::string_view> want;
  } cases[] = {
      {"\tret", "ret", ""},
      {"\trett", "ret", "t"},
      {"re", "ret", std::nullopt},
      {"", "ret", std::nullopt},
      {"\tpopl %ebx", "popl %", "ebx"},
      {"\tpopl  %ebx", "popl %", "%ebx"},  // the wider gap shifts the operand
      {"\tpopl\t%ebx # restore", "popl %", "ebx # restore"},
      {"\tsubl $12,%esp", "subl $", "12,%esp"},
      {"\tsubl   $12,%esp", "subl $", " $12,%esp"},
      {" \t \r subl $12,%esp", "subl $", "12,%esp"},
      {"\tmovl\t%esp,%ebp", "movl %esp,%ebp", ""},
      {"\tmovl %esp, %ebp", "movl %esp,%ebp", std::nullopt},
      {"\tenter $8,$0", "enter", " $8,$0"},
      {"op_42:", "op_", "42:"},
      {".globl op_42", "op_", std::nullopt},
      {"\tpushl %ebx\r", "pushl %", "ebx\r"},
      {"\tpopl %e", "popl %", "e"},
  };
  for (const auto& c : cases) {
    line_node n = node(c.text);
    EXPECT_EQ(match_insn(n, c.pattern), c.want)
        << "text '" << c.text << "' pattern '" << c.pattern << "'";
  }
}

TEST(match_insn, operand_is_a_view_into_the_record) {
  line_node n = node("\taddl $8,%esp");
  auto op = match_insn(n, "addl $");
  ASSERT_TRUE(op);
  EXPECT_EQ(op->data(), n.text.data() + 7);
  EXPECT_EQ(op->data() + op->size(), n.text.data() + n.text.size());
}

TEST(match_insn, agrees_with_ws_compare_past_the_leading_whitespace) {
  // Texts near each pattern: gaps widened, narrowed or of other
  // whitespace, bytes changed, lines cut short, leading whitespace.
  const std::string_view patterns[] = {
      "ret",    "op_",     "addl $", "subl $",
      "popl %", "pushl %", "enter",  "movl %esp,%ebp",
  };
  const char alphabet[] = " \t\r%$eplmovsbx_0";
  std::mt19937 rng(5);
  for (int iter = 0; iter < 200000; iter++) {
    std::string_view pattern = patterns[rng() % std::size(patterns)];
    std::string text(rng() % 3, '\t');
    text += pattern;
    for (size_t k = rng() % 3; k > 0; k--) {
      size_t at = rng() % (text.size() + 1);
      char c = alphabet[rng() % (sizeof alphabet - 1)];
      switch (rng() % 3) {
        case 0: text.insert(at, 1, c); break;
        case 1: if (at < text.size()) text[at] = c; break;
        default: text.resize(at);
      }
    }
    std::string_view s = text;
    while (!s.empty() && is_space(s[0]))
      s.remove_prefix(1);
    std::optional<std::string_view> want;
    if (ws_compare(s, pattern, pattern.size()) == 0)
      want = s.substr(pattern.size());
    ASSERT_EQ(match_insn(node(text), pattern), want)
        << "text '" << text << "' pattern '" << pattern << "'";
  }
}

TEST(reg_referenced, table) {
  struct {
    std::string_view text, reg;
    bool want;
  } cases[] = {
      {"\tmovl %ebx,%eax", "ebx", true},
      {"\tmovw %bx,%ax", "ebx", true},
      {"\tmovb %bl,%al", "ebx", true},
      {"\tmovb %bh,%al", "ebx", true},
      {"\tmovl %eax,%ecx", "ebx", false},
      {"\tmovw %si,%ax", "esi", true},
      {"\tmovl %edi,%eax", "esi", false},
      {"\tmovl $1,%eax", "eax", true},
      {"\tmovb %ah,%cl", "eax", true},
      {"\tmovb %ch,%dl", "ecx", true},
      {"\tmovb %dl,%al", "edx", true},
      {"\tmovb %al,%bl", "edx", false},
      // %sil is not an 8-bit register here, but si is still a mention.
      {"\tmovl regs_si,%eax", "esi", true},
      {"\tmovl mybx,%eax", "ebx", true},
      // No 8-bit names for the index registers.
      {"\tmovb %dl,%al", "edi", false},
      // The operand is the whole rest of its line.
      {"\tmovl %ebx,%eax", "ebx # restore", false},
      {"\tmovl %eax,%ecx", "e", true},
      {"\tmovl %eax,%ecx", "es", false},
      {"\tmovw %es,%ax", "es", true},
      // A NUL byte ends neither the line nor the search.
      {"\tmovl 4(%eax)\0,%ebx"sv, "ebx", true},
      {"\t\0movb %bl,%al"sv, "ebx", true},
  };
  for (const auto& c : cases) {
    line_node n = node(c.text);
    EXPECT_EQ(reg_referenced(n, c.reg), c.want)
        << "text '" << c.text << "' reg '" << c.reg << "'";
  }
}

TEST(reg_referenced_death, operand_not_a_32_bit_register) {
  line_node n = node("\tmovl %eax,%ebx");
  for (std::string_view reg : {"ds"sv, "%ebx"sv, " ebx"sv, ""sv, "Ebx"sv})
    EXPECT_EXIT(reg_referenced(n, reg), testing::KilledBySignal(SIGABRT),
                "^Unknown register\\?!\\?\n$")
        << "reg '" << reg << "'";
}

TEST(fail_corrupted_death, message_and_abort) {
  EXPECT_EXIT(fail_corrupted(), testing::KilledBySignal(SIGABRT),
              "^Corrupted assembly file!\n$");
}

TEST(block_append, links_records_in_order_and_reuses_them) {
  block_pool pool;
  func_block block;
  block_reset(block, pool);
  line_node* a = block_append(block, pool, "a");
  line_node* b = block_append(block, pool, "b\0b"sv);
  EXPECT_EQ(block.first, a);
  EXPECT_EQ(block.last, b);
  EXPECT_EQ(a->prev, nullptr);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->prev, a);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(b->text, "b\0b"sv);

  // The next block starts empty and gets the same records back, reset.
  a->kind = LINE_DROP;
  block.stack_adjust = 12;
  block_reset(block, pool);
  EXPECT_EQ(block.first, nullptr);
  EXPECT_EQ(block.stack_adjust, 0);
  line_node* c = block_append(block, pool, "c");
  EXPECT_EQ(c, a);
  EXPECT_EQ(c->kind, LINE_KEEP);
  EXPECT_EQ(c->next, nullptr);
  EXPECT_EQ(c->prev, nullptr);
  EXPECT_EQ(c->text, "c");
}

TEST(block_reset, long_lines_are_not_kept_for_later_blocks) {
  // Each block holds one long line, every time in another record; what
  // the pool keeps between blocks must not grow with the number of blocks.
  block_pool pool;
  func_block block;
  for (int k = 0; k < 64; k++) {
    block_reset(block, pool);
    for (int i = 0; i < k; i++)
      block_append(block, pool, "\tnop");
    block_append(block, pool, std::string(1 << 16, 'x'));
  }
  block_reset(block, pool);
  size_t kept = 0;
  for (const auto& chunk : pool.chunks)
    for (size_t i = 0; i < POOL_CHUNK; i++)
      kept += chunk[i].text.capacity();
  EXPECT_LT(kept, size_t{1} << 16);
}

}  // namespace
