// What a line is: the kinds, and the one table of the texts that decide
// them. The tables made from it are line_kind_tables.h's, the fast paths
// that read those line_kind_fast.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "line_text.h"

// What a line is to the rewriter, decided once, when the line is recorded:
// the text of the table it matches.
enum : int {
  INSN_OTHER = 0,  // none
  INSN_POP = 1,
  INSN_PUSH = 2,
  INSN_ADDL = 3,
  INSN_SUBL = 4,
  INSN_RET = 5,
  INSN_LABEL = 6,  // the handler's label
  INSN_FRAME = 7,  // a frame-pointer set-up
};

// Lines that are not recorded.
constexpr int LINE_IS_MARKER = -1;  // dropped inside a block
constexpr int LINE_CLOSES = -2;     // ends the block, printed after it
constexpr int LINE_OPENS = -3;      // outside a block, opens one

// Where a text is held against a line.
enum : uint8_t {
  PAST_SPACE = 0,  // past the line's leading whitespace
  AT_START = 1,    // at the very start of the line
  WHOLE = 2,       // as the whole line, byte for byte
};

struct kind_text {
  std::string_view text;
  int kind;
  uint8_t at = PAST_SPACE;
  bool then_prefix = false;  // the handler prefix follows the text
};

// The symbol prefix of the handlers, unless another is given.
constexpr std::string_view HANDLER_PREFIX = "op_";

// The texts that decide what a line is, each held against a line by the
// whitespace rule over the text's length. The opening is looked for
// outside a block, the others inside one, the close before the rest. No
// two texts of a block's lines match the same line. Everything else that
// tells lines apart is made from this table.
constexpr kind_text KIND_TEXTS[] = {
    {".globl ", LINE_OPENS, AT_START, true},
    {".Lfe", LINE_CLOSES, AT_START},
    {"#APP", LINE_IS_MARKER, WHOLE},
    {"#NO_APP", LINE_IS_MARKER, WHOLE},
    {"popl %", INSN_POP},
    {"pushl %", INSN_PUSH},
    {"addl $", INSN_ADDL},
    {"subl $", INSN_SUBL},
    {"ret", INSN_RET},
    {"", INSN_LABEL, PAST_SPACE, true},
    {"movl %esp,%ebp", INSN_FRAME},
    {"enter", INSN_FRAME},
};
constexpr size_t KIND_COUNT = std::size(KIND_TEXTS);

// The fixed text of an INSN_ kind ("popl %" for INSN_POP); "" for a kind
// of none or of several, and for the label, whose text is the prefix.
constexpr std::string_view insn_pattern(int insn) {
  std::string_view found;
  int texts = 0;
  for (const kind_text& t : KIND_TEXTS)
    if (t.kind == insn && insn > INSN_OTHER) {
      found = t.text;
      texts += t.then_prefix ? 2 : 1;
    }
  return texts == 1 ? found : "";
}

// The operand of a line decoded as insn: the rest after its text.
inline std::string_view operand_of(const func_block& b, const line_node& n) {
  static constexpr auto sizes = [] {
    struct {
      uint8_t of[16];
    } s{};
    for (int k = 0; k < 16; k++)
      s.of[k] = static_cast<uint8_t>(insn_pattern(k).size());
    return s;
  }();
  return skip_space(text_of(b, n)).substr(sizes.of[n.insn]);
}

// The text up to its first whitespace: of the opening, its directive
// (".globl").
constexpr std::string_view first_word(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && !is_space(text[n]))
    n++;
  return text.substr(0, n);
}

constexpr std::string_view OPENING_DIRECTIVE = [] {
  for (const kind_text& t : KIND_TEXTS)
    if (t.kind == LINE_OPENS)
      return first_word(t.text);
  return std::string_view();
}();

// The handler's name on its opening line: the word after the directive.
inline std::string_view handler_name(std::string_view opening) {
  std::string_view name = skip_space(opening.substr(OPENING_DIRECTIVE.size()));
  return first_word(name);
}
