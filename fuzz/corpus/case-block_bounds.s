# .globl with a tab opens a block; inside one, a further .globl op_
# is an ordinary line, and any line that begins with .Lfe closes it.
.globl	op_1
	.type op_1,@function
op_1:
	movl $1,%eax
.globl op_2
op_2:
	ret
.Lfe1x
.globl	op_3
op_3:
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	ret
.Lfe3:
