# No ret, or two (rett counts too): printed as recorded.
.globl op_1
	.type op_1,@function
op_1:
	subl $4,%esp
	pushl %ebx
	popl %ebx
	addl $4,%esp
	jmp op_2
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $4,%esp
	pushl %ebx
	testl %eax,%eax
	je .L1
	popl %ebx
	addl $4,%esp
	ret
.L1:
	popl %ebx
	addl $4,%esp
	rett
.Lfe2:
