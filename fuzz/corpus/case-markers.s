# Marker lines vanish inside a block; with leading whitespace or
# trailing characters they are ordinary lines. Outside they stay.
#APP
.globl op_2
op_2:
#APP
	cld
#NO_APP
 #APP
#APP x
#NO_APP 
	ret
.Lfe2:
#NO_APP
