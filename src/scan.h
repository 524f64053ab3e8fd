// Line feeds and dots of a stretch of input as bit masks, 64 bytes to a
// word: bit i of word k stands for byte 64 * k + i. Vector code where the
// processor has it, chosen at run time; the plain loop is the reference.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t SCAN_WORDS = 64;  // the most words made at once: 4 KiB

enum : int { SCAN_SCALAR = 0, SCAN_SSE2 = 1, SCAN_AVX2 = 2 };

// The masks of the n bytes at p, n at most 64 * SCAN_WORDS. Whole words
// are read, so the 63 bytes past p + n must be readable; bits past n are 0.
void scan_bytes(const char* p, size_t n, uint64_t* nl, uint64_t* dot);

// The reference: one byte at a time, reading nothing past p + n.
void scan_bytes_scalar(const char* p, size_t n, uint64_t* nl, uint64_t* dot);

// The best scanner this processor runs.
int scan_best();

// Makes scan_bytes use kind (tests, fuzzing), or the best one the
// processor runs when it lacks kind; yields the kind in use.
int scan_use(int kind);
