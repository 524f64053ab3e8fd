# Nothing here opens a block: every line is copied, markers too,
# and the last line gets its line feed.
 .globl op_1
op_1:
	pushl %ebx
	popl %ebx
	ret
.globlop_2
.globl op
#APP
#NO_APP
.Lfe1:

	.ident "x"