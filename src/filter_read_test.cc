#include "filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filter_run.h"
#include "line_kind.h"
#include "reference_filter.h"
#include "scan.h"

using namespace std::literals;

namespace {

// The filter with the tables of kinds on input, read in every way the
// test below says, against the reference with their prefix.
void expect_every_read_agrees(const std::string& input, const line_kinds& k) {
  std::string_view prefix = kinds_prefix(k);
  reference_result want = reference_filter(input, prefix);
  testing::internal::CaptureStderr();
  run_result first = filter_fd(input, IN_CHUNK, IN_CHUNK, k);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), want.err) << input;
  EXPECT_EQ(first.out, want.out) << input;
  EXPECT_EQ(first.fatal, want.fatal) << input;
  bool note = reference_note(input, prefix);
  EXPECT_EQ(first.note, note) << input;
  testing::internal::CaptureStderr();
  for (int kind = SCAN_SCALAR; kind <= scan_best(); kind++) {
    scan_use(kind);
    for (size_t cap = 1; cap <= 64; cap++) {
      for (size_t read_size = 1; read_size <= 64; read_size++) {
        run_result got = filter_mem(input, cap, read_size, NO_FAULT, k);
        if (got.out != want.out || got.fatal != want.fatal || got.note != note) {
          testing::internal::GetCapturedStderr();
          scan_use(scan_best());
          FAIL() << "scanner " << kind << ", buffer " << cap << ", reads of "
                 << read_size << ", note " << got.note << ", input:\n"
                 << input << "\ngot:\n" << got.out;
        }
      }
    }
  }
  int kinds = scan_best() - SCAN_SCALAR + 1;
  for (size_t at = 0; at <= input.size(); at++) {
    reference_result whole =
        reference_filter(reference_whole_part(input, at, prefix), prefix);
    for (size_t n = 1; n <= 65; n++) {
      // The last turn takes the program's own sizes.
      size_t read_size = n <= 64 ? n : IN_CHUNK;
      size_t cap = n <= 64 ? 1 + (at + 5 * n) % 64 : IN_CHUNK;
      int kind = SCAN_SCALAR + static_cast<int>((at + n) % kinds);
      scan_use(kind);
      run_result got = filter_mem(input, cap, read_size, at, k);
      bool ok = got.out == whole.out &&
                (whole.fatal ? got.fatal == whole.fatal && !got.read_error
                             : !got.fatal && got.read_error == EIO);
      if (!ok) {
        testing::internal::GetCapturedStderr();
        scan_use(scan_best());
        FAIL() << "read failing after " << at << " bytes, scanner " << kind
               << ", buffer " << cap << ", reads of " << read_size
               << (got.fatal ? ", fatal ending" : "")
               << (got.read_error ? ", read error" : "") << ", input:\n"
               << input << "\ngot:\n" << got.out << "\nwant:\n" << whole.out;
      }
    }
  }
  scan_use(scan_best());
  testing::internal::GetCapturedStderr();
}

// Small listings that end at every kind of place (without a last line
// feed outside a block, on the opening line, on a body line, on the
// ".Lfe" line), CRLF, lines longer than the buffers, markers, near-miss
// openings and closings: each read through every starting buffer size and
// every read size from 1 to 64 bytes, so that the reader moves and grows
// its buffer at every offset, with each line scanner, must come out as the
// reference has it, and give the note on a current GCC's listing when it
// is due. Then a read fails after each offset, with every read size, and
// the buffer size and the scanner turning with the offset, so that every
// pair of sizes meets: what was whole before it must come out, as the
// reference has that part, and the filter must end with the read error,
// unless a fatal ending in the whole part came first.
TEST(run_filter, every_buffer_and_read_size_agrees_with_the_reference) {
  const std::string handler =
      ".globl op_43\n\t.type op_43,@function\nop_43:\n\tsubl $12,%esp\n"
      "\tpushl %esi\n\tpushl %ebx\n\tmovl 24(%esp),%eax\n\tpopl %ebx\n"
      "\tmovl %eax,regs\n\tpopl %esi\n\taddl $12,%esp\n\tret\n";
  const std::string long_line(100, 'q');
  const std::string listings[] = {
      "x\n.globl op_0\n.Lfe0:",
      "x\n.globl op_\nab.Lfe",
      "x\n.globl op_\nmovl %esp,%ebp",
      "x\n.globl op_0\nxxenter",
      "x\n.globl op_0\n.Lf",
      "x\n.globl op_0",
      ".globl op_0\n",
      "no line feed",
      "\t.text\n.glo",
      handler + ".Lfe1:",
      handler + ".Lfe1:\n\t.size op_43,.Lfe1-op_43",
      handler + "\tnop",
      "\t.text\r\n.globl op_1\r\n\t.type op_1,@function\r\nop_1:\r\n"
      "\tsubl $12,%esp\r\n\tpushl %ebx\r\n\tmovl $1,%ebx\r\n\tpopl %ebx\r\n"
      "\taddl $12,%esp\r\n\tret\r\n.Lfe1:\r\n",
      long_line + "\n.globl op_1\n#APP\n" + long_line + "\n#NO_APP\nop_1:\n"
      "\tpushl %ebx\n\tpopl %ebx\n\tret\n.Lfe1:" + long_line + "\n" + long_line,
      ".globl  opX1\nopX:\n\tret\n.Lfe1:\n.globl op_2\nop_2:\n\tret\n\tret\n"
      ".Lfe2:\n.Lfe3:\n.globl op_3\n.Lfe\n",
      ".globl op_4\nop_4:\n\tpopl %ds\n\tmovl $1,%eax\n\tret\n.Lfe4:\n",
      ".globl op_5\nop_5:\n\tret\n\tnop\n.Lfe5:\n",
      "\t.text\n\t.globl  op_71\n\t.type\top_71, @function\nop_71:\n\tret\n",
      "x\n\t \t.globl\top_1",
      " \t.globl op_1\n\t.globlop_1\n\t.globl\n op_1\n\t.glob op_1\n",
      "\t.globl op_1\n" + handler + ".Lfe1:\n",
  };
  for (const std::string& input : listings)
    expect_every_read_agrees(input, HANDLER_KINDS);
  // A prefix longer than the reads, whose opening is read in many pieces
  // and whose note needs its last byte, in a few of them.
  line_kinds k = make_line_kinds("handler_function_");
  ASSERT_EQ(k.error, nullptr);
  for (size_t i : {0, 5, 10, 18}) {
    std::string input = listings[i];
    for (size_t at = input.find("op_"); at != std::string::npos;
         at = input.find("op_", at + 1))
      input.replace(at, 3, "handler_function_");
    expect_every_read_agrees(input, k);
  }
}

// Reads of many KiB that end inside a line whose start runs through a
// whole stretch of the line masks. First a current GCC's ".globl" line of
// an op_ function after 135 KB of other lines, across a boundary of the
// masks, handed out in two pieces by a first read that ends at each byte
// of the line, as a pipe may: the note is due, and a read that fails there
// leaves the lines before it. Then 65 lines and a last one of 7 KiB
// without a line feed, whose next read fails: the 65 go out.
TEST(run_filter, a_read_that_ends_inside_a_line_splits_nothing) {
  std::string lines66;
  for (int i = 0; i < 65; i++)
    lines66 += std::string(899, 'a') + "\n";
  size_t whole = lines66.size();
  lines66 += std::string(7021, 'b');
  run_result cut = filter_mem(lines66, IN_CHUNK, IN_CHUNK, lines66.size());
  EXPECT_EQ(cut.read_error, EIO);
  EXPECT_TRUE(cut.out == lines66.substr(0, whole))
      << cut.out.size() << " bytes out, not " << whole;

  std::string input;
  while (input.size() < 135000)
    input += "\tmovl $1,%eax\n";
  while ((input.size() + 4) % 4096 != 0)
    input += '\n';
  const std::string line = "\t.globl  op_71\n";
  size_t start = input.size();
  input += line + "\t.type\top_71, @function\nop_71:\n\tret\n";
  for (size_t k = 1; k < line.size(); k++) {
    run_result got = filter_mem(input, IN_CHUNK, start + k);
    EXPECT_TRUE(got.note) << "first read ends " << k << " bytes into the line";
    EXPECT_TRUE(got.out == input) << "first read ends " << k << " bytes into the line";
    got = filter_mem(input, IN_CHUNK, start + k, start + k);
    EXPECT_EQ(got.read_error, EIO);
    EXPECT_TRUE(got.out == input.substr(0, start))
        << "read failing " << k << " bytes into the line: " << got.out.size()
        << " bytes out, not " << start;
  }
}

