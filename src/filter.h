// The filter's main loop: copies the listing up to each handler, collects
// the handler as a block, decides once whether it may be rewritten, has it
// rewritten, prints it and reports on it.
#pragma once

#include "io.h"
#include "line_kind_tables.h"
#include "report.h"

// What the filter saw of the listing as a whole.
struct filter_summary {
  bool any_block = false;       // some line opened a block
  bool current_layout = false;  // a tab, ".globl" and the prefix: a
                                // current GCC's handlers
};

// Filters all of in into out; with a report, notes each handler in it.
// file names the input in the report and in a fatal ending, as compilers
// name it; kinds are the tables of the handler prefix.
filter_summary run_filter(input_reader& in, out_buf& out,
                          listing_report* report = nullptr,
                          const char* file = "<stdin>",
                          const line_kinds& kinds = HANDLER_KINDS);
