// The report's words on the saves that stay: which pushes of a rewritten
// handler are still printed with a pop that restores them, and why the
// rewriter left them, found from where it stopped.
#pragma once

#include <string_view>

#include "line_buf.h"
#include "line_kind.h"
#include "rewriter.h"

// Appends, after lead, "%esi, %ebx kept: WHY" for the saves that stay at
// the entry, from the first that stays, and "%ebp kept: saved inside the
// body, not at its entry" for those further in; false when no save stays.
bool put_kept(line_buf& o, std::string_view lead, const func_block& block,
              const rewrite_result& res);
