# With no merged frame, pairs go only when the body leaves %esp alone.
.globl op_1
	.type op_1,@function
op_1:
	pushl %ebx
	movl 8(%esp),%ebx
	movl %ebx,regs
	popl %ebx
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	pushl %esi
	pushl %ebx
	subl $8,%esp
	movl 20(%esp),%eax
	movl %eax,regs
	addl $8,%esp
	popl %ebx
	popl %esi
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	pushl %ebx
	movl $1,%ebx
	movl %ebx,regs
	popl %ebx
	ret
.Lfe3:
