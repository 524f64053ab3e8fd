# The smallest 32-bit program the execution check needs: it writes "ok"
# and a line feed through int $0x80 and exits with status 0.
	.text
	.globl _start
_start:
	movl $4,%eax
	movl $1,%ebx
	movl $msg,%ecx
	movl $3,%edx
	int $0x80
	movl $1,%eax
	xorl %ebx,%ebx
	int $0x80

	.section .rodata
msg:	.ascii "ok\n"
