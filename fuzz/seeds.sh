#!/bin/sh
# Writes fuzz cases made of the golden inputs and the examples to DIR: each
# behind the five bytes that choose the buffer and read sizes, the scanner
# and the handler prefix, and the read that fails (see fuzz_header.h):
# once with tiny buffers and odd reads, once with the program's own sizes,
# and with no read failing; then with reads of 4 and 5 bytes by turns, the
# 41st of which fails, near byte 180, and with the program's own sizes and
# the second read failing, where the input has ended; then with op_ made
# another prefix, which the fourth byte chooses (0xc3: h, 0xd1:
# handler_function_). With "small", inputs above 32 KiB are left out:
# every input derived from them would be as slow, and fuzz.cases runs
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
  { printf '\005\003\004\303\000'; LC_ALL=C sed 's/op_/h/g' "$f"; } >"$dir/$name-h"
  { printf '\045\013\100\321\000'; LC_ALL=C sed 's/op_/handler_function_/g' "$f"; } >"$dir/$name-long"
done
