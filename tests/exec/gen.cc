// Handlers as the old compiler wrote them: a reservation and pushes of the
// callee-saved registers, a body, the pops (sometimes one or two scheduled
// early in the body) and the release. Every handler is valid and
// deterministic: it reads no stack slot before writing it, reads its
// argument at the offset right for the pushes and reservation standing at
// that line, writes only registers it saved or may change, and leaves %esp as
// it found it.
#include "gen.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "gen_body.h"

namespace {

// The callee-saved registers in the order the compiler pushes them.
const int SAVE_ORDER[4] = {R_EBP, R_EDI, R_ESI, R_EBX};

enum shape : int {
  SH_FRAME,          // subl, pushes, body, pops, addl
  SH_DUMMY,          // subl $4 or $8, released by dummy pops of %ecx/%edx
  SH_ZERO,           // subl $0 ... addl $0
  SH_NO_ESP,         // pushes and pops only; the body never uses the stack
  SH_ARG_ESP,        // pushes and pops only; the argument read through %esp
  SH_PUSH_FIRST,     // pushes, then subl; addl, then pops
  SH_GAP,            // reservation and release written differently
  SH_EAX_ADJUST,     // subl/addl on %eax where the frame would be
  SH_FRAME_POINTER,  // %ebp set up as frame pointer
  SH_TWO_RETS,       // an early return
  SH_BARE,           // no saved registers and hardly a body
  SH_COUNT
};

const int SHAPE_WEIGHT[SH_COUNT] = {44, 14, 6, 16, 6, 5, 3, 2, 1, 2, 1};

// What keeps the pops scheduled early from sinking to the exit.
enum stop_kind : int {
  STOP_NONE,
  STOP_MENTION,  // a line after the pop reads the register
  STOP_LABEL,    // a branch after the pop
  STOP_ESP,      // the argument read after the pop
  STOP_CALL,     // a call after the pop
  STOP_CALLS,    // a symbol with "call" in its name
  STOP_ARMS,     // the pop stands in both arms of a branch
  STOP_KINDS
};

struct handler_plan {
  int shape = SH_FRAME;
  int reserve = 0;    // bytes of the reservation, where the shape has one
  unsigned saved = 0; // callee-saved registers pushed at the entry
  int dummies = 1;    // SH_DUMMY: how many dummy pops
  int dummy_edx = 0;  // SH_DUMMY: bit i set: dummy pop i is of %edx
  int early = 0;      // pops scheduled early in the body
  int stop = STOP_NONE;
  int variant = 0;    // SH_GAP, SH_FRAME_POINTER, SH_BARE: which form
  int body = 4;       // statements in the body
  bool octal = false; // SH_FRAME: the amount written with a leading 0
};

// The pushes and pops the plan calls for, innermost last.
std::vector<int> pushed_regs(const handler_plan& p) {
  std::vector<int> regs;
  for (int reg : SAVE_ORDER)
    if (p.saved & bit(reg))
      regs.push_back(reg);
  return regs;
}

// A pop sinks only across lines without .L, esp, call or its register; the
// lines meant for that are checked, so that a generator fault shows.
void check_sinkable(std::string_view lines, unsigned popped) {
  bool bad = lines.find(".L") != lines.npos || lines.find("esp") != lines.npos ||
             lines.find("call") != lines.npos;
  for (int reg = 0; reg < R_COUNT; reg++)
    if ((popped & bit(reg)) && mentions(lines, reg))
      bad = true;
  if (bad) {
    std::fprintf(stderr, "generator: a pop could not sink across:\n%.*s",
                 static_cast<int>(lines.size()), lines.data());
    std::abort();
  }
}

// The line that keeps the pops above it where they are.
void emit_stopper(body& b, int stop, int popped_reg) {
  rng& r = *b.r;
  std::string at = word(below(r, NWORDS));
  if (stop == STOP_MENTION) {  // reads the caller's value, restored above
    int form = below(r, 3);
    if (form == 0 && popped_reg == R_EBX)
      emit(b, std::string("movb %bl,") + at);
    else if (form <= 1)
      emit(b, std::string("movw ") + REG16[popped_reg] + "," + at);
    else
      emit(b, std::string("movl ") + REG32[popped_reg] + "," + at);
  } else if (stop == STOP_LABEL) {
    stmt_branch(b);
  } else if (stop == STOP_ESP) {
    stmt_arg(b);
  } else if (stop == STOP_CALL) {
    stmt_call(b);
  } else {
    emit(b, std::string("addl calls,") + REG32[fresh(b)]);
  }
}

// A few lines across which a pop of what is in avoid may sink.
void emit_plain(body& b, int n) {
  size_t from = b.out->size();
  b.plain = true;
  for (int i = 0; i < n; i++)
    stmt(b, true);
  b.plain = false;
  check_sinkable(std::string_view(*b.out).substr(from), b.avoid);
}

// The pop of reg in both arms of a branch: every path pops it once, and
// only the labels keep the two pops from both sinking to the exit.
void emit_pop_in_arms(body& b, int reg) {
  rng& r = *b.r;
  std::string other = ".L" + num((*b.label)++);
  std::string join = ".L" + num((*b.label)++);
  b.plain = true;
  stmt_compare(b);
  b.plain = false;
  std::string cond = chance(r, 50) ? "je " : "jl ";
  emit(b, cond + other);
  b.avoid |= bit(reg);
  emit(b, std::string("popl ") + REG32[reg]);
  emit_plain(b, 1 + below(r, 2));
  emit(b, "jmp " + join);
  b.out->append(other).append(":\n");
  emit(b, std::string("popl ") + REG32[reg]);
  emit_plain(b, 1 + below(r, 2));
  b.out->append(join).append(":\n");
}

// The pops scheduled early, each followed by a few lines that need not the
// register; the stopper, if any, stands after one of them.
void emit_early_pops(body& b, const handler_plan& p, std::vector<int>& pops) {
  rng& r = *b.r;
  int stop_at = below(r, p.early);
  for (int e = 0; e < p.early; e++) {
    int reg = pops.back();
    pops.pop_back();
    b.depth -= 4;
    if (p.stop == STOP_ARMS && e == stop_at) {
      emit_pop_in_arms(b, reg);
      emit_plain(b, below(r, 2));
      continue;
    }
    emit(b, std::string("popl ") + REG32[reg]);
    b.avoid |= bit(reg);
    int n = 1 + below(r, 3);
    if (p.stop == STOP_NONE || e != stop_at) {
      emit_plain(b, n);
      continue;
    }
    int at = below(r, n);
    emit_plain(b, at);
    int popped = pick(r, b.avoid);
    emit_stopper(b, p.stop, popped);
    emit_plain(b, n - 1 - at);
  }
  // What the lines after the pops computed counts too; a pop sinks across
  // this as well.
  size_t from = b.out->size();
  flush(b, false);
  check_sinkable(std::string_view(*b.out).substr(from), b.avoid);
}

// The amount of the reservation and release as written: now and then in
// octal with a leading 0, as the assembler reads it too.
std::string amount_text(const handler_plan& p) {
  if (!p.octal)
    return num(p.reserve);
  char oct[16];
  std::snprintf(oct, sizeof oct, "0%o", p.reserve);
  return oct;
}

std::string reservation(const handler_plan& p) {
  if (p.shape == SH_GAP && p.variant == 2)
    return "subl $" + num(p.reserve) + ", %esp";
  if (p.shape == SH_GAP && p.variant == 3) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", p.reserve);
    return std::string("subl $") + hex + ",%esp";
  }
  return "subl $" + amount_text(p) + ",%esp";
}

