// The unit tests' read of the input: the bytes of a test input in memory,
// handed out in the reader's sizes, with a read that fails with EIO once a
// given number of bytes has been handed out (its ending throws, see
// fatal_throw.h). Any other descriptor is read as usual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int TEST_FD = 1001;  // no real descriptor is this high here
constexpr size_t NO_FAULT = SIZE_MAX;

struct test_input {
  std::string_view data;
  size_t at = 0;                 // the bytes handed out
  size_t fault_at = NO_FAULT;    // the read after this many bytes fails
};

extern test_input test_in;
