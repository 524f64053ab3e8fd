// The filter's one loop: copies the listing, collects each handler as a
// block, has it rewritten when that is allowed, and prints it.
#pragma once

#include "io.h"
#include "lines.h"

// Filters all of in into out.
void run_filter(input_reader& in, out_buf& out);

// Writes the block's records by their kinds.
void print_block(const func_block& block, out_buf& out);
