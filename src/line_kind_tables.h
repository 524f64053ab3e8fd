// The tables made from the table of line kinds for one handler prefix,
// by the same code at compile time (for the default prefix) and at run
// time (for another), and the plain classifier that reads them by the
// whitespace rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "line_kind.h"
#include "line_text.h"

constexpr size_t PREFIX_MAX = 64;  // the longest handler prefix
constexpr size_t TEXT_MAX = 32 + PREFIX_MAX;
constexpr size_t HEAD_SLOTS = 16;  // at most

static_assert(
    [] {
      for (const kind_text& t : KIND_TEXTS)
        if (t.text.size() > TEXT_MAX - PREFIX_MAX)
          return false;
      return true;
    }(),
    "a text of KIND_TEXTS is longer than TEXT_MAX leaves room for");

// A text of the table with the handler prefix in place, and its bytes up
// to its first whitespace (at most 8) as a word to compare a line's with:
// exact when those are all of it.
struct kind_entry {
  char bytes[TEXT_MAX] = {};
  uint8_t size = 0;
  int8_t kind = INSN_OTHER;
  uint8_t at = PAST_SPACE;
  bool exact = false;
  uint64_t word = 0;  // in load order
  uint64_t mask = 0;
};

constexpr std::string_view entry_text(const kind_entry& e) {
  return std::string_view(e.bytes, e.size);
}

// A slot of the head table, which decides the common line, a tab and a
// mnemonic, by one compare of words: the text whose first bytes (the key)
// choose the slot, as a compiler writes it, with single blanks.
struct head_entry {
  uint64_t word = 0;   // the text's bytes 0 to 7, in load order
  uint64_t mask = 0;   // over them
  uint32_t word2 = 0;  // its bytes 8 to 11
  uint32_t mask2 = 0;
  uint8_t need = 0;    // the text's length: the line's least
  int8_t kind = INSN_OTHER;  // or HEAD_PLAIN
  // A line that differs from the text may still match it when it agrees
  // with the text up to its first whitespace (over lead) and has other
  // whitespace there than a blank before a byte that is none: at gap,
  // the text's one whitespace byte; for a text of more, or of one past
  // the bytes read (gap_plain), the plain path looks.
  uint8_t gap = 0;
  bool one_gap = false;
  bool gap_plain = false;
  uint64_t lead = 0;
};

// The slot's lines go to the plain path: a text longer than the words, or
// texts that share a key.
constexpr int8_t HEAD_PLAIN = 15;

// In line_kinds::first, for whitespace that may lead a line.
constexpr uint16_t FIRST_SPACE = 0x8000;

struct line_kinds {
  head_entry heads[HEAD_SLOTS];
  uint64_t head_key = 0;  // the bytes of a line that choose its slot
  uint64_t head_mul = 0;  // their multiplier
  unsigned head_shift = 0;  // 64 less the bits of a slot's number
  // By a line's first byte past its leading whitespace: the entries of a
  // block's lines that begin with it; FIRST_SPACE for whitespace.
  uint16_t first[256] = {};
  kind_entry entries[KIND_COUNT];  // the table, in its order
  uint8_t opens = 0;   // the entry of the opening
  uint8_t closes = 0;  // of the close
  uint8_t label = 0;   // of the label, whose text is the prefix
  const char* error = nullptr;  // why no table was made for the prefix
  // With that error, the entry whose lines the label's may be taken for.
  uint8_t clash = KIND_COUNT;
};

constexpr size_t head_slot(const line_kinds& k, uint64_t w) {
  return static_cast<size_t>(((w & k.head_key) * k.head_mul) >> k.head_shift);
}

// The kinds of a block's lines; the opening and the close have tests of
// their own.
constexpr bool in_block(int kind) {
  return kind != LINE_OPENS && kind != LINE_CLOSES;
}

// Whether the line matches entry e: the whitespace rule past the line's
// leading whitespace or at its very start, or the whole line alike.
constexpr bool entry_matches(const kind_entry& e, std::string_view line) {
  std::string_view text = entry_text(e);
  if (e.at == WHOLE)
    return line == text;
  return ws_matches(e.at == AT_START ? line : skip_space(line), text,
                    text.size());
}

// What a line of a block is, by the table: the kind of the text it
// matches, INSN_OTHER for none. The plain statement of the rule, which
// every fast path is held to.
constexpr int classify_plain(const line_kinds& k, std::string_view line) {
  for (const kind_entry& e : k.entries)
    if (in_block(e.kind) && entry_matches(e, line))
      return e.kind;
  return INSN_OTHER;
}

// Making the tables. A refusal while compiling stops the build at the
// call of line_kinds_refused (not constexpr), which the compiler shows
// with the reason; at run time it is the table's error.
void line_kinds_refused(const char* why);

