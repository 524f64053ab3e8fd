// Prints a block by its records' kinds.
#include "print.h"

void print_block(const func_block& block, out_buf& out) {
  char digits[16];
  std::string_view amount;
  if (block.stack_adjust != 0)
    amount = printed_amount(block, digits);
  // Pieces of the block's bytes that follow each other in the input go out
  // as one.
  const char* run = block.text;
  const char* run_end = block.text;
  auto put_text = [&](const char* t, const char* end) {
    if (t != run_end) {
      out_put(out, run, static_cast<size_t>(run_end - run));
      run = t;
    }
    run_end = end;
  };
  for (uint32_t i = 0; i != NO_LINE;) {
    const line_node& n = block.lines[i];
    const char* t = block.text + n.start;
    if (!n.edge) {
      // Up to the next edge, the records are as read: one run. The last
      // record is an edge, so the search ends inside the block.
      uint32_t next = i + 1;
      while (!block.lines[next].edge)
        next++;
      const line_node& end = block.lines[next - 1];
      put_text(t, block.text + end.start + end.size + 1);
      i = next;
      continue;
    }
    i = n.next;
    if (n.kind == LINE_KEEP) {
      put_text(t, t + n.size + 1);
      continue;
    }
    if (record_prints(n.kind, block.stack_adjust)) {
      put_text(block.text, block.text);  // what came before goes out first
      out_put(out, run, static_cast<size_t>(run_end - run));
      run = run_end = block.text;
      out_put(out, n.kind == LINE_ADDL ? "\taddl $" : "\tsubl $");
      out_put(out, amount);
      out_put(out, ",%esp\n");
    }
  }
  out_put(out, run, static_cast<size_t>(run_end - run));
}
