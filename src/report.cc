// The --report lines and the totals.
#include "report.h"

#include <string_view>

#include "kept.h"
#include "line_buf.h"
#include "print.h"

namespace {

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

// How a handler was printed against how it was read: what the totals
// count, and what its line begins with.
enum printed_as : uint8_t {
  PRINTED_AS_READ,  // as read, but for the markers and whitespace
  PRINTED_CHANGED,  // otherwise, but no shorter
  PRINTED_SHORTER,  // with fewer instructions
};

printed_as how_printed(const func_block& block, int verdict,
                       const rewrite_result& res) {
  if (verdict != VERDICT_REWRITE || res.outcome == REWRITE_NO_LABEL)
    return PRINTED_AS_READ;
  if (res.fewer > 0)
    return PRINTED_SHORTER;
  if (res.sink.moved > 0)
    return PRINTED_CHANGED;
  if (res.outcome != REWRITE_DONE || !res.merged)
    return PRINTED_AS_READ;
  // A merge that drops nothing still reprints both lines: the release
  // written as dummy pops, or an amount not spelt in plain decimal, comes
  // out otherwise than read.
  char digits[16];
  std::string_view amount = printed_amount(block, digits);
  const line_node& exit = block.lines[block.lines[block.last].prev];
  return exit.insn != INSN_ADDL ||
                 res.reserve.substr(0, res.reserve.find(',')) != amount
             ? PRINTED_CHANGED
             : PRINTED_AS_READ;
}

// The totals, counted here alone.
void count_handler(listing_report& r, printed_as how, long long fewer) {
  r.handlers++;
  r.shorter += how == PRINTED_SHORTER;
  r.changed += how == PRINTED_CHANGED;
  r.fewer += fewer;
}

// What the rewriter did to a handler it was given.
void put_rewrite(line_buf& o, const func_block& block,
                 const rewrite_result& res, printed_as how) {
  if (res.outcome == REWRITE_NO_LABEL) {
    o.put("left as read: no label\n");
    return;
  }
  if (res.outcome == REWRITE_MISMATCH || res.outcome == REWRITE_NOT_ESP) {
    if (how != PRINTED_AS_READ) {
      o.count(res.sink.moved, "pop moved", "pops moved");
      o.put(", stack left as read: ");
    } else {
      o.put("left as read: ");
    }
    put_stack_warning(o, res);
    return;
  }
  if (how == PRINTED_AS_READ) {
    o.put("left as read: ");
    if (!put_kept(o, "", block, res))
      o.put("nothing to rewrite");
    o.put('\n');
    return;
  }
  o.count(res.sink.moved, "pop moved", "pops moved");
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
  put_kept(o, "; ", block, res);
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
  printed_as how = how_printed(block, verdict, *res);
  count_handler(r, how, verdict == VERDICT_REWRITE ? res->fewer : 0);
  if (verdict == VERDICT_FRAME) {
    o.put("left as read: frame pointer\n");
  } else if (verdict == VERDICT_RET_COUNT && facts.ret_count == 0) {
    o.put("left as read: no ret\n");
  } else if (verdict == VERDICT_RET_COUNT) {
    o.put("left as read: ");
    o.number(facts.ret_count);
    o.put(" ret lines\n");
  } else {
    put_rewrite(o, block, *res, how);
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
