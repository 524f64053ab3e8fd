#!/bin/sh
# The compiler launcher, end to end. With a stand-in compiler that writes
# its listings in the old compiler's layout, a compile through opslim-cc
# must give the object made by hand (compile to a listing, opslim,
# assemble), and opslim must have changed it; with the machine's compiler,
# the objects and dependency files of every form of -MD must be those of
# the plain compile, byte for byte. Command lines that are no compile to
# objects run as they are; each failing step fails the command with its
# status and leaves no object and no temporary; OPSLIM_FLAGS is read as
# opslim's options, and --report names the kept listing at each handler's
# .globl line.
# Needs cc that writes 32-bit listings (-m32 -S) and as that assembles them.
# Usage: launcher_test.sh OPSLIM_CC OPSLIM SOURCE_DIR VERSION
launcher=$1
opslim=$2
src=$3
version=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
. "$src/tests/expect.sh"
ex=$src/examples/dispatch

real_cc=$(command -v cc) || { echo "cc is missing"; exit 1; }
printf 'int f(void) { return 1; }\n' >"$tmp/probe.c"
if ! cc -m32 -S -o "$tmp/probe.s" "$tmp/probe.c" 2>/dev/null ||
   ! cc -m32 -c -o "$tmp/probe.o" "$tmp/probe.s" 2>/dev/null; then
  echo "SKIPPED: cc -m32 does not write and assemble 32-bit listings here"
  exit 77
fi

# The stand-in compiler that writes old-layout listings.
mkdir "$tmp/bin"
cp "$src/tests/old_layout_cc.sh" "$tmp/bin/oldcc" && chmod +x "$tmp/bin/oldcc"
export REAL_CC="$real_cc"
PATH=$tmp/bin:$PATH
export PATH
# no_temps DIR WHAT: nothing of the launcher's temporaries is left.
no_temps() {
  left=$(find "$1" -name '.opslim-*')
  [ -z "$left" ] && return
  fail "$2: left $left"
}
flags="-m32 -O2 -fno-pic -fomit-frame-pointer -fno-schedule-insns2 -I$ex"

# The object through the launcher is the one made by hand, and opslim
# changed it; with an option for the assembler and -MD too.
for extra in "" "-Wa,--noexecstack" "-MD"; do
  d=$tmp/hand$extra
  mkdir -p "$d/o"
  (cd "$d" && oldcc $flags $extra -S -o ref.s "$ex/ops.c" &&
     "$opslim" ref.s >ref.opt.s && cc -m32 $extra -c -o ref.o ref.opt.s &&
     cc -m32 $extra -c -o unfiltered.o ref.s) || { fail "by hand, $extra: a step failed"; continue; }
  (cd "$d" && "$launcher" oldcc $flags $extra -c -o o/ops.o "$ex/ops.c" 2>err); st=$?
  [ $st = 0 ] && [ ! -s "$d/err" ] || fail "launcher, '$extra': status $st, $(cat "$d/err")"
  cmp -s "$d/o/ops.o" "$d/ref.o" || fail "launcher, '$extra': the object is not the one made by hand"
  cmp -s "$d/ref.o" "$d/unfiltered.o" && fail "launcher, '$extra': opslim changed nothing"
  ls "$d/o" | grep -q raw.s && fail "launcher, '$extra': a listing was kept without --report"
  no_temps "$d" "launcher, '$extra'"
done
[ -f "$tmp/hand-MD/o/ops.d" ] && grep -q '^o/ops\.o:' "$tmp/hand-MD/o/ops.d" ||
  fail "launcher, -MD: no dependency file o/ops.d naming o/ops.o"

# Dependency files: the machine's compiler, plain and through the launcher,
# must write the same ones and the same objects. Each row: the arguments,
# then the files they write.
cp "$ex/ops.c" "$ex/vm.h" "$tmp/"
printf '#include "vm.h"\nvoid op_none(void) {}\n' >"$tmp/other.c"
while IFS='|' read -r args files; do
  for how in plain launcher; do
    rm -rf "$tmp/dep" && mkdir -p "$tmp/dep/o" && cp "$tmp/ops.c" "$tmp/other.c" "$tmp/vm.h" "$tmp/dep/"
    if [ $how = plain ]; then
      (cd "$tmp/dep" && cc -m32 -O2 $args 2>err)
    else
      (cd "$tmp/dep" && "$launcher" cc -m32 -O2 $args 2>err)
    fi || fail "deps, $how: $args: $(cat "$tmp/dep/err")"
    no_temps "$tmp/dep" "deps, $how: $args"
    rm -rf "$tmp/dep.$how" && mv "$tmp/dep" "$tmp/dep.$how"
  done
  for f in $files; do
    [ -f "$tmp/dep.plain/$f" ] || fail "deps: $args: the plain compile wrote no $f"
    cmp -s "$tmp/dep.plain/$f" "$tmp/dep.launcher/$f" || fail "deps: $args: $f differs"
  done
done <<'EOS'
-c -MD ops.c -o o/ops.o|o/ops.o o/ops.d
-c -MMD ops.c|ops.o ops.d
-c -MD -MP ops.c -o o/w$.o|o/w$.o o/w$.d
-c -MMD -MP -MF o/x.dep ops.c -o o/ops.o|o/ops.o o/x.dep
-c -MD -MT tgt -MT other ops.c -o o/ops.o|o/ops.o o/ops.d
-c -MD -MQ q$x ops.c|ops.o ops.d
-c -MD -MT o/ops.o -MF o/ops.o.d ops.c -o o/ops.o|o/ops.o o/ops.o.d
-c -Wp,-MD,o/wp.d ops.c -o o/ops.o|o/ops.o o/wp.d
-c -MD ops.c -o o/.hidden|o/.hidden o/.d
-c -MMD -MP ops.c other.c|ops.o ops.d other.o other.d
-g -c -MD ops.c -o o/ops.o|o/ops.o o/ops.d
EOS

# What is no compile to objects runs as it is: the compiler sees the
# arguments unchanged, once, and the command ends as the plain one does.
# Each row is run in $tmp/pass with the logging stand-in.
mkdir "$tmp/pass"
cp "$tmp/ops.c" "$tmp/vm.h" "$tmp/pass/"
printf 'int main(void) { return 0; }\n' >"$tmp/pass/main.c"
while IFS= read -r args; do
  (cd "$tmp/pass" && oldcc $args >out.plain 2>err.plain); want=$?
  rm -f "$tmp/log"
  (cd "$tmp/pass" && CC_LOG=$tmp/log "$launcher" oldcc $args >out 2>err); st=$?
  [ "$(cat "$tmp/log" 2>/dev/null)" = "$args" ] ||
    fail "as it is: $args: the compiler ran as: $(cat "$tmp/log" 2>/dev/null)"
  [ $st = $want ] || fail "as it is: $args: status $st, the plain command's $want"
  cmp -s "$tmp/pass/out" "$tmp/pass/out.plain" || fail "as it is: $args: another output"
done <<'EOS'
-o prog main.c
-E ops.c
-S ops.c -o x.s
-M ops.c
-MM -MG ops.c
--version
-dumpversion
-c -flto ops.c
-c -save-temps ops.c
-c ops.c -o -
-c ops.c -o /dev/null
-c -x c ops.c
-c ops.c missing.o
-c missing.cc
-c
EOS
no_temps "$tmp/pass" "as it is"

# A configure script's checks, with the machine's compiler for this
# machine: a compile (through the filter) gives the plain object, a link
# runs as it is, and a failing check fails with the compiler's message.
c=$tmp/conf
mkdir "$c"
printf 'int main(void) { return 3; }\n' >"$c/conftest.c"
printf 'int main(void) { return x; }\n' >"$c/bad.c"
(cd "$c" && cc -c conftest.c && mv conftest.o plain.o && "$launcher" cc -c conftest.c) ||
  fail "configure: a compile failed"
cmp -s "$c/conftest.o" "$c/plain.o" || fail "configure: the object is not the plain compile's"
(cd "$c" && "$launcher" cc -o conftest conftest.c && ./conftest); [ $? = 3 ] ||
  fail "configure: the linked test program does not run"
(cd "$c" && "$launcher" cc -c bad.c 2>err); st=$?
[ $st = 1 ] && grep -q "error" "$c/err" || fail "configure: a failing check: status $st, $(cat "$c/err")"

# A failing step: its status, no object (not even one from before), no
# temporary. Run in $tmp/f, where o/ops.o exists before.
failing() {
  what=$1 want=$2
  shift 2
  rm -rf "$tmp/f" && mkdir -p "$tmp/f/o" && echo old >"$tmp/f/o/ops.o"
  { (cd "$tmp/f" && "$@" 2>err); } 2>/dev/null; st=$?
  [ $st = "$want" ] || fail "$what: status $st, expected $want: $(cat "$tmp/f/err")"
  [ -e "$tmp/f/o/ops.o" ] && fail "$what: an object was left"
  no_temps "$tmp/f" "$what"
}
printf 'void op_bad(void) { return 1 }\n' >"$tmp/bad.c"
failing "the compile fails" 1 "$launcher" oldcc $flags -c -o o/ops.o "$tmp/bad.c"
grep -q "error" "$tmp/f/err" || fail "the compile fails: no word of it: $(cat "$tmp/f/err")"
failing "the filter aborts" 134 env STANDIN=cut "$launcher" oldcc $flags -c -o o/ops.o "$ex/ops.c"
[ "$(cat "$tmp/f/err")" = "Corrupted assembly file!
opslim: o/ops.raw.s:2: op_1: the input ends inside the handler, before a .Lfe line" ] ||
  fail "the filter aborts: $(cat "$tmp/f/err")"
[ "$(sed -n 2p "$tmp/f/o/ops.raw.s")" = ".globl op_1" ] ||
  fail "the filter aborts: the listing it names is not kept as o/ops.raw.s"
failing "the assembly fails" 1 env STANDIN=bogus "$launcher" oldcc $flags -c -o o/ops.o "$ex/ops.c"
grep -q "bogus" "$tmp/f/err" || fail "the assembly fails: no word of it: $(cat "$tmp/f/err")"
failing "no such compiler" 127 "$launcher" nosuchcc -c -o o/ops.o "$ex/ops.c"
[ "$(cat "$tmp/f/err")" = "opslim-cc: nosuchcc: No such file or directory" ] ||
  fail "no such compiler: $(cat "$tmp/f/err")"

# A signal while the compiler runs ends it and the launcher, and nothing
# is written after.
for sig in TERM:15 INT:2 HUP:1; do
  number=${sig#*:} sig=${sig%:*}
  rm -rf "$tmp/s" && mkdir -p "$tmp/s/o"
  (cd "$tmp/s" && STANDIN=sleep exec env --default-signal=$sig "$launcher" oldcc $flags -c -o o/ops.o "$ex/ops.c") &
  pid=$!
  i=0
  while [ -z "$(find "$tmp/s" -name '.opslim-*')" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
  sleep 0.2
  kill -$sig $pid
  { wait $pid; } 2>/dev/null; st=$?
  [ $st = $((128 + number)) ] || fail "SIG$sig while compiling: status $st"
  sleep 0.2
  no_temps "$tmp/s" "SIG$sig while compiling"
  [ -z "$(ls "$tmp/s/o")" ] || fail "SIG$sig while compiling: left $(ls "$tmp/s/o")"
done

# The launcher's own command line and OPSLIM_FLAGS: status 2, and no
# compiler runs.
while IFS='|' read -r env_flags args message; do
  rm -f "$tmp/log"
  (cd "$tmp/pass" && CC_LOG=$tmp/log OPSLIM_FLAGS=$env_flags "$launcher" $args >out 2>"$tmp/err"); st=$?
  expect "launcher: '$env_flags' $args" 2 "opslim-cc: $message
Try 'opslim-cc --help' for more information."
  [ -e "$tmp/log" ] && fail "launcher: '$env_flags' $args: the compiler ran"
done <<'EOS'
||no compiler given
|-x oldcc -c ops.c|unrecognized option '-x'
-v|oldcc -c ops.c|OPSLIM_FLAGS: unrecognized option '-v'
--rep|oldcc -o prog main.c|OPSLIM_FLAGS: unrecognized option '--rep'
--report -o x.s|oldcc -c ops.c|OPSLIM_FLAGS: option '-o' not allowed
 --report x.s |oldcc -c ops.c|OPSLIM_FLAGS: operand 'x.s' not allowed
--handlers=ret|oldcc -c ops.c|OPSLIM_FLAGS: invalid handler prefix 'ret': its labels could not be told from 'ret' lines
EOS
"$launcher" --version >"$tmp/out" 2>"$tmp/err"; st=$?
expect "opslim-cc --version" 0 ""
[ "$(cat "$tmp/out")" = "opslim-cc $version" ] || fail "opslim-cc --version printed $(cat "$tmp/out")"
if [ -w /dev/full ]; then
  "$launcher" --version >/dev/full 2>"$tmp/err"; st=$?
  expect "opslim-cc --version on a full disk" 1 "opslim-cc: write error: No space left on device"
fi
"$launcher" --help >"$tmp/out" 2>"$tmp/err"; st=$?
expect "opslim-cc --help" 0 ""
grep -q '^Usage: opslim-cc COMPILER' "$tmp/out" || fail "opslim-cc --help shows no usage"

# --report: a line for each handler, naming the kept listing at the
# handler's .globl line, and the totals; nothing for a file without
# handlers; with a current GCC's listing, the note, only with --report.
r=$tmp/report
mkdir -p "$r/o"
printf 'int f(void) { return 1; }\n' >"$r/plain.c"
(cd "$r" && OPSLIM_FLAGS="--report" "$launcher" oldcc $flags -c -o o/ops.o "$ex/ops.c" 2>err &&
   OPSLIM_FLAGS=" --report " "$launcher" oldcc $flags -c plain.c 2>err.plain) ||
  fail "report: the compile failed: $(cat "$r/err")"
grep -q '^opslim: 7 handlers, ' "$r/err" || fail "report: no totals: $(cat "$r/err")"
grep -v '^opslim: ' "$r/err" | while IFS=: read -r file line name rest; do
  [ "$file" = o/ops.raw.s ] && [ "$(sed -n "${line}p" "$r/$file")" = ".globl$name" ] ||
    { echo "FAILED: report: '$file:$line:$name' names no .globl line"; echo x >>"$r/bad"; }
done
[ -e "$r/bad" ] && failed=1
[ "$(grep -c ': op_' "$r/err")" = 7 ] || fail "report: not a line for each of the 7 handlers"
[ -s "$r/err.plain" ] && fail "report: a file without handlers: $(cat "$r/err.plain")"
(cd "$r" && "$launcher" cc $flags -c -o o/cur.o "$ex/ops.c" 2>err) && [ ! -s "$r/err" ] ||
  fail "current GCC: the launcher said something: $(cat "$r/err")"
(cd "$r" && OPSLIM_FLAGS=--report "$launcher" cc $flags -c -o o/cur.o "$ex/ops.c" 2>err)
[ "$(cat "$r/err")" = "opslim: note: no handler was rewritten: o/cur.raw.s has op_ functions in a current GCC's layout, which opslim leaves as they are; see opslim(1), CAVEATS" ] ||
  fail "current GCC with --report: $(cat "$r/err")"
[ -f "$r/o/cur.raw.s" ] || fail "current GCC with --report: the listing the note names is not kept"
# --handlers in OPSLIM_FLAGS: only the handlers of that prefix are
# rewritten and reported.
(cd "$r" && OPSLIM_FLAGS="--handlers=op_m --report" "$launcher" oldcc $flags -c -o o/m.o "$ex/ops.c" 2>err) ||
  fail "--handlers: the compile failed: $(cat "$r/err")"
[ "$(grep -v '^opslim: ' "$r/err" | cut -d: -f3)" = " op_mul
 op_mix" ] && grep -q '^opslim: 2 handlers, ' "$r/err" ||
  fail "--handlers=op_m: not the lines of op_mix and op_mul alone: $(cat "$r/err")"
cmp -s "$r/o/m.o" "$r/o/ops.o" && fail "--handlers=op_m: the object is the one of all handlers"
no_temps "$r" "report"
exit $failed
