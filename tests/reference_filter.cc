#include "reference_filter.h"

#include <string>
#include <vector>

#include "filter.h"
#include "rewriter.h"

namespace {

void put_line(out_buf& out, std::string_view line) {
  out_put(out, line);
  out_put(out, "\n", 1);
}

}  // namespace

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    if (nl == std::string_view::npos)
      nl = text.size();
    lines.push_back(text.substr(0, nl));
    text.remove_prefix(nl < text.size() ? nl + 1 : nl);
  }
  return lines;
}

void reference_filter(std::string_view input, out_buf& out) {
  std::vector<std::string_view> lines = split_lines(input);
  block_pool pool;
  func_block block;
  for (size_t i = 0; i < lines.size(); i++) {
    if (ws_compare(lines[i], ".globl op_", 10) != 0) {
      put_line(out, lines[i]);
      continue;
    }
    block_reset(block, pool);
    int rets = 0;
    bool allowed = true;
    for (;;) {
      if (lines[i] != "#APP" && lines[i] != "#NO_APP") {
        line_node* n = block_append(block, pool, lines[i]);
        if (match_insn(*n, "movl %esp,%ebp") || match_insn(*n, "enter")) {
          write_stderr("GCC failed to eliminate fp: " + block.first->text +
                       "\n");
          allowed = false;
        }
        if (match_insn(*n, "ret"))
          rets++;
      }
      if (++i == lines.size())
        fail_corrupted();
      if (lines[i].substr(0, 4) == ".Lfe")
        break;
    }
    if (rets == 1 && allowed)
      optimize_block(block);
    print_block(block, out);
    put_line(out, lines[i]);
  }
}
