/*
 * Decides whether filtering kept what a listing's handlers compute, by matching everything by
 * position: handler i of both listings belongs to line i of each run's output. check_runs
 * therefore first makes sure that both listings name the same handlers in the same order, then
 * that the original build's own run is sound, and only then compares the output lines. Lines and
 * fields are views into the strings of check_input, which must outlive them, while the handler
 * texts are copies.
 */
#include "check.h"

#include <cstdio>

namespace {

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A final newline adds no empty line, while blank lines inside the text are kept, so line i
  // stays with handler i.
  while (!text.empty()) {
    size_t nl = text.find('\n');
    if (nl == text.npos) {
      lines.push_back(text);  // an unfinished last line, from a crash
      break;
    }
    lines.push_back(text.substr(0, nl));
    text.remove_prefix(nl + 1);
  }
  return lines;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The symbol of a ".globl op_..." line, or empty for any other line.
std::string_view handler_name(std::string_view line) {
  // The directive has to open the line and be followed by a blank; the length is tested before
  // line[6] is read.
  if (line.substr(0, 6) != ".globl" || line.size() < 7 || !is_blank(line[6]))
    return {};
  size_t i = 6;
  while (i < line.size() && is_blank(line[i]))
    i++;
  size_t end = i;
  while (end < line.size() && !is_blank(line[end]))
    end++;
  std::string_view name = line.substr(i, end - i);
  return name.substr(0, 3) == "op_" ? name : std::string_view();
}

// The fields of one harness line, in its order.
enum : size_t { FIELD_ESP = 2, FIELD_SIGNAL = 3, FIELD_REGS = 8 };

std::string field_name(size_t i) {
  static const char* const FIXED[] = {"index", "%eax", "%esp change",
                                      "signal", "argument slot",
                                      "word above it", "word above that",
                                      "helper log"};
  // FIXED has one name for each index below FIELD_REGS; later fields count as 4 bytes each, so
  // field 10 is "regs+8".
  if (i < FIELD_REGS)
    return FIXED[i];
  return "regs+" + std::to_string(4 * (i - FIELD_REGS));
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> w;
  // Fields are parted by single spaces: two in a row yield an empty field, which takes up an
  // index, and a trailing one yields nothing.
  for (size_t i = 0; i < line.size();) {
    size_t end = line.find(' ', i);
    if (end == line.npos)
      end = line.size();
    w.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  return w;
}

void print_status(const char* what, int status) {
  // A status of 139 prints as signal 11; 124 is what the timeout command returns when the time
  // runs out.
  if (status > 128)
    std::printf("%s was killed by signal %d\n", what, status - 128);
  else if (status == 124)
    std::printf("%s timed out\n", what);
  else
    std::printf("%s ended with status %d\n", what, status);
}

void print_text(const char* heading, const std::string& text) {
  std::printf("--- %s\n%s", heading, text.c_str());
}

// Both versions of handler i and the fields in which their runs differ;
// without a line of the filtered build the run ended in handler i.
void report_mismatch(const check_input& in, const std::vector<handler_text>& orig,
                     const std::vector<handler_text>& filt,
                     const std::vector<std::string_view>& lo,
                     const std::vector<std::string_view>& lf, size_t i) {
  std::printf("\n%s: %s (handler %zu of %zu) computes something else after "
              "filtering\n",
              in.label.c_str(), orig[i].name.c_str(), i + 1, orig.size());
  // check_runs goes at most one handler past the filtered output, so this is the one the run ended
  // in and the status of the whole run applies to it.
  if (i >= lf.size()) {
    print_status("  the filtered build, running it,", in.filt.status);
  } else {
    std::vector<std::string_view> a = words(lo[i]), b = words(lf[i]);
    for (size_t k = 0; k < a.size() || k < b.size(); k++) {
      std::string_view x = k < a.size() ? a[k] : "(none)";
      std::string_view y = k < b.size() ? b[k] : "(none)";
      if (x != y)
        std::printf("  %s: %.*s originally, %.*s filtered\n",
                    field_name(k).c_str(), static_cast<int>(x.size()), x.data(),
                    static_cast<int>(y.size()), y.data());
    }
  }
  print_text("original", orig[i].text);
  print_text("filtered", filt[i].text);
}

// The original build checks the generated code itself: every handler ran,
// kept %esp and read no stack it had not written.
bool original_sound(const check_input& in, const std::vector<handler_text>& orig,
                    const std::vector<std::string_view>& lo) {
  std::vector<std::string_view> fill = split_lines(in.orig_fill.out);
  if (in.orig.status != 0 || lo.size() != orig.size()) {
    print_status("the original build", in.orig.status);
    std::printf("after %zu of %zu handlers\n", lo.size(), orig.size());
    // The first handler without a line is taken as the one where the run stopped; when there are
    // too many lines, no such handler exists to print.
    if (lo.size() < orig.size())
      print_text(orig[lo.size()].name.c_str(), orig[lo.size()].text);
    return false;
  }
  bool sound = true;
  for (size_t i = 0; i < lo.size(); i++) {
    std::vector<std::string_view> w = words(lo[i]);
    const char* fault = nullptr;
    // The length comes first because the tests after it index w. They form a chain, so a handler
    // is given only the first fault that applies; a line absent from the second run counts as a
    // difference.
    if (w.size() <= FIELD_REGS)
      fault = "the harness wrote a short line for it";
    else if (w[FIELD_SIGNAL] != "00000000")
      fault = "it was stopped by a signal";
    else if (w[FIELD_ESP] != "00000000")
      fault = "it does not leave %esp as it found it";
    else if (i >= fill.size() || fill[i] != lo[i])
      fault = "what it computes depends on stack nobody wrote";
    if (!fault)
      continue;
    std::printf("%s: the test's own handler %s is faulty: %s\n", in.label.c_str(),
                orig[i].name.c_str(), fault);
    print_text("handler", orig[i].text);
    sound = false;
  }
  return sound;
}

}  // namespace

std::vector<handler_text> listing_handlers(std::string_view listing) {
  std::vector<handler_text> handlers;
  bool inside = false;
  for (std::string_view line : split_lines(listing)) {
    if (!inside) {
      std::string_view name = handler_name(line);
      if (name.empty())
        continue;
      handlers.push_back({std::string(name), {}});
      inside = true;
    }
    // The markers are left out of the texts of both listings, so their removal alone does not
    // count as a rewrite.
    if (line == "#APP" || line == "#NO_APP")
      continue;
    // The .globl line falls through to here, and the .Lfe line is added before inside is cleared,
    // so both belong to the text.
    handlers.back().text.append(line).append("\n");
    if (line.substr(0, 4) == ".Lfe")
      inside = false;
  }
  return handlers;
}

int check_runs(const check_input& in) {
  std::vector<handler_text> orig = listing_handlers(in.orig_listing);
  std::vector<handler_text> filt = listing_handlers(in.filt_listing);
  bool same_handlers = orig.size() == filt.size();
  for (size_t i = 0; same_handlers && i < orig.size(); i++)
    same_handlers = orig[i].name == filt[i].name;
  // An empty listing fails too, which also keeps the division by orig.size() further down from
  // dividing by zero.
  if (!same_handlers || orig.empty()) {
    std::printf("%s: the filtered listing has %zu handlers, the original %zu\n",
                in.label.c_str(), filt.size(), orig.size());
    return 1;
  }
  size_t rewritten = 0;
  for (size_t i = 0; i < orig.size(); i++)
    rewritten += orig[i].text != filt[i].text;

  std::vector<std::string_view> lo = split_lines(in.orig.out);
  std::vector<std::string_view> lf = split_lines(in.filt.out);
  if (!original_sound(in, orig, lo))
    return 1;

  // The harness goes on after a faulting handler, so the filtered build
  // ends early only when the harness itself was struck.
  size_t differ = 0;
  // A short output counts one handler more, the one the run ended in: 5 lines for 8 handlers give
  // ran = 6, and the other 2 are reported as not run.
  size_t ran = lf.size() < orig.size() ? lf.size() + 1 : orig.size();
  for (size_t i = 0; i < ran; i++) {
    if (i < lf.size() && lf[i] == lo[i])
      continue;
    // Every difference is counted, but only the first three are printed in full.
    if (differ++ < 3)
      report_mismatch(in, orig, filt, lo, lf, i);
  }
  if (ran < orig.size())
    std::printf("%zu handlers after it did not run\n", orig.size() - ran);
  if (in.filt.status != 0) {
    print_status("the filtered build", in.filt.status);
    differ += differ == 0;  // every line agrees, yet the build did not end well
  }

  size_t percent = rewritten * 100 / orig.size();
  std::printf("%s: %zu handlers run, %zu rewritten by opslim (%zu%%), %zu "
              "computing something else after filtering\n",
              in.label.c_str(), orig.size(), rewritten, percent, differ);
  // Reaching the minimum exactly is enough: 2 of 10 handlers against 20 percent compares 200 with
  // 200 and passes. Falling short fails the check even when no handler differs.
  if (rewritten * 100 < static_cast<size_t>(in.min_rewritten) * orig.size()) {
    std::printf("%s: fewer than %d%% of the handlers were rewritten, so the "
                "check proves little\n",
                in.label.c_str(), in.min_rewritten);
    return 1;
  }
  return differ == 0 ? 0 : 1;
}
