#!/bin/sh
# Execution check: builds the handlers of a listing as they are and as opslim
# rewrites them, runs both under the harness and has opslim_exec compare what
# they computed.
#
#   run_exec.sh OPSLIM TOOL SRCDIR WORKDIR random SEED COUNT
#   run_exec.sh OPSLIM TOOL SRCDIR WORKDIR shapes
#   run_exec.sh OPSLIM TOOL SRCDIR WORKDIR listing FILE
#
# OPSLIM_EXEC_SEED overrides SEED. Where this machine cannot assemble, link
# or run 32-bit code the check ends with 77 (skipped), or fails when
# OPSLIM_REQUIRE_EXEC=1. Everything it built stays in WORKDIR.
start=$PWD
absolute() { case $1 in /*) echo "$1" ;; *) echo "$start/$1" ;; esac; }
opslim=$(absolute "$1") tool=$(absolute "$2") src=$(absolute "$3") work=$4 mode=$5
shift 5
for f in "$opslim" "$tool" "$src/harness.s" "$src/probe.s"; do
  [ -f "$f" ] || { echo "missing: $f"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

unavailable() {
  if [ "${OPSLIM_REQUIRE_EXEC:-}" = 1 ]; then
    echo "FAILED: $1, and OPSLIM_REQUIRE_EXEC=1 asks for the execution check"
    exit 1
  fi
  echo "SKIPPED: $1"
  exit 77
}

for t in as ld timeout; do
  command -v $t >/dev/null 2>&1 || unavailable "$t is not installed"
done
as --32 -o probe.o "$src/probe.s" 2>probe.err ||
  unavailable "as --32 cannot assemble 32-bit code: $(tail -n 1 probe.err)"
ld -m elf_i386 -o probe probe.o 2>probe.err ||
  unavailable "ld -m elf_i386 cannot link 32-bit code: $(tail -n 1 probe.err)"
[ "$(./probe 2>probe.err)" = ok ] ||
  unavailable "32-bit programs do not run here: $(tail -n 1 probe.err)"

case $mode in
  random)
    seed=${OPSLIM_EXEC_SEED:-$1}
    label="seed $seed"
    min=70  # most handlers must be rewritten, or the check proves little
    "$tool" gen "$seed" "$2" orig.s table.s || exit 1 ;;
  shapes)
    label="fixed shapes"
    min=50
    "$tool" shapes orig.s table.s || exit 1 ;;
  listing)
    label=$1
    min=0
    cp "$(absolute "$1")" orig.s && "$tool" table orig.s table.s || exit 1 ;;
  *)
    echo "unknown mode $mode"; exit 1 ;;
esac

"$opslim" orig.s >filt.s 2>opslim.err
st=$?
if [ $st != 0 ]; then
  echo "opslim ended with status $st:"
  cat opslim.err
  exit 1
fi
[ -s opslim.err ] && echo "opslim warnings: $(wc -l <opslim.err) (in $work/opslim.err)"

build() {  # build OUT HARNESS_FLAGS LISTING
  as --32 $2 -o "$1.harness.o" "$src/harness.s" &&
    as --32 -o "$1.o" "$3" &&
    ld -m elf_i386 -o "$1" "$1.harness.o" table.o "$1.o"
}
as --32 -o table.o table.s &&
  build run_orig "" orig.s &&
  build run_fill "--defsym STACK_FILL=0x5a5a5a5a" orig.s &&
  build run_filt "" filt.s || { echo "building the handlers failed"; exit 1; }

# The harness stops a looping handler itself; the timeout is for the rest.
timeout 300 ./run_orig >orig.out; st_orig=$?
timeout 300 ./run_fill >fill.out; st_fill=$?
timeout 300 ./run_filt >filt.out; st_filt=$?
"$tool" check "$label" $min orig.s filt.s orig.out fill.out filt.out \
  $st_orig $st_fill $st_filt && exit 0
echo "The listings, builds and outputs are in $work."
exit 1