// The exit after the body: the pops still standing, then the release.
void emit_exit(body& b, const handler_plan& p, const std::vector<int>& pops) {
  std::string release = "addl $" + amount_text(p) + ",%esp";
  if (p.shape == SH_PUSH_FIRST)
    emit(b, release);
  for (size_t i = pops.size(); i-- > 0;)
    emit(b, std::string("popl ") + REG32[pops[i]]);
  switch (p.shape) {
    case SH_FRAME:
    case SH_ZERO:
    case SH_TWO_RETS:
      emit(b, release);
      break;
    case SH_DUMMY:
      for (int i = 0; i < p.dummies; i++)
        emit(b, (p.dummy_edx >> i) & 1 ? "popl %edx" : "popl %ecx");
      break;
    case SH_GAP:
      if (p.variant == 0)
        emit(b, "addl $" + num(p.reserve) + ", %esp");
      else if (p.variant == 1)
        emit(b, "addl  $" + num(p.reserve) + ",%esp");
      else if (p.variant == 4) {
        emit(b, "popl %ecx");
        emit(b, "addl $" + num(p.reserve - 4) + ",%esp");
      } else
        emit(b, release);
      break;
    case SH_EAX_ADJUST:
      emit(b, "addl $" + num(p.reserve) + ",%eax");
      break;
    case SH_FRAME_POINTER:
      if (p.variant == 0) {
        emit(b, "leave");
      } else {
        emit(b, "movl %ebp,%esp");
        emit(b, "popl %ebp");
      }
      break;
    default:
      break;
  }
  emit(b, "ret");
}

