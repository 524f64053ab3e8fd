#include "filter.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fatal_throw.h"
#include "input_fault.h"
#include "line_kind.h"
#include "reference_filter.h"
#include "scan.h"

using namespace std::literals;

namespace {

struct run_result {
  std::string out;
  std::optional<std::string> fatal;
  std::optional<int> read_error;  // the failed read's errno
  bool note = false;              // the current-layout note is due
};

// Runs the filter through the real reader on in, which the caller opened,
// and closes it.
run_result filter_reader(input_reader& in) {
  out_buf out;
  run_result r;
  try {
    filter_summary seen = run_filter(in, out);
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
run_result filter_mem(std::string_view input, size_t cap, size_t read_size,
                      size_t fault_at = NO_FAULT) {
  test_in = test_input{input, 0, fault_at};
  input_reader in;
  reader_open(in, TEST_FD, "test", cap, read_size);
  return filter_reader(in);
}

// Runs the filter on input through the real reader, from a file in
// memory, with a buffer of cap bytes to start with and reads of at most
// read_size bytes.
run_result filter_fd(std::string_view input, size_t cap = IN_CHUNK,
                     size_t read_size = IN_CHUNK) {
  int fd = memfd_create("opslim-test", 0);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, input.data(), input.size()),
            static_cast<ssize_t>(input.size()));
  lseek(fd, 0, SEEK_SET);
  input_reader in;
  reader_open(in, fd, "test", cap, read_size);
  run_result r = filter_reader(in);
  close(fd);
  return r;
}

std::string filter_bytes(std::string_view input) {
  run_result r = filter_fd(input);
  EXPECT_FALSE(r.fatal) << "input '" << input << "'";
  return r.out;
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
  // Openings with the gaps ws_matches allows, and two that open nothing.
  static const char* const OPEN[] = {
      ".globl op_1",  ".globl op_1",  ".globl op_1",   ".globl\top_1",
      ".globl  opX1", " .globl op_1", ".globlop_1",
  };
  std::string s = std::string(OPEN[rng() % std::size(OPEN)]) +
                  "\n\t.type op_1,@function\n";
  if (pick(95))
    s += "op_1:\n";
  // Now and then as octal, or as digits the assembler refuses.
  static const char* const AMOUNT[] = {"12", "12", "4", "8", "014", "08"};
  const char* amount = AMOUNT[rng() % std::size(AMOUNT)];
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

TEST(run_filter, agrees_with_the_reference) {
  std::mt19937 rng(20261221);
  std::vector<std::string> inputs(30000);
  for (std::string& input : inputs)
    input = random_handler(rng);
  std::string want_err;
  std::vector<reference_result> want;
  for (const std::string& input : inputs) {
    want.push_back(reference_filter(input));
    want_err += want.back().err;
  }
  std::vector<run_result> got;
  testing::internal::CaptureStderr();
  for (const std::string& input : inputs)
    got.push_back(filter_fd(input));
  std::string got_err = testing::internal::GetCapturedStderr();
  for (size_t i = 0; i < inputs.size(); i++) {
    ASSERT_EQ(got[i].out, want[i].out) << "input:\n" << inputs[i];
    ASSERT_EQ(got[i].fatal, want[i].fatal) << "input:\n" << inputs[i];
  }
  EXPECT_EQ(got_err, want_err);
}

// The lines of a handler from its opening line up to its ".Lfe" line,
// each without its whitespace; markers left out when asked.
std::vector<std::string> block_lines(std::string_view listing, bool markers) {
  std::vector<std::string> lines;
  bool in = false;
  for (size_t at = 0; at < listing.size();) {
    size_t nl = listing.find('\n', at);
    std::string_view line = listing.substr(at, nl - at);
    at = nl + 1;
    if (line.substr(0, 4) == ".Lfe")
      break;
    in = in || line.substr(0, 6) == ".globl";
    if (!in || (!markers && (line == "#APP" || line == "#NO_APP")))
      continue;
    std::string bare;
    for (char c : line)
      if (!is_space(c))
        bare += c;
    lines.push_back(bare);
  }
  return lines;
}

// The report calls a handler left as read exactly when it prints as read
// (the markers and the whitespace of reprinted lines aside), shorter when
// it prints fewer lines, and changed otherwise.
TEST(run_filter, report_tells_how_each_handler_was_printed) {
  std::mt19937 rng(20261220);
  int seen[3] = {};
  for (int iter = 0; iter < 20000; iter++) {
    std::string input = random_handler(rng);
    int fd = memfd_create("opslim-test", 0);
    ASSERT_EQ(write(fd, input.data(), input.size()),
              static_cast<ssize_t>(input.size()));
    lseek(fd, 0, SEEK_SET);
    input_reader in;
    reader_open(in, fd, "test");
    out_buf out;
    listing_report rep;
    testing::internal::CaptureStderr();
    run_filter(in, out, &rep);
    testing::internal::GetCapturedStderr();
    reader_close(in);
    close(fd);
    std::string got(out_text(out));
    out_free(out);
    if (rep.handlers == 0)
      continue;
    std::vector<std::string> read = block_lines(input, false);
    std::vector<std::string> printed = block_lines(got, true);
    int kind = printed == read ? 0 : printed.size() < read.size() ? 1 : 2;
    seen[kind]++;
    int said = rep.shorter ? 1 : rep.changed ? 2 : 0;
    ASSERT_EQ(said, kind) << "report: " << out_text(rep.text) << "input:\n" << input
                          << "output:\n" << got;
  }
  // The handlers were of all three kinds.
  EXPECT_GT(seen[0], 100);
  EXPECT_GT(seen[1], 100);
  EXPECT_GT(seen[2], 10);
}

// What of input a read that fails after at bytes leaves whole: the input
// up to its last line feed before at, and of that only what comes before
// the opening line of a block that is still open there.
std::string_view whole_before(std::string_view input, size_t at) {
  size_t lf = input.substr(0, at).rfind('\n');
  std::string_view cut = lf == std::string_view::npos ? "" : input.substr(0, lf + 1);
  size_t open = std::string_view::npos;  // where the open block starts
  for (size_t i = 0; i < cut.size();) {
    size_t end = cut.find('\n', i);
    std::string_view line = cut.substr(i, end - i);
    if (open == std::string_view::npos) {
      if (ws_matches(line, ".globl op_", 10))
        open = i;
    } else if (line.substr(0, 4) == ".Lfe") {
      open = std::string_view::npos;
    }
    i = end + 1;
  }
  return cut.substr(0, open);
}

// Whether the note on a current GCC's listing is due: no line opens a
// block, and one starts with a tab, maybe more blanks, ".globl", blanks
// and "op_".
bool note_due(std::string_view input) {
  auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
  bool current = false;
  for (std::string_view line : split_lines(input)) {
    if (ws_matches(line, ".globl op_", 10))
      return false;
    if (line.empty() || line[0] != '\t')
      continue;
    size_t i = 0;
    while (i < line.size() && blank(line[i]))
      i++;
    if (line.substr(i, 6) != ".globl")
      continue;
    size_t j = i + 6;
    while (j < line.size() && blank(line[j]))
      j++;
    current = current || (j > i + 6 && line.substr(j, 3) == "op_");
  }
  return current;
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
  for (const std::string& input : listings) {
    reference_result want = reference_filter(input);
    testing::internal::CaptureStderr();
    run_result first = filter_fd(input);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), want.err) << input;
    EXPECT_EQ(first.out, want.out) << input;
    EXPECT_EQ(first.fatal, want.fatal) << input;
    bool note = note_due(input);
    EXPECT_EQ(first.note, note) << input;
    testing::internal::CaptureStderr();
    for (int kind = SCAN_SCALAR; kind <= scan_best(); kind++) {
      scan_use(kind);
      for (size_t cap = 1; cap <= 64; cap++) {
        for (size_t read_size = 1; read_size <= 64; read_size++) {
          run_result got = filter_fd(input, cap, read_size);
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
      reference_result whole = reference_filter(whole_before(input, at));
      for (size_t k = 1; k <= 65; k++) {
        // The last turn takes the program's own sizes.
        size_t read_size = k <= 64 ? k : IN_CHUNK;
        size_t cap = k <= 64 ? 1 + (at + 5 * k) % 64 : IN_CHUNK;
        int kind = SCAN_SCALAR + static_cast<int>((at + k) % kinds);
        scan_use(kind);
        run_result got = filter_mem(input, cap, read_size, at);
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
