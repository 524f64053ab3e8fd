#!/bin/sh
# The options: a lone -, --help and --version, and how file names that begin
# with - are reached.
bin=$1
version=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

. "$(dirname "$0")/expect.sh"
# filtered NAME: the last run's output must be the filtered listing.
filtered() {
  cmp -s "$tmp/out" "$tmp/want" || { echo "$1: output differs"; failed=1; }
}

printf '.globl op_1\nop_1:\n\tpushl %%ebx\n\tmovl $1,%%ebx\n\tpopl %%ebx\n\tret\n.Lfe1:\n' >"$tmp/in.s"
printf '.globl op_1\nop_1:\n\tmovl $1,%%ebx\n\tret\n.Lfe1:\n' >"$tmp/want"

"$bin" - <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "lone -" 0 ""
filtered "lone -"

# Any other lone argument names a file, even one that begins with -; the
# names of the options are reached as ./NAME.
for name in -in.s ./-in.s ./--help ./--version ./-; do
  cp "$tmp/in.s" "$tmp/$name"
  (cd "$tmp" && "$bin" "$name" </dev/null >"$tmp/out" 2>"$tmp/err"); st=$?
  expect "file $name" 0 ""
  filtered "file $name"
done
(cd "$tmp" && "$bin" -x </dev/null >"$tmp/out" 2>"$tmp/err"); st=$?
expect "file -x" 1 "opslim: -x: No such file or directory"

# Options are arguments like any other: with two, standard input is read.
"$bin" --help --version <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "two options" 0 "opslim: note: 2 arguments ignored, standard input read; give one file"
filtered "two options"

"$bin" --version </dev/null >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--version" 0 ""
[ "$(cat "$tmp/out")" = "opslim $version" ] ||
  { echo "--version printed '$(cat "$tmp/out")', expected 'opslim $version'"; failed=1; }

# The usage shows the forms of the command, every message and the manual,
# and fits a terminal.
"$bin" --help </dev/null >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--help" 0 ""
for text in "Usage: opslim [--report] [FILE | -]" "opslim --help | --version" \
    "GCC failed to eliminate fp: .globl op_N" "Stack adjustment not matching." \
    "Not adjusting the stack pointer." "Corrupted assembly file!" \
    "Unknown register?!?" "opslim: FILE: reason" "opslim: write error: reason" \
    "man opslim"; do
  grep -qF -- "$text" "$tmp/out" || { echo "--help does not show '$text'"; failed=1; }
done
awk 'length > 79 { exit 1 }' "$tmp/out" || { echo "--help has lines wider than 79"; failed=1; }

# Both report a failed write as the filter does.
for opt in --help --version; do
  if [ -w /dev/full ]; then
    "$bin" $opt >/dev/full 2>"$tmp/err"; st=$?
    expect "$opt on a full disk" 1 "opslim: write error: No space left on device"
  fi
  "$bin" $opt >&- 2>"$tmp/err"; st=$?
  expect "$opt on closed output" 1 "opslim: write error: Bad file descriptor"
done
exit $failed
