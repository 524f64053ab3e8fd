# Amounts past 2147483647 are refused, and pairs are dropped only as
# far as the grown amount still fits.
.globl op_1
	.type op_1,@function
op_1:
	subl $2147483648,%esp
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	addl $2147483648,%esp
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $2147483644,%esp
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	addl $2147483644,%esp
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	subl $99999999999999999999,%esp
	pushl %ebx
	popl %ebx
	addl $99999999999999999999,%esp
	ret
.Lfe3:
.globl op_4
	.type op_4,@function
op_4:
	subl $2147483640,%esp
	pushl %esi
	pushl %ebx
	movl $1,%ebx
	popl %ebx
	popl %esi
	addl $2147483640,%esp
	ret
.Lfe4:
