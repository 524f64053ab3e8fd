#include "filter.h"

#include <charconv>
#include <cstring>

#include "rewriter.h"

namespace {

bool opens_block(std::string_view line) {
  return ws_compare(line, ".globl op_", 10) == 0;
}

bool closes_block(std::string_view line) {
  return line.substr(0, 4) == ".Lfe";
}

bool is_marker(std::string_view line) {
  return line == "#APP" || line == "#NO_APP";
}

void put_line(out_buf& out, std::string_view text) {
  out_put(out, text);
  out_put(out, "\n", 1);
}

void put_adjust(out_buf& out, std::string_view insn, int amount) {
  char num[16];
  auto res = std::to_chars(num, num + sizeof num, amount);
  out_put(out, insn);
  out_put(out, num, res.ptr - num);
  out_put(out, ",%esp\n");
}

// Records the block that first opens, up to its ".Lfe" line, and prints
// both. Frame-pointer set-up and the number of "ret" lines decide whether
// the block may be rewritten.
void filter_block(line_reader& in, std::string_view line, out_buf& out,
                  func_block& block, block_pool& pool) {
  block_reset(block, pool);
  int ret_count = 0;
  bool rewrite_allowed = true;
  do {
    if (!is_marker(line)) {
      line_node* n = block_append(block, pool, line);
      if (match_insn(*n, "movl %esp,%ebp") || match_insn(*n, "enter")) {
        std::string msg = "GCC failed to eliminate fp: ";
        msg += block.first->text;
        msg += '\n';
        write_stderr(msg);
        rewrite_allowed = false;
      }
      if (match_insn(*n, "ret"))
        ret_count++;
    }
    if (!next_line(in, line))
      fail_corrupted();
  } while (!closes_block(line));
  if (ret_count == 1 && rewrite_allowed)
    optimize_block(block);
  print_block(block, out);
  put_line(out, line);
}

}  // namespace

void print_block(const func_block& block, out_buf& out) {
  for (const line_node* n = block.first; n; n = n->next) {
    switch (n->kind) {
      case LINE_KEEP:
        put_line(out, n->text);
        break;
      case LINE_ADDL:
        if (block.stack_adjust != 0)
          put_adjust(out, "\taddl $", block.stack_adjust);
        break;
      case LINE_SUBL:
        if (block.stack_adjust != 0)
          put_adjust(out, "\tsubl $", block.stack_adjust);
        break;
      default:
        break;
    }
  }
}

void run_filter(line_reader& in, out_buf& out) {
  func_block block;
  block_pool pool;
  size_t scanned = in.pos;  // no line feed from in.pos up to here
  for (;;) {
    // Lines outside blocks are copied in runs straight from the buffer;
    // only a line that begins with '.' can open a block.
    const char* base = in.buf;
    size_t run = in.pos;
    const char* nl = nullptr;
    for (;;) {
      nl = static_cast<const char*>(
          memchr(base + scanned, '\n', in.end - scanned));
      if (!nl)
        break;
      size_t start = in.pos;
      in.pos = scanned = nl + 1 - base;
      if (base[start] == '.' &&
          opens_block(std::string_view(base + start, nl - (base + start)))) {
        out_put(out, base + run, start - run);
        filter_block(in, std::string_view(base + start, nl - (base + start)),
                     out, block, pool);
        break;
      }
    }
    if (nl) {
      scanned = in.pos;
      continue;
    }
    out_put(out, base + run, in.pos - run);
    size_t seen = in.end - in.pos;  // the start of a line, no line feed yet
    if (!reader_fill(in))
      break;
    scanned = in.pos + seen;
  }
  if (in.pos == in.end)
    return;
  // The last line has no line feed.
  std::string_view line(in.buf + in.pos, in.end - in.pos);
  in.pos = in.end;
  if (opens_block(line))
    fail_corrupted();  // the input ends inside the block
  put_line(out, line);
}
