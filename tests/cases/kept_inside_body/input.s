# A save that does not open the body, as a current GCC schedules it: the
# pop sinks to the exit, but the push is not where pairs are looked for.
.globl op_1
	.type op_1,@function
op_1:
	movl regs,%eax
	pushl %ebx
	movl %eax,%ebx
	shrl $3,%ebx
	popl %ebx
	addl %edx,%eax
	movl %eax,regs+4
	ret
.Lfe1:
# A push that passes an argument is no save: nothing to rewrite.
.globl op_2
	.type op_2,@function
op_2:
	movl regs,%edi
	pushl %edi
	call helper
	addl $4,%esp
	ret
.Lfe2:
# The pop that opens the body sinks; the save after it, which is then
# first, is still named.
.globl op_3
	.type op_3,@function
op_3:
	popl %esi
	pushl %ebp
	popl %ebp
	ret
.Lfe3:
# A save inside the body is named also when one at the entry stays.
.globl op_4
	.type op_4,@function
op_4:
	pushl %esi
	movl regs,%esi
	pushl %ebx
	movl %esi,%ebx
	shrl $3,%ebx
	popl %ebx
	popl %esi
	call helper
	movl %eax,regs+4
	ret
.Lfe4:
