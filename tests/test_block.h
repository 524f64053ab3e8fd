// Blocks built from lines as the filter records them, for the unit tests.
#pragma once

#include <string>
#include <vector>

#include "line_kind_tables.h"

struct test_block {
  std::string text;              // the lines, each with its line feed,
                                 // and padding, as the input buffer has
  std::vector<line_node> lines;  // their records, in order
  func_block block;              // points into both: not to be copied
};

inline void build_block(test_block& t, const std::vector<std::string>& lines) {
  t.text.clear();
  record_array a;
  for (const std::string& l : lines) {
    records_append(a, classify_plain(HANDLER_KINDS, l), t.text.size(), l.size());
    t.text += l + "\n";
  }
  records_close(a);
  t.lines.assign(a.data, a.data + a.size);
  records_free(a);
  t.text.append(64, '\0');  // as the input buffer, readable past the end
  t.block = func_block{};
  t.block.last = static_cast<uint32_t>(t.lines.size() - 1);
  t.block.text = t.text.data();
  t.block.lines = t.lines.data();
}

// The same block as the filter records it: the first line alone, and the
// lines that decode as INSN_OTHER between the others as one record each.
inline void build_block_runs(test_block& t,
                             const std::vector<std::string>& lines) {
  t.text.clear();
  record_array a;
  size_t run = 0, runs = 0;  // where the run in hand starts, its lines
  for (size_t i = 0; i < lines.size(); i++) {
    int insn = classify_plain(HANDLER_KINDS, lines[i]);
    if (i > 0 && insn == INSN_OTHER) {
      if (runs++ == 0)
        run = t.text.size();
    } else {
      if (runs > 0)
        records_append(a, INSN_OTHER, run, t.text.size() - 1 - run);
      runs = 0;
      records_append(a, insn, t.text.size(), lines[i].size());
    }
    t.text += lines[i] + "\n";
  }
  if (runs > 0)
    records_append(a, INSN_OTHER, run, t.text.size() - 1 - run);
  records_close(a);
  t.lines.assign(a.data, a.data + a.size);
  records_free(a);
  t.text.append(64, '\0');
  t.block = func_block{};
  t.block.last = static_cast<uint32_t>(t.lines.size() - 1);
  t.block.text = t.text.data();
  t.block.lines = t.lines.data();
}

// The texts of the block's records, in the order of the list.
inline std::vector<std::string> texts(const test_block& t) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i != NO_LINE; i = t.lines[i].next)
    out.push_back(std::string(text_of(t.block, t.lines[i])));
  return out;
}