// A current GCC's ".globl" line longer than the filter holds back goes
// out in pieces as it is read: with reads of one byte its first piece
// ends 64 KiB into it, here at each byte of its directive, gap and
// prefix, and with other reads elsewhere. The note is due all the same,
// and for the prefix given.
TEST(run_filter, the_note_sees_a_long_line_that_goes_out_in_pieces) {
  const size_t HOLD = 64 * 1024;
  const std::string tail = ".globl   op_1\n\t.type\top_1, @function\nop_1:\n";
  for (size_t split = 0; split < tail.find('\n'); split++) {
    std::string input =
        "\t.text\n\t" + std::string(HOLD - 1 - split, ' ') + tail;
    EXPECT_TRUE(filter_mem(input, IN_CHUNK, 1).note) << "split " << split;
  }
  std::string wide = "\t.globl" + std::string(70000, ' ') + "op_1\n";
  for (size_t read_size : {size_t{7}, size_t{4093}, HOLD + 1, IN_CHUNK})
    EXPECT_TRUE(filter_mem(wide, IN_CHUNK, read_size).note)
        << "reads of " << read_size;
  std::string h = "\t.globl" + std::string(70000, ' ') + "h_1\n";
  line_kinds k = make_line_kinds("h_");
  EXPECT_TRUE(filter_mem(h, IN_CHUNK, 7, NO_FAULT, k).note);
  EXPECT_FALSE(filter_mem(h, IN_CHUNK, 7).note);
  EXPECT_FALSE(filter_mem(wide, IN_CHUNK, 7, NO_FAULT, k).note);
}

// A read that fails inside a block whose records have grown past the
// room made before it: the filter gives up the records it grew, once.
TEST(run_filter, a_read_that_fails_after_the_records_grew_frees_them_once) {
  std::string input = ".globl op_1\nop_1:\n";
  for (int i = 0; i < 3000; i++)
    input += "\tret\n";
  run_result got = filter_mem(input, IN_CHUNK, IN_CHUNK, input.size());
  EXPECT_EQ(got.read_error, EIO);
  EXPECT_EQ(got.out, "");
}

TEST(run_filter, block_larger_than_the_output_buffer) {
  // Printed piece by piece rather than into one stretch of the buffer.
  std::string input = ".globl op_1\nop_1:\n\tsubl $12,%esp\n\tpushl %ebx\n";
  for (int i = 0; input.size() < 3 * OUT_CHUNK; i++) {
    std::string text(100, static_cast<char>('a' + i % 26));
    input += i % 2 ? "\tmovl $" + std::to_string(i) + ",%eax\n"
                   : "\tpopl %esi\n#APP\n\t.ascii \"" + text + "\"\n#NO_APP\n";
  }
  input += "\tmovl 4(%esp),%eax\n\tpopl %ebx\n\taddl $12,%esp\n\tret\n.Lfe1:\n";
  std::string want = reference_filter(input).out;
  ASSERT_GT(want.size(), OUT_CHUNK);
  EXPECT_EQ(filter_bytes(input), want);
  EXPECT_EQ(filter_pipe(input, 4093), want);
}

}  // namespace
