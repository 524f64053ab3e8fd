#include "lines.h"

#include <cstring>

#include <emmintrin.h>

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
    // One pass: each ".L", "esp" and "call" starts with one of three
    // bytes, which the vector compares find 16 at a time. The 15 bytes
    // after a line are readable (the input buffer is padded).
    const char* t = b.text + n.start;
    size_t size = n.size;
    unsigned bits = TEXT_KNOWN;
    const __m128i dot = _mm_set1_epi8('.'), e = _mm_set1_epi8('e'),
                  c = _mm_set1_epi8('c');
    for (size_t at = 0; at < size && !(bits & TEXT_ESP); at += 16) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, dot), _mm_cmpeq_epi8(v, e)),
                       _mm_cmpeq_epi8(v, c))));
      if (size - at < 16)
        mask &= (1u << (size - at)) - 1;
      for (; mask; mask &= mask - 1) {
        size_t i = at + static_cast<size_t>(__builtin_ctz(mask));
        const char* p = t + i;
        size_t left = size - i;
        if (*p == 'e') {
          if (left >= 3 && p[1] == 's' && p[2] == 'p') {
            bits |= TEXT_STOP | TEXT_ESP;
            break;
          }
        } else if (*p == '.') {
          if (left >= 2 && p[1] == 'L')
            bits |= TEXT_STOP;
        } else if (left >= 4 && word4(p) == WORD("call")) {
          bits |= TEXT_STOP;
        }
      }
    }
    n.text_bits = bits & 0x7f;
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
