#!/bin/sh
# Runs one golden case directory through the binary: with the listing
# named on the command line, on standard input, and through a pipe whose
# writer delivers it in pieces of 7 bytes. Each run must give
# exactly the case's stdout and stderr (a missing stderr means none) and
# end as its file "ending" says: "status N" or "abort". The cases name the
# input <stdin>; a fatal ending and the note of the run on the named file
# name it by its path, which is put back to <stdin> before the comparison.
# A case with a file "report" is also run with --report, whose standard
# error it holds.
bin=$1
dir=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

want_end=$(cat "$dir/ending") || exit 1
if [ -f "$dir/stderr" ]; then cp "$dir/stderr" "$tmp/want_err"; else : >"$tmp/want_err"; fi
failed=0

# same MODE WHAT WANT GOT: the run's WHAT (a stream) must be the file WANT.
same() {
  if ! cmp -s "$4" "$3"; then
    echo "$1: $2 differs (expected, then got):"
    diff "$3" "$4" | head -n 40
    failed=1
  fi
}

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
  if [ $mode = file ]; then
    sed -e "s#^opslim: $dir/input.s:#opslim: <stdin>:#" \
        -e "s#^\(opslim: note: [^:]*: \)$dir/input.s has #\1<stdin> has #" \
        "$tmp/err" >"$tmp/err.named" &&
      mv "$tmp/err.named" "$tmp/err"
  fi
  case $st in
    134) end=abort ;;
    *) end="status $st" ;;
  esac
  if [ "$end" != "$want_end" ]; then
    echo "$mode: ended with $end, expected $want_end"
    failed=1
  fi
  same $mode "standard output" "$dir/stdout" "$tmp/out"
  same $mode "standard error" "$tmp/want_err" "$tmp/err"
done

# With --report, the output is the same, and standard error is the file
# "report", when the case has one (the input named <stdin>).
if [ -f "$dir/report" ]; then
  ("$bin" --report <"$dir/input.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
  same --report "standard output" "$dir/stdout" "$tmp/out"
  same --report "standard error" "$dir/report" "$tmp/err"
fi
exit $failed
