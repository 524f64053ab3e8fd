#!/bin/sh
# Listings that end without a final line feed where the reader's buffer
# fills, moves or grows: at the first read, at a later read boundary, at
# exactly the buffer's size from a block's start and at twice and four
# times that, and through a pipe whose writes end in the middle of a line.
# Each is read from a file, from a redirect and from a pipe.
# Usage: boundary_test.sh BINARY
bin=$1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

# check NAME WANT [BEFORE PLACE]: runs the listing in $tmp/in three ways;
# WANT is "copy" (status 0, the listing with a line feed added) or
# "corrupted" (an abort after BEFORE, the lines before the block, with the
# handler at PLACE, "LINE: op_N", named; the input as <stdin>).
ENDS="the input ends inside the handler, before a .Lfe line"
check() {
  if [ "$2" = copy ]; then
    cp "$tmp/in" "$tmp/want" && printf '\n' >>"$tmp/want"
    want_err=
    want_st=0
  else
    printf '%s' "$3" >"$tmp/want"
    want_err="Corrupted assembly file!
opslim: <stdin>:$4: $ENDS"
    want_st=134
  fi
  for mode in file redirect pipe; do
    case $mode in
      file) ("$bin" "$tmp/in" >"$tmp/out" 2>"$tmp/err") 2>/dev/null ;;
      redirect) ("$bin" <"$tmp/in" >"$tmp/out" 2>"$tmp/err") 2>/dev/null ;;
      pipe) (cat "$tmp/in" | "$bin" >"$tmp/out" 2>"$tmp/err") 2>/dev/null ;;
    esac
    st=$?
    sed -i "s#^opslim: $tmp/in:#opslim: <stdin>:#" "$tmp/err"
    [ $st = $want_st ] || { echo "$1, $mode: status $st, expected $want_st"; failed=1; }
    [ "$(cat "$tmp/err")" = "$want_err" ] ||
      { echo "$1, $mode: standard error '$(cat "$tmp/err")'"; failed=1; }
    cmp -s "$tmp/out" "$tmp/want" || { echo "$1, $mode: output differs"; failed=1; }
  done
}

printf 'x\n.globl op_0\n.Lfe0:' >"$tmp/in"
check "closing line without line feed" copy
printf '%0262143d\nab\n.globl op_0\n.Lfe0:' 0 >"$tmp/in"
check "closing line after a read boundary" copy
for n in 262125 524269 1048557; do
  printf ".globl op_0\n%0${n}d\n.Lfe0:" 0 >"$tmp/in"
  check "block of $((n + 19)) bytes to the end" copy
done
# A piece of output large enough to go out from where it is, after a
# handler that waits in the output buffer.
printf '.globl op_1\nop_1:\n\tret\n.Lfe1:\n%0100000d\nab' 0 >"$tmp/in"
check "a long line after a printed handler" copy
printf '.globl op_0\n%0262127d\n\tnop' 0 >"$tmp/in"
check "block of 262144 bytes without its end" corrupted "" "1: op_0"
printf 'x\n.globl op_\nab.Lfe' >"$tmp/in"
check "end label not at the start of the line" corrupted "x
" "2: op_"

# Writes that end in the middle of a line, with a pause between them.
{ printf 'xxxxxxxxxx\nab'; sleep 0.2; printf '\n.globl op_0\n.Lfe0:'; } | "$bin" >"$tmp/out" 2>"$tmp/err"
st=$?
printf 'xxxxxxxxxx\nab\n.globl op_0\n.Lfe0:\n' >"$tmp/want"
[ $st = 0 ] && [ ! -s "$tmp/err" ] && cmp -s "$tmp/out" "$tmp/want" ||
  { echo "pipe written in pieces: status $st or output differs"; failed=1; }

# The warnings of a last line that ends the input inside a block.
(printf 'x\n.globl op_\nmovl %%esp,%%ebp' | "$bin" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
st=$?
printf 'GCC failed to eliminate fp: .globl op_\nCorrupted assembly file!\nopslim: <stdin>:2: op_: %s\n' "$ENDS" >"$tmp/want_err"
[ $st = 134 ] && cmp -s "$tmp/err" "$tmp/want_err" ||
  { echo "frame pointer on the last line: status $st, standard error '$(cat "$tmp/err")'"; failed=1; }
(printf 'x\n.globl op_0\nxxenter' | "$bin" >"$tmp/out" 2>"$tmp/err") 2>/dev/null
[ "$(cat "$tmp/err")" = "Corrupted assembly file!
opslim: <stdin>:2: op_0: $ENDS" ] ||
  { echo "no frame pointer on the last line: standard error '$(cat "$tmp/err")'"; failed=1; }
exit $failed
