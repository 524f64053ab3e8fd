/* A small register machine, run by dispatch.c over the handlers in ops.c.
   The handlers take no arguments and return nothing: the instruction and
   the machine's registers are in the global vm, so a handler's body need
   not address the stack at all. */
#ifndef VM_H
#define VM_H

struct vm {
  unsigned insn;   /* the instruction being run */
  unsigned pc;     /* index of the next instruction */
  unsigned halted; /* set by op_halt: the dispatch loop ends */
  unsigned r[8];
};
extern struct vm vm;

/* An instruction: the opcode (an index into vm_ops) in bits 0-4, register
   numbers a, b and c in bits 5-7, 8-10 and 11-13, an immediate in bits
   16-31. */
#define VM_INSN(op, a, b, c, imm) \
  ((unsigned)(op) | (unsigned)(a) << 5 | (unsigned)(b) << 8 | (unsigned)(c) << 11 | \
   (unsigned)(imm) << 16)
#define VM_A(i) ((i) >> 5 & 7)
#define VM_B(i) ((i) >> 8 & 7)
#define VM_C(i) ((i) >> 11 & 7)
#define VM_IMM(i) ((i) >> 16)

typedef void handler(void);
extern handler *const vm_ops[32];

/* Runs code from its first instruction until a handler sets vm.halted. */
void vm_run(const unsigned *code);

#endif