constexpr bool refuse(line_kinds& k, const char* why) {
  if (std::is_constant_evaluated())
    line_kinds_refused(why);
  k.error = why;
  return false;
}

// Up to n bytes of s from at on, as a word in load order, and its mask.
constexpr uint64_t text_word(std::string_view s, size_t at, size_t n) {
  uint64_t w = 0;
  for (size_t i = 0; i < n && at + i < s.size(); i++)
    w |= uint64_t{static_cast<unsigned char>(s[at + i])} << (8 * i);
  return w;
}
constexpr uint64_t text_mask(std::string_view s, size_t at, size_t n) {
  uint64_t m = 0;
  for (size_t i = 0; i < n && at + i < s.size(); i++)
    m |= uint64_t{0xff} << (8 * i);
  return m;
}

// What keeps a text from being held against lines by the whitespace
// rule, or nullptr: a text is not empty, begins with no whitespace, holds
// no line feed and never two whitespace bytes in a row.
constexpr const char* text_fault(std::string_view text) {
  if (text.empty())
    return "it is empty";
  if (is_space(text[0]))
    return "it begins with whitespace";
  if (contains(text, "\n"))
    return "it holds a line feed";
  for (size_t j = 1; j < text.size(); j++)
    if (is_space(text[j]) && is_space(text[j - 1]))
      return "it holds two whitespace bytes in a row";
  return nullptr;
}

// The texts with the prefix in place, each as the whitespace rule can
// hold it; the prefix is held to that first, so that a refusal names it.
constexpr bool make_entries(line_kinds& k, std::string_view prefix) {
  static_assert(KIND_COUNT < 16, "line_kinds::first has a bit for each");
  static_assert(PREFIX_MAX == 64, "the refusal below says 64");
  if (prefix.size() > PREFIX_MAX)
    return refuse(k, "it is longer than 64 bytes");
  if (const char* fault = text_fault(prefix))
    return refuse(k, fault);
  int opens = 0, closes = 0;
  for (size_t i = 0; i < KIND_COUNT; i++) {
    const kind_text& t = KIND_TEXTS[i];
    kind_entry& e = k.entries[i];
    for (std::string_view part : {t.text, t.then_prefix ? prefix : ""})
      for (char c : part)
        e.bytes[e.size++] = c;
    e.kind = static_cast<int8_t>(t.kind);
    e.at = t.at;
    std::string_view text = entry_text(e);
    size_t n = first_word(text).size() < 8 ? first_word(text).size() : 8;
    e.word = text_word(text, 0, n);
    e.mask = text_mask(text, 0, n);
    e.exact = n == text.size();
    if (const char* fault = text_fault(text))
      return refuse(k, fault);
    if (t.kind == INSN_LABEL && t.then_prefix)
      k.label = static_cast<uint8_t>(i);
    if (t.kind == LINE_OPENS)
      opens++, k.opens = static_cast<uint8_t>(i);
    if (t.kind == LINE_CLOSES)
      closes++, k.closes = static_cast<uint8_t>(i);
    if (!in_block(t.kind) && t.at != AT_START)
      return refuse(k, "the opening and the close stand at the start");
  }
  if (opens != 1 || closes != 1 || entry_text(k.entries[k.label]) != prefix)
    return refuse(k, "one opening, one close and one label");
  return true;
}

// Whether some line may match both texts: unless one is a whole line,
// they are told apart only by a byte where they differ (not both
// whitespace) before any whitespace of theirs, where a wide gap of the
// line could leave the bytes after it uncompared.
constexpr bool may_match_both(const kind_entry& a, const kind_entry& b) {
  std::string_view x = entry_text(a), y = entry_text(b);
  if (a.at == WHOLE || b.at == WHOLE)
    return a.at == WHOLE ? entry_matches(b, x) : entry_matches(a, y);
  for (size_t j = 0; j < x.size() && j < y.size(); j++) {
    if (x[j] != y[j])
      return is_space(x[j]) && is_space(y[j]);
    if (is_space(x[j]))
      return true;
  }
  return true;  // one begins the other
}

constexpr bool check_apart(line_kinds& k) {
  for (size_t i = 0; i < KIND_COUNT; i++)
    for (size_t j = i + 1; j < KIND_COUNT; j++)
      if (in_block(k.entries[i].kind) && in_block(k.entries[j].kind) &&
          may_match_both(k.entries[i], k.entries[j])) {
        if (i != k.label && j != k.label)
          return refuse(k, "two texts of the table may match the same line");
        k.clash = static_cast<uint8_t>(i == k.label ? j : i);
        return refuse(k, "a label may match the same line as another text");
      }
  return true;
}

// The head table: the texts that may follow a tab, each in the slot its
// key hashes to, under a multiplier searched for that puts the keys in
// slots of their own, as few slots as there are keys when they are 8 or
// fewer, so that most lines meet a text; texts that share a key share a
// plain slot. The key is at most 3 bytes and stops short of every text's
// end and first whitespace, so that a line that matches a text has the
// text's key.
constexpr bool make_heads(line_kinds& k) {
  size_t key = 3;
  for (const kind_entry& e : k.entries)
    if (in_block(e.kind) && e.at == PAST_SPACE &&
        first_word(entry_text(e)).size() < key)
      key = first_word(entry_text(e)).size();
  k.head_key = (uint64_t{1} << (8 * key)) - 1;
  uint64_t keys[KIND_COUNT] = {};
  size_t n = 0, distinct = 0;
  for (const kind_entry& e : k.entries)
    if (in_block(e.kind) && e.at == PAST_SPACE) {
      keys[n] = text_word(entry_text(e), 0, key);
      bool seen = false;
      for (size_t i = 0; i < n; i++)
        seen = seen || keys[i] == keys[n];
      distinct += !seen;
      n++;
    }
  k.head_shift = distinct <= 8 ? 61 : 60;
  uint64_t seed = 0;
  for (int tries = 0; k.head_mul == 0; tries++) {
    if (tries == 100000)
      return refuse(k, "no multiplier puts the keys in slots of their own");
    // splitmix64: a fixed sequence of odd multipliers to try.
    uint64_t z = seed += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    uint64_t mul = (z ^ (z >> 31)) | 1;
    bool apart = true;
    for (size_t i = 0; i < n; i++)
      for (size_t j = 0; j < i; j++)
        if (keys[i] != keys[j] && ((keys[i] * mul) >> k.head_shift) ==
                                      ((keys[j] * mul) >> k.head_shift))
          apart = false;
    if (apart)
      k.head_mul = mul;
  }
  uint8_t texts[HEAD_SLOTS] = {};
  for (size_t i = 0; i < n; i++)
    texts[head_slot(k, keys[i])]++;
  // An empty slot holds a text that no line meets there: the lines that
  // reach the compare begin with no blank.
  for (head_entry& h : k.heads) {
    h.word = ' ';
    h.mask = h.lead = 0xff;
  }
  for (const kind_entry& e : k.entries) {
    if (!in_block(e.kind) || e.at != PAST_SPACE)
      continue;
    std::string_view text = entry_text(e);
    head_entry& h = k.heads[head_slot(k, text_word(text, 0, key))];
    if (texts[head_slot(k, text_word(text, 0, key))] > 1) {
      h = head_entry{};
      h.kind = HEAD_PLAIN;
      continue;
    }
    h.word = text_word(text, 0, 8);
    h.mask = text_mask(text, 0, 8);
    h.word2 = static_cast<uint32_t>(text_word(text, 8, 4));
    h.mask2 = static_cast<uint32_t>(text_mask(text, 8, 4));
    h.need = e.size;
    h.kind = e.size > 12 ? HEAD_PLAIN : e.kind;
    size_t gap = first_word(text).size();
    h.lead = text_mask(text, 0, gap < 8 ? gap : 8);
    if (gap < text.size()) {
      bool more = first_word(text.substr(gap + 1)).size() + gap + 1 <
                  text.size();
      h.one_gap = !more && gap <= 10;  // the byte after it is read too
      h.gap_plain = !h.one_gap;
      h.gap = h.one_gap ? static_cast<uint8_t>(gap) : 0;
    }
  }
  return true;
}

constexpr void make_first(line_kinds& k) {
  for (size_t i = 0; i < KIND_COUNT; i++)
    if (in_block(k.entries[i].kind))
      k.first[static_cast<unsigned char>(k.entries[i].bytes[0])] |=
          static_cast<uint16_t>(1u << i);
  for (int c = 0; c < 256; c++)
    if (is_space(static_cast<unsigned char>(c)) && c != '\n')
      k.first[c] |= FIRST_SPACE;
}

// The tables for prefix; error says why there are none.
constexpr line_kinds make_line_kinds(std::string_view prefix) {
  line_kinds k;
  if (make_entries(k, prefix) && check_apart(k) && make_heads(k))
    make_first(k);
  return k;
}

// The tables for the default prefix, made while compiling.
inline constexpr line_kinds HANDLER_KINDS = make_line_kinds(HANDLER_PREFIX);

// The handler prefix of the tables.
constexpr std::string_view kinds_prefix(const line_kinds& k) {
  return entry_text(k.entries[k.label]);
}

// Why the tables for a prefix given at run time were refused, to follow
// "invalid handler prefix 'PREFIX': ": their error, or for a label that
// may be taken for another line, which.
std::string kinds_refusal(const line_kinds& k);
