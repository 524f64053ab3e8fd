# Amounts as the assembler reads them: a leading 0 makes them octal, so
# $012 is 10 bytes; with a pair dropped it grows to 14, printed in
# decimal. $012 with nothing to drop is reprinted as $10: changed. $08 is
# no number the assembler takes: the stack is left as read.
.globl op_1
	.type op_1,@function
op_1:
	subl $012,%esp
	pushl %ebx
	movl 16(%esp),%ebx
	popl %ebx
	addl $012,%esp
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	subl $012,%esp
	movl 14(%esp),%eax
	addl $012,%esp
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	subl $08,%esp
	pushl %ebx
	movl 12(%esp),%ebx
	popl %ebx
	addl $08,%esp
	ret
.Lfe3:
.globl op_4
	.type op_4,@function
op_4:
	subl $00,%esp
	pushl %ebx
	movl regs,%ebx
	popl %ebx
	addl $00,%esp
	ret
.Lfe4:
