# More registers popped early than a compiler has: each pop still sinks
# exactly when nothing it crosses mentions its operand (F is mentioned).
	.text
.globl op_7
	.type op_7,@function
op_7:
	popl %eF
	popl %eA
	popl %eB
	popl %eC
	popl %eD
	popl %eE
	popl %eG
	popl %eH
	popl %eI
	popl %eJ
	popl %eK
	popl %eL
	movl FOO,%ecx
	incl %ecx
	ret
.Lfe7:
