// The saves that stay and why; see kept.h.
#include "kept.h"

#include <iterator>

namespace {

// Why saves stay, in the words the manual lists.
enum kept_why : uint8_t {
  KEPT_BEFORE_RESERVATION,  // pushed before the reservation, no merge
  KEPT_NO_RESERVATION,      // no reservation to grow, the body uses %esp
  KEPT_NOT_MIRRORED,        // the pops do not mirror the pushes
  KEPT_SINK_LABEL,          // its pop stops at a ".L" label or jump
  KEPT_SINK_CALL,           // its pop stops at a call
  KEPT_SINK_ESP,            // its pop stops at a use of %esp
  KEPT_SINK_MENTION,        // its pop stops at a mention of the register
  KEPT_SINK_POP,            // its pop stands above a pop that stays
  KEPT_TOO_LARGE,           // the merged amount cannot grow any further
  KEPT_INSIDE_BODY,         // pushed inside the body, not at its entry
};

std::string_view kept_words(kept_why why) {
  switch (why) {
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
    case KEPT_NOT_MIRRORED:
      break;
  }
  return "the pops do not mirror the pushes";
}

// Why the pop of the save of reg did not reach the exit: what stopped the
// sinking below it, or that the body holds no pop of it.
kept_why sink_stop_why(const func_block& b, const rewrite_result& res,
                       std::string_view reg) {
  uint32_t pop = res.anchor;
  while (pop != res.label && !(b.lines[pop].insn == INSN_POP &&
                               operand_of(b, b.lines[pop]) == reg))
    pop = b.lines[pop].prev;
  if (pop == res.label)
    return KEPT_NOT_MIRRORED;  // no pop of it is left in the body
  if (res.sink.stop == SINK_AT_MENTION)
    return res.sink.at == pop ? KEPT_SINK_MENTION : KEPT_SINK_POP;
  if (res.sink.stop != SINK_AT_LINE)
    return KEPT_NOT_MIRRORED;
  // The scan met the lowest line of the record that stops a pop.
  std::string_view text = text_of(b, b.lines[res.sink.at]);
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

// Why the first save that stays at the entry does.
kept_why entry_kept_why(const func_block& b, const rewrite_result& res) {
  switch (res.pairing) {
    case PAIRING_FULL:
      return KEPT_TOO_LARGE;
    case PAIRING_UNDONE_ESP:
      return b.lines[res.paired_end].insn == INSN_SUBL ? KEPT_BEFORE_RESERVATION
                                                       : KEPT_NO_RESERVATION;
    default:
      return sink_stop_why(b, res, operand_of(b, b.lines[res.kept_push]));
  }
}

// Which of the registers a handler keeps for its caller the operand of a
// push or pop names, from 0 to 3, or -1 for the others. A gap wider than
// the pattern's leaves blanks and the "%" in the operand.
int saved_index(std::string_view operand) {
  static constexpr std::string_view SAVED[] = {"ebx", "esi", "edi", "ebp"};
  size_t i = 0;
  while (i < operand.size() && (is_space(operand[i]) || operand[i] == '%'))
    i++;
  for (int k = 0; k < static_cast<int>(std::size(SAVED)); k++)
    if (operand.substr(i) == SAVED[k])
      return k;
  return -1;
}

// The clauses on the saves that stay, each "%ebx, %esi kept: why", one
// after another behind lead; false when there is none.
struct kept_clauses {
  line_buf& o;
  std::string_view lead;
  bool any = false;
  unsigned named = 0;  // the saved registers named so far

  // Names the run of pushes that starts at i: the saves after a first
  // one that stays stay with it, since pairs go from the outside in.
  void name_run(const func_block& b, uint32_t i, bool first) {
    if (first)
      o.put(any ? std::string_view("; ") : lead);
    any = true;
    for (; i != NO_LINE && b.lines[i].insn == INSN_PUSH; i = b.lines[i].next) {
      if (!first)
        o.put(", ");
      first = false;
      std::string_view reg = operand_of(b, b.lines[i]);
      if (int k = saved_index(reg); k >= 0)
        named |= 1u << k;
      o.put('%');
      o.put(reg);
    }
  }
  void end_clause(kept_why why) {
    o.put(" kept: ");
    o.put(kept_words(why));
  }
};

// The saves inside the body: printed pushes of a saved register that a
// printed pop of it, further down, restores (a push that only passes an
// argument is released otherwise). Each is named with the pushes that
// follow it, unless its register is named already.
void name_inner_saves(kept_clauses& k, const func_block& b,
                      const rewrite_result& res) {
  // Up from the exit, the saved registers that a printed pop further down
  // restores, and the highest push of one that is not named yet. Most
  // handlers have none, and are done in this pass. A pop that opened the
  // body may have sunk: the body starts at whatever follows the label now.
  unsigned popped = 0;
  uint32_t first = NO_LINE;
  for (uint32_t n = b.lines[b.last].prev; n != res.label; n = b.lines[n].prev) {
    const line_node& l = b.lines[n];
    bool push = l.insn == INSN_PUSH;
    if (l.kind != LINE_KEEP || !(push || l.insn == INSN_POP) ||
        (push && !(popped & ~k.named)))
      continue;
    int reg = saved_index(operand_of(b, l));
    if (reg < 0)
      continue;
    if (!push)
      popped |= 1u << reg;
    else if ((popped & ~k.named) >> reg & 1)
      first = n;
  }
  if (first == NO_LINE)
    return;
  // Where, counted from the first, the last printed pop of each saved
  // register stands; then each push of one before it, in order, unless a
  // run named before holds its register.
  uint32_t last_pop[4] = {};
  uint32_t at = 1;
  for (uint32_t n = first; n != b.last; n = b.lines[n].next, at++) {
    const line_node& l = b.lines[n];
    if (l.insn == INSN_POP && l.kind == LINE_KEEP)
      if (int reg = saved_index(operand_of(b, l)); reg >= 0)
        last_pop[reg] = at;
  }
  bool open = false;
  at = 1;
  for (uint32_t n = first; n != b.last; n = b.lines[n].next, at++) {
    const line_node& l = b.lines[n];
    if (l.insn != INSN_PUSH || l.kind != LINE_KEEP)
      continue;
    int reg = saved_index(operand_of(b, l));
    if (reg < 0 || (k.named >> reg & 1) || last_pop[reg] < at)
      continue;
    k.name_run(b, n, !open);
    open = true;
  }
  if (open)
    k.end_clause(KEPT_INSIDE_BODY);
}

}  // namespace

bool put_kept(line_buf& o, std::string_view lead, const func_block& block,
              const rewrite_result& res) {
  kept_clauses k{o, lead};
  if (res.pairing != PAIRING_DONE) {
    k.name_run(block, res.kept_push, true);
    k.end_clause(entry_kept_why(block, res));
  }
  name_inner_saves(k, block, res);
  return k.any;
}
