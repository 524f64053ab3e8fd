#!/bin/sh
# The manual page renders without a warning, has the usual sections, names
# every message, and shows the make rule of examples/Makefile.
src=$1
page=$src/doc/opslim.1
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

command -v groff >/dev/null || { echo "groff is missing"; exit 1; }
# groff reports warnings but still ends with status 0.
for dev in utf8 ascii; do
  groff -man -ww -z -T$dev "$page" 2>"$tmp/warn"
  if [ -s "$tmp/warn" ]; then
    echo "groff -T$dev warns:"; cat "$tmp/warn"
    failed=1
  fi
done

# Wide lines and no emphasis, so that each message stays on one line as is.
groff -man -Tascii -rLL=200n -P-c -P-b -P-u "$page" >"$tmp/text" 2>/dev/null
for text in NAME SYNOPSIS DESCRIPTION DIAGNOSTICS "EXIT STATUS" EXAMPLES CAVEATS \
    "GCC failed to eliminate fp: .globl op_N" "Stack adjustment not matching." \
    "Not adjusting the stack pointer." "Corrupted assembly file!" \
    "Unknown register?!?" "opslim: file: reason" "opslim: write error: reason" \
    "cc -S -o - handlers.c | opslim | as -o handlers.o" ".LfeN:" "SIGABRT"; do
  grep -qF -- "$text" "$tmp/text" || { echo "the manual does not show '$text'"; failed=1; }
done

# The rule, as roff writes its dashes.
grep -v '^#' "$src/examples/Makefile" | sed 's/-/\\-/g' >"$tmp/rule"
awk 'NR == FNR { want = want $0 "\n"; next } { have = have $0 "\n" }
     END { exit index(have, want) ? 0 : 1 }' "$tmp/rule" "$page" ||
  { echo "the manual's make rule is not the one in examples/Makefile"; failed=1; }
exit $failed
