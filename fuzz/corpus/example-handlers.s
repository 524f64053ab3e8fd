	.file	"handlers.c"
	.version	"01.01"
gcc2_compiled.:
.text
	.align 4
.globl op_add
	.type	 op_add,@function
op_add:
	subl $12,%esp
	pushl %esi
	pushl %ebx
	movl 24(%esp),%eax
	movl regs,%ebx
	movl regs+4,%esi
	addl %ebx,%eax
	addl %esi,%eax
	popl %ebx
	movl %eax,regs
	popl %esi
	addl $12,%esp
	ret
.Lfe1:
	.size	 op_add,.Lfe1-op_add
	.align 4
.globl op_load
	.type	 op_load,@function
op_load:
	subl $4,%esp
	pushl %ebx
	movl 12(%esp),%ebx
#APP
	cld
#NO_APP
	movl regs(,%ebx,4),%eax
	movl %eax,regs+8
	popl %ebx
	popl %ecx
	ret
.Lfe2:
	.size	 op_load,.Lfe2-op_load
	.align 4
.globl op_call
	.type	 op_call,@function
op_call:
	subl $8,%esp
	pushl %edi
	movl 16(%esp),%edi
	pushl %edi
	call helper
	addl $4,%esp
	addl %edi,%eax
	movl %eax,regs+12
	popl %edi
	popl %edx
	popl %ecx
	ret
.Lfe3:
	.size	 op_call,.Lfe3-op_call
	.align 4
.globl op_flags
	.type	 op_flags,@function
op_flags:
	pushl %esi
	pushl %ebx
	movl regs+16,%ebx
	movl regs+20,%esi
	testb %bl,%bl
	je .L7
	movl %esi,regs+24
.L7:
	movl %ebx,%eax
	popl %ebx
	popl %esi
	ret
.Lfe4:
	.size	 op_flags,.Lfe4-op_flags
	.align 4
.globl op_frame
	.type	 op_frame,@function
op_frame:
	pushl %ebp
	movl %esp,%ebp
	movl 8(%ebp),%eax
	movl %eax,regs+28
	popl %ebp
	ret
.Lfe5:
	.size	 op_frame,.Lfe5-op_frame
	.comm	regs,32,4
	.ident	"GCC: (GNU) 2.95.4 20011002"
