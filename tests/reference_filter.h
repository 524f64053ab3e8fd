// The filter in its plainest form: every line of a block gets a record of
// its own, and the rewriter sees them all. The filter itself records only
// the lines the rewriter can reach; the tests hold it to this one.
#pragma once

#include <string_view>

#include "io.h"

// Filters input into out; the fatal endings go through die() as in the
// filter.
void reference_filter(std::string_view input, out_buf& out);
