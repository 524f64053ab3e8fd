# Thousands of pops of made-up registers, all distinct, above thousands
# of lines that mention none of them: every pop sinks below those lines.
.globl op_1
op_1:
popl %e!!
popl %e!"
popl %e!#
popl %e!$
popl %e!&
popl %e!'
popl %e!(
popl %e!)
popl %e!*
popl %e!+
popl %e!,
popl %e!-
popl %e!/
popl %e!0
popl %e!1
popl %e!2
popl %e!3
popl %e!4
popl %e!5
popl %e!6
popl %e!7
popl %e!8
popl %e!9
popl %e!:
popl %e!;
popl %e!<
popl %e!=
popl %e!>
popl %e!?
popl %e!@
popl %e!A
popl %e!B
popl %e!C
popl %e!D
popl %e!E
popl %e!F
popl %e!G
popl %e!H
popl %e!I
popl %e!J
popl %e!K
popl %e!L
popl %e!M
popl %e!N
popl %e!O
popl %e!P
popl %e!Q
popl %e!R
popl %e!S
popl %e!T
popl %e!U
popl %e!V
popl %e!W
popl %e!X
popl %e!Y
popl %e!Z
popl %e![
popl %e!\
popl %e!]
popl %e!^
popl %e!_
popl %e!`
popl %e!a
popl %e!b
popl %e!c
popl %e!d
popl %e!e
popl %e!f
popl %e!g
popl %e!h
popl %e!i
popl %e!j
popl %e!k
popl %e!l
popl %e!m
popl %e!n
popl %e!o
popl %e!p
popl %e!q
popl %e!r
popl %e!s
popl %e!t
popl %e!u
popl %e!v
popl %e!w
popl %e!x
popl %e!y
popl %e!z
popl %e!{
popl %e!|
popl %e!}
popl %e!~
popl %e"!
popl %e""
popl %e"#
popl %e"$
popl %e"&
popl %e"'
popl %e"(
popl %e")
popl %e"*
popl %e"+
popl %e",
popl %e"-
popl %e"/
popl %e"0
popl %e"1
popl %e"2
popl %e"3
popl %e"4
popl %e"5
popl %e"6
popl %e"7
popl %e"8
popl %e"9
popl %e":
popl %e";
popl %e"<
popl %e"=
popl %e">
popl %e"?
popl %e"@
popl %e"A
popl %e"B
popl %e"C
popl %e"D
popl %e"E
popl %e"F
popl %e"G
popl %e"H
popl %e"I
popl %e"J
popl %e"K
popl %e"L
popl %e"M
popl %e"N
popl %e"O
popl %e"P
popl %e"Q
popl %e"R
popl %e"S
popl %e"T
popl %e"U
popl %e"V
popl %e"W
popl %e"X
popl %e"Y
popl %e"Z
popl %e"[
popl %e"\
popl %e"]
popl %e"^
popl %e"_
popl %e"`
popl %e"a
popl %e"b
popl %e"c
popl %e"d
popl %e"e
popl %e"f
popl %e"g
popl %e"h
popl %e"i
popl %e"j
popl %e"k
popl %e"l
popl %e"m
popl %e"n
popl %e"o
popl %e"p
popl %e"q
popl %e"r
popl %e"s
popl %e"t
popl %e"u
popl %e"v
popl %e"w
popl %e"x
popl %e"y
popl %e"z
popl %e"{
popl %e"|
popl %e"}
popl %e"~
popl %e#!
popl %e#"
popl %e##
popl %e#$
popl %e#&
popl %e#'
popl %e#(
popl %e#)
popl %e#*
popl %e#+
popl %e#,
popl %e#-
popl %e#/
popl %e#0
popl %e#1
popl %e#2
popl %e#3
popl %e#4
popl %e#5
popl %e#6
popl %e#7
popl %e#8
popl %e#9
popl %e#:
popl %e#;
popl %e#<
popl %e#=
popl %e#>
popl %e#?
popl %e#@
popl %e#A
popl %e#B
popl %e#C
popl %e#D
popl %e#E
popl %e#F
popl %e#G
popl %e#H
popl %e#I
popl %e#J
popl %e#K
popl %e#L
popl %e#M
popl %e#N
popl %e#O
popl %e#P
popl %e#Q
popl %e#R
popl %e#S
popl %e#T
popl %e#U
popl %e#V
popl %e#W
popl %e#X
popl %e#Y
popl %e#Z
popl %e#[
popl %e#\
popl %e#]
popl %e#^
popl %e#_
popl %e#`
popl %e#a
popl %e#b
popl %e#c
popl %e#d
popl %e#e
popl %e#f
popl %e#g
popl %e#h
popl %e#i
popl %e#j
popl %e#k
popl %e#l
popl %e#m
popl %e#n
popl %e#o
popl %e#p
popl %e#q
popl %e#r
popl %e#s
popl %e#t
popl %e#u
popl %e#v
popl %e#w
popl %e#x
popl %e#y
popl %e#z
popl %e#{
popl %e#|
popl %e#}
popl %e#~
popl %e$!
popl %e$"
popl %e$#
popl %e$$
popl %e$&
popl %e$'
popl %e$(
popl %e$)
popl %e$*
popl %e$+
popl %e$,
popl %e$-
popl %e$/
popl %e$0
popl %e$1
popl %e$2
popl %e$3
popl %e$4
popl %e$5
popl %e$6
popl %e$7
popl %e$8
popl %e$9
popl %e$:
popl %e$;
popl %e$<
popl %e$=
popl %e$>
popl %e$?
popl %e$@
popl %e$A
popl %e$B
popl %e$C
popl %e$D
popl %e$E
popl %e$F
popl %e$G
popl %e$H
popl %e$I
popl %e$J
popl %e$K
popl %e$L
popl %e$M
popl %e$N
popl %e$O
popl %e$P
popl %e$Q
popl %e$R
popl %e$S
popl %e$T
popl %e$U
popl %e$V
popl %e$W
popl %e$X
popl %e$Y
popl %e$Z
popl %e$[
popl %e$\
popl %e$]
popl %e$^
popl %e$_
popl %e$`
popl %e$a
popl %e$b
popl %e$c
popl %e$d
popl %e$e
popl %e$f
popl %e$g
popl %e$h
popl %e$i
popl %e$j
popl %e$k
popl %e$l
popl %e$m
popl %e$n
popl %e$o
popl %e$p
popl %e$q
popl %e$r
popl %e$s
popl %e$t
popl %e$u
popl %e$v
popl %e$w
popl %e$x
popl %e$y
popl %e$z
popl %e${
popl %e$|
popl %e$}
popl %e$~
popl %e&!
popl %e&"
popl %e&#
popl %e&$
popl %e&&
popl %e&'
popl %e&(
popl %e&)
popl %e&*
popl %e&+
popl %e&,
popl %e&-
popl %e&/
popl %e&0
popl %e&1
popl %e&2
popl %e&3
popl %e&4
popl %e&5
popl %e&6
popl %e&7
popl %e&8
popl %e&9
popl %e&:
popl %e&;
popl %e&<
popl %e&=
popl %e&>
popl %e&?
popl %e&@
popl %e&A
popl %e&B
popl %e&C
popl %e&D
popl %e&E
popl %e&F
popl %e&G
popl %e&H
popl %e&I
popl %e&J
popl %e&K
popl %e&L
popl %e&M
popl %e&N
popl %e&O
popl %e&P
popl %e&Q
popl %e&R
popl %e&S
popl %e&T
popl %e&U
popl %e&V
popl %e&W
popl %e&X
popl %e&Y
popl %e&Z
popl %e&[
popl %e&\
popl %e&]
popl %e&^
popl %e&_
popl %e&`
popl %e&a
popl %e&b
popl %e&c
popl %e&d
popl %e&e
popl %e&f
popl %e&g
popl %e&h
popl %e&i
popl %e&j
popl %e&k
popl %e&l
popl %e&m
popl %e&n
popl %e&o
popl %e&p
popl %e&q
popl %e&r
popl %e&s
popl %e&t
popl %e&u
popl %e&v
popl %e&w
popl %e&x
popl %e&y
popl %e&z
popl %e&{
popl %e&|
popl %e&}
popl %e&~
popl %e'!
popl %e'"
popl %e'#
popl %e'$
popl %e'&
popl %e''
popl %e'(
popl %e')
popl %e'*
popl %e'+
popl %e',
popl %e'-
popl %e'/
popl %e'0
popl %e'1
popl %e'2
popl %e'3
popl %e'4
popl %e'5
popl %e'6
popl %e'7
popl %e'8
popl %e'9
popl %e':
popl %e';
popl %e'<
popl %e'=
popl %e'>
popl %e'?
popl %e'@
popl %e'A
popl %e'B
popl %e'C
popl %e'D
popl %e'E
popl %e'F
popl %e'G
popl %e'H
popl %e'I
popl %e'J
popl %e'K
popl %e'L
popl %e'M
popl %e'N
popl %e'O
popl %e'P
popl %e'Q
popl %e'R
popl %e'S
popl %e'T
popl %e'U
popl %e'V
popl %e'W
popl %e'X
popl %e'Y
popl %e'Z
popl %e'[
popl %e'\
popl %e']
popl %e'^
popl %e'_
popl %e'`
popl %e'a
popl %e'b
popl %e'c
popl %e'd
popl %e'e
popl %e'f
popl %e'g
popl %e'h
popl %e'i
popl %e'j
popl %e'k
popl %e'l
popl %e'm
popl %e'n
popl %e'o
popl %e'p
popl %e'q
popl %e'r
popl %e's
popl %e't
popl %e'u
popl %e'v
popl %e'w
popl %e'x
popl %e'y
popl %e'z
popl %e'{
popl %e'|
popl %e'}
popl %e'~
popl %e(!
popl %e("
popl %e(#
popl %e($
popl %e(&
popl %e('
popl %e((
popl %e()
popl %e(*
popl %e(+
popl %e(,
popl %e(-
popl %e(/
popl %e(0
popl %e(1
popl %e(2
popl %e(3
popl %e(4
popl %e(5
popl %e(6
popl %e(7
popl %e(8
popl %e(9
popl %e(:
popl %e(;
popl %e(<
popl %e(=
popl %e(>
popl %e(?
popl %e(@
popl %e(A
popl %e(B
popl %e(C
popl %e(D
popl %e(E
popl %e(F
popl %e(G
popl %e(H
popl %e(I
popl %e(J
popl %e(K
popl %e(L
popl %e(M
popl %e(N
popl %e(O
popl %e(P
popl %e(Q
popl %e(R
popl %e(S
popl %e(T
popl %e(U
popl %e(V
popl %e(W
popl %e(X
popl %e(Y
popl %e(Z
popl %e([
popl %e(\
popl %e(]
popl %e(^
popl %e(_
popl %e(`
popl %e(a
popl %e(b
popl %e(c
popl %e(d
popl %e(e
popl %e(f
popl %e(g
popl %e(h
popl %e(i
popl %e(j
popl %e(k
popl %e(l
popl %e(m
popl %e(n
popl %e(o
popl %e(p
popl %e(q
popl %e(r
popl %e(s
popl %e(t
popl %e(u
popl %e(v
popl %e(w
popl %e(x
popl %e(y
popl %e(z
popl %e({
popl %e(|
popl %e(}
popl %e(~
popl %e)!
popl %e)"
popl %e)#
popl %e)$
popl %e)&
popl %e)'
popl %e)(
popl %e))
popl %e)*
popl %e)+
popl %e),
popl %e)-
popl %e)/
popl %e)0
popl %e)1
popl %e)2
popl %e)3
popl %e)4
popl %e)5
popl %e)6
popl %e)7
popl %e)8
popl %e)9
popl %e):
popl %e);
popl %e)<
popl %e)=
popl %e)>
popl %e)?
popl %e)@
popl %e)A
popl %e)B
popl %e)C
popl %e)D
popl %e)E
popl %e)F
popl %e)G
popl %e)H
popl %e)I
popl %e)J
popl %e)K
popl %e)L
popl %e)M
popl %e)N
popl %e)O
popl %e)P
popl %e)Q
popl %e)R
popl %e)S
popl %e)T
popl %e)U
popl %e)V
popl %e)W
popl %e)X
popl %e)Y
popl %e)Z
popl %e)[
popl %e)\
popl %e)]
popl %e)^
popl %e)_
popl %e)`
popl %e)a
popl %e)b
popl %e)c
popl %e)d
popl %e)e
popl %e)f
popl %e)g
popl %e)h
popl %e)i
popl %e)j
popl %e)k
popl %e)l
popl %e)m
popl %e)n
popl %e)o
popl %e)p
popl %e)q
popl %e)r
popl %e)s
popl %e)t
popl %e)u
popl %e)v
popl %e)w
popl %e)x
popl %e)y
popl %e)z
popl %e){
popl %e)|
popl %e)}
popl %e)~
popl %e*!
popl %e*"
popl %e*#
popl %e*$
popl %e*&
popl %e*'
popl %e*(
popl %e*)
popl %e**
popl %e*+
popl %e*,
popl %e*-
popl %e*/
popl %e*0
popl %e*1
popl %e*2
popl %e*3
popl %e*4
popl %e*5
popl %e*6
popl %e*7
popl %e*8
popl %e*9
popl %e*:
popl %e*;
popl %e*<
popl %e*=
popl %e*>
popl %e*?
popl %e*@
popl %e*A
popl %e*B
popl %e*C
popl %e*D
popl %e*E
popl %e*F
popl %e*G
popl %e*H
popl %e*I
popl %e*J
popl %e*K
popl %e*L
popl %e*M
popl %e*N
popl %e*O
popl %e*P
popl %e*Q
popl %e*R
popl %e*S
popl %e*T
popl %e*U
popl %e*V
popl %e*W
popl %e*X
popl %e*Y
popl %e*Z
popl %e*[
popl %e*\
popl %e*]
popl %e*^
popl %e*_
popl %e*`
popl %e*a
popl %e*b
popl %e*c
popl %e*d
popl %e*e
popl %e*f
popl %e*g
popl %e*h
popl %e*i
popl %e*j
popl %e*k
popl %e*l
popl %e*m
popl %e*n
popl %e*o
popl %e*p
popl %e*q
popl %e*r
popl %e*s
popl %e*t
popl %e*u
popl %e*v
popl %e*w
popl %e*x
popl %e*y
popl %e*z
popl %e*{
popl %e*|
popl %e*}
popl %e*~
popl %e+!
popl %e+"
popl %e+#
popl %e+$
popl %e+&
popl %e+'
popl %e+(
popl %e+)
popl %e+*
popl %e++
popl %e+,
popl %e+-
popl %e+/
popl %e+0
popl %e+1
popl %e+2
popl %e+3
popl %e+4
popl %e+5
popl %e+6
popl %e+7
popl %e+8
popl %e+9
popl %e+:
popl %e+;
popl %e+<
popl %e+=
popl %e+>
popl %e+?
popl %e+@
popl %e+A
popl %e+B
popl %e+C
popl %e+D
popl %e+E
popl %e+F
popl %e+G
popl %e+H
popl %e+I
popl %e+J
popl %e+K
popl %e+L
popl %e+M
popl %e+N
popl %e+O
popl %e+P
popl %e+Q
popl %e+R
popl %e+S
popl %e+T
popl %e+U
popl %e+V
popl %e+W
popl %e+X
popl %e+Y
popl %e+Z
popl %e+[
popl %e+\
popl %e+]
popl %e+^
popl %e+_
popl %e+`
popl %e+a
popl %e+b
popl %e+c
popl %e+d
popl %e+e
popl %e+f
popl %e+g
popl %e+h
popl %e+i
popl %e+j
popl %e+k
popl %e+l
popl %e+m
popl %e+n
popl %e+o
popl %e+p
popl %e+q
popl %e+r
popl %e+s
popl %e+t
popl %e+u
popl %e+v
popl %e+w
popl %e+x
popl %e+y
popl %e+z
popl %e+{
popl %e+|
popl %e+}
popl %e+~
popl %e,!
popl %e,"
popl %e,#
popl %e,$
popl %e,&
popl %e,'
popl %e,(
popl %e,)
popl %e,*
popl %e,+
popl %e,,
popl %e,-
popl %e,/
popl %e,0
popl %e,1
popl %e,2
popl %e,3
popl %e,4
popl %e,5
popl %e,6
popl %e,7
popl %e,8
popl %e,9
popl %e,:
popl %e,;
popl %e,<
popl %e,=
popl %e,>
popl %e,?
popl %e,@
popl %e,A
popl %e,B
popl %e,C
popl %e,D
popl %e,E
popl %e,F
popl %e,G
popl %e,H
popl %e,I
popl %e,J
popl %e,K
popl %e,L
popl %e,M
popl %e,N
popl %e,O
popl %e,P
popl %e,Q
popl %e,R
popl %e,S
popl %e,T
popl %e,U
popl %e,V
popl %e,W
popl %e,X
popl %e,Y
popl %e,Z
popl %e,[
popl %e,\
popl %e,]
popl %e,^
popl %e,_
popl %e,`
popl %e,a
popl %e,b
popl %e,c
popl %e,d
popl %e,e
popl %e,f
popl %e,g
popl %e,h
popl %e,i
popl %e,j
popl %e,k
popl %e,l
popl %e,m
popl %e,n
popl %e,o
popl %e,p
popl %e,q
popl %e,r
popl %e,s
popl %e,t
popl %e,u
popl %e,v
popl %e,w
popl %e,x
popl %e,y
popl %e,z
popl %e,{
popl %e,|
popl %e,}
popl %e,~
popl %e-!
popl %e-"
popl %e-#
popl %e-$
popl %e-&
popl %e-'
popl %e-(
popl %e-)
popl %e-*
popl %e-+
popl %e-,
popl %e--
popl %e-/
popl %e-0
popl %e-1
popl %e-2
popl %e-3
popl %e-4
popl %e-5
popl %e-6
popl %e-7
popl %e-8
popl %e-9
popl %e-:
popl %e-;
popl %e-<
popl %e-=
popl %e->
popl %e-?
popl %e-@
popl %e-A
popl %e-B
popl %e-C
popl %e-D
popl %e-E
popl %e-F
popl %e-G
popl %e-H
popl %e-I
popl %e-J
popl %e-K
popl %e-L
popl %e-M
popl %e-N
popl %e-O
popl %e-P
popl %e-Q
popl %e-R
popl %e-S
popl %e-T
popl %e-U
popl %e-V
popl %e-W
popl %e-X
popl %e-Y
popl %e-Z
popl %e-[
popl %e-\
popl %e-]
popl %e-^
popl %e-_
popl %e-`
popl %e-a
popl %e-b
popl %e-c
popl %e-d
popl %e-e
popl %e-f
popl %e-g
popl %e-h
popl %e-i
popl %e-j
popl %e-k
popl %e-l
popl %e-m
popl %e-n
popl %e-o
popl %e-p
popl %e-q
popl %e-r
popl %e-s
popl %e-t
popl %e-u
popl %e-v
popl %e-w
popl %e-x
popl %e-y
popl %e-z
popl %e-{
popl %e-|
popl %e-}
popl %e-~
popl %e/!
popl %e/"
popl %e/#
popl %e/$
popl %e/&
popl %e/'
popl %e/(
popl %e/)
popl %e/*
popl %e/+
popl %e/,
popl %e/-
popl %e//
popl %e/0
popl %e/1
popl %e/2
popl %e/3
popl %e/4
popl %e/5
popl %e/6
popl %e/7
popl %e/8
popl %e/9
popl %e/:
popl %e/;
popl %e/<
popl %e/=
popl %e/>
popl %e/?
popl %e/@
popl %e/A
popl %e/B
popl %e/C
popl %e/D
popl %e/E
popl %e/F
popl %e/G
popl %e/H
popl %e/I
popl %e/J
popl %e/K
popl %e/L
popl %e/M
popl %e/N
popl %e/O
popl %e/P
popl %e/Q
popl %e/R
popl %e/S
popl %e/T
popl %e/U
popl %e/V
popl %e/W
popl %e/X
popl %e/Y
popl %e/Z
popl %e/[
popl %e/\
popl %e/]
popl %e/^
popl %e/_
popl %e/`
popl %e/a
popl %e/b
popl %e/c
popl %e/d
popl %e/e
popl %e/f
popl %e/g
popl %e/h
popl %e/i
popl %e/j
popl %e/k
popl %e/l
popl %e/m
popl %e/n
popl %e/o
popl %e/p
popl %e/q
popl %e/r
popl %e/s
popl %e/t
popl %e/u
popl %e/v
popl %e/w
popl %e/x
popl %e/y
popl %e/z
popl %e/{
popl %e/|
popl %e/}
popl %e/~
popl %e0!
popl %e0"
popl %e0#
popl %e0$
popl %e0&
popl %e0'
popl %e0(
popl %e0)
popl %e0*
popl %e0+
popl %e0,
popl %e0-
popl %e0/
popl %e00
popl %e01
popl %e02
popl %e03
popl %e04
popl %e05
popl %e06
popl %e07
popl %e08
popl %e09
popl %e0:
popl %e0;
popl %e0<
popl %e0=
popl %e0>
popl %e0?
popl %e0@
popl %e0A
popl %e0B
popl %e0C
popl %e0D
popl %e0E
popl %e0F
popl %e0G
popl %e0H
popl %e0I
popl %e0J
popl %e0K
popl %e0L
popl %e0M
popl %e0N
popl %e0O
popl %e0P
popl %e0Q
popl %e0R
popl %e0S
popl %e0T
popl %e0U
popl %e0V
popl %e0W
popl %e0X
popl %e0Y
popl %e0Z
popl %e0[
popl %e0\
popl %e0]
popl %e0^
popl %e0_
popl %e0`
popl %e0a
popl %e0b
popl %e0c
popl %e0d
popl %e0e
popl %e0f
popl %e0g
popl %e0h
popl %e0i
popl %e0j
popl %e0k
popl %e0l
popl %e0m
popl %e0n
popl %e0o
popl %e0p
popl %e0q
popl %e0r
popl %e0s
popl %e0t
popl %e0u
popl %e0v
popl %e0w
popl %e0x
popl %e0y
popl %e0z
popl %e0{
popl %e0|
popl %e0}
popl %e0~
popl %e1!
popl %e1"
popl %e1#
popl %e1$
popl %e1&
popl %e1'
popl %e1(
popl %e1)
popl %e1*
popl %e1+
popl %e1,
popl %e1-
popl %e1/
popl %e10
popl %e11
popl %e12
popl %e13
popl %e14
popl %e15
popl %e16
popl %e17
popl %e18
popl %e19
popl %e1:
popl %e1;
popl %e1<
popl %e1=
popl %e1>
popl %e1?
popl %e1@
popl %e1A
popl %e1B
popl %e1C
popl %e1D
popl %e1E
popl %e1F
popl %e1G
popl %e1H
popl %e1I
popl %e1J
popl %e1K
popl %e1L
popl %e1M
popl %e1N
popl %e1O
popl %e1P
popl %e1Q
popl %e1R
popl %e1S
popl %e1T
popl %e1U
popl %e1V
popl %e1W
popl %e1X
popl %e1Y
popl %e1Z
popl %e1[
popl %e1\
popl %e1]
popl %e1^
popl %e1_
popl %e1`
popl %e1a
popl %e1b
popl %e1c
popl %e1d
popl %e1e
popl %e1f
popl %e1g
popl %e1h
popl %e1i
popl %e1j
popl %e1k
popl %e1l
popl %e1m
popl %e1n
popl %e1o
popl %e1p
popl %e1q
popl %e1r
popl %e1s
popl %e1t
popl %e1u
popl %e1v
popl %e1w
popl %e1x
popl %e1y
popl %e1z
popl %e1{
popl %e1|
popl %e1}
popl %e1~
popl %e2!
popl %e2"
popl %e2#
popl %e2$
popl %e2&
popl %e2'
popl %e2(
popl %e2)
popl %e2*
popl %e2+
popl %e2,
popl %e2-
popl %e2/
popl %e20
popl %e21
popl %e22
popl %e23
popl %e24
popl %e25
popl %e26
popl %e27
popl %e28
popl %e29
popl %e2:
popl %e2;
popl %e2<
popl %e2=
popl %e2>
popl %e2?
popl %e2@
popl %e2A
popl %e2B
popl %e2C
popl %e2D
popl %e2E
popl %e2F
popl %e2G
popl %e2H
popl %e2I
popl %e2J
popl %e2K
popl %e2L
popl %e2M
popl %e2N
popl %e2O
popl %e2P
popl %e2Q
popl %e2R
popl %e2S
popl %e2T
popl %e2U
popl %e2V
popl %e2W
popl %e2X
popl %e2Y
popl %e2Z
popl %e2[
popl %e2\
popl %e2]
popl %e2^
popl %e2_
popl %e2`
popl %e2a
popl %e2b
popl %e2c
popl %e2d
popl %e2e
popl %e2f
popl %e2g
popl %e2h
popl %e2i
popl %e2j
popl %e2k
popl %e2l
popl %e2m
popl %e2n
popl %e2o
popl %e2p
popl %e2q
popl %e2r
popl %e2s
popl %e2t
popl %e2u
popl %e2v
popl %e2w
popl %e2x
popl %e2y
popl %e2z
popl %e2{
popl %e2|
popl %e2}
popl %e2~
popl %e3!
popl %e3"
popl %e3#
popl %e3$
popl %e3&
popl %e3'
popl %e3(
popl %e3)
popl %e3*
popl %e3+
popl %e3,
popl %e3-
popl %e3/
popl %e30
popl %e31
popl %e32
popl %e33
popl %e34
popl %e35
popl %e36
popl %e37
popl %e38
popl %e39
popl %e3:
popl %e3;
popl %e3<
popl %e3=
popl %e3>
popl %e3?
popl %e3@
popl %e3A
popl %e3B
popl %e3C
popl %e3D
popl %e3E
popl %e3F
popl %e3G
popl %e3H
popl %e3I
popl %e3J
popl %e3K
popl %e3L
popl %e3M
popl %e3N
popl %e3O
popl %e3P
popl %e3Q
popl %e3R
popl %e3S
popl %e3T
popl %e3U
popl %e3V
popl %e3W
popl %e3X
popl %e3Y
popl %e3Z
popl %e3[
popl %e3\
popl %e3]
popl %e3^
popl %e3_
popl %e3`
popl %e3a
popl %e3b
popl %e3c
popl %e3d
popl %e3e
popl %e3f
popl %e3g
popl %e3h
popl %e3i
popl %e3j
popl %e3k
popl %e3l
popl %e3m
popl %e3n
popl %e3o
popl %e3p
popl %e3q
popl %e3r
popl %e3s
popl %e3t
popl %e3u
popl %e3v
popl %e3w
popl %e3x
popl %e3y
popl %e3z
popl %e3{
popl %e3|
popl %e3}
popl %e3~
popl %e4!
popl %e4"
popl %e4#
popl %e4$
popl %e4&
popl %e4'
popl %e4(
popl %e4)
popl %e4*
popl %e4+
popl %e4,
popl %e4-
popl %e4/
popl %e40
popl %e41
popl %e42
popl %e43
popl %e44
popl %e45
popl %e46
popl %e47
popl %e48
popl %e49
popl %e4:
popl %e4;
popl %e4<
popl %e4=
popl %e4>
popl %e4?
popl %e4@
popl %e4A
popl %e4B
popl %e4C
popl %e4D
popl %e4E
popl %e4F
popl %e4G
popl %e4H
popl %e4I
popl %e4J
popl %e4K
popl %e4L
popl %e4M
popl %e4N
popl %e4O
popl %e4P
popl %e4Q
popl %e4R
popl %e4S
popl %e4T
popl %e4U
popl %e4V
popl %e4W
popl %e4X
popl %e4Y
popl %e4Z
popl %e4[
popl %e4\
popl %e4]
popl %e4^
popl %e4_
popl %e4`
popl %e4a
popl %e4b
popl %e4c
popl %e4d
popl %e4e
popl %e4f
popl %e4g
popl %e4h
popl %e4i
popl %e4j
popl %e4k
popl %e4l
popl %e4m
popl %e4n
popl %e4o
popl %e4p
popl %e4q
popl %e4r
popl %e4s
popl %e4t
popl %e4u
popl %e4v
popl %e4w
popl %e4x
popl %e4y
popl %e4z
popl %e4{
popl %e4|
popl %e4}
popl %e4~
popl %e5!
popl %e5"
popl %e5#
popl %e5$
popl %e5&
popl %e5'
popl %e5(
popl %e5)
popl %e5*
popl %e5+
popl %e5,
popl %e5-
popl %e5/
popl %e50
popl %e51
popl %e52
popl %e53
popl %e54
popl %e55
popl %e56
popl %e57
popl %e58
popl %e59
popl %e5:
popl %e5;
popl %e5<
popl %e5=
popl %e5>
popl %e5?
popl %e5@
popl %e5A
popl %e5B
popl %e5C
popl %e5D
popl %e5E
popl %e5F
popl %e5G
popl %e5H
popl %e5I
popl %e5J
popl %e5K
popl %e5L
popl %e5M
popl %e5N
popl %e5O
popl %e5P
popl %e5Q
popl %e5R
popl %e5S
popl %e5T
popl %e5U
popl %e5V
popl %e5W
popl %e5X
popl %e5Y
popl %e5Z
popl %e5[
popl %e5\
popl %e5]
popl %e5^
popl %e5_
popl %e5`
popl %e5a
popl %e5b
popl %e5c
popl %e5d
popl %e5e
popl %e5f
popl %e5g
popl %e5h
popl %e5i
popl %e5j
popl %e5k
popl %e5l
popl %e5m
popl %e5n
popl %e5o
popl %e5p
popl %e5q
popl %e5r
popl %e5s
popl %e5t
popl %e5u
popl %e5v
popl %e5w
popl %e5x
popl %e5y
popl %e5z
popl %e5{
popl %e5|
popl %e5}
popl %e5~
popl %e6!
popl %e6"
popl %e6#
popl %e6$
popl %e6&
popl %e6'
popl %e6(
popl %e6)
popl %e6*
popl %e6+
popl %e6,
popl %e6-
popl %e6/
popl %e60
popl %e61
popl %e62
popl %e63
popl %e64
popl %e65
popl %e66
popl %e67
popl %e68
popl %e69
popl %e6:
popl %e6;
popl %e6<
popl %e6=
popl %e6>
popl %e6?
popl %e6@
popl %e6A
popl %e6B
popl %e6C
popl %e6D
popl %e6E
popl %e6F
popl %e6G
popl %e6H
popl %e6I
popl %e6J
popl %e6K
popl %e6L
popl %e6M
popl %e6N
popl %e6O
popl %e6P
popl %e6Q
popl %e6R
popl %e6S
popl %e6T
popl %e6U
popl %e6V
popl %e6W
popl %e6X
popl %e6Y
popl %e6Z
popl %e6[
popl %e6\
popl %e6]
popl %e6^
popl %e6_
popl %e6`
popl %e6a
popl %e6b
popl %e6c
popl %e6d
popl %e6e
popl %e6f
popl %e6g
popl %e6h
popl %e6i
popl %e6j
popl %e6k
popl %e6l
popl %e6m
popl %e6n
popl %e6o
popl %e6p
popl %e6q
popl %e6r
popl %e6s
popl %e6t
popl %e6u
popl %e6v
popl %e6w
popl %e6x
popl %e6y
popl %e6z
popl %e6{
popl %e6|
popl %e6}
popl %e6~
popl %e7!
popl %e7"
popl %e7#
popl %e7$
popl %e7&
popl %e7'
popl %e7(
popl %e7)
popl %e7*
popl %e7+
popl %e7,
popl %e7-
popl %e7/
popl %e70
popl %e71
popl %e72
popl %e73
popl %e74
popl %e75
popl %e76
popl %e77
popl %e78
popl %e79
popl %e7:
popl %e7;
popl %e7<
popl %e7=
popl %e7>
popl %e7?
popl %e7@
popl %e7A
popl %e7B
popl %e7C
popl %e7D
popl %e7E
popl %e7F
popl %e7G
popl %e7H
popl %e7I
popl %e7J
popl %e7K
popl %e7L
popl %e7M
popl %e7N
popl %e7O
popl %e7P
popl %e7Q
popl %e7R
popl %e7S
popl %e7T
popl %e7U
popl %e7V
popl %e7W
popl %e7X
popl %e7Y
popl %e7Z
popl %e7[
popl %e7\
popl %e7]
popl %e7^
popl %e7_
popl %e7`
popl %e7a
popl %e7b
popl %e7c
popl %e7d
popl %e7e
popl %e7f
popl %e7g
popl %e7h
popl %e7i
popl %e7j
popl %e7k
popl %e7l
popl %e7m
popl %e7n
popl %e7o
popl %e7p
popl %e7q
popl %e7r
popl %e7s
popl %e7t
popl %e7u
popl %e7v
popl %e7w
popl %e7x
popl %e7y
popl %e7z
popl %e7{
popl %e7|
popl %e7}
popl %e7~
popl %e8!
popl %e8"
popl %e8#
popl %e8$
popl %e8&
popl %e8'
popl %e8(
popl %e8)
popl %e8*
popl %e8+
popl %e8,
popl %e8-
popl %e8/
popl %e80
popl %e81
popl %e82
popl %e83
popl %e84
popl %e85
popl %e86
popl %e87
popl %e88
popl %e89
popl %e8:
popl %e8;
popl %e8<
popl %e8=
popl %e8>
popl %e8?
popl %e8@
popl %e8A
popl %e8B
popl %e8C
popl %e8D
popl %e8E
popl %e8F
popl %e8G
popl %e8H
popl %e8I
popl %e8J
popl %e8K
popl %e8L
popl %e8M
popl %e8N
popl %e8O
popl %e8P
popl %e8Q
popl %e8R
popl %e8S
popl %e8T
popl %e8U
popl %e8V
popl %e8W
popl %e8X
popl %e8Y
popl %e8Z
popl %e8[
popl %e8\
popl %e8]
popl %e8^
popl %e8_
popl %e8`
popl %e8a
popl %e8b
popl %e8c
popl %e8d
popl %e8e
popl %e8f
popl %e8g
popl %e8h
popl %e8i
popl %e8j
popl %e8k
popl %e8l
popl %e8m
popl %e8n
popl %e8o
popl %e8p
popl %e8q
popl %e8r
popl %e8s
popl %e8t
popl %e8u
popl %e8v
popl %e8w
popl %e8x
popl %e8y
popl %e8z
popl %e8{
popl %e8|
popl %e8}
popl %e8~
popl %e9!
popl %e9"
popl %e9#
popl %e9$
popl %e9&
popl %e9'
popl %e9(
popl %e9)
popl %e9*
popl %e9+
popl %e9,
popl %e9-
popl %e9/
popl %e90
popl %e91
popl %e92
popl %e93
popl %e94
popl %e95
popl %e96
popl %e97
popl %e98
popl %e99
popl %e9:
popl %e9;
popl %e9<
popl %e9=
popl %e9>
popl %e9?
popl %e9@
popl %e9A
popl %e9B
popl %e9C
popl %e9D
popl %e9E
popl %e9F
popl %e9G
popl %e9H
popl %e9I
popl %e9J
popl %e9K
popl %e9L
popl %e9M
popl %e9N
popl %e9O
popl %e9P
popl %e9Q
popl %e9R
popl %e9S
popl %e9T
popl %e9U
popl %e9V
popl %e9W
popl %e9X
popl %e9Y
popl %e9Z
popl %e9[
popl %e9\
popl %e9]
popl %e9^
popl %e9_
popl %e9`
popl %e9a
popl %e9b
popl %e9c
popl %e9d
popl %e9e
popl %e9f
popl %e9g
popl %e9h
popl %e9i
popl %e9j
popl %e9k
popl %e9l
popl %e9m
popl %e9n
popl %e9o
popl %e9p
popl %e9q
popl %e9r
popl %e9s
popl %e9t
popl %e9u
popl %e9v
popl %e9w
popl %e9x
popl %e9y
popl %e9z
popl %e9{
popl %e9|
popl %e9}
popl %e9~
popl %e:!
popl %e:"
popl %e:#
popl %e:$
popl %e:&
popl %e:'
popl %e:(
popl %e:)
popl %e:*
popl %e:+
popl %e:,
popl %e:-
popl %e:/
popl %e:0
popl %e:1
popl %e:2
popl %e:3
popl %e:4
popl %e:5
popl %e:6
popl %e:7
popl %e:8
popl %e:9
popl %e::
popl %e:;
popl %e:<
popl %e:=
popl %e:>
popl %e:?
popl %e:@
popl %e:A
popl %e:B
popl %e:C
popl %e:D
popl %e:E
popl %e:F
popl %e:G
popl %e:H
popl %e:I
popl %e:J
popl %e:K
popl %e:L
popl %e:M
popl %e:N
popl %e:O
popl %e:P
popl %e:Q
popl %e:R
popl %e:S
popl %e:T
popl %e:U
popl %e:V
popl %e:W
popl %e:X
popl %e:Y
popl %e:Z
popl %e:[
popl %e:\
popl %e:]
popl %e:^
popl %e:_
popl %e:`
popl %e:a
popl %e:b
popl %e:c
popl %e:d
popl %e:e
popl %e:f
popl %e:g
popl %e:h
popl %e:i
popl %e:j
popl %e:k
popl %e:l
popl %e:m
popl %e:n
popl %e:o
popl %e:p
popl %e:q
popl %e:r
popl %e:s
popl %e:t
popl %e:u
popl %e:v
popl %e:w
popl %e:x
popl %e:y
popl %e:z
popl %e:{
popl %e:|
popl %e:}
popl %e:~
popl %e;!
popl %e;"
popl %e;#
popl %e;$
popl %e;&
popl %e;'
popl %e;(
popl %e;)
popl %e;*
popl %e;+
popl %e;,
popl %e;-
popl %e;/
popl %e;0
popl %e;1
popl %e;2
popl %e;3
popl %e;4
popl %e;5
popl %e;6
popl %e;7
popl %e;8
popl %e;9
popl %e;:
popl %e;;
popl %e;<
popl %e;=
popl %e;>
popl %e;?
popl %e;@
popl %e;A
popl %e;B
popl %e;C
popl %e;D
popl %e;E
popl %e;F
popl %e;G
popl %e;H
popl %e;I
popl %e;J
popl %e;K
popl %e;L
popl %e;M
popl %e;N
popl %e;O
popl %e;P
popl %e;Q
popl %e;R
popl %e;S
popl %e;T
popl %e;U
popl %e;V
popl %e;W
popl %e;X
popl %e;Y
popl %e;Z
popl %e;[
popl %e;\
popl %e;]
popl %e;^
popl %e;_
popl %e;`
popl %e;a
popl %e;b
popl %e;c
popl %e;d
popl %e;e
popl %e;f
popl %e;g
popl %e;h
popl %e;i
popl %e;j
popl %e;k
popl %e;l
popl %e;m
popl %e;n
popl %e;o
popl %e;p
popl %e;q
popl %e;r
popl %e;s
popl %e;t
popl %e;u
popl %e;v
popl %e;w
popl %e;x
popl %e;y
popl %e;z
popl %e;{
popl %e;|
popl %e;}
popl %e;~
popl %e<!
popl %e<"
popl %e<#
popl %e<$
popl %e<&
popl %e<'
popl %e<(
popl %e<)
popl %e<*
popl %e<+
popl %e<,
popl %e<-
popl %e</
popl %e<0
popl %e<1
popl %e<2
popl %e<3
popl %e<4
popl %e<5
popl %e<6
popl %e<7
popl %e<8
popl %e<9
popl %e<:
popl %e<;
popl %e<<
popl %e<=
popl %e<>
popl %e<?
popl %e<@
popl %e<A
popl %e<B
popl %e<C
popl %e<D
popl %e<E
popl %e<F
popl %e<G
popl %e<H
popl %e<I
popl %e<J
popl %e<K
popl %e<L
popl %e<M
popl %e<N
popl %e<O
popl %e<P
popl %e<Q
popl %e<R
popl %e<S
popl %e<T
popl %e<U
popl %e<V
popl %e<W
popl %e<X
popl %e<Y
popl %e<Z
popl %e<[
popl %e<\
popl %e<]
popl %e<^
popl %e<_
popl %e<`
popl %e<a
popl %e<b
popl %e<c
popl %e<d
popl %e<e
popl %e<f
popl %e<g
popl %e<h
popl %e<i
popl %e<j
popl %e<k
popl %e<l
popl %e<m
popl %e<n
popl %e<o
popl %e<p
popl %e<q
popl %e<r
popl %e<s
popl %e<t
popl %e<u
popl %e<v
popl %e<w
popl %e<x
popl %e<y
popl %e<z
popl %e<{
popl %e<|
popl %e<}
popl %e<~
popl %e=!
popl %e="
popl %e=#
popl %e=$
popl %e=&
popl %e='
popl %e=(
popl %e=)
popl %e=*
popl %e=+
popl %e=,
popl %e=-
popl %e=/
popl %e=0
popl %e=1
popl %e=2
popl %e=3
popl %e=4
popl %e=5
popl %e=6
popl %e=7
popl %e=8
popl %e=9
popl %e=:
popl %e=;
popl %e=<
popl %e==
popl %e=>
popl %e=?
popl %e=@
popl %e=A
popl %e=B
popl %e=C
popl %e=D
popl %e=E
popl %e=F
popl %e=G
popl %e=H
popl %e=I
popl %e=J
popl %e=K
popl %e=L
popl %e=M
popl %e=N
popl %e=O
popl %e=P
popl %e=Q
popl %e=R
popl %e=S
popl %e=T
popl %e=U
popl %e=V
popl %e=W
popl %e=X
popl %e=Y
popl %e=Z
popl %e=[
popl %e=\
popl %e=]
popl %e=^
popl %e=_
popl %e=`
popl %e=a
popl %e=b
popl %e=c
popl %e=d
popl %e=e
popl %e=f
popl %e=g
popl %e=h
popl %e=i
popl %e=j
popl %e=k
popl %e=l
popl %e=m
popl %e=n
popl %e=o
popl %e=p
popl %e=q
popl %e=r
popl %e=s
popl %e=t
popl %e=u
popl %e=v
popl %e=w
popl %e=x
popl %e=y
popl %e=z
popl %e={
popl %e=|
popl %e=}
popl %e=~
popl %e>!
popl %e>"
popl %e>#
popl %e>$
popl %e>&
popl %e>'
popl %e>(
popl %e>)
popl %e>*
popl %e>+
popl %e>,
popl %e>-
popl %e>/
popl %e>0
popl %e>1
popl %e>2
popl %e>3
popl %e>4
popl %e>5
popl %e>6
popl %e>7
popl %e>8
popl %e>9
popl %e>:
popl %e>;
popl %e><
popl %e>=
popl %e>>
popl %e>?
popl %e>@
popl %e>A
popl %e>B
popl %e>C
popl %e>D
popl %e>E
popl %e>F
popl %e>G
popl %e>H
popl %e>I
popl %e>J
popl %e>K
popl %e>L
popl %e>M
popl %e>N
popl %e>O
popl %e>P
popl %e>Q
popl %e>R
popl %e>S
popl %e>T
popl %e>U
popl %e>V
popl %e>W
popl %e>X
popl %e>Y
popl %e>Z
popl %e>[
popl %e>\
popl %e>]
popl %e>^
popl %e>_
popl %e>`
popl %e>a
popl %e>b
popl %e>c
popl %e>d
popl %e>e
popl %e>f
popl %e>g
popl %e>h
popl %e>i
popl %e>j
popl %e>k
popl %e>l
popl %e>m
popl %e>n
popl %e>o
popl %e>p
popl %e>q
popl %e>r
popl %e>s
popl %e>t
popl %e>u
popl %e>v
popl %e>w
popl %e>x
popl %e>y
popl %e>z
popl %e>{
popl %e>|
popl %e>}
popl %e>~
popl %e?!
popl %e?"
popl %e?#
popl %e?$
popl %e?&
popl %e?'
popl %e?(
popl %e?)
popl %e?*
popl %e?+
popl %e?,
popl %e?-
popl %e?/
popl %e?0
popl %e?1
popl %e?2
popl %e?3
popl %e?4
popl %e?5
popl %e?6
popl %e?7
popl %e?8
popl %e?9
popl %e?:
popl %e?;
popl %e?<
popl %e?=
popl %e?>
popl %e??
popl %e?@
popl %e?A
popl %e?B
popl %e?C
popl %e?D
popl %e?E
popl %e?F
popl %e?G
popl %e?H
popl %e?I
popl %e?J
popl %e?K
popl %e?L
popl %e?M
popl %e?N
popl %e?O
popl %e?P
popl %e?Q
popl %e?R
popl %e?S
popl %e?T
popl %e?U
popl %e?V
popl %e?W
popl %e?X
popl %e?Y
popl %e?Z
popl %e?[
popl %e?\
popl %e?]
popl %e?^
popl %e?_
popl %e?`
popl %e?a
popl %e?b
popl %e?c
popl %e?d
popl %e?e
popl %e?f
popl %e?g
popl %e?h
popl %e?i
popl %e?j
popl %e?k
popl %e?l
popl %e?m
popl %e?n
popl %e?o
popl %e?p
popl %e?q
popl %e?r
popl %e?s
popl %e?t
popl %e?u
popl %e?v
popl %e?w
popl %e?x
popl %e?y
popl %e?z
popl %e?{
popl %e?|
popl %e?}
popl %e?~
popl %e@!
popl %e@"
popl %e@#
popl %e@$
popl %e@&
popl %e@'
popl %e@(
popl %e@)
popl %e@*
popl %e@+
popl %e@,
popl %e@-
popl %e@/
popl %e@0
popl %e@1
popl %e@2
popl %e@3
popl %e@4
popl %e@5
popl %e@6
popl %e@7
popl %e@8
popl %e@9
popl %e@:
popl %e@;
popl %e@<
popl %e@=
popl %e@>
popl %e@?
popl %e@@
popl %e@A
popl %e@B
popl %e@C
popl %e@D
popl %e@E
popl %e@F
popl %e@G
popl %e@H
popl %e@I
popl %e@J
popl %e@K
popl %e@L
popl %e@M
popl %e@N
popl %e@O
popl %e@P
popl %e@Q
popl %e@R
popl %e@S
popl %e@T
popl %e@U
popl %e@V
popl %e@W
popl %e@X
popl %e@Y
popl %e@Z
popl %e@[
popl %e@\
popl %e@]
popl %e@^
popl %e@_
popl %e@`
popl %e@a
popl %e@b
popl %e@c
popl %e@d
popl %e@e
popl %e@f
popl %e@g
popl %e@h
popl %e@i
popl %e@j
popl %e@k
popl %e@l
popl %e@m
popl %e@n
popl %e@o
popl %e@p
popl %e@q
popl %e@r
popl %e@s
popl %e@t
popl %e@u
popl %e@v
popl %e@w
popl %e@x
popl %e@y
popl %e@z
popl %e@{
popl %e@|
popl %e@}
popl %e@~
popl %eA!
popl %eA"
popl %eA#
popl %eA$
popl %eA&
popl %eA'
popl %eA(
popl %eA)
popl %eA*
popl %eA+
popl %eA,
popl %eA-
popl %eA/
popl %eA0
popl %eA1
popl %eA2
popl %eA3
popl %eA4
popl %eA5
popl %eA6
popl %eA7
popl %eA8
popl %eA9
popl %eA:
popl %eA;
popl %eA<
popl %eA=
popl %eA>
popl %eA?
popl %eA@
popl %eAA
popl %eAB
popl %eAC
popl %eAD
popl %eAE
popl %eAF
popl %eAG
popl %eAH
popl %eAI
popl %eAJ
popl %eAK
popl %eAL
popl %eAM
popl %eAN
popl %eAO
popl %eAP
popl %eAQ
popl %eAR
popl %eAS
popl %eAT
popl %eAU
popl %eAV
popl %eAW
popl %eAX
popl %eAY
popl %eAZ
popl %eA[
popl %eA\
popl %eA]
popl %eA^
popl %eA_
popl %eA`
popl %eAa
popl %eAb
popl %eAc
popl %eAd
popl %eAe
popl %eAf
popl %eAg
popl %eAh
popl %eAi
popl %eAj
popl %eAk
popl %eAl
popl %eAm
popl %eAn
popl %eAo
popl %eAp
popl %eAq
popl %eAr
popl %eAs
popl %eAt
popl %eAu
popl %eAv
popl %eAw
popl %eAx
popl %eAy
popl %eAz
popl %eA{
popl %eA|
popl %eA}
popl %eA~
popl %eB!
popl %eB"
popl %eB#
popl %eB$
popl %eB&
popl %eB'
popl %eB(
popl %eB)
popl %eB*
popl %eB+
popl %eB,
popl %eB-
popl %eB/
popl %eB0
popl %eB1
popl %eB2
popl %eB3
popl %eB4
popl %eB5
popl %eB6
popl %eB7
popl %eB8
popl %eB9
popl %eB:
popl %eB;
popl %eB<
popl %eB=
popl %eB>
popl %eB?
popl %eB@
popl %eBA
popl %eBB
popl %eBC
popl %eBD
popl %eBE
popl %eBF
popl %eBG
popl %eBH
popl %eBI
popl %eBJ
popl %eBK
popl %eBL
popl %eBM
popl %eBN
popl %eBO
popl %eBP
popl %eBQ
popl %eBR
popl %eBS
popl %eBT
popl %eBU
popl %eBV
popl %eBW
popl %eBX
popl %eBY
popl %eBZ
popl %eB[
popl %eB\
popl %eB]
popl %eB^
popl %eB_
popl %eB`
popl %eBa
popl %eBb
popl %eBc
popl %eBd
popl %eBe
popl %eBf
popl %eBg
popl %eBh
popl %eBi
popl %eBj
popl %eBk
popl %eBl
popl %eBm
popl %eBn
popl %eBo
popl %eBp
popl %eBq
popl %eBr
popl %eBs
popl %eBt
popl %eBu
popl %eBv
popl %eBw
popl %eBx
popl %eBy
popl %eBz
popl %eB{
popl %eB|
popl %eB}
popl %eB~
popl %eC!
popl %eC"
popl %eC#
popl %eC$
popl %eC&
popl %eC'
popl %eC(
popl %eC)
popl %eC*
popl %eC+
popl %eC,
popl %eC-
popl %eC/
popl %eC0
popl %eC1
popl %eC2
popl %eC3
popl %eC4
popl %eC5
popl %eC6
popl %eC7
popl %eC8
popl %eC9
popl %eC:
popl %eC;
popl %eC<
popl %eC=
popl %eC>
popl %eC?
popl %eC@
popl %eCA
popl %eCB
popl %eCC
popl %eCD
popl %eCE
popl %eCF
popl %eCG
popl %eCH
popl %eCI
popl %eCJ
popl %eCK
popl %eCL
popl %eCM
popl %eCN
popl %eCO
popl %eCP
popl %eCQ
popl %eCR
popl %eCS
popl %eCT
popl %eCU
popl %eCV
popl %eCW
popl %eCX
popl %eCY
popl %eCZ
popl %eC[
popl %eC\
popl %eC]
popl %eC^
popl %eC_
popl %eC`
popl %eCa
popl %eCb
popl %eCc
popl %eCd
popl %eCe
popl %eCf
popl %eCg
popl %eCh
popl %eCi
popl %eCj
popl %eCk
popl %eCl
popl %eCm
popl %eCn
popl %eCo
popl %eCp
popl %eCq
popl %eCr
popl %eCs
popl %eCt
popl %eCu
popl %eCv
popl %eCw
popl %eCx
popl %eCy
popl %eCz
popl %eC{
popl %eC|
popl %eC}
popl %eC~
popl %eD!
popl %eD"
popl %eD#
popl %eD$
popl %eD&
popl %eD'
popl %eD(
popl %eD)
popl %eD*
popl %eD+
popl %eD,
popl %eD-
popl %eD/
popl %eD0
popl %eD1
popl %eD2
popl %eD3
popl %eD4
popl %eD5
popl %eD6
popl %eD7
popl %eD8
popl %eD9
popl %eD:
popl %eD;
popl %eD<
popl %eD=
popl %eD>
popl %eD?
popl %eD@
popl %eDA
popl %eDB
popl %eDC
popl %eDD
popl %eDE
popl %eDF
popl %eDG
popl %eDH
popl %eDI
popl %eDJ
popl %eDK
popl %eDL
popl %eDM
popl %eDN
popl %eDO
popl %eDP
popl %eDQ
popl %eDR
popl %eDS
popl %eDT
popl %eDU
popl %eDV
popl %eDW
popl %eDX
popl %eDY
popl %eDZ
popl %eD[
popl %eD\
popl %eD]
popl %eD^
popl %eD_
popl %eD`
popl %eDa
popl %eDb
popl %eDc
popl %eDd
popl %eDe
popl %eDf
popl %eDg
popl %eDh
popl %eDi
popl %eDj
popl %eDk
popl %eDl
popl %eDm
popl %eDn
popl %eDo
popl %eDp
popl %eDq
popl %eDr
popl %eDs
popl %eDt
popl %eDu
popl %eDv
popl %eDw
popl %eDx
popl %eDy
popl %eDz
popl %eD{
popl %eD|
popl %eD}
popl %eD~
popl %eE!
popl %eE"
popl %eE#
popl %eE$
popl %eE&
popl %eE'
popl %eE(
popl %eE)
popl %eE*
popl %eE+
popl %eE,
popl %eE-
popl %eE/
popl %eE0
popl %eE1
popl %eE2
popl %eE3
popl %eE4
popl %eE5
popl %eE6
popl %eE7
popl %eE8
popl %eE9
popl %eE:
popl %eE;
popl %eE<
popl %eE=
popl %eE>
popl %eE?
popl %eE@
popl %eEA
popl %eEB
popl %eEC
popl %eED
popl %eEE
popl %eEF
popl %eEG
popl %eEH
popl %eEI
popl %eEJ
popl %eEK
popl %eEL
popl %eEM
popl %eEN
popl %eEO
popl %eEP
popl %eEQ
popl %eER
popl %eES
popl %eET
popl %eEU
popl %eEV
popl %eEW
popl %eEX
popl %eEY
popl %eEZ
popl %eE[
popl %eE\
popl %eE]
popl %eE^
popl %eE_
popl %eE`
popl %eEa
popl %eEb
popl %eEc
popl %eEd
popl %eEe
popl %eEf
popl %eEg
popl %eEh
popl %eEi
popl %eEj
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
n
ret
.Lfe1:
