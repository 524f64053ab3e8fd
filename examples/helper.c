/* The function that op_call calls: ordinary code, compiled as usual. */
int helper(int x) { return 2 * x + 1; }