void emit_bare(body& b, const handler_plan& p) {
  rng& r = *b.r;
  if (p.variant == 1) {
    emit(b, "movl $" + num(below(r, 1000)) + ",%eax");
  } else if (p.variant == 2) {
    emit(b, "movl 4(%esp),%eax");
    emit(b, "addl " + word(below(r, NWORDS)) + ",%eax");
    emit(b, "movl %eax," + word(below(r, NWORDS)));
  }
  emit(b, "ret");
}

void emit_handler(std::string& out, int id, const handler_plan& p, rng& r,
                  int& label) {
  std::string name = "op_" + num(id);
  out += "\t.align 4\n.globl " + name + "\n\t.type\t " + name +
         ",@function\n" + name + ":\n";
  body b;
  b.r = &r;
  b.out = &out;
  b.label = &label;
  b.writable = SCRATCH | p.saved;
  std::vector<int> pops = pushed_regs(p);
  int pushes = 4 * static_cast<int>(pops.size());
  auto push_all = [&] {
    for (int reg : pops)
      emit(b, std::string("pushl ") + REG32[reg]);
  };

  switch (p.shape) {
    case SH_BARE:
      emit_bare(b, p);
      break;
    case SH_FRAME_POINTER:
      emit(b, "pushl %ebp");
      emit(b, "movl %esp,%ebp");
      if (p.reserve)
        emit(b, reservation(p));
      push_all();
      b.frame_pointer = true;
      b.stack = true;
      b.slots = p.reserve / 4;
      b.writable &= ~bit(R_EBP);
      break;
    case SH_PUSH_FIRST:
      push_all();
      emit(b, reservation(p));
      b.depth = b.slot_base = pushes + p.reserve;
      b.slots = p.reserve / 4;
      b.stack = true;
      break;
    case SH_NO_ESP:
    case SH_ARG_ESP:
    case SH_EAX_ADJUST:
      if (p.shape == SH_EAX_ADJUST)
        emit(b, "subl $" + num(p.reserve) + ",%eax");
      push_all();
      b.depth = pushes;
      b.stack = p.shape != SH_NO_ESP;
      break;
    default:
      emit(b, reservation(p));
      push_all();
      b.depth = p.reserve + pushes;
      b.slot_base = p.reserve;
      b.slots = p.reserve / 4;
      b.stack = true;
  }

  // The compiler loads the argument first; where the pushes would shift
  // it, a load is sure.
  bool must_read = p.shape == SH_ARG_ESP || p.shape == SH_PUSH_FIRST;
  if (b.stack && p.shape != SH_BARE && (must_read || chance(r, 60)))
    stmt_arg(b);

  if (p.shape == SH_TWO_RETS) {
    for (int i = 0; i < p.body / 2; i++)
      stmt(b, false);
    std::string late = ".L" + num(label++);
    stmt_compare(b);
    emit(b, "jne " + late);
    unsigned dirty = b.dirty;
    flush(b, true);
    emit_exit(b, p, pops);
    out += late + ":\n";
    b.dirty = dirty;
    for (int i = p.body / 2; i < p.body; i++)
      stmt(b, false);
    flush(b, true);
    emit_exit(b, p, pops);
  } else if (p.shape != SH_BARE) {
    for (int i = 0; i < p.body; i++)
      stmt(b, false);
    flush(b, true);
    if (p.early)
      emit_early_pops(b, p, pops);
    emit_exit(b, p, pops);
  }
  out += ".Lfe" + num(id) + ":\n\t.size\t " + name + ",.Lfe" + num(id) +
         "-" + name + "\n";
}

