// The --report lines and the totals.
#include "report.h"

#include <cstring>
#include <string_view>

namespace {

// A report line gathered on the stack and appended to the report in one
// piece when it is done, or when the stack runs out, so that a handler's
// line costs one append however many words and numbers it holds.
struct line_buf {
  out_buf& o;
  char b[256];
  size_t n = 0;

  explicit line_buf(out_buf& out) : o(out) {}
  line_buf(const line_buf&) = delete;
  ~line_buf() { out_put(o, b, n); }

  // Room for len more bytes, false when even an empty buffer has none.
  bool room(size_t len) {
    if (len <= sizeof b - n)
      return true;
    out_put(o, b, n);
    n = 0;
    return len <= sizeof b;
  }
  // A word of the text, its length known where it is written.
  template <size_t N>
  __attribute__((always_inline)) void put(const char (&text)[N]) {
    static_assert(N - 1 <= sizeof b);
    room(N - 1);
    memcpy(b + n, text, N - 1);
    n += N - 1;
  }
  void put(char c) {
    room(1);
    b[n++] = c;
  }
  void put(std::string_view text) {
    if (!room(text.size())) {
      out_put(o, text);  // a long file or handler name
      return;
    }
    memcpy(b + n, text.data(), text.size());
    n += text.size();
  }
  // In decimal: the digits are written from the last into the middle of
  // a scratch buffer, which goes out in one copy of fixed size.
  void number(long long v) {
    room(24);
    char digits[48];
    char* end = digits + 24;
    char* p = end;
    unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v)
                                 : static_cast<unsigned long long>(v);
    do {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (v < 0)
      *--p = '-';
    memcpy(b + n, p, 24);  // the bytes past the digits are overwritten later
    n += static_cast<size_t>(end - p);
  }
  // "N things", or "1 thing".
  template <size_t N1, size_t N2>
  void count(long long v, const char (&one)[N1], const char (&many)[N2]) {
    number(v);
    put(' ');
    if (v == 1)
      put(one);
    else
      put(many);
  }
};

// Why a rewrite left the stack as read, with the operands concerned.
void put_stack_warning(line_buf& o, const rewrite_result& res) {
  if (res.outcome == REWRITE_MISMATCH) {
    o.put("stack adjustment not matching (");
    o.put(res.reserve);
    o.put(" / ");
  } else {
    o.put("not adjusting the stack pointer (");
  }
  o.put(res.release);
  o.put(")\n");
}

// Why saves stay, in the words the manual lists.
std::string_view kept_reason(int kept) {
  switch (kept) {
    case KEPT_BEFORE_RESERVATION:
      return "saved before the stack reservation";
    case KEPT_NO_RESERVATION:
      return "no stack reservation to grow, and the body uses %esp";
    case KEPT_SINK_LABEL:
      return "its pop stops at a .L label or jump";
    case KEPT_SINK_CALL:
      return "its pop stops at a call";
    case KEPT_SINK_ESP:
      return "its pop stops at a use of %esp";
    case KEPT_SINK_MENTION:
      return "its pop stops at a use of the register";
    case KEPT_SINK_POP:
      return "its pop stops above a pop that stays";
    case KEPT_TOO_LARGE:
      return "the stack amount cannot grow any further";
    case KEPT_INSIDE_BODY:
      return "saved inside the body, not at its entry";
    default:
      return "the pops do not mirror the pushes";
  }
}

// "%ebx, %esi kept: why": the saves that stay at the entry, from the
// first, whose reason it is; pairs go from the outside in, so the inner
// ones stay with it.
void put_kept(line_buf& o, const func_block& block,
              const rewrite_result& res) {
  bool first = true;
  for (uint32_t i = res.kept_push;
       i != NO_LINE && block.lines[i].insn == INSN_PUSH;
       i = block.lines[i].next) {
    if (!first)
      o.put(", ");
    first = false;
    o.put('%');
    o.put(operand_of(block, block.lines[i]));
  }
  o.put(" kept: ");
  o.put(kept_reason(res.kept));
}

// What the rewriter did to a handler it was given.
void put_rewrite(listing_report& r, line_buf& o, const func_block& block,
                 const rewrite_result& res) {
  if (res.outcome == REWRITE_NO_LABEL) {
    o.put("left as read: no label\n");
    return;
  }
  if (res.outcome == REWRITE_MISMATCH || res.outcome == REWRITE_NOT_ESP) {
    if (res.pops_moved > 0) {
      o.count(res.pops_moved, "pop moved", "pops moved");
      o.put(", stack left as read: ");
      r.changed++;
    } else {
      o.put("left as read: ");
    }
    put_stack_warning(o, res);
    return;
  }
  if (!res.changed) {
    o.put("left as read: ");
    if (res.kept != KEPT_NONE)
      put_kept(o, block, res);
    else
      o.put("nothing to rewrite");
    o.put('\n');
    return;
  }
  if (res.fewer > 0)
    r.shorter++;
  else
    r.changed++;
  r.fewer += res.fewer;
  o.count(res.pops_moved, "pop moved", "pops moved");
  o.put(", ");
  o.count(res.pairs, "pair removed", "pairs removed");
  if (res.merged) {
    o.put(", stack ");
    o.number(res.amount);
    o.put(" -> ");
    o.number(block.stack_adjust);
  } else {
    o.put(", stack not merged");
  }
  o.put(": ");
  o.count(res.fewer, "instruction fewer", "instructions fewer");
  if (res.kept != KEPT_NONE) {
    o.put("; ");
    put_kept(o, block, res);
  }
  o.put('\n');
}

// "FILE:LINE: op_N: ".
void put_place(line_buf& o, const char* file, uint64_t line,
               const func_block& block) {
  o.put(file);
  o.put(':');
  o.number(static_cast<long long>(line));
  o.put(": ");
  o.put(handler_name(text_of(block, block.lines[0])));
  o.put(": ");
}

}  // namespace

void append_place(std::string& o, const char* file, uint64_t line,
                  const func_block& block) {
  out_buf place;
  {
    line_buf b(place);
    put_place(b, file, line, block);
  }
  o += out_text(place);
  out_free(place);
}

void report_block(listing_report& r, const char* file, uint64_t line,
                  const func_block& block, const block_facts& facts,
                  int verdict, const rewrite_result* res) {
  line_buf o(r.text);
  put_place(o, file, line, block);
  r.handlers++;
  if (verdict == VERDICT_FRAME) {
    o.put("left as read: frame pointer\n");
  } else if (verdict == VERDICT_RET_COUNT && facts.ret_count == 0) {
    o.put("left as read: no ret\n");
  } else if (verdict == VERDICT_RET_COUNT) {
    o.put("left as read: ");
    o.number(facts.ret_count);
    o.put(" ret lines\n");
  } else {
    put_rewrite(r, o, block, *res);
  }
}

void append_totals(listing_report& r) {
  line_buf o(r.text);
  o.put("opslim: ");
  o.count(r.handlers, "handler", "handlers");
  o.put(", ");
  o.number(r.shorter);
  o.put(" shorter, ");
  o.number(r.changed);
  o.put(" changed, ");
  o.number(r.handlers - r.shorter - r.changed);
  o.put(" left as read; ");
  o.count(r.fewer, "instruction fewer", "instructions fewer");
  o.put('\n');
}
