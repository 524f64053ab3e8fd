// Block reads of the input and one large buffer for the output, with every
// error reported as "opslim: what: reason".
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Input read in large blocks; lines are found in place.
struct line_reader {
  int fd = -1;         // -1: all of the input is already in buf
  const char* name = "standard input";
  char* buf = nullptr;
  size_t cap = 0;
  size_t pos = 0;      // first byte not yet consumed
  size_t end = 0;      // end of the bytes read so far
  bool eof = false;
};

// Output collected in one buffer and written in large pieces.
struct out_buf {
  int fd = -1;         // -1: keep everything in data (tests, fuzzing)
  std::string data;
};

constexpr size_t IN_BLOCK = 256 * 1024;
constexpr size_t OUT_BLOCK = 256 * 1024;

void reader_open_fd(line_reader& in, int fd, const char* name);
void reader_open_bytes(line_reader& in, std::string_view bytes);
void reader_close(line_reader& in);

// Reads more input behind the unconsumed bytes, moving them to the front
// and growing the buffer when a line fills it. False at end of input.
// A read error is reported and ends the program with status 1.
bool reader_fill(line_reader& in);

// The next line, without its line feed, as a view into the reader's buffer
// that stays valid until the next call. False at end of input.
bool next_line(line_reader& in, std::string_view& line);

// Finds the line feeds of a piece of the buffer in order. It keeps a mask
// of those in the next 64 bytes, so that a short line costs a few
// instructions and no branch of its own that the processor must guess.
struct line_scan {
  const char* chunk;  // the 64 bytes (fewer at the end) the mask covers
  const char* end;
  uint64_t mask;      // bit i: a line feed at chunk[i], not taken yet
};

// The line feeds among the n <= 64 bytes at p.
inline uint64_t line_feed_mask(const char* p, size_t n) {
  uint64_t mask = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i nl = _mm_set1_epi8('\n');
    for (int i = 0; i < 4; i++) {
      __m128i bytes =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      auto hits = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, nl)));
      mask |= static_cast<uint64_t>(hits) << (16 * i);
    }
    return mask;
  }
#endif
  for (size_t i = 0; i < n; i++)
    mask |= static_cast<uint64_t>(p[i] == '\n') << i;
  return mask;
}

inline line_scan scan_start(const char* at, const char* end) {
  size_t n = end - at < 64 ? static_cast<size_t>(end - at) : 64;
  return {at, end, line_feed_mask(at, n)};
}

// The next line feed, or nullptr when there is none before the end.
inline const char* scan_next(line_scan& scan) {
  while (scan.mask == 0) {
    if (scan.end - scan.chunk <= 64)
      return nullptr;
    scan.chunk += 64;
    size_t left = static_cast<size_t>(scan.end - scan.chunk);
    scan.mask = line_feed_mask(scan.chunk, left < 64 ? left : 64);
    if (scan.mask == 0 && left > 64) {
      // A whole chunk of one line: memchr crosses the rest of a long line
      // faster.
      auto nl = static_cast<const char*>(
          memchr(scan.chunk + 64, '\n', left - 64));
      scan.chunk = nl ? nl : scan.end;
      scan.mask = nl ? line_feed_mask(nl, std::min<size_t>(scan.end - nl, 64))
                     : 0;
    }
  }
  const char* nl = scan.chunk + std::countr_zero(scan.mask);
  scan.mask &= scan.mask - 1;
  return nl;
}

// The standard output of the program.
extern out_buf std_out;

void out_put(out_buf& out, const char* p, size_t n);
inline void out_put(out_buf& out, std::string_view s) {
  out_put(out, s.data(), s.size());
}

// Makes room for n more bytes at the end of the buffer, writing out what
// is buffered first when they would not fit; yields where they go.
char* out_room(out_buf& out, size_t n);

// Writes out what is buffered. A write error is reported and ends the
// program with status 1.
void out_flush(out_buf& out);

// Writes out what is buffered; false on a write error, which is left to
// the caller.
bool out_try_flush(out_buf& out);

// "opslim: what: reason" on standard error, then exit status 1.
[[noreturn]] void fail_io(const char* what, int err);

// Writes msg to standard error, unbuffered.
void write_stderr(std::string_view msg);
