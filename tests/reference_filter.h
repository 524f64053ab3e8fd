// The filter in its plainest form: every line of a block gets a record of
// its own, and the rewriter sees them all. The filter itself records only
// the lines the rewriter can reach; the tests hold it to this one.
#pragma once

#include <string_view>
#include <vector>

#include "io.h"

// Lines without their line feeds; a last line without one counts too.
std::vector<std::string_view> split_lines(std::string_view text);

// Filters input into out; the fatal endings go through die() as in the
// filter.
void reference_filter(std::string_view input, out_buf& out);
