// Prints a block by its records' kinds, in the order of their links.
#pragma once

#include "io.h"
#include "record.h"

// Writes the block's records by their kinds: kept text as read, the
// merged reservation and release with the block's amount, nothing for a
// dropped record.
void print_block(const func_block& block, out_buf& out);
