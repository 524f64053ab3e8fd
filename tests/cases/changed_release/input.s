# The release is a dummy pop and there is no pair to drop: the two lines
# are merged and reprinted, so the handler is changed, though no shorter.
.globl op_1
	.type	 op_1,@function
op_1:
	subl $4,%esp
	movl 8(%esp),%eax
	popl %ecx
	ret
.Lfe1:
