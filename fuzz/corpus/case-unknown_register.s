# %es passes as a register and is sunk; %ds is fatal.
.globl op_1
	.type op_1,@function
op_1:
	pushl %es
	movl $1,%eax
	popl %es
	movl %eax,data
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	popl %ds
	movl $1,%eax
	ret
.Lfe2:
	.ident "never"
