# A pop that a call stops.
.globl op_2
	.type op_2,@function
op_2:
	subl $8,%esp
	pushl %ebx
	movl regs,%ebx
	movl %ebx,regs+4
	popl %ebx
	call helper
	addl $8,%esp
	ret
.Lfe2:
