# The same amount on another register is no frame.
.globl op_1
	.type op_1,@function
op_1:
	subl $12,%eax
	movl %eax,regs
	addl $12,%eax
	ret
.Lfe1:
