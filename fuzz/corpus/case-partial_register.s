# %bl holds the pop of %ebx in place; the %esi pair still goes.
.globl op_1
	.type op_1,@function
op_1:
	pushl %esi
	pushl %ebx
	popl %ebx
	movb %bl,%al
	popl %esi
	ret
.Lfe1:
