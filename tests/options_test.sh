#!/bin/sh
# The options: a lone -, --help and --version, and how file names that begin
# with - are reached. The refusals are cli_test.sh's.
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

# A file whose name begins with - is reached after -- or as ./NAME; so are
# those named like the options. Options may follow the file.
for words in "-- -in.s" "./-in.s" "-- --help" "./--help" "./--version" "./-" "-- ./-" \
    "--report -- -in.s"; do
  for name in -in.s --help --version -; do cp "$tmp/in.s" "$tmp/$name"; done
  (cd "$tmp" && "$bin" $words </dev/null >"$tmp/out" 2>"$tmp/err"); st=$?
  case $words in
    --report*) expect "file: $words" 0 "-in.s:1: op_1: 0 pops moved, 1 pair removed, stack not merged: 2 instructions fewer
opslim: 1 handler, 1 shorter, 0 changed, 0 left as read; 2 instructions fewer" ;;
    *) expect "file: $words" 0 "" ;;
  esac
  filtered "file: $words"
done

# --help and --version act where they stand: the words after them are not
# read, those before them are.
"$bin" --help --version <"$tmp/in.s" >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--help --version" 0 ""
grep -q '^Usage: opslim' "$tmp/out" || { echo "--help --version: no usage"; failed=1; }
"$bin" --version --bogus >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--version --bogus" 0 ""
"$bin" --bogus --version >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--bogus --version" 2 "opslim: unrecognized option '--bogus'
Try 'opslim --help' for more information."

"$bin" --version </dev/null >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--version" 0 ""
[ "$(cat "$tmp/out")" = "opslim $version" ] ||
  { echo "--version printed '$(cat "$tmp/out")', expected 'opslim $version'"; failed=1; }

# The usage shows the forms of the command, every message and the manual,
# and fits a terminal.
"$bin" --help </dev/null >"$tmp/out" 2>"$tmp/err"; st=$?
expect "--help" 0 ""
for text in "Usage: opslim [--report] [--handlers=PREFIX] [-o FILE | --output=FILE]" \
    "[--] [FILE | -]" "opslim --help | --version" "-o, --output=FILE" \
    "--handlers=PREFIX" "--report" \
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
