/* The handlers that handlers.s lists as the old compiler wrote them. A
   dispatcher calls each with one argument and keeps nothing in registers
   across the call. No header is included, so a compiler without a 32-bit
   C library can still write the listing. */
int regs[8];
int helper(int);

void op_add(int x) { regs[0] = x + regs[0] + regs[1]; }

void op_load(int i) {
  __asm__ volatile("cld");
  regs[2] = regs[i];
}

void op_call(int x) { regs[3] = helper(x) + x; }

int op_flags(void) {
  int a = regs[4];
  int b = regs[5];
  if ((char)a)
    regs[6] = b;
  return a;
}

/* The listing shows this one built with a frame pointer, which opslim
   reports and leaves alone. */
void op_frame(int x) { regs[7] = x; }
