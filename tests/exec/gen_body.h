// The bodies of generated handlers: random lines of the old compiler's
// kind, each valid at the stack depth and with the registers of its place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// splitmix64: the same numbers from the same seed everywhere. Every draw is
// a statement of its own, so that the order of draws, and with it the
// listing, does not depend on the compiler's order of evaluation.
struct rng {
  uint64_t s;
};

uint64_t rng_next(rng& r);
int below(rng& r, int n);
bool chance(rng& r, int percent);

template <int N>
int weighted(rng& r, const int (&weights)[N]) {
  int total = 0;
  for (int w : weights)
    total += w;
  int x = below(r, total);
  for (int i = 0; i < N; i++) {
    if (x < weights[i])
      return i;
    x -= weights[i];
  }
  return N - 1;
}

enum : int { R_EAX, R_ECX, R_EDX, R_EBX, R_ESI, R_EDI, R_EBP, R_COUNT };

constexpr unsigned bit(int reg) { return 1u << reg; }
constexpr unsigned ALL_REGS = (1u << R_COUNT) - 1;
constexpr unsigned SCRATCH = bit(R_EAX) | bit(R_ECX) | bit(R_EDX);
constexpr unsigned BYTE_REGS = SCRATCH | bit(R_EBX);  // those with 8-bit parts

extern const char* const REG32[R_COUNT];
extern const char* const REG16[R_COUNT];
extern const char* const REG8[4][2];

constexpr int NWORDS = 32;  // words of regs, as the harness defines it

// The body being written and what it may do at the current line.
struct body {
  rng* r = nullptr;
  std::string* out = nullptr;
  int* label = nullptr;        // number of the next local label
  int depth = 0;               // bytes below the return address now
  int slot_base = 0;           // bytes from the return address down to slot 0
  int slots = 0;               // words reserved for spills
  unsigned slot_init = 0;      // slots written on every path to here
  bool frame_pointer = false;  // argument and slots through %ebp
  bool stack = false;          // may use the stack: argument, slots, calls
  bool plain = false;          // no .L, esp or call: a pop may sink across
  unsigned writable = 0;       // registers the body may change
  unsigned avoid = 0;          // registers popped early: never mentioned
  unsigned dirty = 0;          // registers whose value is not yet observable
};

int pick(rng& r, unsigned mask);
std::string num(long v);
std::string word(int j, int byte = 0);
void emit(body& b, const std::string& insn);

// A register the body may overwrite; a value it held is stored first.
int fresh(body& b, unsigned mask = ALL_REGS);

// Whether the text names reg or one of its parts, as the filter tests it.
bool mentions(std::string_view text, int reg);

// One random statement; nested ones are never branches.
void stmt(body& b, bool nested);
void stmt_arg(body& b);      // reads the argument
void stmt_branch(body& b);   // a forward branch over a few statements
void stmt_call(body& b);     // calls the harness's helper
void stmt_compare(body& b);  // sets the flags

// Makes what the body computed so far observable in %eax or memory: the
// registers written since the last flush and, with_slots, some spilled
// words.
void flush(body& b, bool with_slots);
