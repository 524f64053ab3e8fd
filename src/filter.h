// The filter's one loop: copies the listing, collects each handler as a
// block, has it rewritten when that is allowed, and prints it.
#pragma once

#include "io.h"
#include "lines.h"

#include <cstdint>
#include <string>

// What --report collects: one line per handler, and the totals.
struct filter_report {
  const char* file = "<stdin>";  // as the lines name the input
  std::string lines;
  uint64_t line_no = 0;  // lines of the input before the reader's pos
  long long handlers = 0;
  long long rewritten = 0;
  long long fewer = 0;  // instructions no longer printed
};

// What the filter saw of the listing as a whole.
struct filter_summary {
  bool any_block = false;       // some line opened a block
  bool current_layout = false;  // a tab, ".globl" and op_: a current GCC's
};

// Filters all of in into out; with a report, notes each handler in it.
filter_summary run_filter(input_reader& in, out_buf& out,
                          filter_report* report = nullptr);

// The report's totals line.
std::string report_totals(const filter_report& report);

// Writes the block's records by their kinds.
void print_block(const func_block& block, out_buf& out);
