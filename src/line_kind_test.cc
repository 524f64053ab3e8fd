#include "line_kind.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>

namespace {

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
    // The kind decided when a line is recorded is the pattern it matches.
    int insn = decode_insn(s);
    for (int k = INSN_POP; k <= INSN_LABEL; k++)
      ASSERT_EQ(insn == k, match_text(text, insn_pattern(k)).has_value())
          << "text '" << text << "' kind " << k;
    ASSERT_EQ(is_frame_setup(s), match_text(text, "movl %esp,%ebp") ||
                                     match_text(text, "enter"))
        << "text '" << text << "'";
  }
}

// What a recorded line is, found from the pattern texts one by one with
// ws_matches, as the plain reference for classify_line and its table of
// first bytes.
int plain_class(std::string_view line) {
  if (line == "#APP" || line == "#NO_APP")
    return LINE_IS_MARKER;
  std::string_view s = line;
  while (!s.empty() && is_space(s[0]))
    s.remove_prefix(1);
  const std::pair<std::string_view, int> kinds[] = {
      {"popl %", INSN_POP},        {"pushl %", INSN_PUSH},
      {"addl $", INSN_ADDL},       {"subl $", INSN_SUBL},
      {"ret", INSN_RET},           {"op_", INSN_LABEL},
      {"movl %esp,%ebp", INSN_FRAME}, {"enter", INSN_FRAME},
  };
  for (auto [pattern, kind] : kinds)
    if (ws_matches(s, pattern, pattern.size()))
      return kind;
  return INSN_OTHER;
}

// A line's text for the tests below: every eighth, fewer than max_random
// random bytes; the others, one of texts after fewer than lead blanks or
// tabs, mutated with bytes of alphabet.
std::string near_text(std::mt19937& rng, int iter,
                      std::span<const std::string_view> texts,
                      std::string_view alphabet, size_t max_random,
                      size_t lead) {
  std::string text;
  if (iter % 8 == 0) {
    for (size_t k = rng() % max_random; k > 0; k--)
      text += static_cast<char>(rng());
  } else {
    text.assign(rng() % lead, " \t"[rng() % 2]);
    text += texts[rng() % texts.size()];
    mutate(text, rng, alphabet);
  }
  return text;
}

TEST(classify_line, agrees_with_the_patterns_one_by_one) {
  // Lines near every text that decides a line, and lines that begin with
  // any byte, so that a first byte missing from the table shows.
  const std::string_view texts[] = {
      "ret",    "op_",     "addl $", "subl $",         "popl %",
      "pushl %", "enter",  "movl %esp,%ebp", "#APP", "#NO_APP",
  };
  const char alphabet[] = " \t\r%$eplmovsbx_0#APNO";
  std::mt19937 rng(11);
  for (int iter = 0; iter < 200000; iter++) {
    std::string text = near_text(rng, iter, texts, alphabet, 8, 3);
    if (text.find('\n') != std::string::npos)
      continue;
    std::string line = text + "\n";  // the byte after the line is readable
    ASSERT_EQ(classify_line(line.data(), text.size()), plain_class(text))
        << "line '" << text << "'";
  }
}

// The table decode of the common line, a tab and what follows, against
// the patterns one by one: lines near every pattern, with blanks widened,
// doubled or of other whitespace, lines of common instructions, and the
// bytes after a short line either its line feed and the next line or, as
// at the end of the input, anything but a line feed.
TEST(decode_after_tab, agrees_with_the_patterns_one_by_one) {
  const std::string_view texts[] = {
      "ret",          "op_1:",          "addl $12,%esp", "subl $8,%esp",
      "popl %ebx",    "pushl %esi",     "enter $0,$0",   "movl %esp,%ebp",
      "movl %esi,%eax", "movl 28(%esp),%esi", "addl %eax,%edx", "push",
      "andl $3,%eax", "leal (%eax),%ecx", "rep; movsl", "cld",
  };
  const char alphabet[] = " \t\r\v%$eplmovsbx_0,nt\n";
  std::mt19937 rng(17);
  for (int iter = 0; iter < 300000; iter++) {
    std::string text = near_text(rng, iter, texts, alphabet, 10, 2);
    if (text.find('\n') != std::string::npos)
      continue;
    std::string line = "\t" + text;
    std::string buf = line;
    if (rng() % 2) {
      buf += "\n\t";
      buf += texts[rng() % std::size(texts)];
    }
    for (int k = 0; k < 16; k++)
      buf += static_cast<char>('!' + rng() % 90);  // no line feed
    ASSERT_EQ(decode_after_tab(buf.data() + 1, text.size()), plain_class(line))
        << "line '" << line << "'";
  }
}

}  // namespace