handler_plan plan_random(rng& r) {
  handler_plan p;
  p.shape = weighted(r, SHAPE_WEIGHT);
  for (int reg : SAVE_ORDER)
    if (chance(r, 45))
      p.saved |= bit(reg);
  bool wants_pairs = p.shape == SH_FRAME || p.shape == SH_DUMMY ||
                     p.shape == SH_NO_ESP || p.shape == SH_GAP;
  if (wants_pairs && p.saved == 0 && chance(r, 85))
    p.saved = bit(SAVE_ORDER[below(r, 4)]);
  if (p.shape == SH_FRAME_POINTER)
    p.saved &= ~bit(R_EBP);
  if (p.shape == SH_BARE)
    p.saved = 0;

  p.dummies = 1 + below(r, 2);
  p.dummy_edx = below(r, 4);
  p.variant = below(r, 5);
  p.octal = p.shape == SH_FRAME && chance(r, 12);
  switch (p.shape) {
    case SH_DUMMY:
      p.reserve = 4 * p.dummies;
      break;
    case SH_ZERO:
      p.reserve = 0;
      break;
    case SH_FRAME_POINTER:
      p.reserve = 4 * below(r, 8);
      p.variant = below(r, 2);
      break;
    case SH_BARE:
      p.variant = below(r, 3);
      break;
    case SH_EAX_ADJUST:
      p.reserve = 4 * (1 + below(r, 8));
      break;
    default:
      p.reserve = 4 * (1 + below(r, 16));
      if (p.shape == SH_GAP && p.variant == 4 && p.reserve < 8)
        p.reserve = 8;
  }

  int n_saved = __builtin_popcount(p.saved);
  bool may_pop_early = p.shape != SH_PUSH_FIRST && p.shape != SH_FRAME_POINTER &&
                       p.shape != SH_TWO_RETS && p.shape != SH_BARE;
  if (may_pop_early && n_saved > 0 && chance(r, 40))
    p.early = n_saved > 1 && chance(r, 25) ? 2 : 1;
  if (p.early && chance(r, 40)) {
    p.stop = 1 + below(r, STOP_KINDS - 1);
    if (p.shape == SH_NO_ESP && (p.stop == STOP_ESP || p.stop == STOP_CALL))
      p.stop = STOP_MENTION;
  }
  p.body = 1 + below(r, 10);
  return p;
}

uint32_t random_arg(rng& r) {
  if (chance(r, 30))
    return static_cast<uint32_t>(below(r, 256));
  return static_cast<uint32_t>(rng_next(r));
}

const char* const HEADER =
    "\t.file\t\"handlers.c\"\n"
    "\t.version\t\"01.01\"\n"
    "gcc2_compiled.:\n"
    ".text\n";

constexpr unsigned EBX = bit(R_EBX), ESI = bit(R_ESI), EDI = bit(R_EDI),
                   EBP = bit(R_EBP);

}  // namespace

void gen_random(uint64_t seed, int count, gen_listing& out) {
  rng r{seed};
  out.text = "# " + num(count) + " handlers from seed " +
             std::to_string(seed) + "\n" + HEADER;
  out.table.clear();
  int label = 2;
  for (int i = 0; i < count; i++) {
    handler_plan p = plan_random(r);
    emit_handler(out.text, i, p, r, label);
    out.table.push_back({"op_" + num(i), random_arg(r)});
  }
}

