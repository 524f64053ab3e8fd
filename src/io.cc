#include "io.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

out_buf std_out{1, {}};

static char* alloc_block(size_t size) {
  void* p = nullptr;
  // Page-aligned so that reads land on whole pages.
  if (posix_memalign(&p, 4096, size) != 0)
    fail_io("memory", ENOMEM);
  return static_cast<char*>(p);
}

void reader_open_fd(line_reader& in, int fd, const char* name) {
  in.fd = fd;
  in.name = name;
  in.cap = IN_BLOCK;
  in.buf = alloc_block(in.cap);
  in.pos = in.end = 0;
  in.eof = false;
}

void reader_open_bytes(line_reader& in, std::string_view bytes) {
  in.fd = -1;
  in.name = "input";
  in.cap = bytes.size() ? bytes.size() : 1;
  in.buf = static_cast<char*>(malloc(in.cap));
  if (!in.buf)
    fail_io("memory", ENOMEM);
  if (!bytes.empty())
    memcpy(in.buf, bytes.data(), bytes.size());
  in.pos = 0;
  in.end = bytes.size();
  in.eof = true;
}

void reader_close(line_reader& in) {
  free(in.buf);
  in.buf = nullptr;
  in.cap = in.pos = in.end = 0;
}

bool reader_fill(line_reader& in) {
  if (in.eof)
    return false;
  if (in.pos > 0) {
    memmove(in.buf, in.buf + in.pos, in.end - in.pos);
    in.end -= in.pos;
    in.pos = 0;
  }
  if (in.end == in.cap) {
    // One line fills the buffer: make room for the rest of it.
    char* bigger = alloc_block(in.cap * 2);
    memcpy(bigger, in.buf, in.end);
    free(in.buf);
    in.buf = bigger;
    in.cap *= 2;
  }
  for (;;) {
    ssize_t n = read(in.fd, in.buf + in.end, in.cap - in.end);
    if (n > 0) {
      in.end += static_cast<size_t>(n);
      return true;
    }
    if (n == 0) {
      in.eof = true;
      return false;
    }
    if (errno != EINTR)
      fail_io(in.name, errno);
  }
}

static bool write_all(int fd, const char* p, size_t n) {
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

bool out_try_flush(out_buf& out) {
  if (out.fd < 0 || out.data.empty())
    return true;
  bool ok = write_all(out.fd, out.data.data(), out.data.size());
  out.data.clear();
  if (out.data.capacity() > 4 * OUT_BLOCK)
    out.data.shrink_to_fit();  // what a huge block needed at once
  return ok;
}

void out_flush(out_buf& out) {
  if (!out_try_flush(out))
    fail_io("write error", errno);
}

void out_put(out_buf& out, const char* p, size_t n) {
  if (out.fd >= 0 && out.data.size() + n > OUT_BLOCK) {
    out_flush(out);
    if (n >= OUT_BLOCK) {
      // A large piece goes out directly rather than through the buffer.
      if (!write_all(out.fd, p, n))
        fail_io("write error", errno);
      return;
    }
  }
  if (out.data.capacity() < OUT_BLOCK)
    out.data.reserve(OUT_BLOCK);
  out.data.append(p, n);
}

char* out_room(out_buf& out, size_t n) {
  if (out.fd >= 0 && out.data.size() + n > OUT_BLOCK)
    out_flush(out);
  if (out.data.capacity() < OUT_BLOCK)
    out.data.reserve(OUT_BLOCK);
  size_t at = out.data.size();
  out.data.resize(at + n);
  return out.data.data() + at;
}

void write_stderr(std::string_view msg) {
  // Nothing sensible is left to do when standard error fails.
  (void)write_all(2, msg.data(), msg.size());
}

void fail_io(const char* what, int err) {
  // What was already filtered still goes out, as far as it can.
  if (strcmp(what, "write error") != 0)
    (void)out_try_flush(std_out);
  // One write, and nothing allocated: this also reports a lack of memory.
  const char* reason = strerror(err);
  iovec parts[] = {
      {const_cast<char*>("opslim: "), 8},
      {const_cast<char*>(what), strlen(what)},
      {const_cast<char*>(": "), 2},
      {const_cast<char*>(reason), strlen(reason)},
      {const_cast<char*>("\n"), 1},
  };
  (void)writev(2, parts, 5);
  exit(1);
}
