// The --report lines, the totals and the note on a current GCC's listing.
#include "report.h"

#include <string_view>

namespace {

// Appends "N things", or "1 thing".
void append_count(std::string& o, long long n, const char* one,
                  const char* many) {
  o += std::to_string(n);
  o += ' ';
  o += n == 1 ? one : many;
}

// Why a rewrite left the stack as read, with the operands concerned.
void append_stack_warning(std::string& o, const rewrite_result& res) {
  if (res.outcome == REWRITE_MISMATCH) {
    o += "stack adjustment not matching (";
    o += res.reserve;
    o += " / ";
  } else {
    o += "not adjusting the stack pointer (";
  }
  o += res.release;
  o += ")\n";
}

// Why saves stay, in the words the manual lists.
const char* kept_reason(int kept) {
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
void append_kept(std::string& o, const func_block& block,
                 const rewrite_result& res) {
  const char* sep = "";
  for (uint32_t i = res.kept_push;
       i != NO_LINE && block.lines[i].insn == INSN_PUSH;
       i = block.lines[i].next) {
    o += sep;
    o += '%';
    o += operand_of(block, block.lines[i]);
    sep = ", ";
  }
  o += " kept: ";
  o += kept_reason(res.kept);
}

// What the rewriter did to a handler it was given.
void append_rewrite(listing_report& r, std::string& o,
                    const func_block& block, const rewrite_result& res) {
  if (res.outcome == REWRITE_NO_LABEL) {
    o += "left as read: no label\n";
    return;
  }
  if (res.outcome == REWRITE_MISMATCH || res.outcome == REWRITE_NOT_ESP) {
    if (res.pops_moved > 0) {
      append_count(o, res.pops_moved, "pop moved", "pops moved");
      o += ", stack left as read: ";
      r.changed++;
    } else {
      o += "left as read: ";
    }
    append_stack_warning(o, res);
    return;
  }
  if (!res.changed) {
    o += "left as read: ";
    if (res.kept != KEPT_NONE)
      append_kept(o, block, res);
    else
      o += "nothing to rewrite";
    o += '\n';
    return;
  }
  if (res.fewer > 0)
    r.shorter++;
  else
    r.changed++;
  r.fewer += res.fewer;
  append_count(o, res.pops_moved, "pop moved", "pops moved");
  o += ", ";
  append_count(o, res.pairs, "pair removed", "pairs removed");
  if (res.merged) {
    o += ", stack ";
    o += std::to_string(res.amount);
    o += " -> ";
    o += std::to_string(block.stack_adjust);
  } else {
    o += ", stack not merged";
  }
  o += ": ";
  append_count(o, res.fewer, "instruction fewer", "instructions fewer");
  if (res.kept != KEPT_NONE) {
    o += "; ";
    append_kept(o, block, res);
  }
  o += '\n';
}

}  // namespace

std::string handler_place(const char* file, uint64_t line,
                          const func_block& block) {
  std::string o = file;
  o += ':';
  o += std::to_string(line);
  o += ": ";
  o += handler_name(text_of(block, block.lines[block.first]));
  o += ": ";
  return o;
}

void report_block(listing_report& r, const char* file, uint64_t line,
                  const func_block& block, const block_facts& facts,
                  int verdict, const rewrite_result* res) {
  std::string& o = r.text;
  o += handler_place(file, line, block);
  r.handlers++;
  if (verdict == VERDICT_FRAME)
    o += "left as read: frame pointer\n";
  else if (verdict == VERDICT_RET_COUNT && facts.ret_count == 0)
    o += "left as read: no ret\n";
  else if (verdict == VERDICT_RET_COUNT)
    o += "left as read: " + std::to_string(facts.ret_count) + " ret lines\n";
  else
    append_rewrite(r, o, block, *res);
}

std::string report_totals(const listing_report& r) {
  std::string o = "opslim: ";
  append_count(o, r.handlers, "handler", "handlers");
  o += ", " + std::to_string(r.shorter) + " shorter, " +
       std::to_string(r.changed) + " changed, " +
       std::to_string(r.handlers - r.shorter - r.changed) +
       " left as read; ";
  append_count(o, r.fewer, "instruction fewer", "instructions fewer");
  return o + "\n";
}

bool has_current_layout(const char* p, size_t n, char before) {
  std::string_view s(p, n);
  for (size_t at = s.find(".globl"); at != std::string_view::npos;
       at = s.find(".globl", at + 1)) {
    size_t start = at;
    while (start > 0 && (s[start - 1] == ' ' || s[start - 1] == '\t'))
      start--;
    bool line_start = start == 0 ? before == '\n' : s[start - 1] == '\n';
    if (!line_start || start == at || s[start] != '\t')
      continue;
    size_t i = at + 6;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
      i++;
    if (i > at + 6 && s.substr(i, 3) == "op_")
      return true;
  }
  return false;
}

std::string current_layout_note(const char* file) {
  return std::string("opslim: note: no handler was rewritten: ") + file +
         " has op_ functions in a current GCC's layout, which opslim "
         "leaves as they are; see opslim(1), CAVEATS\n";
}
