/* The dispatch loop for handlers that keep no registers for their caller:
   a handler that opslim rewrote, or one built with -fcall-used-ebx
   -fcall-used-esi -fcall-used-edi, may return with %ebx, %esi, %edi and
   %ebp changed. An ordinary C call, vm_ops[op](), lets the compiler keep
   the loop's pointers in those registers across the call, and the loop
   then runs on whatever the handler left there. So the call is made in
   inline assembly that names every register a handler may change. Build
   this file as usual (cc -m32 -O2); it is not a handler file and does not
   go through opslim. */
#include "vm.h"

struct vm vm;

/* %eax holds the handler's address and comes back changed; %ecx and %edx
   any function may change; %ebx, %esi and %edi the handlers may change as
   well. GCC does not take %ebp as a clobber where it may need it as the
   frame pointer, so the call saves and restores it itself. "memory": the
   handlers read and write vm. The stack keeps the alignment it has here;
   that is enough for handlers that keep no SSE data on it. */
static inline void call_handler(handler *fn) {
  __asm__ volatile("pushl %%ebp\n\t"
                   "call *%0\n\t"
                   "popl %%ebp"
                   : "+a"(fn)
                   :
                   : "ecx", "edx", "ebx", "esi", "edi", "cc", "memory");
}

void vm_run(const unsigned *code) {
  vm.pc = 0;
  vm.halted = 0;
  while (!vm.halted) {
    vm.insn = code[vm.pc++];
    call_handler(vm_ops[vm.insn & 31]);
  }
}
