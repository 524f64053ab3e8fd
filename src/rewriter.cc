// Rewrites one handler's entry and exit; see rewriter.h.
#include "rewriter.h"

#include <climits>
#include <string>
#include <vector>

#include "fatal.h"
#include "io.h"
#include "multi_search.h"

namespace {

// The records, the block's text and the rules that read them.
struct rewrite {
  func_block& b;
  long long moved = 0;    // pops sunk
  long long dropped = 0;  // records marked LINE_DROP
  // Where sinking stopped short of the body's start: the line no pop
  // crosses, or the pop whose register a crossed line mentions.
  uint32_t stop_line = NO_LINE;
  uint32_t stop_pop = NO_LINE;
  uint32_t bad_pop = NO_LINE;  // a pop reached that names no 32-bit register

  line_node& at(uint32_t i) { return b.lines[i]; }
  bool is(uint32_t i, int insn) { return b.lines[i].insn == insn; }
  std::string_view operand(uint32_t i) { return operand_of(b, b.lines[i]); }
  std::string_view text(uint32_t i) { return text_of(b, b.lines[i]); }

  // Pops are never moved across a local label or jump, a use of the
  // stack pointer or a call.
  bool stops_sinking(uint32_t i) { return text_bits(b, b.lines[i]) & TEXT_STOP; }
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

  void move_after(uint32_t n, uint32_t where) {
    moved++;
    record_move_after(b, n, where);
  }
};

// What is known of one register over the records a pop would cross. Those
// records only grow (upwards from the anchor) while sinking goes on, so
// each is tested once per register rather than once per pop.
struct reg_memo {
  std::string_view reg;
  uint32_t tested;  // the highest record tested so far, or NO_LINE
  bool mentioned;
};

// Whether a pop's operand can name a 32-bit register: reg_referenced
// refuses the others.
bool names_register(std::string_view reg) {
  return !reg.empty() && reg[0] == 'e';
}

constexpr int MEMO_SLOTS = 8;  // more than the registers a compiler pops

// Whether a record from the anchor up to just below pop mentions m's
// register.
bool crossed_mention(rewrite& r, reg_memo& m, uint32_t anchor, uint32_t pop) {
  for (uint32_t q = m.tested != NO_LINE ? r.at(m.tested).prev : anchor;
       !m.mentioned && q != pop; q = r.at(q).prev) {
    m.mentioned = reg_referenced(r.text(q), m.reg);
    m.tested = q;
  }
  return m.mentioned;
}

// The texts whose presence in a crossed line means that the line mentions
// reg, as reg_referenced decides it: reg without its first letter (which
// is contained wherever reg is), and the 8-bit halves of the four
// registers that have them.
void add_mentions(multi_search& search, std::string_view reg,
                  std::vector<int>& handles) {
  handles.push_back(search_add(search, reg.substr(1)));
  if (const std::string_view* halves = byte_halves(reg)) {
    handles.push_back(search_add(search, halves[0]));
    handles.push_back(search_add(search, halves[1]));
  }
}

// A pop the scan reaches, with the number of texts scanned below it (the
// anchor and the crossed lines) and the searches that tell whether one of
// them mentions its register.
struct sink_candidate {
  uint32_t pop;
  size_t below;
  size_t handles_at, handles_end;
};

// Sinking where the pops name more distinct registers than the memo holds,
// which no compiler writes: the same decisions, but taken with one search
// of the anchor and all the crossed lines for all the registers at once,
// so that the time stays linear in the block. The scan's path is fixed
// before anything moves: a pop that sinks lands below the anchor, out of
// the way.
void sink_pops_many(rewrite& r, uint32_t label, uint32_t anchor) {
  std::vector<uint32_t> scanned{anchor};
  std::vector<sink_candidate> pops;
  std::vector<int> handles;
  multi_search search;
  uint32_t body_start = r.at(label).next;
  uint32_t stop_line = NO_LINE;
  for (uint32_t n = anchor;; n = r.at(n).prev) {
    if (r.is(n, INSN_POP)) {
      std::string_view reg = r.operand(n);
      size_t from = handles.size();
      if (names_register(reg))  // the others are refused when reached
        add_mentions(search, reg, handles);
      pops.push_back({n, scanned.size(), from, handles.size()});
      if (n == body_start)
        break;
      continue;
    }
    if (n == body_start)
      break;
    if (r.stops_sinking(n)) {
      stop_line = n;
      break;
    }
    if (n != anchor)
      scanned.push_back(n);
  }
  for (uint32_t n : scanned)
    search_scan(search, r.text(n));
  for (const sink_candidate& c : pops) {
    if (!names_register(r.operand(c.pop))) {
      r.bad_pop = c.pop;
      return;
    }
    for (size_t h = c.handles_at; h < c.handles_end; h++) {
      if (search_first(search, handles[h]) < c.below) {
        r.stop_pop = c.pop;
        return;
      }
    }
    r.move_after(c.pop, anchor);
  }
  r.stop_line = stop_line;
}

// Moves the register-restoring pops that stand early in the body down
// behind the anchor, as long as nothing they cross uses the register.
// A pop reached that names no 32-bit register ends it in r.bad_pop.
void sink_pops(rewrite& r, uint32_t label, uint32_t anchor) {
  if (anchor == label)
    return;
  // Filled as registers come up: most handlers have no pop to sink.
  reg_memo memo[MEMO_SLOTS];
  int used = 0;
  uint32_t pop = anchor;  // the scan goes on from here
  for (;;) {
    while (!r.is(pop, INSN_POP)) {
      // The record that now follows the label ends the body, also when the
      // pop that stood first has been moved away.
      if (pop == r.at(label).next)
        return;
      if (r.stops_sinking(pop)) {
        r.stop_line = pop;
        return;
      }
      pop = r.at(pop).prev;
    }
    std::string_view reg = r.operand(pop);
    if (!names_register(reg)) {
      r.bad_pop = pop;
      return;
    }
    reg_memo* m = nullptr;
    for (int i = 0; i < used; i++)
      if (memo[i].reg == reg)
        m = &memo[i];
    if (!m) {
      if (used == MEMO_SLOTS)
        return sink_pops_many(r, label, anchor);
      m = &memo[used++];
      *m = reg_memo{reg, NO_LINE, false};
    }
    if (crossed_mention(r, *m, anchor, pop)) {
      r.stop_pop = pop;
      return;
    }
    uint32_t above = r.at(pop).prev;
    r.move_after(pop, anchor);
    if (above == label)
      return;  // what was passed now starts the body
    pop = above;
  }
}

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

// Why the pop of the save at push stayed in the body, if it did: what
// stopped the sinking below it.
int sink_stop_reason(rewrite& r, uint32_t label, uint32_t anchor,
                     uint32_t push) {
  std::string_view reg = r.operand(push);
  uint32_t pop = anchor;
  while (pop != label && !(r.is(pop, INSN_POP) && r.operand(pop) == reg))
    pop = r.at(pop).prev;
  if (pop == label)
    return KEPT_NOT_MIRRORED;  // no pop of it is left in the body
  if (r.stop_pop != NO_LINE)
    return r.stop_pop == pop ? KEPT_SINK_MENTION : KEPT_SINK_POP;
  if (r.stop_line == NO_LINE)
    return KEPT_NOT_MIRRORED;
  // The scan met the lowest line of the record that stops a pop.
  std::string_view text = r.text(r.stop_line);
  for (;;) {
    size_t start = text.rfind('\n');
    std::string_view line =
        start == std::string_view::npos ? text : text.substr(start + 1);
    if (contains(line, ".L"))
      return KEPT_SINK_LABEL;
    if (contains(line, "call"))
      return KEPT_SINK_CALL;
    if (contains(line, "esp") || start == std::string_view::npos)
      return KEPT_SINK_ESP;
    text = text.substr(0, start);
  }
}

// Save/restore pairs, from the outside in, as long as the merged amount
// can grow by 4 for each (max_pairs). Without a merged reservation
// nothing makes up for the dropped pushes, so then the body between them
// must not reach into the stack. Yields the pairs dropped, and in res the
// first save that stays and why.
long long drop_pairs(rewrite& r, uint32_t push_cur, uint32_t pop_cur,
                     long long max_pairs, bool merged, uint32_t label,
                     uint32_t anchor, rewrite_result& res) {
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
  if (r.is(push, INSN_PUSH)) {
    res.kept_push = push;
    if (pairs == max_pairs)
      res.kept = KEPT_TOO_LARGE;
    else if (!r.is(pop, INSN_POP) || r.operand(pop) != r.operand(push))
      res.kept = sink_stop_reason(r, label, anchor, push);
  }
  if (!merged && pairs > 0) {
    for (uint32_t n = r.at(inner_push).next; n != inner_pop; n = r.at(n).next) {
      if (r.mentions_esp(n)) {
        res.kept_push = push_cur;
        res.kept = r.is(r.at(inner_push).next, INSN_SUBL)
                       ? KEPT_BEFORE_RESERVATION
                       : KEPT_NO_RESERVATION;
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

// A save that does not open the body: a push of a register the handler
// must keep for its caller, further in, that a pop after it restores (a
// push that only passes an argument is released otherwise).
void find_inner_save(rewrite& r, uint32_t body_start, uint32_t ret,
                     rewrite_result& res) {
  for (uint32_t n = body_start; n != ret; n = r.at(n).next) {
    if (!r.is(n, INSN_PUSH) || r.at(n).kind != LINE_KEEP)
      continue;
    std::string_view reg = r.operand(n);
    if (reg != "ebx" && reg != "esi" && reg != "edi" && reg != "ebp")
      continue;
    for (uint32_t p = r.at(n).next; p != ret; p = r.at(p).next) {
      if (r.is(p, INSN_POP) && r.at(p).kind == LINE_KEEP &&
          r.operand(p) == reg) {
        res.kept_push = n;
        res.kept = KEPT_INSIDE_BODY;
        return;
      }
    }
  }
}

}  // namespace

rewrite_result optimize_block(func_block& block, bool explain) {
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
  uint32_t body_start = r.at(label).next;

  // The body ends above the exit: an optional release and the pops.
  uint32_t anchor = r.at(ret).prev;
  if (r.is(anchor, INSN_ADDL) && r.mentions_esp(anchor))
    anchor = r.at(anchor).prev;
  while (r.is(anchor, INSN_POP))
    anchor = r.at(anchor).prev;

  sink_pops(r, label, anchor);
  res.pops_moved = r.moved;
  if (r.bad_pop != NO_LINE) {
    res.outcome = REWRITE_BAD_REGISTER;
    res.release = r.operand(r.bad_pop);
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
  res.pairs = drop_pairs(r, push_cur, rel.pop_cur, max_pairs, res.merged,
                         label, anchor, res);
  if (explain && res.kept == KEPT_NONE)
    find_inner_save(r, body_start, ret, res);
  if (res.merged)
    block.stack_adjust = static_cast<int>(amount + 4 * res.pairs);
  // The reservation and release that print nothing are gone too.
  res.fewer = r.dropped +
              (res.merged && !record_prints(LINE_ADDL, block.stack_adjust) ? 2 : 0);
  // A merge that drops nothing still reprints both lines: the release
  // written as dummy pops, or an amount not spelt in plain decimal, comes
  // out otherwise than read.
  res.changed = res.pops_moved > 0 || res.fewer > 0 ||
                (res.merged && (!r.is(exit, INSN_ADDL) ||
                                reserve->substr(0, reserve->find(',')) !=
                                    std::to_string(block.stack_adjust)));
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
