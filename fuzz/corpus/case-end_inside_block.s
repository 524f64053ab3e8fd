# The input ends inside a block: what came before is written, then
# the program aborts.
	.text
.globl op_1
	.type op_1,@function
op_1:
	pushl %ebx
	popl %ebx
	ret
