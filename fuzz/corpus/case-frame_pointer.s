# Each frame-pointer set-up line warns; the block is printed as read.
.globl op_7
	.type op_7,@function
op_7:
	pushl %ebp
	movl	%esp,%ebp
	enter $0,$0
	subl $8,%esp
	pushl %ebx
#APP
	nop
#NO_APP
	popl %ebx
	addl $8,%esp
	leave
	ret
.Lfe7:
