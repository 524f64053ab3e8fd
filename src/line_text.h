// The tests on a line's text that every decision rests on: the whitespace
// rule, the substring and register tests, and what a record's text holds
// of the texts that stop a pop, found once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "record.h"
#include "scan.h"

// What the rewriter asks of a line's whole text, found in one pass the
// first time it asks.
enum : unsigned {
  TEXT_KNOWN = 1,  // the other bits are set
  TEXT_STOP = 2,   // holds ".L", "esp" or "call": no pop crosses it
  TEXT_ESP = 4,    // holds "esp"
};

// Tab, line feed, vertical tab, form feed, carriage return and space.
constexpr bool is_space(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// is_space of every byte, as a table, for tests that take one load and
// no branch.
struct byte_table {
  uint8_t of[256];
};
inline constexpr byte_table SPACE = [] {
  byte_table t{};
  for (int c = 0; c < 256; c++)
    t.of[c] = is_space(static_cast<unsigned char>(c));
  return t;
}();

constexpr bool contains(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

// Whether the first n positions of text match pattern, a whitespace run in
// the text standing for one in the pattern: the whitespace rule, which
// every text that decides a line is held to.
constexpr bool ws_matches(std::string_view text, std::string_view pattern,
                          size_t n) {
  size_t cur = 0;
  bool in_gap = false;
  for (size_t i = 0; i < n; i++) {
    // A text that ends early meets a pattern character and so mismatches;
    // so does a pattern that runs out.
    if (i >= text.size() || cur >= pattern.size())
      return false;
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
        return false;
    } else {
      if (c != static_cast<unsigned char>(pattern[cur]))
        return false;
      cur++;
      in_gap = false;
    }
  }
  return true;
}

// match_text on s, a text past its leading whitespace whose first byte is
// the pattern's.
std::optional<std::string_view> match_rest(std::string_view s,
                                           std::string_view pattern);

// The text past its leading whitespace.
constexpr std::string_view skip_space(std::string_view text) {
  size_t lead = 0;
  while (lead < text.size() && is_space(text[lead]))
    lead++;
  return text.substr(lead);
}

// The rest of the text after pattern when the text, past its leading
// whitespace, matches it; nothing otherwise. The view points into the text.
// Most lines differ from the pattern in their first byte past the
// whitespace, which is tested here.
inline std::optional<std::string_view> match_text(std::string_view text,
                                                  std::string_view pattern) {
  std::string_view s = skip_space(text);
  if (pattern.empty())
    return s;
  if (s.empty() || s[0] != pattern[0])
    return std::nullopt;
  return match_rest(s, pattern);
}

// The four and the eight bytes at p as one word, in the order they stand.
inline uint32_t word4(const char* p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}
inline uint64_t word8(const char* p) {
  uint64_t w;
  memcpy(&w, p, 8);
  return w;
}

// TEXT_ bits of the record, found in one pass over its text on first use.
inline unsigned text_bits(const func_block& b, line_node& n) {
  static_assert(unsigned{TEXT_STOP} == unsigned{STOPS_ANY} &&
                unsigned{TEXT_ESP} == unsigned{STOPS_ESP});
  if (!(n.text_bits & TEXT_KNOWN)) {
    unsigned bits = TEXT_KNOWN | find_stops(b.text + n.start, n.size);
    n.text_bits = bits & 0x7f;
  }
  return n.text_bits;
}

// The names of the two 8-bit halves of reg ("%bl", "%bh" for "ebx"), or
// nothing for a register that has none.
const std::string_view* byte_halves(std::string_view reg);

// Whether the text mentions the 32-bit register reg (for instance "ebx"),
// or its 16- or 8-bit parts. Aborts when reg does not start with 'e'.
bool reg_referenced(std::string_view text, std::string_view reg);
