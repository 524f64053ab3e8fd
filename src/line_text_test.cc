#include "line_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fatal_throw.h"

using namespace std::literals;

namespace {

// The fatal diagnostic that f ends with, or "" when it returns.
template <typename F>
std::string fatal_of(F f) {
  try {
    f();
  } catch (const fatal_exit& e) {
    return e.msg;
  }
  return "";
}

TEST(ws_matches, table) {
  struct {
    std::string_view text, pattern;
    size_t n;
    bool want;
  } cases[] = {
      {".globl op_42", ".globl op_", 10, true},
      {".globl\top_42", ".globl op_", 10, true},
      // A wider gap uses up positions; the last pattern characters are
      // never compared.
      {".globl  opX1", ".globl op_", 10, true},
      {" .globl op_42", ".globl op_", 10, false},
      {".globlop_42", ".globl op_", 10, false},
      {".globl op", ".globl op_", 10, false},  // ends before position n
      {".globl op_", ".globl op_", 10, true},
      {".globL op_", ".globl op_", 10, false},  // case matters
      {"movl %esp,%ebp", "movl %esp,%ebp", 14, true},
      {"movl\t%esp,%ebp", "movl %esp,%ebp", 14, true},
      {"movl %esp, %ebp", "movl %esp,%ebp", 14, false},  // gap opposite ','
      {"movl%esp,%ebp", "movl %esp,%ebp", 14, false},   // pattern gap vs '%'
      {"anything", "ret", 0, true},
      {"", "ret", 0, true},
      {"", "ret", 3, false},
      // Bytes that are not whitespace, NUL and high bytes included.
      {"ret\0"sv, "ret", 3, true},
      {"r\0t"sv, "ret", 3, false},
      {"\xa0ret", "ret", 3, false},
      {"\vret", " ret", 4, true},
      {"\fret", " ret", 4, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ws_matches(c.text, c.pattern, c.n), c.want)
        << "text '" << c.text << "' pattern '" << c.pattern << "' n " << c.n;
}

TEST(match_text, table) {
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
  for (const auto& c : cases)
    EXPECT_EQ(match_text(c.text, c.pattern), c.want)
        << "text '" << c.text << "' pattern '" << c.pattern << "'";
}

// Up to two bytes of text inserted or changed from alphabet, or the text
// cut short: gaps widened, narrowed or of other whitespace.
void mutate(std::string& text, std::mt19937& rng, std::string_view alphabet) {
  for (size_t k = rng() % 3; k > 0; k--) {
    size_t at = rng() % (text.size() + 1);
    char c = alphabet[rng() % alphabet.size()];
    switch (rng() % 3) {
      case 0: text.insert(at, 1, c); break;
      case 1: if (at < text.size()) text[at] = c; break;
      default: text.resize(at);
    }
  }
}

TEST(match_text, agrees_with_ws_matches_past_the_leading_whitespace) {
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
    mutate(text, rng, alphabet);
    std::string_view s = text;
    while (!s.empty() && is_space(s[0]))
      s.remove_prefix(1);
    std::optional<std::string_view> want;
    if (ws_matches(s, pattern, pattern.size()))
      want = s.substr(pattern.size());
    ASSERT_EQ(match_text(text, pattern), want)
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
  for (const auto& c : cases)
    EXPECT_EQ(reg_referenced(c.text, c.reg), c.want)
        << "text '" << c.text << "' reg '" << c.reg << "'";
}

TEST(reg_referenced, operand_not_a_32_bit_register_is_fatal) {
  for (std::string_view reg : {"ds"sv, "%ebx"sv, " ebx"sv, ""sv, "Ebx"sv})
    EXPECT_EQ(fatal_of([&] { reg_referenced("\tmovl %eax,%ebx", reg); }),
              "Unknown register?!?\n")
        << "reg '" << reg << "'";
}

TEST(text_bits, stops_and_mentions_of_the_stack_pointer) {
  struct {
    std::string_view text;
    unsigned want;
  } cases[] = {
      {"\tmovl 4(%esp),%eax", TEXT_STOP | TEXT_ESP},
      {"\tjne .L3", TEXT_STOP},
      {".L3:", TEXT_STOP},
      {"\tcall helper", TEXT_STOP},
      {"\tmovl regs_callback,%eax", TEXT_STOP},  // substrings count
      {"\tmovl %eax,regs", 0},
      {"\tmovl .l3,%eax", 0},
      {"\tes p", 0},
      {"esp", TEXT_STOP | TEXT_ESP},
      {"", 0},
  };
  for (const auto& c : cases) {
    std::string text = std::string(c.text) + "\n" + std::string(64, '.');
    record_array a;
    records_append(a, 0, 0, c.text.size());
    line_node n = a.data[0];
    records_free(a);
    func_block b;
    b.text = text.data();
    EXPECT_EQ(text_bits(b, n), c.want | TEXT_KNOWN) << "text '" << c.text << "'";
    EXPECT_EQ(text_bits(b, n), c.want | TEXT_KNOWN);  // the same when kept
  }
}

}  // namespace
