/* vm_run() as an ordinary C loop: the call is a plain call, so the
   compiler may keep the loop's pointers in %ebx, %esi, %edi or %ebp across
   it (GCC 12 at -O2 keeps vm_ops in %ebx and code in %esi). With handlers
   that keep those registers it runs right; with handlers that opslim
   rewrote it must go wrong, which is what dispatch_test.sh checks. */
#include "vm.h"

struct vm vm;

void vm_run(const unsigned *code) {
  vm.pc = 0;
  vm.halted = 0;
  while (!vm.halted) {
    vm.insn = code[vm.pc++];
    vm_ops[vm.insn & 31]();
  }
}
