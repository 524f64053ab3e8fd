// A current GCC's layout of the handlers, which opslim leaves as it is:
// the watch the note keeps over the bytes copied out, and the note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "line_kind_tables.h"

// What the note has seen of the bytes copied out, carried from one piece
// of them to the next, so that a line is seen whole in whatever pieces
// it goes out: how far the line in hand has come in a current GCC's
// layout of a handler's opening.
struct layout_watch {
  uint8_t step = 0;     // where in the line: at its start, in its tab and
                        // blanks, the directive, the gap, the prefix, or
                        // past any of them
  uint8_t matched = 0;  // the bytes of the directive or prefix matched
};

// Whether the bytes copied out so far, of which the n bytes at p are the
// next, hold a line that a current GCC writes for a handler: a tab, maybe
// more blanks, the opening's directive, blanks and the prefix. Once it
// says so, w is not to be used again.
bool has_current_layout(const line_kinds& k, layout_watch& w, const char* p,
                        size_t n);

// The note on a listing of file that opened no block but has handlers
// in a current GCC's layout.
std::string current_layout_note(const char* file,
                                const line_kinds& k = HANDLER_KINDS);
