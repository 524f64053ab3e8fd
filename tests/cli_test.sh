#!/bin/sh
# The command line and the input and output errors, end to end.
# Usage: cli_test.sh BINARY READ_FAULT_LIBRARY
bin=$1
read_fault=$2
tmp=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$tmp"; rm -rf "$tmp"' EXIT
failed=0

. "$(dirname "$0")/expect.sh"
# no_temps DIR WHAT: no temporary of opslim's is left in DIR.
no_temps() {
  left=$(find "$1" -maxdepth 1 -name '.opslim-*')
  [ -z "$left" ] || { echo "$2: left $left"; failed=1; }
}

printf '.globl op_1\nop_1:\n\tpushl %%ebx\n\tmovl $1,%%ebx\n\tpopl %%ebx\n\tret\n.Lfe1:\n' >"$tmp/in.s"
printf '.globl op_1\nop_1:\n\tmovl $1,%%ebx\n\tret\n.Lfe1:\n' >"$tmp/want"

# A command line that opslim does not take: status 2, the message and the
# pointer to --help, nothing on standard output, nothing read from standard
# input (what follows reads all of it) and the -o file, named first, left
# as it was. Each row: the words (run in $tmp), then the message.
echo old >"$tmp/kept.s"
cp "$tmp/kept.s" "$tmp/kept_before"
while IFS='|' read -r words message; do
  (cd "$tmp" && { "$bin" -o kept.s $words >out 2>err; echo $? >st; cat >rest; } <in.s)
  st=$(cat "$tmp/st")
  expect "refused: $words" 2 "opslim: $message
Try 'opslim --help' for more information."
  [ -s "$tmp/out" ] && { echo "refused: $words: wrote to standard output"; failed=1; }
  cmp -s "$tmp/rest" "$tmp/in.s" || { echo "refused: $words: read standard input"; failed=1; }
  cmp -s "$tmp/kept.s" "$tmp/kept_before" || { echo "refused: $words: changed the -o file"; failed=1; }
done <<'EOS'
-v|unrecognized option '-v'
in.s -x|unrecognized option '-x'
--rep|unrecognized option '--rep'
--reports|unrecognized option '--reports'
---report|unrecognized option '---report'
-in.s|unrecognized option '-in.s'
in.s in.s|extra operand 'in.s'
- in.s|extra operand 'in.s'
in.s -- -|extra operand '-'
in.s -o|option requires an argument -- 'o'
in.s --output|option '--output' requires an argument
--report=yes in.s|option '--report' doesn't allow an argument
--version=1|option '--version' doesn't allow an argument
in.s --handlers|option '--handlers' requires an argument
--handlers=ret in.s|invalid handler prefix 'ret': its labels could not be told from 'ret' lines
--handlers p in.s|invalid handler prefix 'p': its labels could not be told from 'popl %' lines
in.s --handlers=po|invalid handler prefix 'po': its labels could not be told from 'popl %' lines
--handlers=re in.s|invalid handler prefix 're': its labels could not be told from 'ret' lines
--handlers= in.s|invalid handler prefix '': it is empty
--handlers=op______________________________________________________________x in.s|invalid handler prefix 'op______________________________________________________________x': it is longer than 64 bytes
EOS
no_temps "$tmp" "the refusals"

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

# -o FILE in each of its forms, anywhere among the words: the listing goes
# to FILE, nothing to standard output; the report still to standard error.
mkdir "$tmp/o"
for words in "-o o/a.s in.s" "in.s -oo/a.s" "--output=o/a.s in.s" "in.s --output o/a.s" \
    "-o o/x.s -o o/a.s -- in.s"; do
  rm -f "$tmp/o/a.s"
  (cd "$tmp" && "$bin" $words >out 2>err); st=$?
  expect "output: $words" 0 ""
  cmp -s "$tmp/o/a.s" "$tmp/want" || { echo "output: $words: the file is not the listing"; failed=1; }
  [ -s "$tmp/out" ] && { echo "output: $words: wrote to standard output"; failed=1; }
done
(cd "$tmp" && "$bin" --report -o o/a.s <in.s >out 2>err); st=$?
expect "output with --report" 0 "<stdin>:1: op_1: 0 pops moved, 1 pair removed, stack not merged: 2 instructions fewer
opslim: 1 handler, 1 shorter, 0 changed, 0 left as read; 2 instructions fewer"

# The mode: a new file's is a redirection's, 0666 less the umask; a file
# replaced keeps its permission bits; the input itself may be the output.
mode() { stat -c %a "$1"; }
rm -f "$tmp/o/a.s"
(umask 027 && "$bin" -o "$tmp/o/a.s" "$tmp/in.s"); st=$?
[ $st = 0 ] && [ "$(mode "$tmp/o/a.s")" = 640 ] ||
  { echo "output: a new file under umask 027: status $st, mode $(mode "$tmp/o/a.s")"; failed=1; }
cp "$tmp/in.s" "$tmp/o/self.s" && chmod 604 "$tmp/o/self.s"
"$bin" -o "$tmp/o/self.s" "$tmp/o/self.s"; st=$?
[ $st = 0 ] && [ "$(mode "$tmp/o/self.s")" = 604 ] && cmp -s "$tmp/o/self.s" "$tmp/want" ||
  { echo "output: the input replaced by its listing: status $st, mode $(mode "$tmp/o/self.s")"; failed=1; }
# A symbolic link is replaced by the file, as a rename does; what it pointed
# to stays. A device (or a pipe) is written as a redirection would.
echo target >"$tmp/o/target.s"
ln -s target.s "$tmp/o/link.s"
"$bin" -o "$tmp/o/link.s" "$tmp/in.s"; st=$?
[ $st = 0 ] && [ ! -L "$tmp/o/link.s" ] && cmp -s "$tmp/o/link.s" "$tmp/want" &&
  [ "$(cat "$tmp/o/target.s")" = target ] || { echo "output: a symbolic link is not replaced"; failed=1; }
"$bin" -o /dev/null "$tmp/in.s" 2>"$tmp/err"; st=$?
expect "output to /dev/null" 0 ""
[ -c /dev/null ] || { echo "output: /dev/null is no longer a device"; failed=1; }
if [ -w /dev/full ]; then
  "$bin" -o /dev/full "$tmp/in.s" 2>"$tmp/err"; st=$?
  expect "output to /dev/full" 1 "opslim: write error: No space left on device"
fi
"$bin" -o "$tmp/o" "$tmp/in.s" 2>"$tmp/err"; st=$?
expect "output to a directory" 1 "opslim: $tmp/o: Is a directory"
"$bin" -o "$tmp/none/a.s" "$tmp/in.s" 2>"$tmp/err"; st=$?
expect "output into a missing directory" 1 "opslim: $tmp/none/a.s: No such file or directory"
"$bin" -o "$tmp/o/a.s" "$tmp/missing.s" 2>"$tmp/err"; st=$?
expect "output of a missing input" 1 "opslim: $tmp/missing.s: No such file or directory"
no_temps "$tmp/o" "output"

# Every failure leaves FILE as it was, or absent, and no temporary: run
# failing WHAT STATUS STDERR COMMAND... once over an existing file and
# once with none ($out names it in COMMAND).
out=$tmp/f/out.s
head -n 4 "$tmp/in.s" >"$tmp/cut.s"
failing() {
  what=$1 want_st=$2 want_err=$3
  shift 3
  for before in old none; do
    rm -rf "$tmp/f" && mkdir "$tmp/f"
    [ $before = old ] && echo old >"$out"
    # The braces keep the shell's own note of the ending out of the log.
    { ("$@" 2>"$tmp/err"); } 2>/dev/null; st=$?
    expect "$what, $before file" "$want_st" "$want_err"
    if [ $before = old ]; then
      [ "$(cat "$out")" = old ] || { echo "$what: the file was changed"; failed=1; }
    else
      [ -e "$out" ] && { echo "$what: a file was made"; failed=1; }
    fi
    no_temps "$tmp/f" "$what, $before file"
  done
}
failing "fatal ending" 134 "Corrupted assembly file!
opslim: $tmp/cut.s:1: op_1: the input ends inside the handler, before a .Lfe line" "$bin" -o "$out" "$tmp/cut.s"
failing "read error" 1 "opslim: $tmp/big.s: Input/output error" \
  env OPSLIM_READ_FAULT_AFTER=300000 LD_PRELOAD=$read_fault "$bin" -o "$out" "$tmp/big.s"
# A file size limit: the signal it sends ends opslim, or, ignored, makes
# the write fail. ulimit -f counts blocks of 512 or 1024 bytes.
failing "file size limit" 153 "" sh -c 'ulimit -f 64 && exec "$0" -o "$1" "$2"' "$bin" "$out" "$tmp/big.s"
failing "file size limit, SIGXFSZ ignored" 1 "opslim: write error: File too large" \
  sh -c 'ulimit -f 64 && exec env --ignore-signal=XFSZ "$0" -o "$1" "$2"' "$bin" "$out" "$tmp/big.s"
if (ulimit -v 115000 && "$bin" </dev/null) >/dev/null 2>&1; then
  huge() {
    printf '.globl op_1\nop_1:\n\t.ascii "'
    head -c 150000000 /dev/zero | tr '\0' x
    printf '"\n\tret\n.Lfe1:\n'
  }
  oom() { huge | (ulimit -v 115000 && "$bin" -o "$out"); }
  failing "out of memory" 1 "opslim: memory: Cannot allocate memory" oom
fi
# A full disk: a file system of 64 KiB, mounted in a namespace of its own
# where the machine allows one.
if unshare -rm true 2>/dev/null; then
  mkdir "$tmp/small"
  echo old >"$tmp/small_old"
  unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$1" && cp "$2" "$1/out.s" &&
      { "$3" -o "$1/out.s" "$4" 2>"$5"; echo $? >"$5.st"; }
      cmp -s "$1/out.s" "$2" || echo changed >>"$5.st"; ls -A "$1" >"$5.ls"' \
    sh "$tmp/small" "$tmp/small_old" "$bin" "$tmp/big.s" "$tmp/err"
  st=$(cat "$tmp/err.st")
  expect "full disk, output file" 1 "opslim: write error: No space left on device"
  [ "$(cat "$tmp/err.ls")" = out.s ] || { echo "full disk, output file: left $(cat "$tmp/err.ls")"; failed=1; }
else
  echo "full disk, output file: skipped, no mount namespace here"
fi
# A signal while opslim waits for its input.
for sig in TERM:15 INT:2 HUP:1; do
  number=${sig#*:} sig=${sig%:*}
  rm -rf "$tmp/f" && mkdir "$tmp/f" && echo old >"$tmp/f/out.s"
  mkfifo "$tmp/f/in"
  env --default-signal=$sig "$bin" -o "$tmp/f/out.s" "$tmp/f/in" 2>"$tmp/err" &
  pid=$!
  exec 3>"$tmp/f/in"
  cat "$tmp/in.s" >&3
  i=0
  while [ -z "$(find "$tmp/f" -name '.opslim-*')" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
  kill -$sig $pid
  { wait $pid; } 2>/dev/null; st=$?
  exec 3>&-
  expect "SIG$sig while reading" $((128 + number)) ""
  rm "$tmp/f/in"
  [ "$(cat "$tmp/f/out.s")" = old ] || { echo "SIG$sig while reading: the file was changed"; failed=1; }
  no_temps "$tmp/f" "SIG$sig while reading"
done

exit $failed
