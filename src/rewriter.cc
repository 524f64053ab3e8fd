#include "rewriter.h"

#include <climits>
#include <vector>

#include "io.h"
#include "multi_search.h"

namespace {

bool is_pop(const line_node* n) {
  return match_insn(*n, "popl %").has_value();
}

// Pops are never moved across a local label or jump, a use of the stack
// pointer or a call.
bool stops_sinking(const line_node* n) {
  return contains(n->text, ".L") || contains(n->text, "esp") ||
         contains(n->text, "call");
}

// A pop of a scratch register that only releases 4 bytes of the frame.
bool is_dummy_pop(const line_node* n) {
  auto op = match_insn(*n, "popl %");
  return op && (*op == "ecx" || *op == "edx");
}

void move_after(line_node* n, line_node* where) {
  n->prev->next = n->next;
  n->next->prev = n->prev;
  n->prev = where;
  n->next = where->next;
  where->next->prev = n;
  where->next = n;
}

// What is known of one register over the records a pop would cross. Those
// records only grow (upwards from the anchor) while sinking goes on, so each
// is tested once per register rather than once per pop.
struct reg_memo {
  std::string_view reg;
  line_node* tested = nullptr;  // the highest record tested so far
  bool mentioned = false;
};

constexpr int MEMO_SLOTS = 8;  // more than the registers a compiler pops

// Whether a record from the anchor up to just below pop mentions m's
// register.
bool crossed_mention(reg_memo& m, line_node* anchor, line_node* pop) {
  for (line_node* q = m.tested ? m.tested->prev : anchor;
       !m.mentioned && q != pop; q = q->prev) {
    m.mentioned = reg_referenced(*q, m.reg);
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

// A pop the scan reaches, with the number of crossed lines below it and
// the searches that tell whether one of them mentions its register.
struct sink_candidate {
  line_node* pop;
  size_t below;
  size_t handles_at, handles_end;
};

// Sinking where the pops name more distinct registers than the memo holds,
// which no compiler writes: the same decisions, but taken with one search
// of all the crossed lines for all the registers at once, so that the time
// stays linear in the block. The scan's path is fixed before anything
// moves: a pop that sinks lands below the anchor, out of the way.
void sink_pops_many(line_node* label, line_node* anchor) {
  std::vector<const line_node*> crossed;
  std::vector<sink_candidate> pops;
  std::vector<int> handles;
  multi_search search;
  for (line_node* n = anchor;; n = n->prev) {
    if (is_pop(n)) {
      std::string_view reg = *match_insn(*n, "popl %");
      size_t at = handles.size();
      if (!reg.empty() && reg[0] == 'e')  // others are refused when reached
        add_mentions(search, reg, handles);
      pops.push_back({n, crossed.size(), at, handles.size()});
      if (n == label->next)
        break;
      continue;
    }
    if (n == label->next || stops_sinking(n))
      break;
    crossed.push_back(n);
  }
  for (const line_node* n : crossed)
    search_scan(search, n->text);
  for (const sink_candidate& c : pops) {
    std::string_view reg = *match_insn(*c.pop, "popl %");
    // The anchor, the first line crossed, is tested as such; that also
    // refuses an operand that names no 32-bit register.
    if (reg_referenced(*anchor, reg))
      return;
    for (size_t h = c.handles_at; h < c.handles_end; h++)
      if (search_first(search, handles[h]) < c.below)
        return;
    move_after(c.pop, anchor);
  }
}

// Moves the register-restoring pops that stand early in the body down
// behind the anchor, as long as nothing they cross uses the register.
void sink_pops(line_node* label, line_node* anchor) {
  if (anchor == label)
    return;
  reg_memo memo[MEMO_SLOTS];
  int used = 0;
  line_node* scan = anchor;  // everything below it was passed already
  for (;;) {
    line_node* pop = scan;
    while (!is_pop(pop)) {
      // The record that now follows the label ends the body, also when the
      // pop that stood first has been moved away.
      if (pop == label->next || stops_sinking(pop))
        return;
      pop = pop->prev;
    }
    std::string_view reg = *match_insn(*pop, "popl %");
    reg_memo* m = nullptr;
    for (int i = 0; i < used; i++)
      if (memo[i].reg == reg)
        m = &memo[i];
    if (!m) {
      if (used == MEMO_SLOTS)
        return sink_pops_many(label, anchor);
      m = &memo[used++];
      m->reg = reg;
    }
    if (crossed_mention(*m, anchor, pop))
      return;
    line_node* above = pop->prev;
    move_after(pop, anchor);
    if (above == label)
      return;  // what was passed now starts the body
    scan = above;
  }
}

bool is_pair(const line_node* push, const line_node* pop) {
  auto pop_reg = match_insn(*pop, "popl %");
  if (!pop_reg)
    return false;
  auto push_reg = match_insn(*push, "pushl %");
  return push_reg && *push_reg == *pop_reg;
}

// Whether a record strictly between from and to mentions the stack pointer.
bool mentions_esp_between(const line_node* from, const line_node* to) {
  for (const line_node* n = from->next; n != to; n = n->next)
    if (contains(n->text, "esp"))
      return true;
  return false;
}

}  // namespace

void optimize_block(func_block& block) {
  block.stack_adjust = 0;
  line_node* ret = block.last;
  if (!match_insn(*ret, "ret"))
    fail_corrupted();

  line_node* label = block.first;
  while (label && !match_insn(*label, "op_"))
    label = label->next;
  if (!label)
    return;  // no label to anchor the body on: leave the block as it is
  line_node* body_start = label->next;

  // The body ends above the exit: an optional release and the pops.
  line_node* anchor = ret->prev;
  if (match_insn(*anchor, "addl $") && contains(anchor->text, "esp"))
    anchor = anchor->prev;
  while (is_pop(anchor))
    anchor = anchor->prev;

  sink_pops(label, anchor);

  // The release: an "addl $" line, or one or two dummy pops.
  line_node* exit = ret->prev;
  line_node* pop_cur = exit;
  std::optional<std::string_view> release;
  if (auto op = match_insn(*exit, "addl $")) {
    release = op;
    pop_cur = exit->prev;
  } else if (is_dummy_pop(exit)) {
    if (is_dummy_pop(exit->prev)) {
      release = "8,%esp";
      pop_cur = exit->prev->prev;
    } else {
      release = "4,%esp";
      pop_cur = exit->prev;
    }
  }
  auto reserve = match_insn(*body_start, "subl $");
  line_node* push_cur = body_start;

  bool merged = false;
  long long amount = 0;
  if (release && reserve) {
    if (*release != *reserve) {
      write_stderr("Stack adjustment not matching.\n");
      return;
    }
    std::string_view op = *release;
    size_t i = 0;
    for (; i < op.size() && op[i] >= '0' && op[i] <= '9'; i++)
      if (amount <= INT_MAX)
        amount = amount * 10 + (op[i] - '0');
    if (op.substr(i) != ",%esp" || amount > INT_MAX) {
      write_stderr("Not adjusting the stack pointer.\n");
      return;
    }
    merged = true;
    body_start->kind = LINE_SUBL;
    push_cur = body_start->next;
    exit->kind = LINE_ADDL;
    for (line_node* n = pop_cur->next; n != exit; n = n->next)
      n->kind = LINE_DROP;  // the first of two dummy pops
  }

  // Save/restore pairs, from the outside in. The merged amount grows by 4
  // for each, and never past what the release line can hold.
  long long max_pairs = merged ? (INT_MAX - amount) / 4 : LLONG_MAX;
  long long pairs = 0;
  line_node* push = push_cur;
  line_node* pop = pop_cur;
  line_node* inner_push = nullptr;
  line_node* inner_pop = nullptr;
  while (pairs < max_pairs && is_pair(push, pop)) {
    pairs++;
    inner_push = push;
    inner_pop = pop;
    push = push->next;
    pop = pop->prev;
  }
  // Without a merged reservation nothing makes up for the dropped pushes,
  // so the body between them must not reach into the stack.
  if (!merged && pairs > 0 && mentions_esp_between(inner_push, inner_pop))
    return;
  push = push_cur;
  pop = pop_cur;
  for (long long i = 0; i < pairs; i++) {
    push->kind = LINE_DROP;
    pop->kind = LINE_DROP;
    push = push->next;
    pop = pop->prev;
  }
  if (merged)
    block.stack_adjust = static_cast<int>(amount + 4 * pairs);
}
