// What --report writes after the listing: a FILE:LINE: line on each
// handler and the totals; and the note on a listing that holds op_
// functions only in a current GCC's layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "collect.h"
#include "lines.h"
#include "rewriter.h"
#include "scan.h"

struct listing_report {
  const char* file = "<stdin>";  // the input, as compilers name it
  std::string text;              // the handlers' lines so far
  uint64_t line_no = 0;          // lines of the input before the reader's pos
  long long handlers = 0;
  long long rewritten = 0;
  long long fewer = 0;  // instructions no longer printed
};

// The n bytes at p were copied out: their lines are counted.
inline void report_copied(listing_report& r, const char* p, size_t n) {
  r.line_no += count_newlines(p, n);
}

// The line on the handler just printed, whose block opened at line_no:
// what was done to it (res, when verdict is VERDICT_REWRITE), or why it
// was left as read. Its lines are counted.
void report_block(listing_report& r, const func_block& block,
                  const block_facts& facts, int verdict,
                  const rewrite_result* res);

// The totals line.
std::string report_totals(const listing_report& r);

// Whether the n bytes at p, which follow the byte before, hold a line
// that a current GCC writes for an op_ function: a tab, maybe more
// blanks, ".globl", blanks and "op_".
bool has_current_layout(const char* p, size_t n, char before);

// The note on a listing of file that opened no block but has op_
// functions in a current GCC's layout.
std::string current_layout_note(const char* file);
