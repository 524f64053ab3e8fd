/* Handlers that call an ordinary function in a loop, for
   bench/current_gcc.sh: the values they keep across each call live in
   callee-saved registers, which the -fcall-used-* flags take away. */
int step(int);
int cells[64];
int total;

/* Two values across each call: the index and the sum. */
void op_sum(void) {
  int sum = 0;
  for (int i = 0; i < 64; i++)
    sum += step(cells[i]);
  total = sum;
}

/* Three: the index, the sum and the largest value. */
void op_scan(void) {
  int sum = 0, max = 0;
  for (int i = 0; i < 64; i++) {
    int v = step(cells[i]);
    sum += v;
    if (v > max)
      max = v;
  }
  total = sum + max;
}
