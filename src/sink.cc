// Pop sinking; see sink.h.
#include "sink.h"

#include <string_view>
#include <vector>

#include "multi_search.h"

namespace {

bool is_pop(const func_block& b, uint32_t i) {
  return b.lines[i].insn == INSN_POP;
}

std::string_view operand(const func_block& b, uint32_t i) {
  return operand_of(b, b.lines[i]);
}

// Pops are never moved across a local label or jump, a use of the stack
// pointer or a call.
bool stops_sinking(func_block& b, uint32_t i) {
  return text_bits(b, b.lines[i]) & TEXT_STOP;
}

// Whether a pop's operand can name a 32-bit register: reg_referenced
// refuses the others.
bool names_register(std::string_view reg) {
  return !reg.empty() && reg[0] == 'e';
}

void move_below(func_block& b, sink_result& res, uint32_t pop,
                uint32_t anchor) {
  res.moved++;
  record_move_after(b, pop, anchor);
}

// What is known of one register over the records a pop would cross. Those
// records only grow (upwards from the anchor) while sinking goes on, so
// each is tested once per register rather than once per pop.
struct reg_memo {
  std::string_view reg;
  uint32_t tested;  // the highest record tested so far, or NO_LINE
  bool mentioned;
};

constexpr int MEMO_SLOTS = 8;  // more than the registers a compiler pops

// Whether a record from the anchor up to just below pop mentions m's
// register.
bool crossed_mention(const func_block& b, reg_memo& m, uint32_t anchor,
                     uint32_t pop) {
  for (uint32_t q = m.tested != NO_LINE ? b.lines[m.tested].prev : anchor;
       !m.mentioned && q != pop; q = b.lines[q].prev) {
    m.mentioned = reg_referenced(text_of(b, b.lines[q]), m.reg);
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

// sink_pops_many, adding to the moves of res.
void sink_many(func_block& b, uint32_t label, uint32_t anchor,
               sink_result& res) {
  // The scan's path is fixed before anything moves: a pop that sinks lands
  // below the anchor, out of the way. The anchor and the crossed lines are
  // then searched once for all the registers at once.
  std::vector<uint32_t> scanned{anchor};
  std::vector<sink_candidate> pops;
  std::vector<int> handles;
  multi_search search;
  uint32_t body_start = b.lines[label].next;
  sink_result end;  // where the scan ends, if every pop reached sinks
  for (uint32_t n = anchor;; n = b.lines[n].prev) {
    if (is_pop(b, n)) {
      std::string_view reg = operand(b, n);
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
    if (stops_sinking(b, n)) {
      end = {0, SINK_AT_LINE, n};
      break;
    }
    if (n != anchor)
      scanned.push_back(n);
  }
  for (uint32_t n : scanned)
    search_scan(search, text_of(b, b.lines[n]));
  for (const sink_candidate& c : pops) {
    if (!names_register(operand(b, c.pop))) {
      res.stop = SINK_AT_BAD_REGISTER;
      res.at = c.pop;
      return;
    }
    for (size_t h = c.handles_at; h < c.handles_end; h++) {
      if (search_first(search, handles[h]) < c.below) {
        res.stop = SINK_AT_MENTION;
        res.at = c.pop;
        return;
      }
    }
    move_below(b, res, c.pop, anchor);
  }
  res.stop = end.stop;
  res.at = end.at;
}

}  // namespace

sink_result sink_pops(func_block& b, uint32_t label, uint32_t anchor) {
  sink_result res;
  if (anchor == label)
    return res;
  // Filled as registers come up: most handlers have no pop to sink.
  reg_memo memo[MEMO_SLOTS];
  int used = 0;
  uint32_t pop = anchor;  // the scan goes on from here
  for (;;) {
    while (!is_pop(b, pop)) {
      // The record that now follows the label ends the body, also when the
      // pop that stood first has been moved away.
      if (pop == b.lines[label].next)
        return res;
      if (stops_sinking(b, pop)) {
        res.stop = SINK_AT_LINE;
        res.at = pop;
        return res;
      }
      pop = b.lines[pop].prev;
    }
    std::string_view reg = operand(b, pop);
    if (!names_register(reg)) {
      res.stop = SINK_AT_BAD_REGISTER;
      res.at = pop;
      return res;
    }
    reg_memo* m = nullptr;
    for (int i = 0; i < used; i++)
      if (memo[i].reg == reg)
        m = &memo[i];
    if (!m) {
      if (used == MEMO_SLOTS) {
        // What is sunk so far stands below the anchor: the other path
        // goes on from the same state.
        sink_many(b, label, anchor, res);
        return res;
      }
      m = &memo[used++];
      *m = reg_memo{reg, NO_LINE, false};
    }
    if (crossed_mention(b, *m, anchor, pop)) {
      res.stop = SINK_AT_MENTION;
      res.at = pop;
      return res;
    }
    uint32_t above = b.lines[pop].prev;
    move_below(b, res, pop, anchor);
    if (above == label)
      return res;  // what was passed now starts the body
    pop = above;
  }
}

sink_result sink_pops_many(func_block& b, uint32_t label, uint32_t anchor) {
  sink_result res;
  if (anchor != label)
    sink_many(b, label, anchor, res);
  return res;
}
