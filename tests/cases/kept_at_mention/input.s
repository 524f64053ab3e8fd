# A pop that a use of its register stops: the line below it reads %bl.
.globl op_4
	.type op_4,@function
op_4:
	subl $4,%esp
	pushl %ebx
	movl regs,%ebx
	popl %ebx
	movb %bl,%al
	addl $4,%esp
	ret
.Lfe4:
