// What --report writes after the listing: a FILE:LINE: line on each
// handler and the totals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "collect.h"
#include "io.h"
#include "line_kind.h"
#include "rewriter.h"

// The lines are held, to be written after the listing, in a buffer that
// grows in place, so that a report on many thousands of handlers takes
// its own size in memory and no copy of it.
struct listing_report {
  out_buf text;  // the handlers' lines so far; fd -1, everything kept
  long long handlers = 0;
  long long shorter = 0;  // printed with fewer instructions
  long long changed = 0;  // printed otherwise than read, but no shorter
  long long fewer = 0;    // instructions no longer printed

  listing_report() = default;
  listing_report(const listing_report&) = delete;
  ~listing_report() { out_free(text); }
};

// The line on the handler just printed, whose ".globl" line is line
// line of the input file (named as compilers name it): what was done to
// it (res, when verdict is VERDICT_REWRITE), or why it was left as read;
// and the handler counted in the totals.
void report_block(listing_report& r, const char* file, uint64_t line,
                  const func_block& block, const block_facts& facts,
                  int verdict, const rewrite_result* res);

// Appends "FILE:LINE: op_N: ", the start of a line about a handler.
void append_place(std::string& o, const char* file, uint64_t line,
                  const func_block& block);

// Appends the totals line to the handlers' lines.
void append_totals(listing_report& r);
