#include "filter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>

using namespace std::literals;

namespace {

std::string filter_bytes(std::string_view input) {
  line_reader in;
  reader_open_bytes(in, input);
  out_buf out;
  run_filter(in, out);
  reader_close(in);
  return out.data;
}

// Runs the filter on input read from a pipe that is fed in small, odd
// pieces, so that reads end at every kind of place in a line.
std::string filter_pipe(const std::string& input, size_t piece) {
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
  line_reader in;
  reader_open_fd(in, fds[0], "pipe");
  out_buf out;
  run_filter(in, out);
  feeder.join();
  close(fds[0]);
  reader_close(in);
  return out.data;
}

// A handler as the compiler writes it, and as it must come out.
void add_handler(std::string& in, std::string& out, int k, bool app) {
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
void mixed_listing(std::string& in, std::string& out) {
  std::mt19937 rng(7);
  for (int k = 0; in.size() < 3 * IN_BLOCK; k++) {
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
  in += std::string(IN_BLOCK + 5, 'y');
  out += std::string(IN_BLOCK + 5, 'y') + "\n";
}

TEST(run_filter, reads_in_any_pieces_give_the_same_output) {
  std::string input, want;
  mixed_listing(input, want);
  ASSERT_EQ(filter_bytes(input), want);
  for (size_t piece : {size_t{1} << 20, size_t{4093}, size_t{61}})
    EXPECT_EQ(filter_pipe(input, piece), want) << "pieces of " << piece;
}

TEST(run_filter, listing_without_blocks_is_copied_byte_for_byte) {
  std::string all_bytes;
  for (int c = 0; c < 256; c++)
    all_bytes += static_cast<char>(c);
  const std::string cases[] = {
      "",
      "\n",
      "\n\n\n",
      "no line feed",
      "\t.text\r\n\t.globl main\r\nmain:\r\n\tret\r\n",
      " .globl op_1\n\tret\n",  // a leading space opens nothing
      ".globl\nop_1:\n#APP\n\tnop\n#NO_APP\n",
      ".Lfe1:\n\tpopl %ebx\n",
      all_bytes + "\n" + all_bytes,
      std::string(5000, 'a') + "\n" + std::string(4094, 'b') + "\n",
      "a\0b\n\0\n.\0globl op_1\n"s,
  };
  for (const std::string& input : cases) {
    std::string want = input;
    if (!want.empty() && want.back() != '\n')
      want += '\n';
    EXPECT_EQ(filter_bytes(input), want) << "input '" << input << "'";
  }
}

}  // namespace
