# The pop of %ebx stands above the pop of %esi, which a use of %si keeps
# where it is; neither save goes.
.globl op_5
	.type op_5,@function
op_5:
	subl $4,%esp
	pushl %ebx
	pushl %esi
	movl regs,%ebx
	movl regs+4,%esi
	popl %ebx
	popl %esi
	movw %si,%ax
	addl $4,%esp
	ret
.Lfe5:
