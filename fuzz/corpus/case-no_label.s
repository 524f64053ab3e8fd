# Without a label of the symbol's name the block is left alone.
.globl op_1
	.type op_1,@function
handler1:
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	ret
.Lfe1:
