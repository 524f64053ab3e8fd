# A fatal ending names the handler, its .globl line and what was found;
# with --report the lines on the handlers before it come first.
	.text
.globl op_1
	.type op_1,@function
op_1:
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	ret
	nop
.Lfe2:
