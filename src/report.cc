// The --report lines, the totals and the note on a current GCC's listing.
#include "report.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Appends n in decimal, without a string of its own.
void append_number(std::string& o, long long n) {
  char digits[24];
  o.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// A line's pieces of known length, gathered on the stack and appended to
// the report at once: most of a handler's line is fixed words and numbers.
struct pieces {
  char b[160];
  size_t n = 0;

  template <size_t N>
  void put(const char (&text)[N]) {
    memcpy(b + n, text, N - 1);
    n += N - 1;
  }
  void number(long long v) {
    n = static_cast<size_t>(std::to_chars(b + n, b + sizeof b, v).ptr - b);
  }
  // "N things", or "1 thing".
  template <size_t N1, size_t N2>
  void count(long long v, const char (&one)[N1], const char (&many)[N2]) {
    number(v);
    put(" ");
    if (v == 1)
      put(one);
    else
      put(many);
  }
  void flush(std::string& o) {
    o.append(b, n);
    n = 0;
  }
};

// Appends "N things", or "1 thing".
template <size_t N1, size_t N2>
void append_count(std::string& o, long long v, const char (&one)[N1],
                  const char (&many)[N2]) {
  pieces p;
  p.count(v, one, many);
  p.flush(o);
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
  // At most four numbers of 20 digits and 86 bytes of words: the buffer
  // holds the line.
  pieces p;
  p.count(res.pops_moved, "pop moved", "pops moved");
  p.put(", ");
  p.count(res.pairs, "pair removed", "pairs removed");
  if (res.merged) {
    p.put(", stack ");
    p.number(res.amount);
    p.put(" -> ");
    p.number(block.stack_adjust);
  } else {
    p.put(", stack not merged");
  }
  p.put(": ");
  p.count(res.fewer, "instruction fewer", "instructions fewer");
  p.flush(o);
  if (res.kept != KEPT_NONE) {
    o += "; ";
    append_kept(o, block, res);
  }
  o += '\n';
}

}  // namespace

void append_place(std::string& o, const char* file, uint64_t line,
                  const func_block& block) {
  o += file;
  pieces p;
  p.put(":");
  p.number(static_cast<long long>(line));
  p.put(": ");
  p.flush(o);
  o += handler_name(text_of(block, block.lines[block.first]));
  o += ": ";
}

void report_block(listing_report& r, const char* file, uint64_t line,
                  const func_block& block, const block_facts& facts,
                  int verdict, const rewrite_result* res) {
  std::string& o = r.text;
  append_place(o, file, line, block);
  r.handlers++;
  if (verdict == VERDICT_FRAME) {
    o += "left as read: frame pointer\n";
  } else if (verdict == VERDICT_RET_COUNT && facts.ret_count == 0) {
    o += "left as read: no ret\n";
  } else if (verdict == VERDICT_RET_COUNT) {
    o += "left as read: ";
    append_number(o, facts.ret_count);
    o += " ret lines\n";
  } else {
    append_rewrite(r, o, block, *res);
  }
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
