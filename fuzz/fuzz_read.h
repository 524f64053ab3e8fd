// What the fuzzing build's read hands out, in which sizes, and from which
// read on it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io.h"

constexpr int FUZZ_FD = 1000;  // no real descriptor is this high here
constexpr size_t FUZZ_SIZES = 2;
constexpr size_t NO_FAILURE = SIZE_MAX;

struct fuzz_input {
  std::string_view data;
  size_t at = 0;
  size_t sizes[FUZZ_SIZES] = {IN_CHUNK, IN_CHUNK};  // read by turns
  size_t reads = 0;
  size_t failing_read = 0;       // from this read on (1 the first) all fail
  size_t failed_at = NO_FAILURE;  // the bytes handed out when one failed
};

extern fuzz_input fuzz_in;
