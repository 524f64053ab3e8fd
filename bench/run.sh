#!/usr/bin/env bash
# Times opslim against cat and a sed pass that only drops the markers, on a
# large generated listing, and measures its peak memory, its worst case
# (one long handler of alternating pops) and lines of 100 KiB. A benchmark,
# not a test: it prints figures and judges nothing but the targets.
#
#   bash bench/run.sh            build, generate what is missing, measure
#   OPSLIM=path bash bench/run.sh   measure another binary
#   CALLGRIND=1 bash bench/run.sh   also count instructions per input line
#                                   on a 20 MB listing (valgrind), a figure
#                                   that the machine's load does not move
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
generate "$dir/long-outside.s" long-outside 268435456  # one 256 MiB line
generate "$dir/long-inside.s" long-inside 134217728    # a 128 MiB line in a handler
generate "$dir/wide-block.s" wide-block 2000000        # a handler of 2 M lines
generate "$dir/pops-1.s" distinct-pops 1000            # 1000 pops, 2 MiB anchor
generate "$dir/pops-2.s" distinct-pops 2000            # 2000 pops, 4 MiB anchor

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

echo "== --report on $dir/listing.s"
hf --warmup 3 --min-runs 20 --export-csv "$dir/report.csv" \
  -n off "$bin $dir/listing.s" -n on "sh -c '$bin --report $dir/listing.s 2>/dev/null'"
r_report=$(calc "$(mean "$dir/report.csv" on) / $(mean "$dir/report.csv" off)")
"$bin" --report "$dir/listing.s" 2>&1 >/dev/null | tail -n 1
echo "report on/off: $r_report"
echo

echo "== through pipes: cat | opslim | cat against cat | cat | cat"
hf --warmup 3 --min-runs 20 --export-csv "$dir/pipe.csv" \
  -n cats "sh -c 'cat $dir/listing.s | cat | cat >/dev/null'" \
  -n opslim "sh -c 'cat $dir/listing.s | $bin | cat >/dev/null'"
r_pipe=$(calc "$(mean "$dir/pipe.csv" opslim) / $(mean "$dir/pipe.csv" cats)")
echo "pipes opslim/cat: $r_pipe"
echo

echo "== peak memory on single large lines and blocks"
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
rss_out=$(peak_kib "$bin" "$dir/long-outside.s")
rss_in=$(peak_kib "$bin" "$dir/long-inside.s")
rss_wide=$(peak_kib "$bin" "$dir/wide-block.s")
in_mib=$(awk -v b="$(bytes "$dir/long-inside.s")" 'BEGIN { printf "%.1f", b / 1048576 }')
wide_mib=$(awk -v b="$(bytes "$dir/wide-block.s")" 'BEGIN { printf "%.1f", b / 1048576 }')
lim_in=$(awk -v m="$in_mib" 'BEGIN { printf "%.1f", 1.25 * m + 8 }')
lim_wide=$(awk -v m="$wide_mib" 'BEGIN { printf "%.1f", 2.5 * m + 8 }')
echo "256 MiB line outside handlers: $(mib "$rss_out") MiB"
echo "128 MiB line in a handler ($in_mib MiB): $(mib "$rss_in") MiB"
echo "handler of 2 M lines ($wide_mib MiB): $(mib "$rss_wide") MiB"
hf --warmup 2 --min-runs 10 --export-csv "$dir/pops.csv" \
  -n N "$bin $dir/pops-1.s" -n 2N "$bin $dir/pops-2.s"
pops_growth=$(calc "$(mean "$dir/pops.csv" 2N) / $(mean "$dir/pops.csv" N)")
echo "distinct pops, time 2N/N: $pops_growth"
echo

ipl=
if [ -n "${CALLGRIND:-}" ]; then
  generate "$dir/listing-20M.s" listing 20M
  lines=$(wc -l <"$dir/listing-20M.s")
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
    "$bin" "$dir/listing-20M.s" >/dev/null 2>"$dir/callgrind.log"
  ir=$(awk '/Collected/ { print $4 }' "$dir/callgrind.log")
  ipl=$(calc "$ir / $lines")
  echo "== instructions per input line (callgrind, 20 MB): $ipl"
  echo
fi

# verdict FIGURE OP LIMIT TEXT
verdict() {
  if awk "BEGIN { exit !($1 $2 $3) }"; then v=met; else v="NOT met"; fi
  printf '%-44s %10s  %s\n' "$4" "$1" "$v"
}
echo "== targets"
verdict "$r_cat" '<=' 5 "opslim/cat on $SIZE (<= 5)"
verdict "$r_sed" '>=' 10 "sed/opslim on $SIZE (>= 10)"
verdict "$rss" '<=' 8192 "peak KiB on $SIZE (<= 8192)"
verdict "$rss_big" '<=' 8192 "peak KiB on $BIG (<= 8192)"
verdict "$growth" '<=' 2 "alternating handler, time 2N/N (<= 2)"
verdict "$r_long" '<=' 2 "100 KiB lines, opslim/cat (<= 2)"
verdict "$r_pipe" '<=' 1.3 "through pipes, opslim/cat (<= 1.3)"
verdict "$(mib "$rss_out")" '<=' 16 "256 MiB line outside, peak MiB (<= 16)"
verdict "$(mib "$rss_in")" '<=' "$lim_in" "128 MiB line inside, peak MiB (<= $lim_in)"
verdict "$(mib "$rss_wide")" '<=' "$lim_wide" "2 M-line handler, peak MiB (<= $lim_wide)"
verdict "$pops_growth" '<=' 2 "distinct pops, time 2N/N (<= 2)"
[ -n "$ipl" ] && verdict "$ipl" '<=' 110 "instructions per line (<= 110)"
exit 0
