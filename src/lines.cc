#include "lines.h"

#include <cstring>

int ws_compare(std::string_view text, std::string_view pattern, size_t n) {
  size_t cur = 0;
  bool in_gap = false;
  for (size_t i = 0; i < n; i++) {
    // A text that ends early meets a pattern character and so mismatches;
    // so does a pattern that runs out.
    if (i >= text.size() || cur >= pattern.size())
      return -1;
    unsigned char c = text[i];
    if (is_space(c)) {
      if (!in_gap) {
        bool took_space = is_space(pattern[cur]);
        cur++;
        while (cur < pattern.size() && is_space(pattern[cur]))
          cur++;
        in_gap = took_space;
      }
      if (!in_gap)
        return -1;
    } else {
      if (c != static_cast<unsigned char>(pattern[cur]))
        return -1;
      cur++;
      in_gap = false;
    }
  }
  return 0;
}

std::optional<std::string_view> match_rest(std::string_view s,
                                           std::string_view pattern) {
  size_t n = pattern.size();
  if (s.size() < n)
    return std::nullopt;  // ws_compare meets the end of s
  // Up to the first byte where s and the pattern differ, ws_compare keeps
  // both on the same position: a single whitespace byte in the pattern (it
  // never holds two in a row) takes one in s. A differing byte that is no
  // whitespace then mismatches; only a differing whitespace byte, as in a
  // wider gap, needs ws_compare itself.
  size_t same = 1;
  while (same < n && s[same] == pattern[same])
    same++;
  if (same < n && (!is_space(s[same]) || ws_compare(s, pattern, n) != 0))
    return std::nullopt;
  return s.substr(n);
}

std::string_view insn_pattern(int insn) {
  switch (insn) {
    case INSN_POP: return "popl %";
    case INSN_PUSH: return "pushl %";
    case INSN_ADDL: return "addl $";
    case INSN_SUBL: return "subl $";
    case INSN_RET: return "ret";
    case INSN_LABEL: return "op_";
    default: return "";
  }
}

namespace {

// The four bytes at p as one word, in the order they stand.
inline uint32_t word4(const char* p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}

constexpr uint32_t WORD(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<unsigned char>(s[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}

// Whether s holds the four-byte word w at its start, then after skip more
// bytes a whitespace byte, then mark or whitespace: the patterns "popl %",
// "pushl %", "addl $" and "subl $" as ws_compare matches them. A second
// whitespace byte opens a gap that uses up the position of the mark.
inline bool word_gap_mark(std::string_view s, uint32_t w, size_t skip,
                          char mark) {
  size_t n = 4 + skip;
  return s.size() >= n + 2 && word4(s.data()) == w && is_space(s[n]) &&
         (s[n + 1] == mark || is_space(s[n + 1]));
}

}  // namespace

int decode_insn(std::string_view s) {
  // The patterns differ in their first two bytes, so a line matches one
  // at most; those without whitespace match only exactly.
  if (s.empty())
    return INSN_OTHER;
  switch (s[0]) {
    case 'p':
      if (word_gap_mark(s, WORD("popl"), 0, '%'))
        return INSN_POP;
      return word_gap_mark(s, WORD("push"), 1, '%') && s[4] == 'l'
                 ? INSN_PUSH
                 : INSN_OTHER;
    case 'a':
      return word_gap_mark(s, WORD("addl"), 0, '$') ? INSN_ADDL : INSN_OTHER;
    case 's':
      return word_gap_mark(s, WORD("subl"), 0, '$') ? INSN_SUBL : INSN_OTHER;
    case 'r':
      return s.size() >= 3 && s[1] == 'e' && s[2] == 't' ? INSN_RET
                                                         : INSN_OTHER;
    case 'o':
      return s.size() >= 3 && s[1] == 'p' && s[2] == '_' ? INSN_LABEL
                                                         : INSN_OTHER;
    default:
      return INSN_OTHER;
  }
}

bool is_frame_setup(std::string_view s) {
  if (s.size() >= 5 && s[0] == 'e')
    return word4(s.data() + 1) == WORD("nter");
  // "movl", one whitespace byte, then exactly the rest; a wider gap uses
  // up positions, which ws_compare itself sorts out.
  if (s.size() < 14 || word4(s.data()) != WORD("movl") || !is_space(s[4]))
    return false;
  if (!is_space(s[5]))
    return word4(s.data() + 5) == WORD("%esp") &&
           word4(s.data() + 9) == WORD(",%eb") && s[13] == 'p';
  return ws_compare(s, "movl %esp,%ebp", 14) == 0;
}

unsigned text_bits(const func_block& b, line_node& n) {
  if (!(n.text_bits & TEXT_KNOWN)) {
    // One pass: each ".L", "esp" and "call" starts with one of three bytes.
    const char* t = b.text + n.start;
    size_t size = n.size;
    unsigned bits = TEXT_KNOWN;
    for (size_t i = 0; i < size; i++) {
      char c = t[i];
      if (c == '.' && i + 1 < size && t[i + 1] == 'L') {
        bits |= TEXT_STOP;
      } else if (c == 'e' && i + 2 < size && t[i + 1] == 's' && t[i + 2] == 'p') {
        bits |= TEXT_STOP | TEXT_ESP;
        break;
      } else if (c == 'c' && i + 3 < size && t[i + 1] == 'a' && t[i + 2] == 'l' &&
                 t[i + 3] == 'l') {
        bits |= TEXT_STOP;
      }
    }
    n.text_bits = bits & 0xff;
  }
  return n.text_bits;
}

const std::string_view* byte_halves(std::string_view reg) {
  static constexpr std::string_view BYTE_REGS[][3] = {
      {"eax", "%al", "%ah"},
      {"ebx", "%bl", "%bh"},
      {"ecx", "%cl", "%ch"},
      {"edx", "%dl", "%dh"},
  };
  for (const auto& row : BYTE_REGS)
    if (reg == row[0])
      return &row[1];
  return nullptr;
}

bool reg_referenced(std::string_view text, std::string_view reg) {
  if (reg.empty() || reg[0] != 'e')
    die("Unknown register?!?\n");
  // reg itself holds reg without its first letter.
  if (contains(text, reg.substr(1)))
    return true;
  const std::string_view* halves = byte_halves(reg);
  return halves && (contains(text, halves[0]) || contains(text, halves[1]));
}

void fail_corrupted() {
  die("Corrupted assembly file!\n");
}
