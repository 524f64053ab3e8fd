# Reservation and release differ: the block keeps its sunk pops and
# nothing else changes.
.globl op_1
	.type op_1,@function
op_1:
	subl $8,%esp
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	popl %ecx
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $12,%esp
	pushl %ebx
	movl 16(%esp),%eax
	popl %ebx
	movl %eax,regs
	addl $16,%esp
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	subl $12,%esp
	pushl %ebx
	popl %ebx
	addl $12, %esp
	ret
.Lfe3:
.globl op_4
	.type op_4,@function
op_4:
	subl  $12,%esp
	pushl %ebx
	popl %ebx
	addl $12,%esp
	ret
.Lfe4:
