#!/bin/sh
# Runs one golden case directory through the binary: with the listing
# named on the command line, on standard input, and through a pipe whose
# writer delivers it in pieces of 7 bytes. Each run must give
# exactly the case's stdout and stderr (a missing stderr means none) and
# end as its file "ending" says: "status N" or "abort". A case with a file
# "report" is also run with --report, whose standard error it holds.
bin=$1
dir=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

want_end=$(cat "$dir/ending") || exit 1
if [ -f "$dir/stderr" ]; then cp "$dir/stderr" "$tmp/want_err"; else : >"$tmp/want_err"; fi
failed=0

for mode in file stdin pipe; do
  # The subshell keeps the shell's own note of an abort out of the capture.
  if [ $mode = file ]; then
    ("$bin" "$dir/input.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  elif [ $mode = stdin ]; then
    ("$bin" <"$dir/input.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  else
    (dd if="$dir/input.s" bs=7 2>/dev/null | "$bin" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  fi
  st=$?
  case $st in
    134) end=abort ;;
    *) end="status $st" ;;
  esac
  if [ "$end" != "$want_end" ]; then
    echo "$mode: ended with $end, expected $want_end"
    failed=1
  fi
  if ! cmp -s "$tmp/out" "$dir/stdout"; then
    echo "$mode: standard output differs (expected, then got):"
    diff "$dir/stdout" "$tmp/out" | head -n 40
    failed=1
  fi
  if ! cmp -s "$tmp/err" "$tmp/want_err"; then
    echo "$mode: standard error differs (expected, then got):"
    diff "$tmp/want_err" "$tmp/err" | head -n 20
    failed=1
  fi
done

# With --report, the output is the same, and standard error is the file
# "report", when the case has one (the input named <stdin>).
if [ -f "$dir/report" ]; then
  ("$bin" --report <"$dir/input.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  if ! cmp -s "$tmp/out" "$dir/stdout"; then
    echo "--report: standard output differs"
    failed=1
  fi
  if ! cmp -s "$tmp/err" "$dir/report"; then
    echo "--report: standard error differs (expected, then got):"
    diff "$dir/report" "$tmp/err" | head -n 20
    failed=1
  fi
fi
exit $failed
