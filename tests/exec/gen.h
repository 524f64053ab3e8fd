// Listings of handlers in the old compiler's style, for running before and
// after filtering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One handler the harness runs, with the argument it pushes.
struct table_entry {
  std::string name;
  uint32_t arg = 0;
};

struct gen_listing {
  std::string text;                 // the assembly listing
  std::vector<table_entry> table;  // its handlers, in listing order
};

// count random handlers drawn from seed; the same seed gives the same
// listing on every machine.
void gen_random(uint64_t seed, int count, gen_listing& out);

// One handler of every shape the generator knows, with fixed choices.
void gen_shapes(gen_listing& out);

// The handler table as an assembly source for the harness.
std::string table_source(const std::vector<table_entry>& table);
