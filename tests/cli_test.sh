#!/bin/sh
# The command line and the input and output errors, end to end.
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$tmp"; rm -rf "$tmp"' EXIT
failed=0

# expect NAME WANT_STATUS WANT_STDERR: compares the last run's results.
expect() {
  if [ "$st" != "$2" ]; then
    echo "$1: status $st, expected $2"
    failed=1
  fi
  if [ "$(cat "$tmp/err")" != "$3" ]; then
    echo "$1: standard error was '$(cat "$tmp/err")', expected '$3'"
    failed=1
  fi
}

printf '.globl op_1\nop_1:\n\tpushl %%ebx\n\tmovl $1,%%ebx\n\tpopl %%ebx\n\tret\n.Lfe1:\n' >"$tmp/in.s"
printf '.globl op_1\nop_1:\n\tmovl $1,%%ebx\n\tret\n.Lfe1:\n' >"$tmp/want"

# Two or more arguments: the listing comes from standard input.
"$bin" "$tmp/in.s" "$tmp/in.s" <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "two arguments" 0 ""
cmp -s "$tmp/out" "$tmp/want" || { echo "two arguments: output differs"; failed=1; }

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

if [ -w /dev/full ]; then
  "$bin" "$tmp/in.s" >/dev/full 2>"$tmp/err"; st=$?
  expect "full disk" 1 "opslim: write error: No space left on device"
fi

"$bin" "$tmp/in.s" >&- 2>"$tmp/err"; st=$?
expect "closed output" 1 "opslim: write error: Bad file descriptor"

exit $failed
