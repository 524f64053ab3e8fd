// The tables' functions that are not inline: the tests on the handler
// prefix.
#include "line_kind_tables.h"

#include <string>

void line_kinds_refused(const char*) {}

bool has_current_layout(const line_kinds& k, const char* p, size_t n,
                        char before) {
  std::string_view s(p, n);
  std::string_view directive = OPENING_DIRECTIVE;
  std::string_view prefix = kinds_prefix(k);
  for (size_t at = s.find(directive); at != std::string_view::npos;
       at = s.find(directive, at + 1)) {
    size_t start = at;
    while (start > 0 && (s[start - 1] == ' ' || s[start - 1] == '\t'))
      start--;
    bool line_start = start == 0 ? before == '\n' : s[start - 1] == '\n';
    if (!line_start || start == at || s[start] != '\t')
      continue;
    size_t i = at + directive.size();
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
      i++;
    if (i > at + directive.size() && s.substr(i, prefix.size()) == prefix)
      return true;
  }
  return false;
}

std::string current_layout_note(const char* file, const line_kinds& k) {
  return std::string("opslim: note: no handler was rewritten: ") + file +
         " has " + std::string(kinds_prefix(k)) +
         " functions in a current GCC's layout, which opslim leaves as "
         "they are; see opslim(1), CAVEATS\n";
}
