// The text tests that are not inline.
#include "line_text.h"

#include "fatal.h"

std::optional<std::string_view> match_rest(std::string_view s,
                                           std::string_view pattern) {
  size_t n = pattern.size();
  if (s.size() < n)
    return std::nullopt;  // ws_matches meets the end of s
  // Up to the first byte where s and the pattern differ, ws_matches keeps
  // both on the same position: a single whitespace byte in the pattern (it
  // never holds two in a row) takes one in s. A differing byte that is no
  // whitespace then mismatches; only a differing whitespace byte, as in a
  // wider gap, needs ws_matches itself.
  size_t same = 1;
  while (same < n && s[same] == pattern[same])
    same++;
  if (same < n && (!is_space(s[same]) || !ws_matches(s, pattern, n)))
    return std::nullopt;
  return s.substr(n);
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
