// One line of the report, gathered on the stack.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "io.h"

// A report line gathered on the stack and appended to the report in one
// piece when it is done, or when the stack runs out, so that a handler's
// line costs one append however many words and numbers it holds.
struct line_buf {
  out_buf& o;
  char b[256];
  size_t n = 0;

  explicit line_buf(out_buf& out) : o(out) {}
  line_buf(const line_buf&) = delete;
  ~line_buf() { out_put(o, b, n); }

  // Room for len more bytes, false when even an empty buffer has none.
  bool room(size_t len) {
    if (len <= sizeof b - n)
      return true;
    out_put(o, b, n);
    n = 0;
    return len <= sizeof b;
  }
  // A word of the text, its length known where it is written.
  template <size_t N>
  __attribute__((always_inline)) void put(const char (&text)[N]) {
    static_assert(N - 1 <= sizeof b);
    room(N - 1);
    memcpy(b + n, text, N - 1);
    n += N - 1;
  }
  void put(char c) {
    room(1);
    b[n++] = c;
  }
  void put(std::string_view text) {
    if (!room(text.size())) {
      out_put(o, text);  // a long file or handler name
      return;
    }
    memcpy(b + n, text.data(), text.size());
    n += text.size();
  }
  // In decimal: the digits are written from the last into the middle of
  // a scratch buffer, which goes out in one copy of fixed size.
  void number(long long v) {
    room(24);
    char digits[48];
    char* end = digits + 24;
    char* p = end;
    unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v)
                                 : static_cast<unsigned long long>(v);
    do {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (v < 0)
      *--p = '-';
    memcpy(b + n, p, 24);  // the bytes past the digits are overwritten later
    n += static_cast<size_t>(end - p);
  }
  // "N things", or "1 thing".
  template <size_t N1, size_t N2>
  void count(long long v, const char (&one)[N1], const char (&many)[N2]) {
    number(v);
    put(' ');
    if (v == 1)
      put(one);
    else
      put(many);
  }
};
