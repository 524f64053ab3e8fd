// The input, read in large pieces into one buffer; the output, collected in
// one buffer and written in large pieces; and the "opslim: what: reason"
// errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <sys/types.h>

constexpr size_t IN_CHUNK = 256 * 1024;   // bytes asked for by one read
constexpr size_t OUT_CHUNK = 256 * 1024;  // bytes written out at a time
constexpr size_t OUT_DIRECT = 64 * 1024;  // a piece this large is written
                                          // from where it is
constexpr size_t SCAN_PAD = 64;  // readable bytes behind the input buffer,
                                 // so that vector loads may pass its end

// The input buffer. The reader alone decides where things are in it:
// the bytes from pos to end are the ones the filter still needs, and the
// filter names them by their distance from pos, which a refill keeps right
// when it moves them to the front or into a larger buffer. No pointer into
// the buffer is kept across a refill. Only the reader's functions write
// pos; the filter gives bytes up with reader_consume.
struct input_reader {
  int fd = -1;
  const char* name = "standard input";  // for the error messages
  char* buf = nullptr;  // cap bytes and SCAN_PAD behind them
  size_t cap = 0;
  size_t mapped = 0;    // bytes mapped for buf
  size_t pos = 0;       // the first byte still needed
  size_t end = 0;       // the end of what was read
  uint64_t offset = 0;  // where pos stands in the input: the bytes given up
  size_t read_size = IN_CHUNK;  // the most one read asks for
  size_t start_cap = IN_CHUNK;  // what the buffer shrinks back to
  bool eof = false;
};

// Reads fd into a buffer of cap bytes (it grows as a block needs), asking
// for at most read_size bytes a read; tests choose both small.
void reader_open(input_reader& in, int fd, const char* name,
                 size_t cap = IN_CHUNK, size_t read_size = IN_CHUNK);
void reader_close(input_reader& in);

// Reads more input behind end, false at the end of the input. Only when
// no room is left behind end does it move the bytes from pos to the front
// or into a larger buffer, and not when the input has ended. A read error
// is reported and ends the program with status 1.
bool reader_fill(input_reader& in);

// Reads until n bytes stand from at (counted from pos) on, or a line feed
// among them, or the input has ended; yields how many bytes stand from at
// on. Only the first bytes of a line decide where it belongs.
size_t reader_want(input_reader& in, size_t at, size_t n);

// Gives up the first n bytes still needed: they are done with.
inline void reader_consume(input_reader& in, size_t n) {
  in.pos += n;
  in.offset += n;
}

// Gives back a buffer that a large block made grow, when nothing of it is
// needed any more beyond the first cap bytes.
void reader_shrink(input_reader& in);

// Where the bytes still needed start; valid until the next refill.
inline const char* reader_data(const input_reader& in) {
  return in.buf + in.pos;
}
inline size_t reader_avail(const input_reader& in) {
  return in.end - in.pos;
}

// The one read of the input; the fuzzing and test builds supply their own.
ssize_t input_read(int fd, char* p, size_t n);

// Output collected in one buffer and written in large pieces.
struct out_buf {
  int fd = -1;  // -1: everything stays in data (tests, fuzzing)
  char* data = nullptr;
  size_t size = 0;
  size_t cap = 0;
};

// The standard output of the program.
extern out_buf std_out;

void out_put_slow(out_buf& out, const char* p, size_t n);
inline void out_put(out_buf& out, const char* p, size_t n) {
  if (out.cap - out.size >= n && (n < OUT_DIRECT || out.fd < 0)) {
    __builtin_memcpy(out.data + out.size, p, n);
    out.size += n;
  } else {
    out_put_slow(out, p, n);
  }
}
inline void out_put(out_buf& out, std::string_view s) {
  out_put(out, s.data(), s.size());
}
inline std::string_view out_text(const out_buf& out) {
  return std::string_view(out.data, out.size);
}
void out_free(out_buf& out);

// Writes out what is buffered. A write error is reported and ends the
// program with status 1.
void out_flush(out_buf& out);

// Writes out what is buffered; false on a write error, which is left to
// the caller.
bool out_try_flush(out_buf& out);

// "opslim: NAME: reason" for a failed open or read of the input, status 1,
// after the output filtered so far is written; the filter puts out only
// whole lines and whole blocks, so that is where the output ends. It
// stands beside input_read, and the test builds replace it with one that
// throws, as they do the fatal exit.
[[noreturn]] void fail_read(const char* name, int err);
// "opslim: write error: reason", status 1.
[[noreturn]] void fail_write(int err);
// "opslim: memory: Cannot allocate memory", status 1.
[[noreturn]] void fail_memory();

// "opslim: what: reason" in one write, with nothing allocated, so that it
// also reports a lack of memory.
void write_error(const char* what, int err);

// Writes msg to standard error, unbuffered.
void write_stderr(std::string_view msg);
