#!/bin/sh
# --report and the note on a current GCC's listings, end to end. The
# golden cases hold the report of each reason a handler is left as read
# (their files "report"); this covers how the input is named, where the
# option may stand, when the note is written, and that --handlers=PREFIX
# makes all of it follow another prefix.
# Usage: report_test.sh BINARY SOURCE_DIR
bin=$1
src=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

. "$(dirname "$0")/expect.sh"

printf '.globl op_1\nop_1:\n\tpushl %%ebx\n\tmovl $1,%%ebx\n\tpopl %%ebx\n\tret\n.Lfe1:\n' >"$tmp/in.s"
printf '.globl op_1\nop_1:\n\tmovl $1,%%ebx\n\tret\n.Lfe1:\n' >"$tmp/want"
line="op_1: 0 pops moved, 1 pair removed, stack not merged: 2 instructions fewer"
totals="opslim: 1 handler, 1 shorter, 0 changed, 0 left as read; 2 instructions fewer"

# The option may stand before or after the file.
"$bin" --report "$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--report FILE" 0 "$tmp/in.s:1: $line
$totals"
cmp -s "$tmp/out" "$tmp/want" || { echo "--report FILE: output differs"; failed=1; }
"$bin" "$tmp/in.s" --report >"$tmp/out" 2>"$tmp/err"; st=$?
expect "FILE --report" 0 "$tmp/in.s:1: $line
$totals"
"$bin" --report <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--report alone" 0 "<stdin>:1: $line
$totals"
"$bin" --report - <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--report -" 0 "<stdin>:1: $line
$totals"
# A file of that name is reached as ./--report.
cp "$tmp/in.s" "$tmp/--report"
(cd "$tmp" && "$bin" ./--report >"$tmp/out" 2>"$tmp/err"); st=$?
expect "file ./--report" 0 ""
cmp -s "$tmp/out" "$tmp/want" || { echo "file ./--report: output differs"; failed=1; }
# Line numbers count every line before, markers and long lines too.
{ printf '#APP\n%05000d\n\n' 0; cat "$tmp/in.s"; cat "$tmp/in.s"; } >"$tmp/lines.s"
"$bin" --report "$tmp/lines.s" >/dev/null 2>"$tmp/err"; st=$?
expect "line numbers" 0 "$tmp/lines.s:4: $line
$tmp/lines.s:11: $line
opslim: 2 handlers, 2 shorter, 0 changed, 0 left as read; 4 instructions fewer"

# The note: a listing that opens no block but holds op_ functions as a
# current GCC writes them, with a tab before ".globl".
cat >"$tmp/current.s" <<'EOS'
	.text
	.globl	op_add
	.type	op_add, @function
op_add:
.LFB0:
	pushl	%ebx
	movl	regs, %ebx
	popl	%ebx
	ret
.LFE0:
	.size	op_add, .-op_add
EOS
note="no handler was rewritten: $tmp/current.s has op_ functions in a current GCC's layout, which opslim leaves as they are; see opslim(1), CAVEATS"
"$bin" "$tmp/current.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "current layout" 0 "opslim: note: $note"
cmp -s "$tmp/out" "$tmp/current.s" || { echo "current layout: output differs"; failed=1; }
"$bin" <"$tmp/current.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "current layout on standard input" 0 "opslim: note: no handler was rewritten: <stdin> has op_ functions in a current GCC's layout, which opslim leaves as they are; see opslim(1), CAVEATS"
# Not for a listing in the old layout, one whose op_ lines start with a
# space, or one without op_ functions.
for f in "$src/examples/handlers.s" "$src/tests/cases/copy_outside_blocks/input.s"; do
  "$bin" "$f" >/dev/null 2>"$tmp/err"
  grep -q "note" "$tmp/err" && { echo "a note for $f"; failed=1; }
done
sed 's/op_add/helper/g' "$tmp/current.s" >"$tmp/plain.s"
"$bin" "$tmp/plain.s" >/dev/null 2>"$tmp/err"; st=$?
expect "current layout without op_ functions" 0 ""

# --handlers=PREFIX: a listing whose op_ is made PREFIX gives, with the
# option, exactly what the listing gives without it, op_ made PREFIX in
# the output, the warnings, the report and the note, and the same ending;
# for each golden input and example, for a short prefix and one longer
# than the words the tables compare.
export LC_ALL=C
for prefix in vm_ handler_function_; do
  for f in "$src"/examples/*.s "$src"/tests/cases/*/input.s; do
    sed "s/op_/$prefix/g" "$f" >"$tmp/prefixed.s"
    for report in "" --report; do
      ("$bin" $report <"$f" >"$tmp/out" 2>"$tmp/err"; echo $? >"$tmp/st") 2>/dev/null
      ("$bin" --handlers="$prefix" $report <"$tmp/prefixed.s" >"$tmp/out2" \
        2>"$tmp/err2"; echo $? >"$tmp/st2") 2>/dev/null
      sed "s/op_/$prefix/g" "$tmp/out" | cmp -s - "$tmp/out2" &&
        sed "s/op_/$prefix/g" "$tmp/err" | cmp -s - "$tmp/err2" &&
        cmp -s "$tmp/st" "$tmp/st2" ||
        { echo "--handlers=$prefix $report: $f differs from its op_ run"; failed=1; }
    done
  done
done
# The note names the prefix given, and op_ functions get none with it.
sed 's/op_add/vm_add/g' "$tmp/current.s" >"$tmp/vm.s"
"$bin" --handlers=vm_ "$tmp/vm.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "current layout, --handlers=vm_" 0 "opslim: note: no handler was rewritten: $tmp/vm.s has vm_ functions in a current GCC's layout, which opslim leaves as they are; see opslim(1), CAVEATS"
"$bin" --handlers=vm_ "$tmp/current.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "current layout of op_, --handlers=vm_" 0 ""

# The same from the machine's compiler, where it writes 32-bit listings.
if cc -m32 -O2 -fomit-frame-pointer -S -o "$tmp/cc.s" "$src/examples/handlers.c" 2>/dev/null; then
  "$bin" --report "$tmp/cc.s" >"$tmp/out" 2>"$tmp/err"; st=$?
  cmp -s "$tmp/out" "$tmp/cc.s" || { echo "the compiler's listing was changed"; failed=1; }
  grep -q "^opslim: note: no handler was rewritten: $tmp/cc.s has op_ functions" "$tmp/err" ||
    { echo "no note for the compiler's listing:"; cat "$tmp/err"; failed=1; }
  # What a current compiler's user does instead, as the manual says: these
  # flags make the compiler itself leave out the saves of %ebx, %esi and
  # %edi; only %ebp is still saved.
  saves='push(l)?[[:space:]]+%(ebx|esi|edi)'
  grep -Eq "$saves" "$tmp/cc.s" || { echo "the example saves no registers without the flags"; failed=1; }
  cc -m32 -O2 -fno-pic -fomit-frame-pointer -fcall-used-ebx -fcall-used-esi \
    -fcall-used-edi -S -o "$tmp/used.s" "$src/examples/handlers.c" ||
    { echo "the compiler refuses -fcall-used-*"; failed=1; }
  grep -Eq "$saves" "$tmp/used.s" && { echo "the compiler still saves %ebx, %esi or %edi"; failed=1; }
else
  echo "the compiler: skipped, cc -m32 -S does not work here"
fi
exit $failed
