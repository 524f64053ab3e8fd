# An early pop is sunk, both pairs go, the frame grows by 8.
	.text
.globl op_43
	.type op_43,@function
op_43:
	subl $12,%esp
	pushl %esi
	pushl %ebx
	movl 24(%esp),%eax
	popl %ebx
	movl %eax,regs
	popl %esi
	addl $12,%esp
	ret
.Lfe1:
	.size op_43,.Lfe1-op_43
