# A pop that a use of the stack pointer stops.
.globl op_3
	.type op_3,@function
op_3:
	subl $8,%esp
	pushl %ebx
	movl regs,%ebx
	movl %ebx,regs+4
	popl %ebx
	movl %eax,4(%esp)
	addl $8,%esp
	ret
.Lfe3:
