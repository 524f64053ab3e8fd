# The one ret of a block must be its last line.
.globl op_1
	.type op_1,@function
op_1:
	subl $4,%esp
	addl $4,%esp
	ret
	nop
.Lfe1:
