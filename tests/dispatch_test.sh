#!/bin/sh
# The handlers' calling contract, on real code: the handlers of
# examples/dispatch/ops.c are built three ways (as usual; from listings put
# into the old compiler's layout and filtered by opslim; with README's
# -fcall-used-* flags), each is linked with the dispatcher of
# examples/dispatch/dispatch.c and run, and all three must print what the
# usual build prints. opslim must have removed saves, or the second build
# proves nothing. And the contract must matter: an ordinary C dispatcher
# (plain_call_dispatch.c), which keeps its pointers in %ebx and the other
# registers across the call, runs right with the usual handlers and must go
# wrong (another result, a crash or no end) with the rewritten ones.
#
# Needs cc -m32 that links and runs 32-bit C programs; elsewhere it ends
# with 77 (skipped), or fails when OPSLIM_REQUIRE_EXEC=1.
# Usage: dispatch_test.sh OPSLIM SOURCE_DIR WORKDIR
start=$PWD
absolute() { case $1 in /*) echo "$1" ;; *) echo "$start/$1" ;; esac; }
opslim=$(absolute "$1") src=$(absolute "$2") work=$3
ex=$src/examples/dispatch
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

unavailable() {
  if [ "${OPSLIM_REQUIRE_EXEC:-}" = 1 ]; then
    echo "FAILED: $1, and OPSLIM_REQUIRE_EXEC=1 asks for the dispatcher test"
    exit 1
  fi
  echo "SKIPPED: $1"
  exit 77
}
for t in cc as timeout; do
  command -v $t >/dev/null 2>&1 || unavailable "$t is not installed"
done
printf '#include <stdio.h>\nint main(void) { puts("ok"); return 0; }\n' >probe.c
cc -m32 -o probe probe.c 2>probe.err ||
  unavailable "cc -m32 cannot link a 32-bit C program: $(tail -n 1 probe.err)"
[ "$(./probe 2>probe.err)" = ok ] ||
  unavailable "32-bit programs do not run here: $(tail -n 1 probe.err)"

# The handlers' flags as README gives them. Without the second scheduling
# pass GCC 12 writes the saves first in the body and the restores last,
# where opslim's pair removal looks for them; with it, they are spread
# through the body and opslim keeps them (correct, but then this build
# would test nothing).
handler_flags="-m32 -O2 -fno-pic -fomit-frame-pointer"
callused_flags="-fcall-used-ebx -fcall-used-esi -fcall-used-edi"
# -fno-pic handlers hold absolute addresses: the program is not a PIE.
link() {  # link PROGRAM DISPATCHER_OBJECT HANDLERS_OBJECT
  cc -m32 -no-pie -o "$1" main.o "$2" "$3"
}
cc -m32 -O2 -I"$ex" -c -o main.o "$ex/main.c" &&
  cc -m32 -O2 -I"$ex" -c -o dispatch.o "$ex/dispatch.c" &&
  cc -m32 -O2 -I"$ex" -c -o plain_call.o "$src/tests/plain_call_dispatch.c" ||
  { echo "FAILED: compiling the dispatchers"; exit 1; }

# saves LISTING: how many pushes of %ebx, %esi, %edi and %ebp it holds.
saves() {
  grep -cE '^[[:space:]]*pushl[[:space:]]+%e(bx|si|di|bp)' "$1"
}

# The listing that opslim rewrites: the machine's compiler's, put into the
# old layout by the stand-in for an old compiler.
cc $handler_flags -I"$ex" -S -o plain.s "$ex/ops.c" &&
  as --32 -o plain.o plain.s &&
  CC_LOG= STANDIN= REAL_CC=cc sh "$src/tests/old_layout_cc.sh" \
    $handler_flags -fno-schedule-insns2 -I"$ex" -S -o old.s "$ex/ops.c" ||
  { echo "FAILED: compiling the handlers"; exit 1; }
if "$opslim" --report old.s >opslim.s 2>report; then
  as --32 -o opslim.o opslim.s || { echo "FAILED: assembling opslim's output"; exit 1; }
else
  echo "FAILED: opslim on the old-layout listing:"; cat report; exit 1
fi
cc $handler_flags $callused_flags -I"$ex" -S -o callused.s "$ex/ops.c" &&
  as --32 -o callused.o callused.s || { echo "FAILED: compiling with $callused_flags"; exit 1; }

echo "saves of %ebx, %esi, %edi, %ebp: $(saves plain.s) as usual," \
  "$(saves old.s) in the old layout, $(saves opslim.s) after opslim," \
  "$(saves callused.s) with $callused_flags"
echo "opslim --report:"
cat report
[ "$(saves old.s)" -gt 0 ] || fail "the old-layout listing saves no register: nothing to remove"
[ "$(saves opslim.s)" -lt "$(saves old.s)" ] || fail "opslim removed no save"

# run NAME: runs the program NAME, which must end by itself; its output is
# NAME.out, its status NAME.status.
run() {
  timeout 10 "./$1" >"$1.out" 2>"$1.err"
  echo $? >"$1.status"
}
for build in plain opslim callused; do
  link "$build" dispatch.o "$build.o" || { echo "FAILED: linking the $build build"; exit 1; }
  run "$build"
  echo "$build build: status $(cat "$build.status"), $(tr '\n' ' ' <"$build.out")"
done
[ "$(cat plain.status)" = 0 ] && [ "$(wc -l <plain.out)" -eq 8 ] ||
  { echo "FAILED: the usual build does not run"; exit 1; }
for build in opslim callused; do
  [ "$(cat "$build.status")" = 0 ] && cmp -s "$build.out" plain.out ||
    fail "the $build build does not compute what the usual build does"
done

# The ordinary dispatcher: right with handlers that keep the registers,
# wrong with those that do not.
link plain_call.plain plain_call.o plain.o && link plain_call.opslim plain_call.o opslim.o ||
  { echo "FAILED: linking the ordinary dispatcher"; exit 1; }
run plain_call.plain
run plain_call.opslim
echo "ordinary dispatcher, usual handlers: status $(cat plain_call.plain.status)"
echo "ordinary dispatcher, rewritten handlers: status $(cat plain_call.opslim.status)"
[ "$(cat plain_call.plain.status)" = 0 ] && cmp -s plain_call.plain.out plain.out ||
  fail "the ordinary dispatcher does not run the usual handlers right"
[ "$(cat plain_call.opslim.status)" = 0 ] && cmp -s plain_call.opslim.out plain.out &&
  fail "the ordinary dispatcher runs the rewritten handlers right: the contract shows nowhere"

[ $failed = 0 ] || echo "The listings, programs and outputs are in $work."
exit $failed
