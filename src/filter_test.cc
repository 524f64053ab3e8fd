#include "filter.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "filter_run.h"
#include "line_kind.h"
#include "reference_filter.h"
#include "test_prefixes.h"

using namespace std::literals;

namespace {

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
      "\tpushl %ebx",       "\tpushl %edi",       "\tpushl %ebp",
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

// The same for the handlers of another prefix: op_ replaced by it, and
// the near miss opX by it with its last byte an X.
std::string random_handler(std::mt19937& rng, std::string_view prefix) {
  std::string s = random_handler(rng);
  std::string near(prefix);
  near.back() = 'X';
  for (auto [from, to] : {std::pair<std::string_view, std::string_view>{
                              "op_", prefix},
                          {"opX", near}})
    for (size_t at = s.find(from); at != std::string::npos;
         at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  return s;
}

// The filter with the tables of kinds, on handlers of their prefix, gives
// the reference's output, fatal ending and warnings.
void expect_agrees_with_the_reference(const line_kinds& kinds, size_t count,
                                      uint32_t seed) {
  std::string_view prefix = kinds_prefix(kinds);
  SCOPED_TRACE("prefix '" + std::string(prefix) + "'");
  std::mt19937 rng(seed);
  std::vector<std::string> inputs(count);
  for (std::string& input : inputs)
    input = random_handler(rng, prefix);
  std::string want_err;
  std::vector<reference_result> want;
  for (const std::string& input : inputs) {
    want.push_back(reference_filter(input, prefix));
    want_err += want.back().err;
  }
  std::vector<run_result> got;
  testing::internal::CaptureStderr();
  for (const std::string& input : inputs)
    got.push_back(filter_fd(input, IN_CHUNK, IN_CHUNK, kinds));
  std::string got_err = testing::internal::GetCapturedStderr();
  size_t rewritten = 0;
  for (size_t i = 0; i < inputs.size(); i++) {
    ASSERT_EQ(got[i].out, want[i].out) << "input:\n" << inputs[i];
    ASSERT_EQ(got[i].fatal, want[i].fatal) << "input:\n" << inputs[i];
    rewritten += got[i].out.size() < inputs[i].size();
  }
  EXPECT_EQ(got_err, want_err);
  // The prefix opened blocks, which printed fewer lines than they read.
  EXPECT_GT(rewritten, count / 4);
}

TEST(run_filter, agrees_with_the_reference) {
  expect_agrees_with_the_reference(HANDLER_KINDS, 30000, 20261221);
}

// Tables made at run time, for op_ and other prefixes.
TEST(run_filter, agrees_with_the_reference_for_other_prefixes) {
  uint32_t seed = 20261222;
  for (std::string_view prefix : TEST_PREFIXES) {
    line_kinds kinds = make_line_kinds(prefix);
    ASSERT_EQ(kinds.error, nullptr) << "prefix '" << prefix << "'";
    expect_agrees_with_the_reference(kinds, 3000, seed++);
  }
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

// The registers named in the report line's "%esi, %ebx kept: " clauses.
std::set<std::string> named_saves(std::string_view line) {
  std::set<std::string> named;
  for (size_t at = line.find(" kept: "); at != std::string_view::npos;
       at = line.find(" kept: ", at + 1)) {
    size_t from = line.rfind("; ", at);
    size_t colon = line.rfind(": ", at);
    from = from == std::string_view::npos || (colon != std::string_view::npos && colon > from)
               ? colon : from;
    std::string_view list = line.substr(from + 2, at - from - 2);
    for (size_t i = 0; i <= list.size();) {
      size_t end = std::min(list.find(", ", i), list.size());
      // "%%ebx" names a push read with a wider gap; the register is ebx.
      std::string_view name = list.substr(i, end - i);
      while (!name.empty() && name[0] == '%')
        name.remove_prefix(1);
      named.insert(std::string(name));
      i = end + 2;
    }
  }
  return named;
}

// The saves a printed handler still holds: the registers of %ebx, %esi,
// %edi and %ebp whose push is printed in its body (past the first label)
// with a pop of it after it; from the lines without their whitespace.
std::set<std::string> printed_saves(const std::vector<std::string>& printed) {
  std::set<std::string> pushed, saves;
  bool body = false;
  for (const std::string& l : printed) {
    if (!body)
      body = l.rfind("op_", 0) == 0;
    else if (l.rfind("pushl%", 0) == 0)
      pushed.insert(l.substr(6));
    else if (l.rfind("popl%", 0) == 0 && pushed.count(l.substr(5)))
      saves.insert(l.substr(5));
  }
  for (const char* scratch : {"eax", "ecx", "edx"})
    saves.erase(scratch);
  return saves;
}

// The report calls a handler left as read exactly when it prints as read
// (the markers and the whitespace of reprinted lines aside), shorter when
// it prints fewer lines, and changed otherwise. A handler that the
// rewriter took to its end (not one left as read for a frame pointer, its
// ret lines, its label or a stack warning) has every save it still prints
// named, as one that stays.
TEST(run_filter, report_tells_how_each_handler_was_printed) {
  std::mt19937 rng(20261220);
  int seen[3] = {};
  int saves_named = 0, named_inside = 0;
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
    std::string_view line = out_text(rep.text);
    ASSERT_EQ(said, kind) << "report: " << line << "input:\n" << input
                          << "output:\n" << got;
    bool finished = line.find(" removed, stack ") != std::string_view::npos ||
                    line.find(" kept: ") != std::string_view::npos ||
                    line.find("nothing to rewrite") != std::string_view::npos;
    std::set<std::string> saves = printed_saves(printed);
    if (!finished || saves.empty())
      continue;
    std::set<std::string> named = named_saves(line);
    for (const std::string& reg : saves)
      ASSERT_TRUE(named.count(reg)) << "%" << reg << " is not named; report: "
                                    << line << "input:\n" << input
                                    << "output:\n" << got;
    saves_named++;
    named_inside += line.find("saved inside the body") != std::string_view::npos;
  }
  // The handlers were of all three kinds, and saves stayed at the entry
  // and inside the body.
  EXPECT_GT(seen[0], 100);
  EXPECT_GT(seen[1], 100);
  EXPECT_GT(seen[2], 10);
  EXPECT_GT(saves_named, 1000);
  EXPECT_GT(named_inside, 100);
}

}  // namespace
