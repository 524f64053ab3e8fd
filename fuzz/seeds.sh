#!/bin/sh
# Writes fuzz cases made of the golden inputs and the examples to DIR: each
# behind the five bytes that choose the buffer and read sizes, the scanner
# and the read that fails (see fuzz_filter.cc): once with tiny buffers and
# odd reads, once with the program's own sizes, and with no read failing;
# then with reads of 4 and 5 bytes by turns, the 41st of which fails, near
# byte 180, and with the program's own sizes and the second read failing,
# where the input has ended. With "small", inputs above 32 KiB are left
# out: every input derived from them would be as slow, and fuzz.cases runs
# them anyway.
# Usage: seeds.sh SOURCE_DIR DIR all|small
src=$1
dir=$2
which=$3
rm -rf "$dir"
mkdir -p "$dir" || exit 1
for f in "$src"/tests/cases/*/input.s "$src"/examples/*.s; do
  size=$(wc -c <"$f")
  [ "$which" = small ] && [ "$size" -gt 32768 ] && continue
  name=$(basename "$(dirname "$f")")-$(basename "$f" .s)
  { printf '\003\000\006\000\000'; cat "$f"; } >"$dir/$name-tiny"
  { printf '\045\013\100\001\000'; cat "$f"; } >"$dir/$name-odd"
  { printf '\377\377\377\002\000'; cat "$f"; } >"$dir/$name-own"
  { printf '\005\003\004\001\310'; cat "$f"; } >"$dir/$name-cut"
  { printf '\377\377\377\000\241'; cat "$f"; } >"$dir/$name-end"
done
