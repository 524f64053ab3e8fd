/*
 * Writes the random bodies of the handlers as i386 assembly in AT&T syntax, appending line by line
 * to the listing that body points to. stmt draws statement kinds by weight until one fits the
 * current state, and the writer for that kind takes its registers from the readable and writable
 * sets and its stack offsets from depth. A dirty register holds a computed value not yet stored:
 * fresh stores it before an overwrite, and flush folds what is left into %eax or the data words.
 * The caller sets up depth, the slots and the register sets before the first statement, and
 * flushes before the pops.
 */
#include "gen_body.h"

#include <cstdio>
#include <cstdlib>

// The name tables are indexed by register number, so their order must be that of the R_ constants.
const char* const REG32[R_COUNT] = {"%eax", "%ecx", "%edx", "%ebx",
                                    "%esi", "%edi", "%ebp"};
const char* const REG16[R_COUNT] = {"%ax", "%cx", "%dx", "%bx",
                                    "%si", "%di", "%bp"};
// Just the first four registers have byte halves; BYTE_REGS or a check for reg < 4 must guard each
// index into this table.
const char* const REG8[4][2] = {
    {"%al", "%ah"}, {"%cl", "%ch"}, {"%dl", "%dh"}, {"%bl", "%bh"}};

// One SplitMix64 step. The state and the products wrap modulo 2^64, which is defined for unsigned
// types, so a seed gives the same sequence everywhere.
uint64_t rng_next(rng& r) {
  uint64_t z = (r.s += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1. n must be positive, since zero would divide by zero.
int below(rng& r, int n) {
  return static_cast<int>(rng_next(r) % static_cast<uint64_t>(n));
}

bool chance(rng& r, int percent) { return below(r, 100) < percent; }

// Draws k among the set bits and walks up to the k-th of them: with bits 0, 3 and 5 set and k = 1
// it returns register 3. An empty mask aborts, so a statement that has run out of registers shows
// at once.
int pick(rng& r, unsigned mask) {
  int n = __builtin_popcount(mask);
  if (n == 0) {
    std::fprintf(stderr, "generator: no register to pick\n");
    std::abort();
  }
  int k = below(r, n);
  for (int reg = 0; reg < R_COUNT; reg++)
    if ((mask & bit(reg)) && k-- == 0)
      return reg;
  return R_EAX;
}

std::string num(long v) { return std::to_string(v); }

// Word 3, byte 2 gives 4 * 3 + 2, written regs+14; offset 0 is written as the bare symbol.
std::string word(int j, int byte) {
  int off = 4 * j + byte;
  return off ? "regs+" + num(off) : std::string("regs");
}

void emit(body& b, const std::string& insn) {
  b.out->append("\t").append(insn).append("\n");
}

// A plain substring search over the whole text. The byte names keep their % sign, or the "al" in
// sall would count as a use of %eax.
bool mentions(std::string_view text, int reg) {
  std::string_view name = REG32[reg] + 1;  // "ebx"
  if (text.find(name) != text.npos || text.find(name.substr(1)) != text.npos)
    return true;
  return reg < 4 && (text.find(REG8[reg][0]) != text.npos ||
                     text.find(REG8[reg][1]) != text.npos);
}

namespace {

const char* const CONDITIONS[] = {"e", "ne", "l", "le", "g", "ge",
                                  "b", "be", "a", "ae", "s", "ns"};
constexpr int N_CONDITIONS = sizeof CONDITIONS / sizeof CONDITIONS[0];

// Mixes small, negative, medium and full 32-bit values. The last passes through int32_t, so that
// its upper half is written as negative numbers.
std::string imm(rng& r) {
  switch (below(r, 4)) {
    case 0:
      return "$" + num(below(r, 16));
    case 1:
      return "$" + num(-1 - below(r, 200));
    case 2:
      return "$" + num(below(r, 100000));
    default:
      return "$" + num(static_cast<int32_t>(static_cast<uint32_t>(rng_next(r))));
  }
}

std::string esp_at(int off) {
  return off ? num(off) + "(%esp)" : std::string("(%esp)");
}

// A register popped early is in avoid: it holds the caller's value again and must not be written
// any more.
unsigned writable(const body& b) { return b.writable & ~b.avoid; }

// Registers the handler neither saved nor may write can still be read. A frame pointer is left out
// because it holds a stack address, which would make the results depend on where the stack lies.
unsigned readable(const body& b) {
  return ALL_REGS & ~b.avoid & ~(b.frame_pointer ? bit(R_EBP) : 0u);
}

// In plain mode no line may name %esp, since a pop has to be able to sink across it.
bool stack_ok(const body& b) { return b.stack && !b.plain; }

// The return address lies between the pushes and the argument. With 12 bytes reserved and two
// pushes depth is 20, so the argument is at 24(%esp); from a frame pointer it is at 8, past the
// saved %ebp and the return address.
std::string arg_ref(const body& b, int byte = 0) {
  if (b.frame_pointer)
    return num(8 + byte) + "(%ebp)";
  return esp_at(b.depth + 4 + byte);
}

// depth - slot_base is what was pushed below the slots. With 12 bytes reserved and then two pushes
// that is 20 - 12 = 8, so slot 1 is at 12(%esp). From a frame pointer, two slots are at -8 and -4.
std::string slot_ref(const body& b, int s, int byte = 0) {
  if (b.frame_pointer)
    return num(-4 * (b.slots - s) + byte) + "(%ebp)";
  return esp_at(b.depth - b.slot_base + 4 * s + byte);
}

std::string any_word(body& b) { return word(below(*b.r, NWORDS)); }

std::string rd(body& b) { return REG32[pick(*b.r, readable(b))]; }

std::string rd8(body& b) {
  int reg = pick(*b.r, readable(b) & BYTE_REGS);
  return REG8[reg][below(*b.r, 2)];
}

// A register to change in place: what it held flows into the new value.
int dest(body& b, unsigned mask = ALL_REGS) {
  int reg = pick(*b.r, writable(b) & mask);
  b.dirty |= bit(reg);
  return reg;
}

// wr is for instructions that also read their destination, wr_fresh for those that overwrite it.
// wr_fresh may emit a store of the old value, so call it before emitting the instruction that uses
// the name.
std::string wr(body& b) { return REG32[dest(b)]; }
std::string wr_fresh(body& b) { return REG32[fresh(b)]; }

std::string wr8(body& b) {
  int reg = dest(b, BYTE_REGS);
  return REG8[reg][below(*b.r, 2)];
}

// Draws until it hits a slot already written. With slot_init zero it would never end, so callers
// check that first.
int init_slot(body& b) {
  int s;
  do
    s = below(*b.r, b.slots);
  while (!(b.slot_init & (1u << s)));
  return s;
}

// The counter belongs to the whole listing, not to the handler, which keeps the labels unique
// across handlers.
std::string new_label(body& b) { return ".L" + num((*b.label)++); }

enum stmt_kind : int {
  S_LOAD, S_STORE, S_IMM, S_ALU, S_ALU_MEM, S_SHIFT, S_UNARY, S_LEA,
  S_PARTIAL, S_INDEX, S_SETCC, S_CLTD, S_CALLS, S_ASM, S_BRANCH,
  S_ARG, S_ARG_WRITE, S_SPILL, S_UNSPILL, S_CALL, S_KINDS
};

// In the order of stmt_kind, so a new kind needs an entry at the same place here. The weights are
// relative and add up to 103.
const int STMT_WEIGHT[S_KINDS] = {10, 8, 4, 10, 6, 4, 3, 4, 10, 4,
                                  3,  1, 1, 1,  7, 9, 1, 6, 6,  5};

// Tells whether a kind fits the state. The kinds under default fit any state, so the redrawing in
// stmt comes to an end.
bool stmt_allowed(const body& b, int kind, bool nested) {
  switch (kind) {
    case S_CALLS:
      // The symbol has "call" in its name, which by itself keeps a pop from sinking.
      return !b.plain;
    case S_BRANCH:
      // No branch inside a branch: stmt and stmt_branch call each other, and this stops them one
      // level down.
      return !nested && !b.plain;
    case S_ARG:
    case S_ARG_WRITE:
    case S_CALL:
      return stack_ok(b);
    case S_SPILL:
      return stack_ok(b) && b.slots > 0;
    case S_UNSPILL:
      // A slot may be read only once it has been written on every path to this line.
      return stack_ok(b) && b.slot_init != 0;
    default:
      return true;
  }
}

void stmt_alu(body& b) {
  static const char* const OPS[] = {"addl", "subl", "xorl", "andl", "orl", "imull"};
  rng& r = *b.r;
  std::string op = OPS[below(r, 6)];
  int form = below(r, 3);
  if (form == 0) {
    // Operands are drawn in statements of their own. C++ leaves open the order in which the
    // operands of + are evaluated, so drawing inside the emit call could give another listing with
    // another compiler.
    std::string src = rd(b);
    std::string dst = wr(b);
    emit(b, op + " " + src + "," + dst);
  } else if (form == 1) {
    std::string src = imm(r);
    std::string dst = wr(b);
    emit(b, op + " " + src + "," + dst);
  } else {
    std::string factor = imm(r);
    std::string src = rd(b);
    // The three-operand form does not read its destination, so what was there must be stored
    // first.
    std::string dst = wr_fresh(b);
    emit(b, "imull " + factor + "," + src + "," + dst);
  }
}

void stmt_alu_mem(body& b) {
  // No imull here: it cannot write its result to memory.
  static const char* const OPS[] = {"addl", "subl", "xorl", "andl", "orl"};
  static const char* const UNARY[] = {"incl", "decl", "negl", "notl"};
  rng& r = *b.r;
  std::string op = OPS[below(r, 5)];
  int form = below(r, 4);
  if (form == 0) {
    std::string src = any_word(b);
    std::string dst = wr(b);
    emit(b, op + " " + src + "," + dst);
  } else if (form == 1) {
    std::string src = rd(b);
    std::string dst = any_word(b);
    emit(b, op + " " + src + "," + dst);
  } else if (form == 2) {
    std::string src = imm(r);
    std::string dst = any_word(b);
    emit(b, op + " " + src + "," + dst);
  } else {
    std::string unary = UNARY[below(r, 4)];
    std::string dst = any_word(b);
    emit(b, unary + " " + dst);
  }
}

void stmt_shift(body& b) {
  static const char* const OPS[] = {"sall", "sarl", "shrl", "roll", "rorl"};
  rng& r = *b.r;
  std::string op = OPS[below(r, 5)];
  if (chance(r, 70)) {
    // From 1 to 31, as the processor uses only the low five bits of the count.
    std::string count = num(1 + below(r, 31));
    std::string dst = wr(b);
    emit(b, op + " $" + count + "," + dst);
    return;
  }
  std::string count = rd(b);
  // The count was chosen before this and may be in %ecx itself; a store emitted here leaves it
  // unchanged for the movl below.
  fresh(b, bit(R_ECX));
  emit(b, "movl " + count + ",%ecx");
  // Leaves out %ecx, so that the value shifted is not also its own count.
  std::string dst = REG32[dest(b, ~bit(R_ECX))];
  emit(b, op + " %cl," + dst);
}

void stmt_lea(body& b) {
  rng& r = *b.r;
  int form = below(r, 3);
  if (form == 0) {
    std::string disp = num(below(r, 64) - 32);
    std::string base = rd(b);
    std::string index = rd(b);
    // 1, 2, 4 or 8, the only scales an address can have.
    std::string scale = num(1 << below(r, 4));
    std::string dst = wr_fresh(b);
    emit(b, "leal " + disp + "(" + base + "," + index + "," + scale + ")," + dst);
  } else if (form == 1) {
    std::string disp = num(below(r, 1000));
    std::string base = rd(b);
    std::string dst = wr_fresh(b);
    emit(b, "leal " + disp + "(" + base + ")," + dst);
  } else {
    std::string index = rd(b);
    std::string scale = num(1 << below(r, 4));
    std::string dst = wr_fresh(b);
    emit(b, "leal (," + index + "," + scale + ")," + dst);
  }
}

// Uses of the 8- and 16-bit parts of the registers.
void stmt_partial(body& b) {
  rng& r = *b.r;
  int j = below(r, NWORDS);
  int form = below(r, 6);
  if (form == 0) {
    std::string src = rd8(b);
    std::string dst = word(j, below(r, 4));
    emit(b, "movb " + src + "," + dst);
  } else if (form == 1) {
    std::string src = REG16[pick(r, readable(b))];
    // Offset 0 or 2, so the halfword stays inside word j.
    std::string dst = word(j, 2 * below(r, 2));
    emit(b, "movw " + src + "," + dst);
  } else if (form == 2) {
    std::string op = chance(r, 50) ? "movzbl " : "movsbl ";
    std::string src = rd8(b);
    std::string dst = wr_fresh(b);
    emit(b, op + src + "," + dst);
  } else if (form == 3) {
    std::string op = chance(r, 50) ? "movzwl " : "movswl ";
    std::string src = REG16[pick(r, readable(b))];
    std::string dst = wr_fresh(b);
    emit(b, op + src + "," + dst);
  } else if (form == 4) {
    std::string src = word(j, 2 * below(r, 2));
    if (chance(r, 50)) {
      // A partial write keeps the other bits of the register, so the old value lives on and need
      // not be stored.
      std::string dst = wr8(b);
      emit(b, "movb " + src + "," + dst);
    } else {
      std::string dst = REG16[dest(b)];
      emit(b, "movw " + src + "," + dst);
    }
  } else if (chance(r, 30)) {
    std::string src = num(below(r, 256));
    std::string dst = wr8(b);
    emit(b, "xorb $" + src + "," + dst);
  } else {
    std::string op = chance(r, 50) ? "addb " : "movb ";
    std::string src = rd8(b);
    std::string dst = wr8(b);
    emit(b, op + src + "," + dst);
  }
}

// A data word indexed by a register masked into range.
void stmt_index(body& b) {
  rng& r = *b.r;
  int s = pick(r, readable(b));
  // This may be the source register itself; fresh then stores its value if dirty, and the copy is
  // left out.
  int i = fresh(b);
  if (s != i)
    emit(b, std::string("movl ") + REG32[s] + "," + REG32[i]);
  // Bounds the index to 0 to 31, so 45 becomes 13, and the access stays within the first 32 words
  // of regs.
  emit(b, std::string("andl $31,") + REG32[i]);
  std::string at = std::string("regs(,") + REG32[i] + ",4)";
  int form = below(r, 3);
  if (form == 0) {
    // With every writable register dirty this can be the index register, which is fine: the load
    // forms its address before it writes.
    std::string dst = wr_fresh(b);
    emit(b, "movl " + at + "," + dst);
  } else if (form == 1) {
    std::string src = rd(b);
    emit(b, "movl " + src + "," + at);
  } else {
    std::string src = imm(r);
    emit(b, "addl " + src + "," + at);
  }
}

void stmt_setcc(body& b) {
  rng& r = *b.r;
  stmt_compare(b);
  std::string cond = CONDITIONS[below(r, N_CONDITIONS)];
  // setcc writes the low byte only and the upper 24 bits stay, hence dest and not fresh.
  int x = dest(b, BYTE_REGS);
  emit(b, "set" + cond + " " + REG8[x][0]);
  if (chance(r, 60)) {
    std::string dst = wr_fresh(b);
    emit(b, std::string("movzbl ") + REG8[x][0] + "," + dst);
  }
}

// The argument is the handler's own to change, as in C.
void stmt_arg_write(body& b) {
  rng& r = *b.r;
  int form = below(r, 3);
  if (form == 0) {
    std::string src = rd(b);
    emit(b, "movl " + src + "," + arg_ref(b));
  } else if (form == 1) {
    std::string src = imm(r);
    emit(b, "addl " + src + "," + arg_ref(b));
  } else {
    std::string src = rd8(b);
    std::string dst = arg_ref(b, below(r, 4));
    emit(b, "movb " + src + "," + dst);
  }
}

void stmt_spill(body& b) {
  rng& r = *b.r;
  // Reservations here go up to 64 bytes, so there are at most 16 slots and slot_init has a bit for
  // each.
  int s = below(r, b.slots);
  std::string src = chance(r, 70) ? rd(b) : imm(r);
  emit(b, "movl " + src + "," + slot_ref(b, s));
  b.slot_init |= 1u << s;
}

void stmt_unspill(body& b) {
  rng& r = *b.r;
  int s = init_slot(b);
  int form = below(r, 5);
  if (form <= 1) {
    std::string dst = wr_fresh(b);
    emit(b, "movl " + slot_ref(b, s) + "," + dst);
  } else if (form == 2) {
    std::string dst = wr(b);
    emit(b, "addl " + slot_ref(b, s) + "," + dst);
  } else if (form == 3) {
    std::string src = rd(b);
    emit(b, "xorl " + src + "," + slot_ref(b, s));
  } else {
    std::string src = slot_ref(b, s, below(r, 4));
    std::string dst = wr_fresh(b);
    emit(b, "movzbl " + src + "," + dst);
  }
}

}  // namespace

// Picks a register to overwrite, a clean one if it can. With %eax, %ecx and %edx writable and only
// %eax dirty, it takes %ecx or %edx and emits nothing; with all three dirty it first stores the
// chosen one in a data word, so that the value still counts. mask must leave at least one writable
// register, or pick aborts.
int fresh(body& b, unsigned mask) {
  unsigned can = writable(b) & mask;
  unsigned clean = can & ~b.dirty;
  int reg = pick(*b.r, clean ? clean : can);
  if (b.dirty & bit(reg)) {
    std::string at = any_word(b);
    emit(b, std::string("movl ") + REG32[reg] + "," + at);
  }
  b.dirty |= bit(reg);
  return reg;
}

void stmt_compare(body& b) {
  rng& r = *b.r;
  int form = below(r, 4);
  if (form == 0) {
    std::string x = rd(b);
    std::string y = rd(b);
    emit(b, "cmpl " + x + "," + y);
  } else if (form == 1) {
    std::string x = rd(b);
    emit(b, "testl " + x + "," + x);
  } else if (form == 2) {
    std::string x = rd8(b);
    emit(b, "testb " + x + "," + x);
  } else {
    std::string x = imm(r);
    // With a written slot at hand the split is half slot, a quarter argument and a quarter data
    // word; without one it is half argument, half data word. Plain mode leaves the data word
    // alone.
    if (stack_ok(b) && b.slot_init && chance(r, 50)) {
      int s = init_slot(b);
      emit(b, "cmpl " + x + "," + slot_ref(b, s));
    } else if (stack_ok(b) && chance(r, 50)) {
      emit(b, "cmpl " + x + "," + arg_ref(b));
    } else {
      std::string y = any_word(b);
      emit(b, "cmpl " + x + "," + y);
    }
  }
}

void stmt_branch(body& b) {
  rng& r = *b.r;
  std::string target = new_label(b);
  // After a bare jmp the lines up to the label never run, but they must still assemble and are
  // tracked like the others.
  if (chance(r, 15)) {
    emit(b, "jmp " + target);
  } else {
    stmt_compare(b);
    std::string cond = CONDITIONS[below(r, N_CONDITIONS)];
    emit(b, "j" + cond + " " + target);
  }
  unsigned init = b.slot_init;
  for (int n = 1 + below(r, 3); n > 0; n--)
    stmt(b, true);
  b.slot_init = init;  // a slot written on one path only is still unknown
  b.out->append(target).append(":\n");
}

// Does not check stack_ok itself. emit_handler and emit_stopper call it directly, so they must
// know that the stack may be used and that depth is right.
void stmt_arg(body& b) {
  rng& r = *b.r;
  int form = below(r, 4);
  if (form == 0) {
    std::string dst = wr_fresh(b);
    emit(b, "movl " + arg_ref(b) + "," + dst);
  } else if (form == 1) {
    std::string op = chance(r, 50) ? "addl " : "xorl ";
    std::string dst = wr(b);
    emit(b, op + arg_ref(b) + "," + dst);
  } else if (form == 2) {
    std::string op = chance(r, 50) ? "movzbl " : "movsbl ";
    // Byte offsets 0 to 3 here, and 0 or 2 for the halfword below, stay inside the four bytes of
    // the argument.
    std::string src = arg_ref(b, below(r, 4));
    std::string dst = wr_fresh(b);
    emit(b, op + src + "," + dst);
  } else {
    std::string src = arg_ref(b, 2 * below(r, 2));
    std::string dst = wr_fresh(b);
    emit(b, "movzwl " + src + "," + dst);
  }
}

// As the compiler calls: what lives in the scratch registers is stored
// first, the argument pushed, the helper called and the argument released;
// sometimes with the stack padded before.
void stmt_call(body& b) {
  rng& r = *b.r;
  // Relies on the scratch registers being numbered without a gap from R_EAX to R_EDX.
  for (int reg = R_EAX; reg <= R_EDX; reg++) {
    if (!(b.dirty & bit(reg)))
      continue;
    std::string at = any_word(b);
    emit(b, std::string("movl ") + REG32[reg] + "," + at);
  }
  b.dirty &= ~SCRATCH;
  int pad = chance(r, 20) ? 12 : 0;
  if (pad) {
    emit(b, "addl $-12,%esp");
    // depth has to follow %esp before the operand is written: at depth 20 the argument is at
    // 24(%esp), after the padding at 36(%esp).
    b.depth += pad;
  }
  int form = below(r, 5);
  std::string what;
  if (form == 0)
    what = rd(b);
  else if (form == 1)
    what = imm(r);
  else if (form == 2)
    what = arg_ref(b);  // the address is taken before the push
  else if (form == 3 && b.slot_init)
    what = slot_ref(b, init_slot(b));
  else
    what = any_word(b);
  emit(b, "pushl " + what);
  b.depth += 4;
  emit(b, "call helper");
  // One addl releases the argument and the padding, 16 bytes when padded.
  emit(b, "addl $" + num(4 + pad) + ",%esp");
  b.depth -= 4 + pad;
  // The helper's result is a new value in %eax, to be kept like any other.
  b.dirty |= bit(R_EAX);
}

void stmt(body& b, bool nested) {
  rng& r = *b.r;
  int kind;
  // Redrawing keeps the proportions among the allowed kinds. In plain mode kinds of weight 68
  // remain, so a load comes up 10 times in 68.
  do
    kind = weighted(r, STMT_WEIGHT);
  while (!stmt_allowed(b, kind, nested));
  switch (kind) {
    case S_LOAD: {
      std::string src = any_word(b);
      std::string dst = wr_fresh(b);
      emit(b, "movl " + src + "," + dst);
      break;
    }
    case S_STORE: {
      std::string src = rd(b);
      std::string dst = any_word(b);
      emit(b, "movl " + src + "," + dst);
      break;
    }
    case S_IMM:
      // Zeroing by xorl does not depend on the old value, so it counts as an overwrite.
      if (chance(r, 25)) {
        std::string reg = wr_fresh(b);
        emit(b, "xorl " + reg + "," + reg);
      } else {
        std::string src = imm(r);
        std::string dst = wr_fresh(b);
        emit(b, "movl " + src + "," + dst);
      }
      break;
    case S_ALU:
      stmt_alu(b);
      break;
    case S_ALU_MEM:
      stmt_alu_mem(b);
      break;
    case S_SHIFT:
      stmt_shift(b);
      break;
    case S_UNARY: {
      static const char* const OPS[] = {"negl ", "notl ", "incl ", "decl "};
      std::string op = OPS[below(r, 4)];
      std::string dst = wr(b);
      emit(b, op + dst);
      break;
    }
    case S_LEA:
      stmt_lea(b);
      break;
    case S_PARTIAL:
      stmt_partial(b);
      break;
    case S_INDEX:
      stmt_index(b);
      break;
    case S_SETCC:
      stmt_setcc(b);
      break;
    case S_CLTD:
      // cltd fills %edx with the sign of %eax, so a dirty %edx is stored first.
      fresh(b, bit(R_EDX));
      emit(b, "cltd");
      break;
    case S_CALLS: {
      bool add = chance(r, 50);
      std::string dst = add ? wr(b) : wr_fresh(b);
      emit(b, std::string(add ? "addl" : "movl") + " calls," + dst);
      break;
    }
    case S_ASM:
      // The markers the compiler puts around inline assembly. Neither instruction between them
      // changes a register or a flag that the conditions test.
      b.out->append("#APP\n");
      emit(b, chance(r, 50) ? "nop" : "cld");
      b.out->append("#NO_APP\n");
      break;
    case S_BRANCH:
      stmt_branch(b);
      break;
    case S_ARG:
      stmt_arg(b);
      break;
    case S_ARG_WRITE:
      stmt_arg_write(b);
      break;
    case S_SPILL:
      stmt_spill(b);
      break;
    case S_UNSPILL:
      stmt_unspill(b);
      break;
    default:
      stmt_call(b);
  }
}

// Makes the values still in registers count before the exit. It resets dirty, so a caller that
// flushes on one path must put dirty back for the other, as emit_handler does for an early return.
// with_slots is false after early pops, where a line with %esp would stop them from sinking.
void flush(body& b, bool with_slots) {
  rng& r = *b.r;
  // Starts past %eax, which takes in the other values and so is not folded into itself.
  for (int reg = R_ECX; reg < R_COUNT; reg++) {
    // Registers already popped are passed over: they hold the caller's values, and naming them
    // would pin their pops.
    if (!(b.dirty & bit(reg) & ~b.avoid))
      continue;
    std::string name = REG32[reg];
    int form = below(r, 4);
    if (form == 0) {
      emit(b, "xorl " + name + ",%eax");
    } else if (form == 1) {
      emit(b, "addl " + name + ",%eax");
    } else {
      std::string at = any_word(b);
      emit(b, (form == 2 ? "movl " : "addl ") + name + "," + at);
    }
  }
  // About half of the written slots are added in; unwritten ones are never read.
  for (int s = 0; with_slots && stack_ok(b) && s < b.slots; s++)
    if ((b.slot_init & (1u << s)) && chance(r, 50))
      emit(b, "addl " + slot_ref(b, s) + ",%eax");
  b.dirty = bit(R_EAX);  // all is in it now: kept if it is to be overwritten
}
