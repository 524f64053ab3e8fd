#include "scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Every scanner the processor runs, at every alignment and length up to a
// few words, on bytes dense in line feeds and dots, gives the reference's
// masks, and no bit past the length.
TEST(scan_bytes, agrees_with_the_plain_loop) {
  std::mt19937 rng(3);
  const char alphabet[] = "\n.\n.ab\t \r\0\xff";
  std::vector<char> buf(64 * SCAN_WORDS + 256);
  for (char& c : buf)
    c = alphabet[rng() % (sizeof alphabet - 1)];
  int best = scan_best();
  for (int kind = SCAN_SCALAR; kind <= best; kind++) {
    ASSERT_EQ(scan_use(kind), kind);
    for (size_t align = 0; align < 64; align++) {
      for (size_t n = 0; n <= 200; n++) {
        uint64_t nl[SCAN_WORDS], dot[SCAN_WORDS], want_nl[SCAN_WORDS],
            want_dot[SCAN_WORDS];
        scan_bytes(buf.data() + align, n, nl, dot);
        scan_bytes_scalar(buf.data() + align, n, want_nl, want_dot);
        for (size_t k = 0; k * 64 < n; k++) {
          ASSERT_EQ(nl[k], want_nl[k]) << "kind " << kind << " align " << align
                                       << " n " << n << " word " << k;
          ASSERT_EQ(dot[k], want_dot[k]) << "kind " << kind << " align "
                                         << align << " n " << n;
        }
      }
    }
    // The longest stretch, in one call.
    uint64_t nl[SCAN_WORDS], dot[SCAN_WORDS], want_nl[SCAN_WORDS],
        want_dot[SCAN_WORDS];
    scan_bytes(buf.data() + 5, 64 * SCAN_WORDS, nl, dot);
    scan_bytes_scalar(buf.data() + 5, 64 * SCAN_WORDS, want_nl, want_dot);
    for (size_t k = 0; k < SCAN_WORDS; k++) {
      ASSERT_EQ(nl[k], want_nl[k]) << "kind " << kind << " word " << k;
      ASSERT_EQ(dot[k], want_dot[k]) << "kind " << kind << " word " << k;
    }
  }
  scan_use(best);
}

// The search for what stops a pop, with every kernel, against its plain
// loop, on lines dense in the bytes it looks for, at every length up to a
// few vectors.
TEST(find_stops, agrees_with_the_plain_loop) {
  std::mt19937 rng(9);
  const char alphabet[] = "\n.Lcalesp\t ";
  std::vector<char> buf(4096 + 64);
  int best = scan_best();
  for (int kind = SCAN_SCALAR; kind <= best; kind++) {
    ASSERT_EQ(scan_use(kind), kind);
    for (int iter = 0; iter < 20000; iter++) {
      size_t n = rng() % 80;
      if (iter % 100 == 0)
        n = rng() % 4096;
      for (size_t i = 0; i < n + 64; i++)
        buf[i] = alphabet[rng() % (sizeof alphabet - 1)];
      const char* p = buf.data();
      ASSERT_EQ(find_stops(p, n), find_stops_scalar(p, n))
          << "kind " << kind << " text '" << std::string(p, n) << "'";
    }
  }
  scan_use(best);
}

// The bit count, with every kernel, against one bit at a time.
TEST(count_bits, agrees_with_the_plain_loop) {
  std::mt19937_64 rng(13);
  std::vector<uint64_t> words(64);
  int best = scan_best();
  for (int kind = SCAN_SCALAR; kind <= best; kind++) {
    ASSERT_EQ(scan_use(kind), kind);
    for (int iter = 0; iter < 2000; iter++) {
      for (uint64_t& w : words)
        w = iter % 3 == 0 ? rng() : rng() & rng() & rng();
      size_t n = rng() % (words.size() + 1);
      ASSERT_EQ(count_bits(words.data(), n), count_bits_scalar(words.data(), n))
          << "kind " << kind << " n " << n;
    }
  }
  scan_use(best);
}

}  // namespace
