#include "current_layout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Whether the watch sees a line of a current GCC's layout in text, given
// to it in the pieces that the offsets in cuts end.
bool layout_in_pieces(const line_kinds& k, std::string_view text,
                      std::initializer_list<size_t> cuts) {
  layout_watch w;
  size_t at = 0;
  for (size_t cut : cuts) {
    if (has_current_layout(k, w, text.data() + at, cut - at))
      return true;
    at = cut;
  }
  return has_current_layout(k, w, text.data() + at, text.size() - at);
}

// Each text, whole, in two pieces split at every byte, in three at every
// two, and a byte at a time: the watch sees it the same.
TEST(has_current_layout, table_in_pieces_at_every_split) {
  const std::string wide = "\t.globl" + std::string(300, ' ') + "op_1\n";
  struct {
    std::string_view prefix, text;
    bool want;
  } cases[] = {
      {"op_", "\t.globl\top_1\n", true},
      {"op_", "\t.globl op_1\n", true},
      {"op_", "\t.globl op_", true},
      {"op_", "\t \t.globl  op_1\n", true},
      {"op_", "\t.globl op_1\r\n", true},
      {"op_", "x\t.globl op_1\n", false},  // not at a line's start
      {"op_", " \t.globl op_1\n", false},
      {"op_", ".globl op_1\n", false},
      {"op_", "\t.globlop_1\n", false},
      {"op_", "\t.glob op_1\n", false},
      {"op_", "\t.globl\n op_1\n", false},
      {"op_", "\t.globl op\n_1\n", false},
      {"op_", "\t.globl oq_1\n\t.globl op", false},
      {"op_", "\t.globl h_1\n", false},
      {"op_", "x\n\t.globl op_1", true},
      {"op_", "\t.globl main\nmain:\n\tret\n\t.globl op_2\n", true},
      {"op_", "\t.globl .globl op_1\n", false},
      {"op_", wide, true},
      {"h_", "\t.globl h_1\n", true},
      {"h_", "\t.globl op_1\n", false},
      {"op x", "\t.globl op x1\n", true},
      {"op x", "\t.globl op  x1\n", false},
  };
  for (const auto& c : cases) {
    line_kinds k = make_line_kinds(c.prefix);
    std::string_view t = c.text;
    SCOPED_TRACE("text '" + std::string(t) + "' prefix '" +
                 std::string(c.prefix) + "'");
    ASSERT_EQ(layout_in_pieces(k, t, {}), c.want);
    for (size_t i = 0; i <= t.size(); i++) {
      ASSERT_EQ(layout_in_pieces(k, t, {i}), c.want) << "split at " << i;
      if (t.size() > 40)
        continue;
      for (size_t j = i; j <= t.size(); j++)
        ASSERT_EQ(layout_in_pieces(k, t, {i, j}), c.want)
            << "split at " << i << " and " << j;
    }
    layout_watch w;
    bool seen = false;
    for (size_t i = 0; i < t.size() && !seen; i++)
      seen = has_current_layout(k, w, t.data() + i, 1);
    ASSERT_EQ(seen, c.want) << "a byte at a time";
  }
  EXPECT_EQ(current_layout_note("a.s"),
            "opslim: note: no handler was rewritten: a.s has op_ functions "
            "in a current GCC's layout, which opslim leaves as they are; "
            "see opslim(1), CAVEATS\n");
  EXPECT_EQ(current_layout_note("a.s", make_line_kinds("h_")),
            "opslim: note: no handler was rewritten: a.s has h_ functions "
            "in a current GCC's layout, which opslim leaves as they are; "
            "see opslim(1), CAVEATS\n");
}

}  // namespace
