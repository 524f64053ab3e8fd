# Pairs that do not nest, a bare ret, a body of nothing but the exit.
.globl op_1
	.type op_1,@function
op_1:
	pushl %edi
	pushl %esi
	movl $1,%eax
	popl %edi
	popl %esi
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	popl %ebx
	ret
.Lfe3:
