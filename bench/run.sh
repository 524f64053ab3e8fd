#!/usr/bin/env bash
# Times opslim against cat and a sed pass that only drops the markers, on a
# large generated listing, and measures its peak memory, its worst case
# (one long handler of alternating pops) and lines of 100 KiB. A benchmark,
# not a test: it prints figures and judges nothing but the targets.
#
#   bash bench/run.sh            build, generate what is missing, measure
#   OPSLIM=path bash bench/run.sh   measure another binary
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
if ! command -v hyperfine >/dev/null || [ ! -x /usr/bin/time ]; then
  as_root apt-get update
  as_root apt-get install -y hyperfine time
fi

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin=${OPSLIM:-build/release/opslim}
gen=build/release/gen_listing
dir=build/bench
mkdir -p "$dir"

SIZE=200M       # the main listing
BIG=2G          # the memory check, generated into a pipe
ALT_N=500000    # lines of the alternating handler; it is also run at 2N
LONG=200M       # the listing of 100 KiB lines

# generate FILE SHAPE SIZE: generates FILE unless it is newer than the generator.
generate() {
  if [ ! -s "$1" ] || [ "$gen" -nt "$1" ]; then
    "$gen" "$2" "$3" >"$1.tmp"
    mv "$1.tmp" "$1"
  fi
}
generate "$dir/listing.s" listing $SIZE
generate "$dir/alt-1.s" alternating $ALT_N
generate "$dir/alt-2.s" alternating $((2 * ALT_N))
generate "$dir/long.s" long-lines $LONG

# mean CSV NAME: the mean wall time in seconds of one command of a run.
mean() { awk -F, -v n="$2" '$1 == n { print $2 }' "$1"; }
# calc EXPR: a figure, to three significant digits.
calc() { awk "BEGIN { printf \"%.3g\", $1 }"; }
# ms SECONDS: in milliseconds, to a tenth.
ms() { awk "BEGIN { printf \"%.1f\", $1 * 1000 }"; }
bytes() { stat -c %s "$1"; }
# Peak resident set of a command, in KiB.
peak_kib() {
  /usr/bin/time -v -o "$dir/time.txt" "$@" >/dev/null 2>/dev/null
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$dir/time.txt"
}

hf() { hyperfine -N --style basic "$@"; }

echo "== opslim $(git describe --always --dirty 2>/dev/null || echo '?'), $(date -u +%F)"
echo "   $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores"
echo "   binary: $bin; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

f=$dir/listing.s
size=$(bytes "$f")
echo "== $f: $size bytes, $(grep -c '^\.globl op_' "$f") handlers, $(wc -l <"$f") lines"
cat "$f" >/dev/null  # into the page cache
hf --warmup 5 --min-runs 30 --export-csv "$dir/fast.csv" \
  -n cat "cat $f" -n opslim "$bin $f"
hf --warmup 1 --runs 5 --export-csv "$dir/sed.csv" \
  -n sed "sed -e '/^#APP\$/d' -e '/^#NO_APP\$/d' $f"
t_cat=$(mean "$dir/fast.csv" cat)
t_op=$(mean "$dir/fast.csv" opslim)
t_sed=$(mean "$dir/sed.csv" sed)
echo
for n in cat opslim sed; do
  t=$(case $n in cat) echo "$t_cat" ;; opslim) echo "$t_op" ;; sed) echo "$t_sed" ;; esac)
  awk -v n="$n" -v t="$t" -v b="$size" \
    'BEGIN { printf "%-8s %8.1f ms  %7.0f MB/s\n", n, t * 1000, b / t / 1e6 }'
done
r_cat=$(calc "$t_op / $t_cat")
r_sed=$(calc "$t_sed / $t_op")
echo "opslim/cat: $r_cat   sed/opslim: $r_sed"
echo

rss=$(peak_kib "$bin" "$f")
echo "== peak memory: $rss KiB on $f"
"$gen" listing $BIG | peak_kib "$bin" >"$dir/rss-big.txt"
rss_big=$(cat "$dir/rss-big.txt")
echo "== peak memory: $rss_big KiB on a $BIG listing from a pipe"
echo

echo "== the alternating handler at $ALT_N and $((2 * ALT_N)) lines"
hf --warmup 3 --min-runs 40 --export-csv "$dir/alt.csv" \
  -n startup "$bin /dev/null" -n N "$bin $dir/alt-1.s" -n 2N "$bin $dir/alt-2.s"
t_start=$(mean "$dir/alt.csv" startup)
t_n=$(mean "$dir/alt.csv" N)
t_2n=$(mean "$dir/alt.csv" 2N)
growth=$(calc "$t_2n / $t_n")
echo "start-up $(ms "$t_start") ms, N $(ms "$t_n") ms, 2N $(ms "$t_2n") ms: growth $growth"
echo

f=$dir/long.s
echo "== $f: $(bytes "$f") bytes, $(wc -l <"$f") lines"
cat "$f" >/dev/null
hf --warmup 5 --min-runs 30 --export-csv "$dir/long.csv" \
  -n cat "cat $f" -n opslim "$bin $f"
r_long=$(calc "$(mean "$dir/long.csv" opslim) / $(mean "$dir/long.csv" cat)")
echo "opslim/cat: $r_long"
echo

# verdict FIGURE OP LIMIT TEXT
verdict() {
  if awk "BEGIN { exit !($1 $2 $3) }"; then v=met; else v="NOT met"; fi
  printf '%-44s %10s  %s\n' "$4" "$1" "$v"
}
echo "== targets"
verdict "$r_cat" '<=' 3 "opslim/cat on $SIZE (<= 3)"
verdict "$r_sed" '>=' 20 "sed/opslim on $SIZE (>= 20)"
verdict "$rss" '<=' 8192 "peak KiB on $SIZE (<= 8192)"
verdict "$rss_big" '<=' 8192 "peak KiB on $BIG (<= 8192)"
verdict "$growth" '<=' 2 "alternating handler, time 2N/N (<= 2)"
verdict "$r_long" '<=' 2 "100 KiB lines, opslim/cat (<= 2)"