void gen_shapes(gen_listing& out) {
  // shape, reserve, saved, dummies, dummy_edx, early, stop, variant, body
  static const handler_plan SHAPES[] = {
      {SH_FRAME, 12, ESI | EBX, 1, 0, 1, STOP_NONE, 0, 4},
      {SH_FRAME, 8, EDI | ESI | EBX, 1, 0, 2, STOP_MENTION, 0, 5},
      {SH_FRAME, 16, EBX, 1, 0, 1, STOP_ESP, 0, 3},
      {SH_FRAME, 20, EBP | EBX, 1, 0, 1, STOP_CALL, 0, 6},
      {SH_FRAME, 4, 0, 1, 0, 0, STOP_NONE, 0, 3},
      {SH_FRAME, 8, ESI | EBX, 1, 0, 1, STOP_ARMS, 0, 3},
      {SH_DUMMY, 4, EBX, 1, 0, 0, STOP_NONE, 0, 4},
      {SH_DUMMY, 4, ESI, 1, 1, 1, STOP_NONE, 0, 4},
      {SH_DUMMY, 8, ESI | EBX, 2, 1, 1, STOP_LABEL, 0, 5},
      {SH_DUMMY, 8, EDI, 2, 0, 0, STOP_NONE, 0, 5},
      {SH_ZERO, 0, ESI | EBX, 1, 0, 0, STOP_NONE, 0, 4},
      {SH_ZERO, 0, 0, 1, 0, 0, STOP_NONE, 0, 3},
      {SH_NO_ESP, 0, EBP | EDI | ESI | EBX, 1, 0, 1, STOP_NONE, 0, 6},
      {SH_NO_ESP, 0, ESI | EBX, 1, 0, 1, STOP_CALLS, 0, 4},
      {SH_NO_ESP, 0, EBX, 1, 0, 0, STOP_NONE, 0, 0},
      {SH_NO_ESP, 0, EDI | EBX, 1, 0, 2, STOP_ARMS, 0, 2},
      {SH_ARG_ESP, 0, EBX, 1, 0, 0, STOP_NONE, 0, 3},
      {SH_ARG_ESP, 0, ESI | EBX, 1, 0, 1, STOP_NONE, 0, 3},
      {SH_ARG_ESP, 0, 0, 1, 0, 0, STOP_NONE, 0, 3},
      {SH_PUSH_FIRST, 8, ESI | EBX, 1, 0, 0, STOP_NONE, 0, 5},
      {SH_GAP, 12, EBX, 1, 0, 1, STOP_NONE, 0, 3},
      {SH_GAP, 12, ESI, 1, 0, 1, STOP_NONE, 1, 3},
      {SH_GAP, 8, EBX, 1, 0, 0, STOP_NONE, 2, 3},
      {SH_GAP, 12, EDI, 1, 0, 0, STOP_NONE, 3, 3},
      {SH_GAP, 8, ESI | EBX, 1, 0, 1, STOP_NONE, 4, 3},
      {SH_EAX_ADJUST, 12, EBX, 1, 0, 0, STOP_NONE, 0, 3},
      {SH_FRAME_POINTER, 8, EBX, 1, 0, 0, STOP_NONE, 0, 4},
      {SH_FRAME_POINTER, 0, ESI, 1, 0, 0, STOP_NONE, 1, 4},
      {SH_TWO_RETS, 4, ESI, 1, 0, 0, STOP_NONE, 0, 4},
      {SH_BARE, 0, 0, 1, 0, 0, STOP_NONE, 0, 0},
      {SH_BARE, 0, 0, 1, 0, 0, STOP_NONE, 1, 0},
      {SH_BARE, 0, 0, 1, 0, 0, STOP_NONE, 2, 0},
  };
  out.text = std::string("# the generator's shapes, one each\n") + HEADER;
  out.table.clear();
  int label = 2;
  int id = 0;
  for (const handler_plan& p : SHAPES) {
    rng r{static_cast<uint64_t>(1000 + id)};
    emit_handler(out.text, id, p, r, label);
    out.table.push_back({"op_" + num(id), random_arg(r)});
    id++;
  }
}

std::string table_source(const std::vector<table_entry>& table) {
  std::string s =
      "# The handlers the harness runs, with the argument pushed for each.\n"
      "\t.data\n\t.align 4\n\t.globl handler_count, handler_table\n"
      "handler_count:\n\t.long " + num(static_cast<long>(table.size())) +
      "\nhandler_table:\n";
  for (const table_entry& e : table)
    s += "\t.long " + e.name + ", " + std::to_string(e.arg) + "\n";
  return s;
}
