/* The handlers that vm_run() calls: the file that goes through opslim, or
   is built with the -fcall-used-* flags. Built either way, a handler need
   not keep %ebx, %esi, %edi or %ebp for its caller, which dispatch.c
   allows for. The table's name does not begin with op_: opslim takes
   every global symbol that does for a function. */
#include "vm.h"

void op_halt(void) { vm.halted = 1; }

void op_load(void) {
  unsigned i = vm.insn;
  vm.r[VM_A(i)] = VM_IMM(i);
}

void op_add(void) {
  unsigned i = vm.insn;
  vm.r[VM_A(i)] = vm.r[VM_B(i)] + vm.r[VM_C(i)];
}

void op_mul(void) {
  unsigned i = vm.insn;
  vm.r[VM_A(i)] = vm.r[VM_B(i)] * vm.r[VM_C(i)] + VM_IMM(i);
}

/* Mixes r0-r4 into r0-r3: enough live values to need all four registers
   that a C function normally keeps for its caller. */
void op_mix(void) {
  unsigned a = vm.r[0], b = vm.r[1], c = vm.r[2], d = vm.r[3], e = vm.r[4];
  vm.r[0] = (a * e) ^ (b + c);
  vm.r[1] = (d * a) ^ (c * e);
  vm.r[2] = b * d + a;
  vm.r[3] = a * b * c;
}

/* Rotates ra left by b + 1 bits. */
void op_rot(void) {
  unsigned i = vm.insn, x = vm.r[VM_A(i)], n = VM_B(i) + 1;
  vm.r[VM_A(i)] = x << n | x >> (32 - n);
}

/* Counts ra down and jumps to the immediate unless ra was 0. */
void op_jnz(void) {
  unsigned i = vm.insn;
  if (vm.r[VM_A(i)]-- != 0)
    vm.pc = VM_IMM(i);
}

handler *const vm_ops[32] = {op_halt, op_load, op_add, op_mul, op_mix, op_rot, op_jnz};
