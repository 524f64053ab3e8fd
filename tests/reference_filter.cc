/*
 * Filters a whole listing in memory: lines outside blocks are copied, and a block, from its
 * opening .globl line to the next .Lfe line, is recorded as a linked list, rewritten where allowed
 * and printed. The rewriting first sinks pops towards the final ret by relinking nodes, then marks
 * lines as dropped or as the merged stack adjustment, which printing obeys. A ref_fatal ends the
 * run but keeps the output gathered before it. The last two functions rescan the input on their
 * own.
 */
#include "reference_filter.h"

#include <climits>

#include "line_kind.h"

namespace {

constexpr size_t NIL = static_cast<size_t>(-1);

struct ref_node {
  std::string text;
  int kind = LINE_KEEP;
  size_t next = NIL, prev = NIL;
};

// Links are indices into nodes, so they survive the vector's growth. Once a pop has moved, only
// first and next give the order of the lines.
struct ref_block {
  std::vector<ref_node> nodes;
  size_t first = NIL, last = NIL;
  int stack_adjust = 0;
};

struct ref_fatal {
  std::string msg;
};

bool ws(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool has(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

// match_insn as described: the line past its leading whitespace against
// the pattern over the pattern's length.
std::optional<std::string_view> match(const ref_node& n, std::string_view pattern) {
  std::string_view s = n.text;
  while (!s.empty() && ws(s[0]))
    s.remove_prefix(1);
  if (!ws_matches(s, pattern, pattern.size()))
    return std::nullopt;
  return s.substr(pattern.size());
}

// A plain substring test that errs towards yes: for esi, a text with si anywhere in it counts. An
// operand that does not start with e ends the whole run.
bool mentions(const ref_node& n, std::string_view reg) {
  if (reg.empty() || reg[0] != 'e')
    throw ref_fatal{"Unknown register?!?\n"};
  if (has(n.text, reg) || has(n.text, reg.substr(1)))
    return true;
  static const char* const HALVES[][3] = {
      {"eax", "%al", "%ah"}, {"ebx", "%bl", "%bh"},
      {"ecx", "%cl", "%ch"}, {"edx", "%dl", "%dh"}};
  for (const auto& row : HALVES)
    if (reg == row[0])
      return has(n.text, row[1]) || has(n.text, row[2]);
  return false;
}

bool is_pop(const ref_node& n) {
  return match(n, "popl %").has_value();
}

// Whether the line opens a block of the prefix's handlers.
bool opens(std::string_view line, std::string_view prefix) {
  std::string text = ".globl " + std::string(prefix);
  return ws_matches(line, text, text.size());
}

bool is_dummy(const ref_node& n) {
  auto op = match(n, "popl %");
  return op && (*op == "ecx" || *op == "edx");
}

// The rewriter, step by step, with one full rescan and one full register
// test per pop.
void rewrite(ref_block& b, std::string_view prefix, std::string& err) {
  auto& N = b.nodes;
  b.stack_adjust = 0;
  // The caller has counted exactly one ret; it must also be the block's last line, since the
  // search for pops starts from there.
  size_t ret = b.last;
  if (!match(N[ret], "ret"))
    throw ref_fatal{"Corrupted assembly file!\n"};
  size_t label = b.first;
  while (label != NIL && !match(N[label], prefix))
    label = N[label].next;
  if (label == NIL)
    return;  // no label: the block stays as recorded
  size_t body_start = N[label].next;

  size_t anchor = N[ret].prev;
  if (match(N[anchor], "addl $") && has(N[anchor].text, "esp"))
    anchor = N[anchor].prev;
  while (is_pop(N[anchor]))
    anchor = N[anchor].prev;

  for (;;) {
    if (anchor == label)
      break;
    size_t p = anchor;
    bool found = false;
    for (;;) {
      if (is_pop(N[p])) {
        found = true;
        break;
      }
      // The scan ends at whatever now follows the label.
      if (p == N[label].next || has(N[p].text, ".L") ||
          has(N[p].text, "esp") || has(N[p].text, "call"))
        break;
      p = N[p].prev;
    }
    if (!found)
      break;
    std::string_view reg = *match(N[p], "popl %");
    bool used = false;
    for (size_t q = anchor; q != p && !used; q = N[q].prev)
      used = mentions(N[q], reg);
    // A pop that must stay ends the sinking: those above it would have to pass it, and the
    // registers would then get each other's stack words.
    if (used)
      break;
    // The pop lands directly after anchor, above those moved earlier, so their order holds: B
    // sinks first, then A goes between anchor and B.
    N[N[p].prev].next = N[p].next;
    N[N[p].next].prev = N[p].prev;
    N[p].prev = anchor;
    N[p].next = N[anchor].next;
    N[N[anchor].next].prev = p;
    N[anchor].next = p;
  }

  // Looked up again, since a sunk pop may now stand right before ret.
  size_t exit = N[ret].prev;
  size_t pop_cur = exit;
  std::optional<std::string> release;
  if (auto op = match(N[exit], "addl $")) {
    release = std::string(*op);
    pop_cur = N[exit].prev;
  } else if (is_dummy(N[exit])) {
    // A pop to %ecx or %edx before ret is taken as a release of 4 bytes, two in a row as 8.
    if (is_dummy(N[N[exit].prev])) {
      release = "8,%esp";
      pop_cur = N[N[exit].prev].prev;
    } else {
      release = "4,%esp";
      pop_cur = N[exit].prev;
    }
  }
  auto reserve = match(N[body_start], "subl $");
  size_t push_cur = body_start;
  bool merged = false;
  long long amount = 0;
  if (release && reserve) {
    // Compared as text, so 012 and 10 do not match. On this and the next error the pops already
    // sunk stay sunk.
    if (*release != *reserve) {
      err += "Stack adjustment not matching.\n";
      return;
    }
    size_t i = 0;
    while (i < release->size() && (*release)[i] >= '0' && (*release)[i] <= '9')
      i++;
    // The digits as the assembler reads them: octal after a leading 0,
    // where an 8 or a 9 is refused.
    bool octal = i > 1 && (*release)[0] == '0';
    bool refused = false;
    // 12 gives 12, 012 gives 1 * 8 + 2 = 10, and 08 is refused. Nothing is added once amount is
    // past INT_MAX, so long long cannot overflow.
    for (size_t k = 0; k < i; k++) {
      int d = (*release)[k] - '0';
      refused = refused || (octal && d > 7);
      if (amount <= INT_MAX)  // past it, too large whatever follows
        amount = amount * (octal ? 8 : 10) + d;
    }
    // An amount the printed lines cannot hold is refused as well.
    if (refused || release->substr(i) != ",%esp" || amount > INT_MAX) {
      err += "Not adjusting the stack pointer.\n";
      return;
    }
    merged = true;
    N[body_start].kind = LINE_SUBL;
    push_cur = N[body_start].next;
    N[exit].kind = LINE_ADDL;
    // Of two releasing pops the upper is dropped here, while the lower, at exit, is printed as the
    // addl. After a real addl the loop is empty.
    for (size_t n = N[pop_cur].next; n != exit; n = N[n].next)
      N[n].kind = LINE_DROP;
  }

  // Pairs from the outside in, while the amount can grow by 4 for each.
  std::vector<size_t> pairs;
  // push walks down and pop walks up. They cannot run past each other, since no line is both a
  // push and a pop.
  size_t push = push_cur, pop = pop_cur;
  while (!merged || amount + 4 * static_cast<long long>(pairs.size() + 1) <= INT_MAX) {
    auto po = match(N[pop], "popl %");
    auto pu = match(N[push], "pushl %");
    if (!po || !pu || *po != *pu)
      break;
    pairs.push_back(push);
    pairs.push_back(pop);
    push = N[push].next;
    pop = N[pop].prev;
  }
  // Without a merged frame, dropped pushes must not shift stack accesses
  // between them.
  if (!merged && !pairs.empty()) {
    // The last two entries are the innermost pair. One esp between them keeps all the pairs, as
    // nothing is marked yet.
    size_t inner_push = pairs[pairs.size() - 2], inner_pop = pairs.back();
    for (size_t n = N[inner_push].next; n != inner_pop; n = N[n].next)
      if (has(N[n].text, "esp"))
        return;
  }
  for (size_t n : pairs)
    N[n].kind = LINE_DROP;
  // The frame must now reserve the 4 bytes each pair took, so that offsets from %esp in the body
  // stay right: 12 with two pairs becomes 20.
  if (merged)
    b.stack_adjust = static_cast<int>(amount + 4 * static_cast<long long>(pairs.size() / 2));
}

void print(const ref_block& b, std::string& out) {
  for (size_t n = b.first; n != NIL; n = b.nodes[n].next) {
    const ref_node& r = b.nodes[n];
    if (r.kind == LINE_KEEP)
      out += r.text + "\n";
    else if ((r.kind == LINE_ADDL || r.kind == LINE_SUBL) && b.stack_adjust != 0)
      out += std::string(r.kind == LINE_ADDL ? "\taddl $" : "\tsubl $") +
             std::to_string(b.stack_adjust) + ",%esp\n";
  }
}

}  // namespace

// The views point into text, which must outlive them. A final line feed adds no empty line.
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

reference_result reference_filter(std::string_view input,
                                  std::string_view prefix) {
  reference_result r;
  std::vector<std::string_view> lines = split_lines(input);
  try {
    for (size_t i = 0; i < lines.size(); i++) {
      if (!opens(lines[i], prefix)) {
        r.out += std::string(lines[i]) + "\n";
        continue;
      }
      ref_block b;
      int rets = 0;
      bool allowed = true;
      for (;;) {
        // Inside a block these two markers vanish from the output, even when the block is not
        // rewritten; outside they are copied.
        if (lines[i] != "#APP" && lines[i] != "#NO_APP") {
          ref_node n;
          n.text = std::string(lines[i]);
          n.prev = b.last;
          b.nodes.push_back(n);
          size_t at = b.nodes.size() - 1;
          if (b.last != NIL)
            b.nodes[b.last].next = at;
          else
            b.first = at;
          b.last = at;
          if (match(b.nodes[at], "movl %esp,%ebp") || match(b.nodes[at], "enter")) {
            r.err += "GCC failed to eliminate fp: " + b.nodes[b.first].text + "\n";
            allowed = false;
          }
          if (match(b.nodes[at], "ret"))
            rets++;
        }
        // The input may not end inside a block. The throw comes before print, so nothing of the
        // open block reaches the output.
        if (++i == lines.size())
          throw ref_fatal{"Corrupted assembly file!\n"};
        if (lines[i].substr(0, 4) == ".Lfe")
          break;
      }
      if (rets == 1 && allowed)
        rewrite(b, prefix, r.err);
      print(b, r.out);
      r.out += std::string(lines[i]) + "\n";
    }
  } catch (const ref_fatal& f) {
    r.fatal = f.msg;
  }
  return r;
}

// True if an indented .globl line names a symbol with the prefix and no line opens a block.
bool reference_note(std::string_view input, std::string_view prefix) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  bool current = false;
  for (std::string_view line : split_lines(input)) {
    if (opens(line, prefix))
      return false;  // the first such line opens a block
    if (line.empty() || line[0] != '\t')
      continue;
    size_t i = 1;
    while (i < line.size() && blank(line[i]))
      i++;
    if (line.substr(i, 6) != ".globl")
      continue;
    size_t j = i + 6;
    while (j < line.size() && blank(line[j]))
      j++;
    current = current ||
              (j > i + 6 && line.substr(j, prefix.size()) == prefix);
  }
  return current;
}

// The part of input before at that ends on a whole line and outside a block: a cut within a line
// drops that line, and one inside a block goes back to the block's opening line.
std::string_view reference_whole_part(std::string_view input, size_t at,
                                      std::string_view prefix) {
  size_t lf = input.substr(0, at).rfind('\n');
  std::string_view cut = lf == std::string_view::npos ? "" : input.substr(0, lf + 1);
  size_t open = std::string_view::npos;  // where the open block starts
  for (size_t i = 0; i < cut.size();) {
    size_t end = cut.find('\n', i);
    std::string_view line = cut.substr(i, end - i);
    if (open == std::string_view::npos) {
      if (opens(line, prefix))
        open = i;
    } else if (line.substr(0, 4) == ".Lfe") {
      open = std::string_view::npos;
    }
    i = end + 1;
  }
  return cut.substr(0, open);
}
