# Pops that open the body are sunk in their order; the scan stops at
# what then follows the label.
.globl op_1
	.type op_1,@function
op_1:
	popl %ebx
	movl $1,%eax
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	popl %esi
	popl %ebx
	movl $1,%eax
	ret
.Lfe2:
