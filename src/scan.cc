#include "scan.h"

#include <immintrin.h>

namespace {

// Bits at and past n in the last word are cleared.
void clear_tail(size_t n, uint64_t* nl, uint64_t* dot) {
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

int in_use = -1;

}  // namespace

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

int scan_best() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? SCAN_AVX2 : SCAN_SSE2;
}

int scan_use(int kind) {
  int best = scan_best();
  bool runs = kind == SCAN_SCALAR || kind == SCAN_SSE2 || kind == best;
  in_use = runs ? kind : best;
  return in_use;
}

void scan_bytes(const char* p, size_t n, uint64_t* nl, uint64_t* dot) {
  if (in_use < 0)
    in_use = scan_best();
  if (in_use == SCAN_AVX2)
    scan_avx2(p, n, nl, dot);
  else if (in_use == SCAN_SSE2)
    scan_sse2(p, n, nl, dot);
  else
    scan_bytes_scalar(p, n, nl, dot);
}
