// The filter run through its real reader on listings held in memory, in
// a file or fed through a pipe, and listings made for it, for the unit
// tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "fatal_throw.h"
#include "filter.h"
#include "input_fault.h"

struct run_result {
  std::string out;
  std::optional<std::string> fatal;
  std::optional<int> read_error;  // the failed read's errno
  bool note = false;              // the current-layout note is due
};

// Runs the filter through the real reader on in, which the caller opened,
// and closes it; kinds are the tables of the handler prefix.
inline run_result filter_reader(input_reader& in,
                                const line_kinds& kinds = HANDLER_KINDS) {
  out_buf out;
  run_result r;
  try {
    filter_summary seen = run_filter(in, out, nullptr, "<stdin>", kinds);
    r.note = seen.current_layout && !seen.any_block;
  } catch (const fatal_exit& f) {
    r.fatal = f.msg;
  } catch (const read_failure& f) {
    r.read_error = f.err;
  }
  reader_close(in);
  r.out = std::string(out_text(out));
  out_free(out);
  return r;
}

// Runs the filter on input held in memory, handed out by the tests' read in
// pieces of at most read_size bytes into a buffer of cap bytes to start
// with; the read after fault_at bytes fails.
inline run_result filter_mem(std::string_view input, size_t cap, size_t read_size,
                      size_t fault_at = NO_FAULT,
                      const line_kinds& kinds = HANDLER_KINDS) {
  test_in = test_input{input, 0, fault_at};
  input_reader in;
  reader_open(in, TEST_FD, "test", cap, read_size);
  return filter_reader(in, kinds);
}

// Runs the filter on input through the real reader, from a file in
// memory, with a buffer of cap bytes to start with and reads of at most
// read_size bytes.
inline run_result filter_fd(std::string_view input, size_t cap = IN_CHUNK,
                     size_t read_size = IN_CHUNK,
                     const line_kinds& kinds = HANDLER_KINDS) {
  int fd = memfd_create("opslim-test", 0);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, input.data(), input.size()),
            static_cast<ssize_t>(input.size()));
  lseek(fd, 0, SEEK_SET);
  input_reader in;
  reader_open(in, fd, "test", cap, read_size);
  run_result r = filter_reader(in, kinds);
  close(fd);
  return r;
}

inline std::string filter_bytes(std::string_view input) {
  run_result r = filter_fd(input);
  EXPECT_FALSE(r.fatal) << "input '" << input << "'";
  return r.out;
}

// Runs the filter on input read from a pipe that is fed in small, odd
// pieces, so that reads end at every kind of place in a line.
inline std::string filter_pipe(const std::string& input, size_t piece) {
  int fds[2];
  if (pipe(fds) != 0)
    ADD_FAILURE() << "pipe";
  std::thread feeder([&] {
    for (size_t at = 0; at < input.size(); at += piece) {
      size_t n = std::min(piece, input.size() - at);
      if (write(fds[1], input.data() + at, n) != static_cast<ssize_t>(n))
        break;
    }
    close(fds[1]);
  });
  input_reader in;
  reader_open(in, fds[0], "pipe");
  out_buf out;
  run_filter(in, out);
  feeder.join();
  close(fds[0]);
  reader_close(in);
  std::string got(out_text(out));
  out_free(out);
  return got;
}

// A handler as the compiler writes it, and as it must come out.
inline void add_handler(std::string& in, std::string& out, int k, bool app) {
  std::string n = std::to_string(k);
  std::string head = ".globl op_" + n + "\n\t.type op_" + n +
                     ",@function\nop_" + n + ":\n";
  std::string tail =
      ".Lfe" + n + ":\n\t.size op_" + n + ",.Lfe" + n + "-op_" + n + "\n";
  in += head + "\tsubl $12,%esp\n\tpushl %esi\n\tpushl %ebx\n" +
        "\tmovl 24(%esp),%eax\n" + (app ? "#APP\n\tcld\n#NO_APP\n" : "") +
        "\tpopl %ebx\n\tmovl %eax,regs\n\tpopl %esi\n\taddl $12,%esp\n" +
        "\tret\n" + tail;
  out += head + "\tsubl $20,%esp\n\tmovl 24(%esp),%eax\n" +
         (app ? "\tcld\n" : "") +
         "\tmovl %eax,regs\n\taddl $20,%esp\n\tret\n" + tail;
}

// A listing of a few MiB: handlers, other code, long lines and bytes of
// every value, so that lines and blocks straddle the reader's blocks.
inline void mixed_listing(std::string& in, std::string& out) {
  std::mt19937 rng(7);
  for (int k = 0; in.size() < 3 * IN_CHUNK; k++) {
    std::string s;
    switch (rng() % 6) {
      case 0:
        add_handler(in, out, k, k % 2);
        continue;
      case 1:
        s = "\t.string \"" + std::string(rng() % 9000, 'x') + "\"\n";
        break;
      case 2:
        s = ".globl main\nmain:\n\tmovl %esp,%ebp\n\tret\n";
        break;
      case 3:
        for (int i = 0; i < 40; i++)
          s += static_cast<char>(rng());
        s += '\n';
        break;
      default:
        s = "\t.align 4\n.LC" + std::to_string(k) + ":\n";
    }
    in += s;
    out += s;
  }
  // A last line longer than a read block, without line feed.
  in += std::string(IN_CHUNK + 5, 'y');
  out += std::string(IN_CHUNK + 5, 'y') + "\n";
}
