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

// The handlers are the functions whose symbol begins with prefix: a line
// that matches ".globl " and the prefix, over as many positions as that
// text has, opens one, and its label is the first line that matches the
// prefix.
reference_result reference_filter(std::string_view input,
                                  std::string_view prefix = "op_");

// Whether the note on a current GCC's listing is due after the whole
// input was filtered: no line opens a block, and a line starts with a tab,
// maybe more blanks (spaces and tabs), ".globl", at least one blank and
// the prefix.
bool reference_note(std::string_view input, std::string_view prefix = "op_");

// What of input a read that fails after at bytes leaves whole, and so
// goes out: the input up to its last line feed before at, and of that
// only what comes before the opening line of a block that is still open
// there. (A line longer than 64 KiB outside blocks may also go out in
// part; that is the caller's to allow.)
std::string_view reference_whole_part(std::string_view input, size_t at,
                                      std::string_view prefix = "op_");
