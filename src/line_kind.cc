// The line kinds' tests that are not inline.
#include "line_kind.h"

#include <string>

bool is_wide_frame_setup(std::string_view s) {
  return ws_matches(s, "movl %esp,%ebp", 14);
}

// The byte ahead of p, given as before, decides whether a line starts at p when the whitespace
// ahead of a directive reaches back that far.
bool has_current_layout(const char* p, size_t n, char before) {
  std::string_view s(p, n);
  for (size_t at = s.find(".globl"); at != std::string_view::npos;
       at = s.find(".globl", at + 1)) {
    size_t start = at;
    while (start > 0 && (s[start - 1] == ' ' || s[start - 1] == '\t'))
      start--;
    bool line_start = start == 0 ? before == '\n' : s[start - 1] == '\n';
    // A directive in the first column, as in a block's opening line, is passed over: the
    // indentation must begin with a tab.
    if (!line_start || start == at || s[start] != '\t')
      continue;
    size_t i = at + 6;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
      i++;
    // At least one blank must follow the directive's 6 bytes, so ".globlop_" does not count.
    if (i > at + 6 && s.substr(i, 3) == "op_")
      return true;
  }
  return false;
}

std::string current_layout_note(const char* file) {
  return std::string("opslim: note: no handler was rewritten: ") + file +
         " has op_ functions in a current GCC's layout, which opslim "
         "leaves as they are; see opslim(1), CAVEATS\n";
}
