/* Runs a short program through vm_run() and prints the registers. The
   program seeds r0-r4, then loops 1001 times (r5 counts down) over
   op_mix, op_rot, op_add and op_mul, so that every handler runs many
   times with the dispatcher's state live across each call. */
#include <stdio.h>

#include "vm.h"

enum { HALT, LOAD, ADD, MUL, MIX, ROT, JNZ };

static const unsigned program[] = {
    VM_INSN(LOAD, 0, 0, 0, 3),    VM_INSN(LOAD, 1, 0, 0, 5), VM_INSN(LOAD, 2, 0, 0, 7),
    VM_INSN(LOAD, 3, 0, 0, 11),   VM_INSN(LOAD, 4, 0, 0, 13),
    VM_INSN(LOAD, 5, 0, 0, 1000),
    /* 6: the loop */
    VM_INSN(MIX, 0, 0, 0, 0),     VM_INSN(ROT, 0, 2, 0, 0),  VM_INSN(ADD, 6, 6, 0, 0),
    VM_INSN(MUL, 7, 7, 1, 1),     VM_INSN(JNZ, 5, 0, 0, 6),
    VM_INSN(HALT, 0, 0, 0, 0)};

int main(void) {
  vm_run(program);
  for (int i = 0; i < 8; i++)
    printf("r%d %08x\n", i, vm.r[i]);
  return 0;
}
