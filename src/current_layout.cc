// A current GCC's layout of the handlers; see current_layout.h.
#include "current_layout.h"

#include <string>
#include <string_view>

namespace {

// The steps of layout_watch, in the order a line takes them.
enum : uint8_t {
  AT_LINE_START = 0,
  IN_LEAD,       // past the tab, in the blanks after it
  IN_DIRECTIVE,  // matched bytes of the directive
  AFTER_DIRECTIVE,
  IN_GAP,        // in the blanks after it
  IN_PREFIX,     // matched bytes of the prefix
  PAST,          // the line is none, up to its line feed
};

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// Whether the whole lines s hold one of the layout: each ".globl" that
// stands after a tab and blanks at a line's start, with blanks and the
// prefix after it.
bool whole_lines_have(const line_kinds& k, std::string_view s) {
  std::string_view directive = OPENING_DIRECTIVE;
  std::string_view prefix = kinds_prefix(k);
  for (size_t at = s.find(directive); at != std::string_view::npos;
       at = s.find(directive, at + 1)) {
    size_t start = at;
    while (start > 0 && is_blank(s[start - 1]))
      start--;
    bool line_start = start == 0 || s[start - 1] == '\n';
    if (!line_start || start == at || s[start] != '\t')
      continue;
    size_t i = at + directive.size();
    while (i < s.size() && is_blank(s[i]))
      i++;
    if (i > at + directive.size() && s.substr(i, prefix.size()) == prefix)
      return true;
  }
  return false;
}

// Takes the line in hand on through s from i, a byte at a time, up to its
// line feed, after which it yields where the next line starts, or to the
// end of s, where it yields s's size; and true in found when the line is
// one of the layout.
size_t follow_line(const line_kinds& k, layout_watch& w, std::string_view s,
                   size_t i, bool& found) {
  std::string_view directive = OPENING_DIRECTIVE;
  std::string_view prefix = kinds_prefix(k);
  for (; i < s.size(); i++) {
    char c = s[i];
    if (c == '\n') {
      w = layout_watch{};
      return i + 1;
    }
    switch (w.step) {
      case AT_LINE_START:
        w.step = c == '\t' ? IN_LEAD : PAST;
        break;
      case IN_LEAD:
        if (is_blank(c))
          break;
        w.step = IN_DIRECTIVE;
        [[fallthrough]];
      case IN_DIRECTIVE:
        if (c != directive[w.matched])
          w.step = PAST;
        else if (++w.matched == directive.size())
          w.step = AFTER_DIRECTIVE;
        break;
      case AFTER_DIRECTIVE:
        w.step = is_blank(c) ? IN_GAP : PAST;
        w.matched = 0;
        break;
      case IN_GAP:
        if (is_blank(c))
          break;
        w.step = IN_PREFIX;
        [[fallthrough]];
      case IN_PREFIX:
        if (c != prefix[w.matched]) {
          w.step = PAST;
        } else if (++w.matched == prefix.size()) {
          found = true;
          return s.size();
        }
        break;
      default: {  // PAST
        size_t lf = s.find('\n', i);
        if (lf == std::string_view::npos)
          return s.size();
        i = lf - 1;  // the loop takes the line feed next
      }
    }
  }
  return i;
}

}  // namespace

bool has_current_layout(const line_kinds& k, layout_watch& w, const char* p,
                        size_t n) {
  std::string_view s(p, n);
  bool found = false;
  size_t i = 0;
  // The end of a line that an earlier piece began, then the whole lines
  // by the quick search, then the start of one that runs on past s.
  if (w.step != AT_LINE_START)
    i = follow_line(k, w, s, 0, found);
  if (found)
    return true;
  size_t last = s.rfind('\n');
  if (last != std::string_view::npos && last >= i) {
    if (whole_lines_have(k, s.substr(i, last + 1 - i)))
      return true;
    i = last + 1;
  }
  follow_line(k, w, s, i, found);
  return found;
}

std::string current_layout_note(const char* file, const line_kinds& k) {
  return std::string("opslim: note: no handler was rewritten: ") + file +
         " has " + std::string(kinds_prefix(k)) +
         " functions in a current GCC's layout, which opslim leaves as "
         "they are; see opslim(1), CAVEATS\n";
}
