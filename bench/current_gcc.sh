#!/usr/bin/env bash
# What a current GCC makes of handlers with the -fcall-used-* flags, against
# the same compiler's listing put into the old layout and filtered by
# opslim: the bytes of each op_ function, built four ways, for the
# dispatcher's handlers (examples/dispatch/ops.c), the example's
# (examples/handlers.c) and handlers that call a function in a loop
# (bench/loop_handlers.c). A benchmark, not a test: it prints figures.
#
#   bash bench/current_gcc.sh                  the machine's cc
#   CC=gcc-13 OPSLIM=path bash bench/current_gcc.sh
#
# The builds, all with -m32 -O2 -fno-pic -fomit-frame-pointer:
#   usual     as they are
#   opslim    the listing in the old layout (tests/old_layout_cc.sh), filtered
#   sched     the same with -fno-schedule-insns2, under which GCC writes the
#             saves first in the body and the restores last, where opslim
#             removes them
#   callused  -fcall-used-ebx -fcall-used-esi -fcall-used-edi
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin=${OPSLIM:-build/release/opslim}
cc=${CC:-cc}
dir=build/bench/current_gcc
mkdir -p "$dir"
flags="-m32 -O2 -fno-pic -fomit-frame-pointer -Iexamples/dispatch"
builds="usual opslim sched callused"

# sizes OBJECT: "NAME SIZE" for each op_ function it defines.
sizes() {
  nm -S -t d "$1" | awk '$3 == "T" && $4 ~ /^op_/ { print $4, $2 + 0 }'
}

echo "$("$cc" --version | head -n 1); $flags"
printf '%-24s %-10s %8s %8s %8s %8s\n' file handler $builds
for src in examples/dispatch/ops.c examples/handlers.c bench/loop_handlers.c; do
  n=$dir/$(basename "$src" .c)
  "$cc" $flags -c -o "$n.usual.o" "$src"
  for b in opslim sched; do
    extra=
    [ $b = sched ] && extra=-fno-schedule-insns2
    REAL_CC=$cc sh tests/old_layout_cc.sh $flags $extra -S -o "$n.$b.old.s" "$src"
    "$bin" --report "$n.$b.old.s" >"$n.$b.s" 2>"$n.$b.report"
    as --32 -o "$n.$b.o" "$n.$b.s"
  done
  "$cc" $flags -fcall-used-ebx -fcall-used-esi -fcall-used-edi -c -o "$n.callused.o" "$src"
  for b in $builds; do sizes "$n.$b.o" | sort >"$n.$b.sizes"; done
  join "$n.usual.sizes" "$n.opslim.sizes" | join - "$n.sched.sizes" | join - "$n.callused.sizes" |
    awk -v file="$src" '{ printf "%-24s %-10s %8d %8d %8d %8d\n", file, $1, $2, $3, $4, $5 }'
done | tee "$dir/table"
# The sums, for each file and for all of them, and callused against sched.
awk '{ for (i = 3; i <= 6; i++) { s[$1, i] += $i; all[i] += $i } n[$1]++; if (!($1 in seen)) { order[++files] = $1; seen[$1] = 1 } }
  function row(name, count, a, b, c, d) {
    printf "%-24s %-10s %8d %8d %8d %8d  callused %+.1f%% against sched\n", name, count " op_", a, b, c, d, 100 * (d - c) / c
  }
  END {
    for (f = 1; f <= files; f++) { k = order[f]; total += n[k]; row(k, n[k], s[k, 3], s[k, 4], s[k, 5], s[k, 6]) }
    row("all", total, all[3], all[4], all[5], all[6])
  }' "$dir/table"
echo "(bytes of each op_ function, nm -S; opslim's reports are in $dir/*.report)"
