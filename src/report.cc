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

// What the rewriter did to a handler it was given.
void append_rewrite(listing_report& r, std::string& o,
                    const rewrite_result& res, int stack_adjust) {
  if (res.outcome == REWRITE_NO_LABEL) {
    o += "left as read: no label\n";
    return;
  }
  if (res.outcome == REWRITE_MISMATCH || res.outcome == REWRITE_NOT_ESP) {
    if (res.pops_moved > 0) {
      append_count(o, res.pops_moved, "pop moved", "pops moved");
      o += ", stack left as read: ";
      r.rewritten++;
    } else {
      o += "left as read: ";
    }
    append_stack_warning(o, res);
    return;
  }
  if (!res.changed) {
    o += "left as read: nothing to rewrite\n";
    return;
  }
  r.rewritten++;
  r.fewer += res.fewer;
  append_count(o, res.pops_moved, "pop moved", "pops moved");
  o += ", ";
  append_count(o, res.pairs, "pair removed", "pairs removed");
  if (res.merged) {
    o += ", stack ";
    o += std::to_string(res.amount);
    o += " -> ";
    o += std::to_string(stack_adjust);
  } else {
    o += ", stack not merged";
  }
  o += ": ";
  append_count(o, res.fewer, "instruction fewer", "instructions fewer");
  o += '\n';
}

}  // namespace

void report_block(listing_report& r, const func_block& block,
                  const block_facts& facts, int verdict,
                  const rewrite_result* res) {
  std::string_view opening = text_of(block, block.lines[block.first]);
  std::string_view name = skip_space(opening.substr(6));
  for (size_t i = 0; i < name.size(); i++)
    if (is_space(name[i]))
      name = name.substr(0, i);
  std::string& o = r.text;
  o += r.file;
  o += ':';
  o += std::to_string(r.line_no + 1);
  o += ": ";
  o += name;
  o += ": ";
  r.handlers++;
  if (verdict == VERDICT_FRAME)
    o += "left as read: frame pointer\n";
  else if (verdict == VERDICT_RET_COUNT && facts.ret_count == 0)
    o += "left as read: no ret\n";
  else if (verdict == VERDICT_RET_COUNT)
    o += "left as read: " + std::to_string(facts.ret_count) + " ret lines\n";
  else
    append_rewrite(r, o, *res, block.stack_adjust);
  // Every line of the block, the markers left out included.
  r.line_no += block.last + 1 + facts.markers;
}

std::string report_totals(const listing_report& r) {
  std::string o = "opslim: ";
  append_count(o, r.handlers, "handler", "handlers");
  o += ", " + std::to_string(r.rewritten) + " rewritten, " +
       std::to_string(r.handlers - r.rewritten) + " left as read; ";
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
