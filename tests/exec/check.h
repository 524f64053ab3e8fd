// Compares what the handlers of a listing computed before and after
// filtering, from the harness's output of both builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One handler of a listing: its name and its lines from ".globl op_" to the
// ".Lfe" label, without the inline-assembly markers the filter drops.
struct handler_text {
  std::string name;
  std::string text;
};

std::vector<handler_text> listing_handlers(std::string_view listing);

// What one build of the harness wrote and how it ended (a shell status:
// 128 + N for signal N).
struct run_result {
  std::string out;
  int status = 0;
};

struct check_input {
  std::string label;        // "seed N", or the listing's name
  int min_rewritten = 0;    // percent of the handlers the filter must change
  std::string orig_listing;
  std::string filt_listing;
  run_result orig;          // the original handlers
  run_result orig_fill;     // the same with the unused stack filled otherwise
  run_result filt;          // the filtered handlers
};

// Prints the figures and every fault found; 0 when the filtered handlers
// computed exactly what the original ones did.
int check_runs(const check_input& in);
