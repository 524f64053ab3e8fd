# A pop is not moved across a use of %esp; the outer pair still goes.
.globl op_1
	.type op_1,@function
op_1:
	subl $12,%esp
	pushl %esi
	pushl %ebx
	movl 24(%esp),%eax
	popl %ebx
	movl 16(%esp),%eax
	popl %esi
	addl $12,%esp
	ret
.Lfe1:
