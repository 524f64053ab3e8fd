#!/bin/sh
# Refreshes the seed corpus from the golden cases and the examples
# (case-* and example-*).
cd "$(dirname "$0")/.." || exit 1
rm -f fuzz/corpus/case-* fuzz/corpus/example-*
mkdir -p fuzz/corpus
for f in tests/cases/*/input.s; do
  name=$(basename "$(dirname "$f")")
  [ -s "$f" ] && cp "$f" "fuzz/corpus/case-$name.s"
done
for f in examples/*.s; do
  cp "$f" "fuzz/corpus/example-$(basename "$f")"
done
