// Rewrites one handler's entry and exit; see rewriter.h.
#include "rewriter.h"

#include <climits>
#include <optional>

#include "io.h"

namespace {

// The records and the rules that read them.
struct rewrite {
  func_block& b;
  long long dropped = 0;  // records marked LINE_DROP

  line_node& at(uint32_t i) { return b.lines[i]; }
  bool is(uint32_t i, int insn) { return b.lines[i].insn == insn; }
  std::string_view operand(uint32_t i) { return operand_of(b, b.lines[i]); }
  bool mentions_esp(uint32_t i) { return text_bits(b, b.lines[i]) & TEXT_ESP; }

  // A pop of a scratch register that only releases 4 bytes of the frame.
  bool is_dummy_pop(uint32_t i) {
    if (!is(i, INSN_POP))
      return false;
    std::string_view op = operand(i);
    return op == "ecx" || op == "edx";
  }

  bool is_pair(uint32_t push, uint32_t pop) {
    return is(pop, INSN_POP) && is(push, INSN_PUSH) &&
           operand(push) == operand(pop);
  }

  void set_kind(uint32_t i, int kind) {
    dropped += kind == LINE_DROP;
    record_set_kind(b, i, kind);
  }
};

// The stack release at the exit and the record where the pops to pair
// end: an "addl $" line, or one or two dummy pops, or none.
struct release_info {
  std::optional<std::string_view> operand;
  uint32_t pop_cur;
};

release_info find_release(rewrite& r, uint32_t exit) {
  if (r.is(exit, INSN_ADDL))
    return {r.operand(exit), r.at(exit).prev};
  if (r.is_dummy_pop(exit)) {
    uint32_t above = r.at(exit).prev;
    if (r.is_dummy_pop(above))
      return {"8,%esp", r.at(above).prev};
    return {"4,%esp", above};
  }
  return {std::nullopt, exit};
}

// The amount of a matching reservation and release, or -1 after the
// warning that leaves the frame as it is, with the outcome set. Amounts
// past INT_MAX are refused with the stack-pointer warning: the printed
// lines could not hold them.
long long merged_amount(std::string_view release, std::string_view reserve,
                        rewrite_result& res) {
  res.release = release;
  res.reserve = reserve;
  if (release != reserve) {
    write_stderr("Stack adjustment not matching.\n");
    res.outcome = REWRITE_MISMATCH;
    return -1;
  }
  long long amount = parse_amount(release);
  if (amount < 0) {
    write_stderr("Not adjusting the stack pointer.\n");
    res.outcome = REWRITE_NOT_ESP;
  }
  return amount;
}

// Save/restore pairs, from the outside in, as long as the merged amount
// can grow by 4 for each (max_pairs). Without a merged reservation
// nothing makes up for the dropped pushes, so then the body between them
// must not reach into the stack. Yields the pairs dropped, and in res
// where the pairing stopped.
long long drop_pairs(rewrite& r, uint32_t push_cur, uint32_t pop_cur,
                     long long max_pairs, bool merged, rewrite_result& res) {
  long long pairs = 0;
  uint32_t push = push_cur, pop = pop_cur;
  uint32_t inner_push = NO_LINE, inner_pop = NO_LINE;
  while (pairs < max_pairs && r.is_pair(push, pop)) {
    pairs++;
    inner_push = push;
    inner_pop = pop;
    push = r.at(push).next;
    pop = r.at(pop).prev;
  }
  res.paired_end = push;
  if (r.is(push, INSN_PUSH)) {
    res.kept_push = push;
    res.pairing = pairs == max_pairs ? PAIRING_FULL : PAIRING_UNMATCHED;
  }
  if (!merged && pairs > 0) {
    for (uint32_t n = r.at(inner_push).next; n != inner_pop; n = r.at(n).next) {
      if (r.mentions_esp(n)) {
        res.kept_push = push_cur;
        res.pairing = PAIRING_UNDONE_ESP;
        return 0;
      }
    }
  }
  push = push_cur;
  pop = pop_cur;
  for (long long i = 0; i < pairs; i++) {
    r.set_kind(push, LINE_DROP);
    r.set_kind(pop, LINE_DROP);
    push = r.at(push).next;
    pop = r.at(pop).prev;
  }
  return pairs;
}

}  // namespace

rewrite_result optimize_block(func_block& block) {
  rewrite r{block};
  rewrite_result res;
  block.stack_adjust = 0;
  uint32_t ret = block.last;
  if (!r.is(ret, INSN_RET)) {
    res.outcome = REWRITE_RET_NOT_LAST;
    return res;
  }

  uint32_t label = 0;  // from the opening line on
  while (label != NO_LINE && !r.is(label, INSN_LABEL))
    label = r.at(label).next;
  if (label == NO_LINE) {
    // No label to anchor the body on: leave the block as it is.
    res.outcome = REWRITE_NO_LABEL;
    return res;
  }
  // Taken before sinking: when the pop that opens the body sinks, the
  // entry is still looked for where it was.
  uint32_t body_start = r.at(label).next;

  // The body ends above the exit: an optional release and the pops.
  uint32_t anchor = r.at(ret).prev;
  if (r.is(anchor, INSN_ADDL) && r.mentions_esp(anchor))
    anchor = r.at(anchor).prev;
  while (r.is(anchor, INSN_POP))
    anchor = r.at(anchor).prev;
  res.label = label;
  res.anchor = anchor;

  res.sink = sink_pops(block, label, anchor);
  if (res.sink.stop == SINK_AT_BAD_REGISTER) {
    res.outcome = REWRITE_BAD_REGISTER;
    res.bad_register = r.operand(res.sink.at);
    return res;
  }

  uint32_t exit = r.at(ret).prev;
  release_info rel = find_release(r, exit);
  std::optional<std::string_view> reserve;
  if (r.is(body_start, INSN_SUBL))
    reserve = r.operand(body_start);
  uint32_t push_cur = body_start;

  long long amount = 0;
  if (rel.operand && reserve) {
    amount = merged_amount(*rel.operand, *reserve, res);
    if (amount < 0)
      return res;
    res.merged = true;
    res.amount = amount;
    r.set_kind(body_start, LINE_SUBL);
    push_cur = r.at(body_start).next;
    r.set_kind(exit, LINE_ADDL);
    for (uint32_t n = r.at(rel.pop_cur).next; n != exit; n = r.at(n).next)
      r.set_kind(n, LINE_DROP);  // the first of two dummy pops
  }

  // The merged amount grows by 4 for each pair, and never past what the
  // release line can hold.
  long long max_pairs = res.merged ? (INT_MAX - amount) / 4 : LLONG_MAX;
  res.pairs = drop_pairs(r, push_cur, rel.pop_cur, max_pairs, res.merged, res);
  if (res.merged)
    block.stack_adjust = static_cast<int>(amount + 4 * res.pairs);
  // The reservation and release that print nothing are gone too.
  res.fewer = r.dropped +
              (res.merged && !record_prints(LINE_ADDL, block.stack_adjust) ? 2 : 0);
  return res;
}

long long parse_amount(std::string_view operand) {
  size_t i = 0;
  while (i < operand.size() && operand[i] >= '0' && operand[i] <= '9')
    i++;
  if (operand.substr(i) != ",%esp")
    return -1;
  std::string_view digits = operand.substr(0, i);
  // A leading 0 makes the assembler read the digits as octal; no digit
  // at all is read as 0.
  int base = digits.size() > 1 && digits[0] == '0' ? 8 : 10;
  long long amount = 0;
  for (char c : digits) {
    if (c - '0' >= base)
      return -1;  // "08": the assembler refuses it
    amount = amount * base + (c - '0');
    if (amount > INT_MAX)
      return -1;  // the printed lines could not hold it
  }
  return amount;
}
