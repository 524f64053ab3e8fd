# A reservation of 0 still makes up for the dropped pairs; with none
# dropped both lines vanish.
.globl op_1
	.type op_1,@function
op_1:
	subl $0,%esp
	pushl %ebx
	movl 8(%esp),%ebx
	movl %ebx,regs
	popl %ebx
	addl $0,%esp
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $0,%esp
	movl $1,%eax
	addl $0,%esp
	ret
.Lfe2:
