# Runs every handler of handler_table (from the table object linked beside
# it) from a fixed state and writes one line per handler to standard output:
#
#   index eax esp-check signal arg-slot canary canary calls regs[0..31]
#
# all as 8-digit hex words. esp-check is %esp after the return less %esp
# before the call, so 0 when the handler left the stack as it found it;
# signal is 0, or the signal that stopped the handler (a fault, or
# SIGVTALRM after 2 seconds of its own processor time, so a loop), after
# which the harness goes on with the next one.
# The argument slot and the two canaries above it show writes into the
# caller's frame. The callee-saved registers are not written: a filtered handler may
# leave them changed on purpose. Nothing here relies on a register across a
# call of a handler; everything is reloaded from memory.
#
# Plain 32-bit code without a C library: assemble with as --32, link with
# ld -m elf_i386, system calls through int $0x80. Assembling with
# --defsym STACK_FILL=N fills the unused stack with another word, which shows
# whether a handler reads stack that nobody wrote.

	.ifndef STACK_FILL
	.set STACK_FILL, 0
	.endif
	.set NWORDS, 32			# words in regs
	.set STACK_SPAN, 4096		# bytes of stack filled below the argument
	.set SYS_EXIT, 1
	.set SYS_WRITE, 4
	.set SYS_SETITIMER, 104
	.set ITIMER_VIRTUAL, 1
	.set SYS_RT_SIGACTION, 174
	.set SYS_SIGALTSTACK, 186
	.set SA_ONSTACK, 0x08000000
	.set SA_NODEFER, 0x40000000
	.set ALT_SIZE, 16384
	.set NFIELDS, 8+NWORDS

	.bss
	.align 4
	.globl regs
regs:	.space NWORDS*4
	.globl calls
calls:	.space 4			# what the helper has seen, hashed
idx:	.space 4
target:	.space 4
seed:	.space 4
init:	.space 7*4			# eax ebx ecx edx esi edi ebp at the call
saved_esp: .space 4
ret_eax: .space 4
esp_delta: .space 4
signal:	.space 4
line:	.space NFIELDS*9+16
altstack: .space ALT_SIZE

	.data
	.align 4
alt_desc: .long altstack, 0, ALT_SIZE
# The action for every fault: no return through the kernel, so the signal
# must not stay blocked, and it runs on its own stack since %esp may be wild.
fault_action: .long fault, SA_ONSTACK|SA_NODEFER, 0, 0, 0
fault_signals: .long 4, 5, 7, 8, 11, 26	# ILL TRAP BUS FPE SEGV VTALRM
timer_on: .long 0, 0, 2, 0		# no interval; 2 s
timer_off: .long 0, 0, 0, 0

	.section .rodata
digits:	.ascii "0123456789abcdef"

	.text
	.globl _start
_start:
	cld
	movl $SYS_SIGALTSTACK,%eax
	movl $alt_desc,%ebx
	xorl %ecx,%ecx
	int $0x80
	testl %eax,%eax
	jnz setup_failed
	xorl %edi,%edi
0:	movl $SYS_RT_SIGACTION,%eax
	movl fault_signals(,%edi,4),%ebx
	movl $fault_action,%ecx
	xorl %edx,%edx
	movl $8,%esi			# bytes of the signal mask
	int $0x80
	testl %eax,%eax
	jnz setup_failed
	incl %edi
	cmpl $6,%edi
	jb 0b
	movl $0,idx
next:
	movl idx,%eax
	cmpl handler_count,%eax
	jae done

	# The state depends on the index only, so both builds see the same.
	imull $0x9e3779b1,%eax,%eax
	xorl $0x5bd1e995,%eax
	movl %eax,seed
	xorl %edi,%edi
1:	call rand
	movl %eax,regs(,%edi,4)
	incl %edi
	cmpl $NWORDS,%edi
	jb 1b
	xorl %edi,%edi
2:	call rand
	movl %eax,init(,%edi,4)
	incl %edi
	cmpl $7,%edi
	jb 2b
	movl $0,calls

	movl idx,%eax
	movl handler_table(,%eax,8),%ecx
	movl %ecx,target
	movl handler_table+4(,%eax,8),%ebx

	# Stack the handler may use but must not read before writing.
	leal -STACK_SPAN(%esp),%edi
	movl $STACK_SPAN/4,%ecx
	movl $STACK_FILL,%eax
	rep stosl

	pushl $0xc0de0001
	pushl $0xc0de0002
	pushl %ebx			# the argument
	movl %esp,saved_esp
	movl $0,signal
	movl $SYS_SETITIMER,%eax
	movl $ITIMER_VIRTUAL,%ebx
	movl $timer_on,%ecx
	xorl %edx,%edx
	int $0x80
	movl init,%eax
	movl init+4,%ebx
	movl init+8,%ecx
	movl init+12,%edx
	movl init+16,%esi
	movl init+20,%edi
	movl init+24,%ebp
	call *target
	cld
	movl %eax,ret_eax
	movl %esp,%eax
	subl saved_esp,%eax
	movl %eax,esp_delta
	movl saved_esp,%esp		# go on even when the handler did not
report:
	cld
	movl $SYS_SETITIMER,%eax
	movl $ITIMER_VIRTUAL,%ebx
	movl $timer_off,%ecx
	xorl %edx,%edx
	int $0x80

	movl $line,%edi
	movl idx,%eax
	call hex
	movl ret_eax,%eax
	call hex
	movl esp_delta,%eax
	call hex
	movl signal,%eax
	call hex
	movl (%esp),%eax
	call hex
	movl 4(%esp),%eax
	call hex
	movl 8(%esp),%eax
	call hex
	movl calls,%eax
	call hex
	xorl %esi,%esi
3:	movl regs(,%esi,4),%eax
	call hex
	incl %esi
	cmpl $NWORDS,%esi
	jb 3b
	movb $10,-1(%edi)		# the last blank ends the line

	movl %edi,%edx
	subl $line,%edx
	movl $SYS_WRITE,%eax
	movl $1,%ebx
	movl $line,%ecx
	int $0x80
	cmpl %edx,%eax
	jne write_failed

	addl $12,%esp
	incl idx
	jmp next

done:
	movl $SYS_EXIT,%eax
	xorl %ebx,%ebx
	int $0x80
write_failed:
	movl $SYS_EXIT,%eax
	movl $2,%ebx
	int $0x80
setup_failed:
	movl $SYS_EXIT,%eax
	movl $3,%ebx
	int $0x80

# A handler faulted or ran too long: note the signal and go on as if it had
# returned, with the caller's frame as the handler left it.
fault:
	movl 4(%esp),%eax
	movl %eax,signal
	movl $0,ret_eax
	movl $0,esp_delta
	movl saved_esp,%esp
	jmp report

# The next word of the harness's own sequence in %eax; changes %edx.
rand:
	movl seed,%eax
	imull $1103515245,%eax,%eax
	addl $12345,%eax
	movl %eax,seed
	movl %eax,%edx
	shrl $15,%edx
	xorl %edx,%eax
	ret

# Writes %eax as 8 hex digits and a blank at (%edi), advancing %edi;
# changes %ecx and %edx.
hex:
	movl $8,%ecx
1:	roll $4,%eax
	movl %eax,%edx
	andl $15,%edx
	movb digits(%edx),%dl
	movb %dl,(%edi)
	incl %edi
	decl %ecx
	jnz 1b
	movb $32,(%edi)
	incl %edi
	ret

# The function handlers call, with one argument on the stack, as the
# compiler calls any: the result is in %eax, %ecx and %edx are changed, the
# other registers are kept. It folds the argument into calls, so a call with
# the wrong argument, or a missing or extra call, shows in the output.
	.globl helper
	.type helper,@function
helper:
	movl 4(%esp),%eax
	movl calls,%ecx
	roll $5,%ecx
	xorl %eax,%ecx
	addl $0x61c88647,%ecx
	movl %ecx,calls
	leal 7(%eax,%eax,2),%eax
	xorl %ecx,%eax
	movl %eax,%edx
	notl %edx
	movl %eax,%ecx
	rorl $3,%ecx
	ret
