// The line kinds' tests that are not inline.
#include "line_kind.h"

bool is_wide_frame_setup(std::string_view s) {
  return ws_compare(s, "movl %esp,%ebp", 14) == 0;
}
