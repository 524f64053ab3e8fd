// What the bytes before the listing in a fuzz case choose: the sizes of
// the buffer and the reads, the read that fails, the handler prefix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "io.h"
#include "line_kind_tables.h"
#include "test_prefixes.h"

// The bytes before the listing.
constexpr size_t HEADER = 5;

// The handler prefix: op_ by the tables made while compiling below 0xc0,
// and from there on one of TEST_PREFIXES by (b - 0xc0) / 3, with tables
// made at run time; the scanner is chosen by b % 3 all the same.
inline const line_kinds& chosen_kinds(uint8_t b) {
  static const std::vector<line_kinds> made = [] {
    std::vector<line_kinds> k;
    for (std::string_view p : TEST_PREFIXES)
      k.push_back(make_line_kinds(p));
    return k;
  }();
  if (b < 0xc0)
    return HANDLER_KINDS;
  return made[(b - 0xc0u) / 3 % std::size(TEST_PREFIXES)];
}

// 1 to 64 bytes, or the program's own size from 0xf0 on.
inline size_t chosen_size(uint8_t b) {
  return b >= 0xf0 ? IN_CHUNK : 1 + b % 64;
}

// Below 0xa0 no read fails, in most cases; from there on every read fails
// from the (b - 0x9f)-th on, 1 to 96: with reads of one byte that is every
// offset up to 95, and with two read sizes by turns most offsets up to a
// few KiB.
inline size_t chosen_failing_read(uint8_t b) {
  return b < 0xa0 ? 0 : b - 0x9fu;
}
