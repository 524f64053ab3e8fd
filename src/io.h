// Block reads of the input and one large buffer for the output, with every
// error reported as "opslim: what: reason".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
