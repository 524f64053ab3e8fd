# One or two pops of %ecx/%edx release 4 or 8 bytes.
.globl op_1
	.type op_1,@function
op_1:
	subl $4,%esp
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	popl %ecx
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $8,%esp
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	popl %edx
	popl %ecx
	ret
.Lfe2:
