# Labels, jumps, calls (as substrings) stop the sinking; a plain line
# does not.
.globl op_1
	.type op_1,@function
op_1:
	pushl %esi
	pushl %ebx
	popl %ebx
.L5:
	popl %esi
	ret
.Lfe1:
.globl op_2
	.type op_2,@function
op_2:
	pushl %esi
	pushl %ebx
	popl %ebx
	jne .L5
	popl %esi
	ret
.Lfe2:
.globl op_3
	.type op_3,@function
op_3:
	pushl %esi
	pushl %ebx
	popl %ebx
	call helper
	popl %esi
	ret
.Lfe3:
.globl op_4
	.type op_4,@function
op_4:
	pushl %esi
	pushl %ebx
	popl %ebx
	movl regs_callback,%eax
	popl %esi
	ret
.Lfe4:
.globl op_5
	.type op_5,@function
op_5:
	pushl %esi
	pushl %ebx
	popl %ebx
	movl %eax,regs_cb
	popl %esi
	ret
.Lfe5:
