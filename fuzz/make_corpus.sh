#!/bin/sh
# Refreshes the seed corpus (case-* and example-*) from the golden cases
# and the examples. Inputs above 32 KiB are left out: every input derived
# from them would be as slow, and the fuzz.cases test runs them anyway.
cd "$(dirname "$0")/.." || exit 1
rm -f fuzz/corpus/case-* fuzz/corpus/example-*
mkdir -p fuzz/corpus
for f in tests/cases/*/input.s; do
  name=$(basename "$(dirname "$f")")
  size=$(wc -c <"$f")
  [ "$size" -gt 0 ] && [ "$size" -le 32768 ] && cp "$f" "fuzz/corpus/case-$name.s"
done
for f in examples/*.s; do
  cp "$f" "fuzz/corpus/example-$(basename "$f")"
done
