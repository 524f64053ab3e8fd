# A pop that a local label stops: the save stays, and the report says why.
.globl op_1
	.type op_1,@function
op_1:
	subl $12,%esp
	pushl %ebx
	movl regs,%ebx
	movl %ebx,regs+4
	popl %ebx
	jne .L3
	movl $1,regs+8
.L3:
	addl $12,%esp
	ret
.Lfe1:
