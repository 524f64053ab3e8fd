// What the fuzzing build's read hands out, and in which sizes.
#pragma once

#include <cstddef>
#include <string_view>

#include "io.h"

constexpr int FUZZ_FD = 1000;  // no real descriptor is this high here
constexpr size_t FUZZ_SIZES = 2;

struct fuzz_input {
  std::string_view data;
  size_t at = 0;
  size_t sizes[FUZZ_SIZES] = {IN_CHUNK, IN_CHUNK};  // read by turns
  size_t reads = 0;
};

extern fuzz_input fuzz_in;
