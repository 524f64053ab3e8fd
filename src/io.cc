// The reader and the writer of the listing, and the exits with status 1.
#include "io.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

out_buf std_out{1, nullptr, 0, 0};

namespace {

size_t page_round(size_t n) {
  return (n + 4095) & ~static_cast<size_t>(4095);
}

// Anonymous pages: only those the input reaches are ever touched, and the
// buffer grows in place or moves without a copy.
char* map_bytes(size_t n) {
  void* p = mmap(nullptr, n, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED)
    fail_memory();
  return static_cast<char*>(p);
}

void resize_buffer(input_reader& in, size_t cap) {
  size_t want = page_round(cap + SCAN_PAD);
  if (want != in.mapped) {
    void* p = mremap(in.buf, in.mapped, want, MREMAP_MAYMOVE);
    if (p == MAP_FAILED)
      fail_memory();
    in.buf = static_cast<char*>(p);
    in.mapped = want;
  }
  in.cap = cap;
}

// Room behind the bytes still needed: they move to the front when that
// frees at least as much as it copies; otherwise the buffer doubles.
void make_room(input_reader& in) {
  size_t live = in.end - in.pos;
  if (in.pos > 0 && in.pos >= live) {
    memmove(in.buf, in.buf + in.pos, live);
    in.pos = 0;
    in.end = live;
    return;
  }
  resize_buffer(in, in.cap * 2);
}

// One read, retried when a signal cuts it short. 0 at the end of input.
size_t read_some(input_reader& in, char* p, size_t n) {
  for (;;) {
    ssize_t got = input_read(in.fd, p, n);
    if (got >= 0)
      return static_cast<size_t>(got);
    if (errno != EINTR)
      fail_read(in.name, errno);
  }
}

bool write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Writes a and then b, as one call while both are left.
bool write_both(int fd, const char* a, size_t na, const char* b, size_t nb) {
  while (na > 0) {
    iovec parts[] = {{const_cast<char*>(a), na}, {const_cast<char*>(b), nb}};
    ssize_t w = writev(fd, parts, 2);
    if (w < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    size_t done = static_cast<size_t>(w);
    if (done < na) {
      a += done;
      na -= done;
      continue;
    }
    b += done - na;
    nb -= done - na;
    na = 0;
  }
  return write_all(fd, b, nb);
}

}  // namespace

void write_error(const char* what, int err) {
  const char* reason = strerror(err);
  iovec parts[] = {
      {const_cast<char*>("opslim: "), 8},
      {const_cast<char*>(what), strlen(what)},
      {const_cast<char*>(": "), 2},
      {const_cast<char*>(reason), strlen(reason)},
      {const_cast<char*>("\n"), 1},
  };
  (void)writev(2, parts, 5);
}

void reader_open(input_reader& in, int fd, const char* name, size_t cap,
                 size_t read_size) {
  in.fd = fd;
  in.name = name;
  in.cap = in.start_cap = cap > 0 ? cap : 1;
  in.mapped = page_round(in.cap + SCAN_PAD);
  in.buf = map_bytes(in.mapped);
  in.pos = in.end = 0;
  in.offset = 0;
  in.read_size = read_size > 0 ? read_size : 1;
  in.eof = false;
}

void reader_close(input_reader& in) {
  if (in.buf)
    munmap(in.buf, in.mapped);
  in.buf = nullptr;
  in.cap = in.mapped = in.pos = in.end = 0;
}

bool reader_fill(input_reader& in) {
  if (in.eof)
    return false;
  if (in.pos == in.end)
    in.pos = in.end = 0;  // nothing is needed: nothing moves
  if (in.end == in.cap) {
    // Making room moves what is still needed, so first make sure that
    // there is more to read: one byte, kept aside.
    char c;
    if (read_some(in, &c, 1) == 0) {
      in.eof = true;
      return false;
    }
    make_room(in);
    in.buf[in.end++] = c;
    return true;
  }
  size_t n = in.cap - in.end;
  size_t got = read_some(in, in.buf + in.end, n < in.read_size ? n : in.read_size);
  if (got == 0) {
    in.eof = true;
    return false;
  }
  in.end += got;
  return true;
}

size_t reader_want(input_reader& in, size_t at, size_t n) {
  while (reader_avail(in) - at < n &&
         !memchr(reader_data(in) + at, '\n', reader_avail(in) - at) &&
         reader_fill(in)) {
  }
  return reader_avail(in) - at;
}

void reader_shrink(input_reader& in) {
  size_t live = in.end - in.pos;
  if (in.cap <= in.start_cap || live > in.start_cap / 2)
    return;
  memmove(in.buf, in.buf + in.pos, live);
  in.pos = 0;
  in.end = live;
  resize_buffer(in, in.start_cap);
}

bool out_try_flush(out_buf& out) {
  if (out.fd < 0 || out.size == 0)
    return true;
  bool ok = write_all(out.fd, out.data, out.size);
  out.size = 0;
  return ok;
}

void out_flush(out_buf& out) {
  if (!out_try_flush(out))
    fail_write(errno);
}

void out_put_slow(out_buf& out, const char* p, size_t n) {
  if (out.fd < 0) {
    // Everything is kept: the buffer doubles as it fills.
    size_t cap = out.cap ? out.cap : 4096;
    while (cap - out.size < n)
      cap *= 2;
    char* data = static_cast<char*>(realloc(out.data, cap));
    if (!data)
      fail_memory();
    out.data = data;
    out.cap = cap;
  } else {
    if (!out.data) {
      out.data = static_cast<char*>(malloc(OUT_CHUNK));
      if (!out.data)
        fail_memory();
      out.cap = OUT_CHUNK;
    }
    if (n >= OUT_DIRECT) {
      // A large piece goes out from where it is, in one call with what
      // is buffered.
      if (!write_both(out.fd, out.data, out.size, p, n))
        fail_write(errno);
      out.size = 0;
      return;
    }
    out_flush(out);
  }
  memcpy(out.data + out.size, p, n);
  out.size += n;
}

void out_free(out_buf& out) {
  free(out.data);
  out.data = nullptr;
  out.size = out.cap = 0;
}

void write_stderr(std::string_view msg) {
  // Nothing sensible is left to do when standard error fails.
  (void)write_all(2, msg.data(), msg.size());
}

void fail_write(int err) {
  write_error("write error", err);
  exit(1);
}

void fail_memory() {
  (void)out_try_flush(std_out);
  write_error("memory", ENOMEM);
  exit(1);
}
