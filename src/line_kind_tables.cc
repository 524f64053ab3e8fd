// The tables' functions that are not inline.
#include "line_kind_tables.h"

#include <string>

void line_kinds_refused(const char*) {}

std::string kinds_refusal(const line_kinds& k) {
  if (k.clash >= KIND_COUNT)
    return k.error;
  return "its labels could not be told from '" +
         std::string(entry_text(k.entries[k.clash])) + "' lines";
}
