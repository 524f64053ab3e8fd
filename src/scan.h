// Every vector kernel of the program, behind one run-time choice of the
// processor's best, each with the plain loop that is its reference: the
// line feed and dot masks of a stretch of input, and the search of a line
// for what stops a pop.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t SCAN_WORDS = 64;  // the most mask words made at once: 4 KiB

enum : int { SCAN_SCALAR = 0, SCAN_SSE2 = 1, SCAN_AVX2 = 2 };

// The best scanner this processor runs.
int scan_best();

// Makes the kernels use kind (tests, fuzzing), or the best one the
// processor runs when it lacks kind; yields the kind in use.
int scan_use(int kind);

// Line feeds and dots of the n bytes at p as bit masks, 64 bytes to a
// word: bit i of word k stands for byte 64 * k + i; n is at most
// 64 * SCAN_WORDS. Whole words are read, so the 63 bytes past p + n must be
// readable; bits past n are 0.
void scan_bytes(const char* p, size_t n, uint64_t* nl, uint64_t* dot);
void scan_bytes_scalar(const char* p, size_t n, uint64_t* nl, uint64_t* dot);

// The bits set in the n words at words: the line feeds of a run of mask
// words.
uint64_t count_bits(const uint64_t* words, size_t n);
uint64_t count_bits_scalar(const uint64_t* words, size_t n);

// What a line of n bytes at p holds of the texts that keep a pop from
// moving across it: ".L", "esp" or "call" (STOPS_ANY), and "esp"
// (STOPS_ESP). The 16 bytes past p + n must be readable. The values are
// those the line records keep.
enum : unsigned { STOPS_ANY = 2, STOPS_ESP = 4 };
unsigned find_stops(const char* p, size_t n);
unsigned find_stops_scalar(const char* p, size_t n);
