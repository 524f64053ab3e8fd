// The filter in its plainest form, written from the description alone:
// the input split into lines, each block a list of records that own their
// text, every decision taken by matching the text anew. It shares no code
// with the filter but ws_matches, the description's own comparison, so
// that the filter's reader, scanner, decoding, rewriter and printer are
// all held to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines without their line feeds; a last line without one counts too.
std::vector<std::string_view> split_lines(std::string_view text);

struct reference_result {
  std::string out;                   // standard output
  std::string err;                   // the warnings, in their order
  std::optional<std::string> fatal;  // the fatal diagnostic, if one ends it
};

reference_result reference_filter(std::string_view input);
