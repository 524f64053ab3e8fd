// The vector kernels, their plain twins and the one choice between them.
#include "scan.h"

#include <cstring>
#include <immintrin.h>

namespace {

// Negative until a kernel is first needed: kind_in_use then fills it from scan_best, while
// scan_use overwrites it whatever it holds.
int in_use = -1;

int kind_in_use() {
  if (in_use < 0)
    in_use = scan_best();
  return in_use;
}

// Bits at and past n in the last word are cleared.
void clear_tail(size_t n, uint64_t* nl, uint64_t* dot) {
  // A length that is a multiple of 64 has no partial word, and nl[n / 64] would lie past the words
  // the kernel wrote. With n = 70, keep is 0x3f and word 1 keeps bits 0 to 5.
  if (n % 64) {
    uint64_t keep = (uint64_t{1} << (n % 64)) - 1;
    nl[n / 64] &= keep;
    dot[n / 64] &= keep;
  }
}

void scan_sse2(const char* p, size_t n, uint64_t* nl, uint64_t* dot) {
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i pt = _mm_set1_epi8('.');
  for (size_t k = 0; k * 64 < n; k++) {
    uint64_t a = 0, b = 0;
    for (int q = 0; q < 4; q++) {
      __m128i v = _mm_loadu_si128(
          reinterpret_cast<const __m128i*>(p + 64 * k + 16 * q));
      // The 16 result bits are widened to 64 before the shift, which reaches 48 for the last
      // quarter: byte 50 of the block is bit 2 of quarter 3 and lands on bit 50.
      a |= static_cast<uint64_t>(static_cast<uint16_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))))
           << (16 * q);
      b |= static_cast<uint64_t>(static_cast<uint16_t>(
               _mm_movemask_epi8(_mm_cmpeq_epi8(v, pt))))
           << (16 * q);
    }
    nl[k] = a;
    dot[k] = b;
  }
  clear_tail(n, nl, dot);
}

__attribute__((target("avx2"))) uint64_t avx2_bits(__m256i v) {
  // A match in byte 31 makes the int negative; without the unsigned cast, widening it would also
  // set the upper 32 bits, which belong to the other half of the word.
  return static_cast<uint32_t>(_mm256_movemask_epi8(v));
}

__attribute__((target("avx2"))) void scan_avx2(const char* p, size_t n,
                                               uint64_t* nl, uint64_t* dot) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i pt = _mm256_set1_epi8('.');
  for (size_t k = 0; k * 64 < n; k++) {
    __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64 * k));
    __m256i hi =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64 * k + 32));
    nl[k] = avx2_bits(_mm256_cmpeq_epi8(lo, lf)) |
            avx2_bits(_mm256_cmpeq_epi8(hi, lf)) << 32;
    dot[k] = avx2_bits(_mm256_cmpeq_epi8(lo, pt)) |
             avx2_bits(_mm256_cmpeq_epi8(hi, pt)) << 32;
  }
  clear_tail(n, nl, dot);
}

inline uint32_t word4(const char* p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}

// One pass: each ".L", "esp" and "call" starts with one of three pairs of
// bytes, which the compares of the bytes and their successors find 16 at
// a time; the search ends at the first "esp", which settles both bits.
// Lines are short, so AVX2 uses it too.
unsigned stops_sse2(const char* t, size_t size) {
  unsigned bits = 0;
  const __m128i dot = _mm_set1_epi8('.'), big_l = _mm_set1_epi8('L'),
                e = _mm_set1_epi8('e'), s = _mm_set1_epi8('s'),
                c = _mm_set1_epi8('c'), a = _mm_set1_epi8('a');
  for (size_t at = 0; at < size; at += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
    // Byte j of w is the successor of byte j of v, so a pair that straddles two steps is still
    // found. This load reaches furthest: with size 17 the second step reads bytes 17 to 32, the 16
    // past the text.
    __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at + 1));
    __m128i pairs = _mm_or_si128(
        _mm_or_si128(
            _mm_and_si128(_mm_cmpeq_epi8(v, dot), _mm_cmpeq_epi8(w, big_l)),
            _mm_and_si128(_mm_cmpeq_epi8(v, e), _mm_cmpeq_epi8(w, s))),
        _mm_and_si128(_mm_cmpeq_epi8(v, c), _mm_cmpeq_epi8(w, a)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(pairs));
    // Drops candidates that begin past the text, so left is at least 1 below. With size 20 the
    // second step keeps the low 4 bits.
    if (size - at < 16)
      mask &= (1u << (size - at)) - 1;
    for (; mask; mask &= mask - 1) {
      size_t i = at + static_cast<size_t>(__builtin_ctz(mask));
      const char* p = t + i;
      size_t left = size - i;
      // The second byte may lie past the text: the lengths tell.
      if (*p == 'e') {
        if (left >= 3 && p[2] == 'p')
          return STOPS_ANY | STOPS_ESP;
      } else if (*p == '.') {
        if (left >= 2)
          bits = STOPS_ANY;
      } else if (left >= 4 && word4(p) == word4("call")) {
        bits = STOPS_ANY;
      }
    }
  }
  return bits;
}

// Processors with AVX2 count bits in one instruction.
__attribute__((target("popcnt"))) uint64_t count_popcnt(const uint64_t* w,
                                                          size_t n) {
  uint64_t bits = 0;
  for (size_t i = 0; i < n; i++)
    bits += static_cast<uint64_t>(__builtin_popcountll(w[i]));
  return bits;
}

bool holds(const char* p, size_t n, const char* needle, size_t len) {
  // Adding len to i, rather than subtracting it from n, keeps a text shorter than the needle from
  // wrapping around.
  for (size_t i = 0; i + len <= n; i++)
    if (memcmp(p + i, needle, len) == 0)
      return true;
  return false;
}

}  // namespace

int scan_best() {
  __builtin_cpu_init();
  // SSE2 is the fallback without a test, and SCAN_SCALAR is never the answer, so the plain loops
  // are dispatched to only after scan_use asks for them.
  return __builtin_cpu_supports("avx2") ? SCAN_AVX2 : SCAN_SSE2;
}

int scan_use(int kind) {
  int best = scan_best();
  // SCAN_AVX2 passes only by being the best; an unknown number gives way to the best as well.
  bool runs = kind == SCAN_SCALAR || kind == SCAN_SSE2 || kind == best;
  in_use = runs ? kind : best;
  return in_use;
}

void scan_bytes_scalar(const char* p, size_t n, uint64_t* nl, uint64_t* dot) {
  for (size_t k = 0; k * 64 < n; k++)
    nl[k] = dot[k] = 0;
  for (size_t i = 0; i < n; i++) {
    if (p[i] == '\n')
      nl[i / 64] |= uint64_t{1} << (i % 64);
    else if (p[i] == '.')
      dot[i / 64] |= uint64_t{1} << (i % 64);
  }
}

void scan_bytes(const char* p, size_t n, uint64_t* nl, uint64_t* dot) {
  int kind = kind_in_use();
  if (kind == SCAN_AVX2)
    scan_avx2(p, n, nl, dot);
  else if (kind == SCAN_SSE2)
    scan_sse2(p, n, nl, dot);
  else
    scan_bytes_scalar(p, n, nl, dot);
}

uint64_t count_bits_scalar(const uint64_t* words, size_t n) {
  uint64_t bits = 0;
  for (size_t i = 0; i < n; i++)
    for (uint64_t w = words[i]; w; w &= w - 1)
      bits++;
  return bits;
}

uint64_t count_bits(const uint64_t* words, size_t n) {
  if (kind_in_use() == SCAN_AVX2)
    return count_popcnt(words, n);
  // A word at a time, by halves, quarters and so on, without the
  // processor's count.
  uint64_t bits = 0;
  for (size_t i = 0; i < n; i++) {
    uint64_t w = words[i];
    // Each pair of bits becomes its own count: 11 turns into 3 - 1 = 2, and 10 into 2 - 1 = 1.
    w -= (w >> 1) & 0x5555555555555555;
    w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
    // Two four-bit counts sum to at most 8, which still fits in four bits, so one mask after the
    // addition is enough.
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0f;
    // The product gathers the sum of all eight bytes in the top byte; being at most 64, it cannot
    // overflow there.
    bits += (w * 0x0101010101010101) >> 56;
  }
  return bits;
}

unsigned find_stops_scalar(const char* p, size_t n) {
  // "esp" goes first because it settles both bits: "call esp" has to give STOPS_ANY | STOPS_ESP,
  // as it does in stops_sse2.
  if (holds(p, n, "esp", 3))
    return STOPS_ANY | STOPS_ESP;
  if (holds(p, n, ".L", 2) || holds(p, n, "call", 4))
    return STOPS_ANY;
  return 0;
}

unsigned find_stops(const char* p, size_t n) {
  return kind_in_use() == SCAN_SCALAR ? find_stops_scalar(p, n)
                                      : stops_sse2(p, n);
}
