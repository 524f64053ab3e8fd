// The fast ways to tell a line's kind, each a reading of the tables made
// from the table of line kinds, held to classify_plain by the tests: the
// lines of a block, the opening and the close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "line_kind_tables.h"
#include "line_text.h"

// Whether text, a line from where entry e is held against it (its start,
// or past its leading whitespace) with its line feed or any byte after
// it, begins with e's text: e's first word, then, unless that is all of
// it, the whitespace rule. 8 bytes from the text on must be readable.
// When its line feed follows, the word alone decides an exact text: a
// shorter line would put the line feed, which no text holds, among the
// bytes compared.
inline bool begins_with(const kind_entry& e, std::string_view text,
                        bool line_feed_follows = false) {
  if (((word8(text.data()) ^ e.word) & e.mask) != 0) [[likely]]
    return false;
  if (e.exact && line_feed_follows)
    return true;
  if (text.size() < e.size)
    return false;
  if (e.exact)
    return true;
  text = text.substr(0, e.size);
  return match_rest(text.substr(0, text.find('\n')), entry_text(e))
      .has_value();
}

// The plain path: the entries that begin with the first byte past the
// line's leading whitespace, each held to the line. p is the line's len
// bytes; the 8 bytes past them must be readable.
inline int classify_by_first(const line_kinds& k, const char* p, size_t len) {
  size_t i = 0;
  while (i < len && is_space(p[i]))
    i++;
  if (i == len)
    return INSN_OTHER;
  std::string_view line(p, len);
  for (unsigned cand = k.first[static_cast<unsigned char>(p[i])] & ~FIRST_SPACE;
       cand != 0; cand &= cand - 1) {
    const kind_entry& e = k.entries[__builtin_ctz(cand)];
    if (e.at == PAST_SPACE ? begins_with(e, line.substr(i))
                           : i == 0 && begins_with(e, line) &&
                                 (e.at != WHOLE ||
                                  (len == e.size &&
                                   (e.exact || line == entry_text(e)))))
      return e.kind;
  }
  return INSN_OTHER;
}

// The kind of a line that begins with a tab, given as s, the len bytes
// after the tab: one table load and one compare of words, the same steps
// for lines of every kind, so that the processor has no kind to guess.
// The few lines with more whitespace at the start, or with other
// whitespace where a text has its blank, go to the plain path. The 12
// bytes from s on, and the 8 past the line, must be readable.
__attribute__((always_inline)) inline int decode_after_tab(
    const line_kinds& k, const char* s, size_t len) {
  uint64_t w = word8(s);
  if (__builtin_expect(SPACE.of[w & 0xff], 0))
    return classify_by_first(k, s - 1, len + 1);
  const head_entry& e = k.heads[head_slot(k, w)];
  uint64_t x = w ^ e.word;
  if (((x & e.mask) | ((word4(s + 8) ^ e.word2) & e.mask2)) != 0) {
    // It agrees with the text up to its gap, and has other whitespace
    // there than one blank before a byte that is none.
    unsigned char c = static_cast<unsigned char>(s[e.gap]);
    unsigned char n = static_cast<unsigned char>(s[e.gap + 1]);
    unsigned odd =
        e.gap_plain | (e.one_gap & SPACE.of[c] & ((c != ' ') | SPACE.of[n]));
    if (__builtin_expect(((x & e.lead) == 0) & odd, 0))
      return classify_by_first(k, s - 1, len + 1);
    return INSN_OTHER;
  }
  if (len < e.need)
    return INSN_OTHER;
  if (__builtin_expect(e.kind == HEAD_PLAIN, 0))
    return classify_by_first(k, s - 1, len + 1);
  return e.kind;
}

// The kind of a line of a block, as classify_plain finds it: p is the
// line's len bytes, followed by its line feed or the end of the input;
// the 13 bytes past them must be readable. Most lines begin with a tab;
// of the others, the first byte says which need a look.
__attribute__((always_inline)) inline int classify_line(const line_kinds& k,
                                                        const char* p,
                                                        size_t len) {
  unsigned char c0 = static_cast<unsigned char>(p[0]);
  if (__builtin_expect(c0 == '\t', 1))
    return decode_after_tab(k, p + 1, len - 1);
  if (k.first[c0] == 0)
    return INSN_OTHER;
  return classify_by_first(k, p, len);
}

// Whether the line at p, of which have bytes are read (a line feed among
// them ends it), opens a block (".globl op_"), or closes one (".Lfe"). 8
// bytes from p on must be readable.
inline bool opens_block(const line_kinds& k, const char* p, size_t have) {
  return begins_with(k.entries[k.opens], std::string_view(p, have));
}
inline bool closes_block(const line_kinds& k, const char* p, size_t have,
                         bool line_feed_follows = false) {
  return begins_with(k.entries[k.closes], std::string_view(p, have),
                     line_feed_follows);
}
