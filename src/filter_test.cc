#include "filter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "reference_filter.h"
#include "rewriter.h"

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


std::string record_every_line(std::string_view input) {
  out_buf out;
  reference_filter(input, out);
  return out.data;
}

// Handlers in the shapes the rewriter tells apart: with and without a
// reservation, pushes, pops early in the body and at the exit, releases,
// lines that stop the sinking, markers, frame pointers and stray rets.
std::string random_handler(std::mt19937& rng) {
  static const char* const BODY[] = {
      "\tmovl 8(%esp),%eax", "\tmovl %eax,4(%esp)", "\tmovl regs,%ebx",
      "\tmovl %esi,regs+4", "\tmovb %bl,%al",     "\tmovw %si,%ax",
      "\tincl %edi",        "\tnop",              "\tjne .L3",
      ".L3:",               "\tcall helper",      "\tpushl %eax",
      "\taddl $4,%esp",     "\tpopl %ebx",        "\tpopl %esi",
      "\tpopl %edi",        "\tpopl %ecx",        "#APP",
      "#NO_APP",            "\tmovl $1,%ebx",     "\tsubl $4,%eax",
  };
  static const char* const RARE[] = {
      "\tret",       "\tmovl %esp,%ebp", "\tenter $8,$0",   "op_9:",
      "\tpopl %edx", "#APP\t",           "\taddl $12,%esp", "\tsubl $12,%esp",
      "\tpopl %esp",       "\tmovl  %esp,%ebx", "\tmovl %esi,%ebp",
  };
  static const char* const SAVED[] = {"ebp", "edi", "esi", "ebx"};
  auto pick = [&](int percent) {
    return static_cast<int>(rng() % 100) < percent;
  };
  // Openings with the gaps ws_compare allows, and two that open nothing.
  static const char* const OPEN[] = {
      ".globl op_1",  ".globl op_1",  ".globl op_1",   ".globl\top_1",
      ".globl  opX1", " .globl op_1", ".globlop_1",
  };
  std::string s = std::string(OPEN[rng() % std::size(OPEN)]) +
                  "\n\t.type op_1,@function\n";
  if (pick(95))
    s += "op_1:\n";
  const char* amount = pick(50) ? "12" : (pick(50) ? "4" : "8");
  bool reserve = pick(70);
  if (reserve)
    s += std::string("\tsubl $") + amount + ",%esp\n";
  size_t pushes = rng() % 5;
  for (size_t i = 0; i < pushes; i++)
    s += std::string("\tpushl %") + SAVED[i] + "\n";
  // A block whose one ret is not its last line is fatal: a stray ret
  // (RARE[0]) comes only before a last one.
  bool ret = pick(97);
  size_t body = rng() % 30;
  for (size_t i = 0; i < body; i++) {
    if (!pick(5))
      s += std::string(BODY[rng() % std::size(BODY)]) + "\n";
    else if (ret)
      s += std::string(RARE[rng() % std::size(RARE)]) + "\n";
    else
      s += std::string(RARE[1 + rng() % (std::size(RARE) - 1)]) + "\n";
  }
  size_t pops = pick(80) ? pushes : rng() % 5;
  for (size_t i = pops; i-- > 0;)
    s += std::string("\tpopl %") + SAVED[i] + "\n";
  if (reserve && pick(90)) {
    if (pick(30))
      s += pick(50) ? "\tpopl %ecx\n" : "\tpopl %edx\n\tpopl %ecx\n";
    else
      s += std::string("\taddl $") + amount + ",%esp\n";
  }
  if (ret)
    s += "\tret\n";
  return s + ".Lfe1:\n";
}

TEST(run_filter, agrees_with_a_record_for_every_line) {
  std::mt19937 rng(20261221);
  std::vector<std::string> inputs(30000);
  for (std::string& input : inputs)
    input = random_handler(rng);
  std::vector<std::string> want, got;
  testing::internal::CaptureStderr();
  for (const std::string& input : inputs)
    want.push_back(record_every_line(input));
  std::string want_err = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  for (const std::string& input : inputs)
    got.push_back(filter_bytes(input));
  std::string got_err = testing::internal::GetCapturedStderr();
  for (size_t i = 0; i < inputs.size(); i++)
    ASSERT_EQ(got[i], want[i]) << "input:\n" << inputs[i];
  EXPECT_EQ(got_err, want_err);
}

TEST(run_filter, block_larger_than_the_output_buffer) {
  // Printed piece by piece rather than into one stretch of the buffer.
  std::string input = ".globl op_1\nop_1:\n\tsubl $12,%esp\n\tpushl %ebx\n";
  for (int i = 0; input.size() < 3 * OUT_BLOCK; i++) {
    std::string text(100, static_cast<char>('a' + i % 26));
    input += i % 2 ? "\tmovl $" + std::to_string(i) + ",%eax\n"
                   : "\tpopl %esi\n#APP\n\t.ascii \"" + text + "\"\n#NO_APP\n";
  }
  input += "\tmovl 4(%esp),%eax\n\tpopl %ebx\n\taddl $12,%esp\n\tret\n.Lfe1:\n";
  std::string want = record_every_line(input);
  ASSERT_GT(want.size(), OUT_BLOCK);
  EXPECT_EQ(filter_bytes(input), want);
  EXPECT_EQ(filter_pipe(input, 4093), want);
}

}  // namespace
