#include "line_kind_fast.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "test_prefixes.h"

using namespace std::literals;

namespace {

// Prefixes whose tables are made at run time, beside the default made
// while compiling: those of TEST_PREFIXES (among them one byte, a key of
// one byte, which popl and pushl share; one that shares its first three
// bytes with popl; a blank inside and one at the end; and long ones, past
// the words the head table compares), and more for the head table: two
// bytes, two blanks, and a blank past the bytes it reads.
const std::string_view MORE_PREFIXES[] = {"pr", "hx y z", "handler_num x"};

const line_kinds& kinds_for(std::string_view prefix) {
  static std::deque<std::pair<std::string_view, line_kinds>> made;
  for (const auto& [p, k] : made)
    if (p == prefix)
      return k;
  made.emplace_back(prefix, make_line_kinds(prefix));
  return made.back().second;
}

// Lines near a text: the text, cut short at every length, its whitespace
// replaced by other whitespace, wider gaps or none, each byte changed or
// a byte put before it; each after leading whitespace and before tails.
std::vector<std::string> lines_near(std::string_view t) {
  const std::string_view WS[] = {"",   " ",  "\t", "\v",  "\f",  "\r",
                                 "  ", " \t", "\t ", "\t\t", "   "};
  const std::string_view LEADS[] = {"", "\t", " ", "\t\t", " \t", "\v", "\t "};
  const std::string_view TAILS[] = {"",  "x",   " ",       "\t",  "%ebx",
                                    ":", "\r",  " $8,$0",  "12,%esp", "  %e"};
  std::vector<std::string> bodies = {std::string(t)};
  for (size_t j = 0; j < t.size(); j++)
    bodies.emplace_back(t.substr(0, j));
  for (size_t j = 0; j < t.size(); j++) {
    std::string before(t.substr(0, j)), after(t.substr(j + 1));
    if (is_space(t[j]))
      for (std::string_view ws : WS)
        bodies.push_back(before + std::string(ws) + after);
    for (char c : {static_cast<char>(t[j] + 1), ' ', '\t', '\xa0', '\0'})
      bodies.push_back(before + c + after);
  }
  for (size_t j = 0; j <= t.size(); j++)
    for (char c : {' ', '\t', 'x'})
      bodies.push_back(std::string(t.substr(0, j)) + c +
                       std::string(t.substr(j)));
  std::vector<std::string> lines;
  for (const std::string& body : bodies)
    for (std::string_view lead : LEADS)
      for (std::string_view tail : TAILS)
        lines.push_back(std::string(lead) + body + std::string(tail));
  return lines;
}

// Lines that begin with each byte: alone, before a letter, after a tab,
// and in place of the first byte of each text.
std::vector<std::string> lines_of_every_first_byte(const line_kinds& k) {
  std::vector<std::string> lines;
  for (int b = 0; b < 256; b++) {
    if (b == '\n')
      continue;
    std::string c(1, static_cast<char>(b));
    lines.insert(lines.end(), {c, c + "x", "\t" + c, "\t" + c + "opl %e",
                               c + " "});
    for (const kind_entry& e : k.entries)
      lines.push_back(c + std::string(entry_text(e).substr(1)));
  }
  return lines;
}

// What may stand after a line: its line feed and the next line, or the
// end of the input, after which the buffer holds anything but a line
// feed.
const std::string_view AFTERS[] = {
    "\n\tpopl %ebx\n"sv, "\n\t\t\t\t\t\t\t\t\t\t\t\t"sv, "xxxxxxxxxxxxxxxx"sv,
    " \t \t \t \t \t \t \t \t"sv, "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv,
};

// Every path that tells a line's kind, on the line as the buffer holds
// it, against classify_plain and the plain rule of each entry. Past the
// end of the input, the buffer may also hold what would complete a text
// the line begins.
void expect_paths_agree(const line_kinds& k, const std::string& line) {
  int want = classify_plain(k, line);
  std::vector<std::string> afters(std::begin(AFTERS), std::end(AFTERS));
  for (const kind_entry& e : k.entries)
    for (std::string_view s : {std::string_view(line), skip_space(line)})
      if (s.size() < e.size && entry_text(e).substr(0, s.size()) == s)
        afters.push_back(std::string(entry_text(e).substr(s.size())) +
                         "xxxxxxxxxxxxxxxx");
  for (std::string_view after : afters) {
    std::string buf = line + std::string(after) + std::string(64, '!');
    const char* p = buf.data();
    size_t len = line.size();
    ASSERT_EQ(classify_line(k, p, len), want) << "line '" << line << "'";
    ASSERT_EQ(classify_by_first(k, p, len), want) << "line '" << line << "'";
    if (!line.empty() && line[0] == '\t') {
      ASSERT_EQ(decode_after_tab(k, p + 1, len - 1), want)
          << "line '" << line << "'";
    }
    // The first-byte table passes over no line of a kind.
    if (want != INSN_OTHER) {
      ASSERT_TRUE(line[0] == '\t' ||
                  k.first[static_cast<unsigned char>(line[0])] != 0)
          << "line '" << line << "'";
    }
    // The opening and the close, from the line alone or with the lines
    // read after it, as the copy loop and a long line's start give them;
    // past the end of the input nothing is read.
    bool opens = entry_matches(k.entries[k.opens], line);
    bool closes = entry_matches(k.entries[k.closes], line);
    size_t have = after[0] == '\n' ? len + after.size() : len;
    ASSERT_EQ(opens_block(k, p, len), opens) << "line '" << line << "'";
    ASSERT_EQ(opens_block(k, p, have), opens) << "line '" << line << "'";
    ASSERT_EQ(closes_block(k, p, len), closes) << "line '" << line << "'";
    ASSERT_EQ(closes_block(k, p, have), closes) << "line '" << line << "'";
    if (after[0] == '\n') {
      ASSERT_EQ(closes_block(k, p, len, true), closes)
          << "line '" << line << "'";
    }
  }
  // The rewriter reads the operand after the text of the line's kind.
  for (int insn = INSN_POP; insn <= INSN_FRAME; insn++) {
    if (!insn_pattern(insn).empty()) {
      ASSERT_EQ(want == insn, match_text(line, insn_pattern(insn)).has_value())
          << "line '" << line << "' kind " << insn;
    }
  }
}

TEST(line_kinds, every_path_agrees_with_classify_plain_near_every_text) {
  std::vector<std::string_view> prefixes(std::begin(TEST_PREFIXES),
                                         std::end(TEST_PREFIXES));
  prefixes.insert(prefixes.end(), std::begin(MORE_PREFIXES),
                  std::end(MORE_PREFIXES));
  for (std::string_view prefix : prefixes) {
    const line_kinds& k = kinds_for(prefix);
    ASSERT_EQ(k.error, nullptr) << "prefix '" << prefix << "'";
    SCOPED_TRACE("prefix '" + std::string(prefix) + "'");
    for (const kind_entry& e : k.entries)
      for (const std::string& line : lines_near(entry_text(e)))
        expect_paths_agree(k, line);
    for (const std::string& line : lines_of_every_first_byte(k))
      expect_paths_agree(k, line);
  }
}

TEST(line_kinds, every_path_agrees_with_classify_plain_on_random_lines) {
  // Texts mutated by bytes of their own and whitespace, lines of random
  // bytes, and the table made while compiling.
  const line_kinds* tables[] = {&HANDLER_KINDS, &kinds_for("h"),
                                &kinds_for("popper_")};
  std::mt19937 rng(11);
  for (const line_kinds* k : tables) {
    for (int iter = 0; iter < 60000; iter++) {
      std::string line;
      if (iter % 8 == 0) {
        for (size_t n = rng() % 12; n > 0; n--)
          line += static_cast<char>(rng());
      } else {
        line.assign(rng() % 3, " \t"[rng() % 2]);
        std::string_view t = entry_text(k->entries[rng() % KIND_COUNT]);
        line += t;
        for (size_t n = rng() % 4; n > 0; n--) {
          size_t at = rng() % (line.size() + 1);
          char c = rng() % 2 ? " \t\r\v"[rng() % 4] : t[rng() % t.size()];
          if (rng() % 3 == 0)
            line.resize(at);
          else
            line.insert(at, 1, c);
        }
      }
      if (line.find('\n') != std::string::npos)
        continue;
      expect_paths_agree(*k, line);
    }
  }
}

TEST(line_kinds, made_alike_while_compiling_and_at_run_time) {
  line_kinds k = make_line_kinds(HANDLER_PREFIX);
  const line_kinds& c = HANDLER_KINDS;
  EXPECT_EQ(k.head_key, c.head_key);
  EXPECT_EQ(k.head_mul, c.head_mul);
  EXPECT_EQ(memcmp(k.first, c.first, sizeof k.first), 0);
  for (size_t i = 0; i < HEAD_SLOTS; i++) {
    const head_entry &a = k.heads[i], &b = c.heads[i];
    EXPECT_TRUE(a.word == b.word && a.mask == b.mask && a.lead == b.lead &&
                a.word2 == b.word2 && a.mask2 == b.mask2 &&
                a.need == b.need && a.kind == b.kind && a.gap == b.gap)
        << "slot " << i;
  }
  for (size_t i = 0; i < KIND_COUNT; i++)
    EXPECT_EQ(entry_text(k.entries[i]), entry_text(c.entries[i]));
  EXPECT_EQ(kinds_prefix(k), "op_");
  EXPECT_EQ(entry_text(k.entries[k.opens]), ".globl op_");
}

TEST(line_kinds, the_prefix_names_the_opening_and_the_label) {
  const line_kinds& k = kinds_for("h");
  std::string buf = ".globl h1\n.globl op_1\n" + std::string(64, '\0');
  EXPECT_TRUE(opens_block(k, buf.data(), 9));
  EXPECT_FALSE(opens_block(k, buf.data() + 10, 11));
  EXPECT_TRUE(opens_block(HANDLER_KINDS, buf.data() + 10, 11));
  EXPECT_EQ(classify_plain(k, "h1:"), INSN_LABEL);
  EXPECT_EQ(classify_plain(k, "op_1:"), INSN_OTHER);
}

TEST(line_kinds, refused_for_a_prefix_the_rule_cannot_tell_apart) {
  // Empty, one that every pop line or ret line would match, with leading
  // or doubled whitespace, and too long.
  std::string too_long(PREFIX_MAX + 1, 'h');
  for (std::string_view prefix :
       {""sv, "p"sv, "po"sv, "re"sv, "ret"sv, " op"sv, "op  x"sv, "op\nx"sv,
        std::string_view(too_long)})
    EXPECT_NE(make_line_kinds(prefix).error, nullptr)
        << "prefix '" << prefix << "'";
}

}  // namespace
