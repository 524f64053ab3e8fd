#!/bin/sh
# The command line and the input and output errors, end to end.
# Usage: cli_test.sh BINARY READ_FAULT_LIBRARY
bin=$1
read_fault=$2
tmp=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$tmp"; rm -rf "$tmp"' EXIT
failed=0

. "$(dirname "$0")/expect.sh"

printf '.globl op_1\nop_1:\n\tpushl %%ebx\n\tmovl $1,%%ebx\n\tpopl %%ebx\n\tret\n.Lfe1:\n' >"$tmp/in.s"
printf '.globl op_1\nop_1:\n\tmovl $1,%%ebx\n\tret\n.Lfe1:\n' >"$tmp/want"

# Two or more arguments: the listing comes from standard input, and a note
# says that the arguments were ignored, also when standard input is empty.
"$bin" "$tmp/in.s" "$tmp/in.s" <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "two arguments" 0 "opslim: note: 2 arguments ignored, standard input read; give one file"
cmp -s "$tmp/out" "$tmp/want" || { echo "two arguments: output differs"; failed=1; }
"$bin" -o "$tmp/x.s" "$tmp/in.s" </dev/null >"$tmp/out" 2>"$tmp/err"; st=$?
expect "three arguments, empty input" 0 "opslim: note: 3 arguments ignored, standard input read; give one file"
[ -s "$tmp/out" ] && { echo "three arguments, empty input: output not empty"; failed=1; }

"$bin" "$tmp/missing.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "missing file" 1 "opslim: $tmp/missing.s: No such file or directory"

"$bin" "$tmp" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "directory" 1 "opslim: $tmp: Is a directory"

if [ "$(id -u)" != 0 ]; then
  cp "$tmp/in.s" "$tmp/locked.s" && chmod 000 "$tmp/locked.s"
  "$bin" "$tmp/locked.s" >"$tmp/out" 2>"$tmp/err"; st=$?
  expect "unreadable file" 1 "opslim: $tmp/locked.s: Permission denied"
fi

# A read error on standard input: a directory as fd 0 cannot be read.
"$bin" <"$tmp" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "read error on standard input" 1 "opslim: standard input: Is a directory"

# A read that fails part way, once in a line outside the blocks and once
# inside a block: what was filtered before the failing line is written out,
# and the failure is never taken for the end of the input (which inside a
# block would be "Corrupted assembly file!").
printf '\t.text\n\t.align 4\n' >"$tmp/fault.s"
cat "$tmp/in.s" >>"$tmp/fault.s"
for at in 10 40; do
  [ $at = 10 ] && want="\t.text\n" || want="\t.text\n\t.align 4\n"
  printf "$want" >"$tmp/fault_want"
  OPSLIM_READ_FAULT_AFTER=$at LD_PRELOAD=$read_fault "$bin" "$tmp/fault.s" >"$tmp/out" 2>"$tmp/err"; st=$?
  expect "read fault after $at bytes" 1 "opslim: $tmp/fault.s: Input/output error"
  cmp -s "$tmp/out" "$tmp/fault_want" || { echo "read fault after $at bytes: output differs"; failed=1; }
  OPSLIM_READ_FAULT_AFTER=$at LD_PRELOAD=$read_fault "$bin" <"$tmp/fault.s" >"$tmp/out" 2>"$tmp/err"; st=$?
  expect "read fault on standard input after $at bytes" 1 "opslim: standard input: Input/output error"
  cmp -s "$tmp/out" "$tmp/fault_want" || { echo "read fault on standard input after $at bytes: output differs"; failed=1; }
done

# Where the output ends after a read error, whatever the read sizes: after
# the last whole line read before it. The last line of the first read runs
# through a whole stretch of the line masks: 66 lines of 65,521 bytes, the
# last without a line feed, whose next read fails (the 65 whole lines go
# out), and lines of 8,000 bytes with a read that fails after 242,629, in
# the middle of the 31st (the 30 before it go out, and nothing of it).
awk 'BEGIN { for (i = 0; i < 65; i++) printf "%0899d\n", i; printf "%07021d", 0 }' >"$tmp/lines66.s"
head -n 65 "$tmp/lines66.s" >"$tmp/lines66_want"
awk 'BEGIN { for (i = 0; i < 40; i++) printf "%07999d\n", i }' >"$tmp/lines8k.s"
head -n 30 "$tmp/lines8k.s" >"$tmp/lines8k_want"
for at in 65521 242629; do
  [ $at = 65521 ] && { f=lines66.s; want=lines66_want; } || { f=lines8k.s; want=lines8k_want; }
  OPSLIM_READ_FAULT_AFTER=$at LD_PRELOAD=$read_fault "$bin" "$tmp/$f" >"$tmp/out" 2>"$tmp/err"; st=$?
  expect "read fault after $at bytes of $f" 1 "opslim: $tmp/$f: Input/output error"
  cmp -s "$tmp/out" "$tmp/$want" ||
    { echo "read fault after $at bytes of $f: $(wc -c <"$tmp/out") bytes out, not $(wc -c <"$tmp/$want")"; failed=1; }
  OPSLIM_READ_FAULT_AFTER=$at LD_PRELOAD=$read_fault "$bin" <"$tmp/$f" >"$tmp/out" 2>"$tmp/err"; st=$?
  expect "read fault on standard input after $at bytes of $f" 1 "opslim: standard input: Input/output error"
  cmp -s "$tmp/out" "$tmp/$want" ||
    { echo "read fault on standard input after $at bytes of $f: output differs"; failed=1; }
done

# A listing of some MiB of whole handlers, more than a pipe and the output
# buffer hold, so that output fails while filtering, not only at the end.
yes "$(cat "$tmp/in.s")" | head -n 700000 >"$tmp/big.s"

for input in in.s big.s; do
  if [ -w /dev/full ]; then
    "$bin" "$tmp/$input" >/dev/full 2>"$tmp/err"; st=$?
    expect "full disk, $input" 1 "opslim: write error: No space left on device"
  fi
  "$bin" "$tmp/$input" >&- 2>"$tmp/err"; st=$?
  expect "closed output, $input" 1 "opslim: write error: Bad file descriptor"
done

# A reader that stops early: the conventional silent end by SIGPIPE, and,
# where SIGPIPE is ignored, one message and status 1. timeout turns a hang
# into a failure.
for sig in default ignore; do
  { timeout 60 env --$sig-signal=PIPE "$bin" "$tmp/big.s" 2>"$tmp/err"
    echo $? >"$tmp/st"; } | head -n 1 >"$tmp/out"
  st=$(cat "$tmp/st")
  if [ $sig = default ]; then
    expect "pipe closed early" 141 ""
  else
    expect "pipe closed early, SIGPIPE ignored" 1 "opslim: write error: Broken pipe"
  fi
  [ "$(cat "$tmp/out")" = ".globl op_1" ] || { echo "pipe closed early: first line differs"; failed=1; }
done

# Out of memory: reported like any other failure, not a crash. A block is
# held whole, and under this limit one line of 150 MB in a block does not
# fit. A sanitizer build cannot start under a limit on address space and
# skips this.
if (ulimit -v 115000 && "$bin" </dev/null) >/dev/null 2>&1; then
  (ulimit -v 115000
   { printf '.globl op_1\nop_1:\n\t.ascii "'
     head -c 150000000 /dev/zero | tr '\0' x
     printf '"\n\tret\n.Lfe1:\n'; } | "$bin" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  st=$?
  expect "out of memory" 1 "opslim: memory: Cannot allocate memory"
fi

exit $failed
