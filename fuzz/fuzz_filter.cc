// libFuzzer target: runs the whole filter in-process on arbitrary bytes,
// through its own reader, and checks what must hold for every input. A
// failed check is a finding: it is reported and the process aborts, so
// that libFuzzer keeps the input.
//
// The first five bytes of a case are not listing (fuzz_header.h): they
// choose the size the input buffer starts at and the sizes of the reads
// (1 to 64 bytes, or the program's own), the line scanner and the handler
// prefix, and a read from which on every read fails, or none, so that the
// reader moves and grows its buffer, and fails, at every offset of small
// inputs. The output must be the one the plain reference filter gives
// with that prefix; after a failed read, that of the part read whole
// before it.
//
// The checks work out the listing's structure afresh, without the filter's
// own matchers: which lines open a block, where each block ends, which
// lines are copied. Inside a block the rewriter may only drop, move or
// reprint pops, pushes and stack adjustments.
#include <sanitizer/common_interface_defs.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fatal_throw.h"
#include "filter.h"
#include "fuzz_header.h"
#include "fuzz_read.h"
#include "reference_filter.h"
#include "scan.h"

namespace {

constexpr std::string_view CORRUPTED = "Corrupted assembly file!\n";
constexpr std::string_view UNKNOWN_REGISTER = "Unknown register?!?\n";

// Inputs up to this size must be filtered within TIME_LIMIT.
constexpr size_t TIMED_SIZE = 64 * 1024;
constexpr auto TIME_LIMIT = std::chrono::seconds(1);

// Inputs up to this size are compared with the reference filter.
constexpr size_t REFERENCE_SIZE = 16 * 1024;

// A line outside blocks that a failed read cuts after at least this many
// bytes may have gone out in part, at least this much of it: the filter
// holds no more of a line back.
constexpr size_t LONG_LINE = 64 * 1024;

[[noreturn]] void finding(const char* what) {
  // The sanitizer's report channel still reaches the log when libFuzzer
  // has closed standard error (-close_fd_mask=2).
  std::string msg = "opslim property violated: ";
  msg += what;
  __sanitizer_report_error_summary(msg.c_str());
  abort();
}

bool is_ws(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// ".globl", one whitespace byte, then the prefix; only 7 positions and
// the prefix's count, and further whitespace after the first uses them up
// (".globl  opX" opens for op_).
bool opens_block(std::string_view s, std::string_view prefix) {
  size_t n = 7 + prefix.size();
  if (s.size() < n || s.substr(0, 6) != ".globl" || !is_ws(s[6]))
    return false;
  size_t i = 7;
  while (i < n && is_ws(s[i]))
    i++;
  return s.substr(i, n - i) == prefix.substr(0, n - i);
}

bool closes_block(std::string_view s) {
  return s.substr(0, 4) == ".Lfe";
}

bool is_marker(std::string_view s) {
  return s == "#APP" || s == "#NO_APP";
}

// A line copied as it is, or a block from its opening line to its ".Lfe"
// line (close is the number of lines when the input ends inside it).
struct piece {
  bool block;
  size_t first, close;
};

std::vector<piece> find_pieces(const std::vector<std::string_view>& lines,
                               std::string_view prefix) {
  std::vector<piece> pieces;
  for (size_t i = 0; i < lines.size(); i++) {
    if (!opens_block(lines[i], prefix)) {
      pieces.push_back({false, i, i});
      continue;
    }
    size_t close = i + 1;
    while (close < lines.size() && !closes_block(lines[close]))
      close++;
    pieces.push_back({true, i, close});
    i = close;
  }
  return pieces;
}

// "\tsubl $N,%esp" or "\taddl $N,%esp" as the printer writes a merged
// adjustment: N from 1 to 2147483647, no leading zero. 's', 'a' or 0.
char adjust_line(std::string_view s) {
  char kind = 0;
  if (s.substr(0, 7) == "\tsubl $")
    kind = 's';
  else if (s.substr(0, 7) == "\taddl $")
    kind = 'a';
  if (!kind || s.size() < 13 || s.substr(s.size() - 5) != ",%esp")
    return 0;
  std::string_view num = s.substr(7, s.size() - 12);
  if (num.empty() || num.size() > 10 || num[0] == '0')
    return 0;
  long long n = 0;
  for (char c : num) {
    if (c < '0' || c > '9')
      return 0;
    n = n * 10 + (c - '0');
  }
  return n <= 2147483647 ? kind : 0;
}

// Whether the rewriter may drop, move or replace the line: pops, pushes
// and the stack adjustments. Every other line stays, in its order.
bool may_change(std::string_view s) {
  while (!s.empty() && is_ws(s[0]))
    s.remove_prefix(1);
  for (std::string_view insn : {"popl", "pushl", "subl", "addl"})
    if (s.substr(0, insn.size()) == insn)
      return true;
  return false;
}

// Checks the lines a block printed: its opening line first, then only its
// own recorded lines (each at most as often as recorded, markers never,
// those the rewriter may not change all of them and in order) and at most
// one merged reservation and release of the same amount, then its ".Lfe"
// line. Advances at past them.
void check_block(const std::vector<std::string_view>& lines, const piece& p,
                 const std::vector<std::string_view>& out, size_t& at) {
  std::unordered_map<std::string_view, int> left;
  std::vector<std::string_view> fixed_in, fixed_out;
  for (size_t i = p.first + 1; i < p.close; i++) {
    if (is_marker(lines[i]))
      continue;
    left[lines[i]]++;
    if (!may_change(lines[i]))
      fixed_in.push_back(lines[i]);
  }
  if (out[at++] != lines[p.first])
    finding("a block does not start with its opening line");
  std::optional<std::string_view> sub, add;
  for (;; at++) {
    if (at == out.size())
      finding("a block's .Lfe line is missing");
    std::string_view s = out[at];
    if (closes_block(s))
      break;
    if (!may_change(s))
      fixed_out.push_back(s);
    auto it = left.find(s);
    if (it != left.end() && it->second > 0) {
      it->second--;
      continue;
    }
    char kind = adjust_line(s);
    std::optional<std::string_view>& slot = kind == 's' ? sub : add;
    if (!kind || slot)
      finding("a block printed a line it did not hold");
    slot = s.substr(7);
  }
  if (sub && add && *sub != *add)
    finding("reservation and release of a block differ");
  if (fixed_out != fixed_in)
    finding("a block lost or reordered a line the rewriter may not change");
  if (out[at++] != lines[p.close])
    finding("a block ends with another line than its own .Lfe line");
}

// Walks the output along the input's pieces. After a fatal diagnostic the
// output must stop just before the opening line of the block concerned.
// input is the part of the listing that the output is of: all of it, or
// what a failed read left whole.
void check_output(std::string_view input, std::string_view output,
                  const std::optional<std::string>& fatal,
                  std::string_view prefix) {
  if (!output.empty() && output.back() != '\n')
    finding("output does not end in a line feed");
  std::vector<std::string_view> lines = split_lines(input);
  std::vector<std::string_view> out = split_lines(output);
  std::vector<piece> pieces = find_pieces(lines, prefix);
  size_t at = 0;
  for (const piece& p : pieces) {
    if (p.block && at == out.size() && fatal) {
      if (p.close == lines.size() && *fatal != CORRUPTED)
        finding("input ending inside a block is not reported as corrupted");
      return;
    }
    if (at == out.size())
      finding("output ends early");
    if (!p.block) {
      if (out[at++] != lines[p.first])
        finding("a line outside the blocks was not copied as it is");
      continue;
    }
    if (p.close == lines.size())
      finding("input ending inside a block was printed");
    check_block(lines, p, out, at);
  }
  if (fatal)
    finding("fatal diagnostic after the whole listing was printed");
  if (at != out.size())
    finding("output goes on after the listing");
}

// The part of the input that the output of a run whose read failed after
// at bytes must be the filtering of, and that output as it is checked.
// It is what the failed read left whole, unless the output ends inside a
// line: then that line must be one that the failure cut long, of which
// the output holds at least LONG_LINE bytes. The part then ends there,
// and the output as checked with the line feed that the filter gives a
// last line without one.
std::string_view failed_part(std::string_view input, size_t at,
                             std::string& output, std::string_view prefix) {
  if (output.empty() || output.back() == '\n')
    return reference_whole_part(input, at, prefix);
  size_t lf = input.substr(0, at).rfind('\n');
  size_t start = lf == std::string_view::npos ? 0 : lf + 1;
  size_t part = output.size() - (output.rfind('\n') + 1);  // npos + 1 is 0
  if (part < LONG_LINE || part > at - start)
    finding("after a failed read the output ends inside a line it did not cut long");
  output += '\n';
  return input.substr(0, start + part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < HEADER)
    return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + HEADER,
                         size - HEADER);
  fuzz_in = fuzz_input{};
  fuzz_in.data = input;
  fuzz_in.sizes[0] = chosen_size(data[1]);
  fuzz_in.sizes[1] = chosen_size(data[2]);
  fuzz_in.failing_read = chosen_failing_read(data[4]);
  scan_use(data[3] % 3);
  const line_kinds& kinds = chosen_kinds(data[3]);
  if (kinds.error)
    finding("a prefix of the fuzz target's list is refused");
  std::string_view prefix = kinds_prefix(kinds);
  input_reader in;
  reader_open(in, FUZZ_FD, "fuzz", chosen_size(data[0]), IN_CHUNK);
  out_buf out;  // fd -1: the output stays in out.data
  filter_summary seen;
  std::optional<std::string> fatal;
  std::optional<read_failure> failure;
  auto start = std::chrono::steady_clock::now();
  try {
    seen = run_filter(in, out, nullptr, "<stdin>", kinds);
  } catch (const fatal_exit& f) {
    fatal = f.msg;
  } catch (const read_failure& f) {
    failure = f;
  }
  auto took = std::chrono::steady_clock::now() - start;
  reader_close(in);
  std::string got(out_text(out));
  out_free(out);

  if (fatal && *fatal != CORRUPTED && *fatal != UNKNOWN_REGISTER)
    finding("fatal exit with another message");
  if (size <= TIMED_SIZE && took > TIME_LIMIT)
    finding("an input of at most 64 KiB took more than a second");

  // A failed read ends the filter with the read error. A fatal ending in
  // the part read before it comes first, and then no read fails: the
  // reference holds the filter to that below.
  bool failed = fuzz_in.failed_at != NO_FAILURE;
  if (failure && (!failed || failure->err != EIO || failure->name != "fuzz"))
    finding("a read error was reported that did not happen");
  if (failed && !failure)
    finding("a failed read did not end the filter with the read error");
  std::string_view listing =
      failed ? failed_part(input, fuzz_in.failed_at, got, prefix) : input;

  // Without any line that opens a block, the listing comes out as it went
  // in, with a line feed after a last line that had none.
  bool any_block = false;
  for (std::string_view line : split_lines(listing))
    any_block = any_block || opens_block(line, prefix);
  if (!any_block) {
    std::string want(listing);
    if (!want.empty() && want.back() != '\n')
      want += '\n';
    if (fatal || got != want)
      finding("a listing without blocks was not copied byte for byte");
  }

  check_output(listing, got, fatal, prefix);

  // The note on a current GCC's listing, after a listing read to its end.
  // A fatal ending or a failed read ends the program before it, which the
  // checks above and the reference's hold to the input.
  if (!failed && !fatal &&
      (!seen.any_block && seen.current_layout) != reference_note(input, prefix))
    finding("the note on a current GCC's listing is given when it is not due, or not when it is");

  // The reference rescans for every pop, which a large listing of many
  // pops makes slow; the unit tests hold large listings to it.
  if (input.size() <= REFERENCE_SIZE) {
    reference_result want = reference_filter(listing, prefix);
    if (got != want.out || fatal != want.fatal)
      finding("the output differs from the reference filter's");
  }
  return 0;
}
