#!/bin/sh
# The manual page as the build writes it: it renders without a warning and
# passes mandoc's lint where mandoc is installed, carries the version and
# release date (which NEWS's newest section names too), has the usual
# sections, names every message, and shows the make rules of
# cmake/opslim.mk; and the launcher's page, which must render and lint as
# cleanly and show its own usage, environment and examples.
# Usage: man_test.sh SOURCE_DIR PAGE VERSION DATE CC_PAGE
src=$1
page=$2
version=$3
date=$4
cc_page=$5
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

command -v groff >/dev/null || { echo "groff is missing"; exit 1; }
for p in "$page" "$cc_page"; do
  [ -f "$p" ] || { echo "$p is missing"; exit 1; }
  # groff reports warnings but still ends with status 0.
  for dev in utf8 ascii; do
    groff -man -ww -z -T$dev "$p" 2>"$tmp/warn"
    if [ -s "$tmp/warn" ]; then
      echo "groff -T$dev warns on $p:"; cat "$tmp/warn"
      failed=1
    fi
  done
  if command -v mandoc >/dev/null; then
    mandoc -Tlint "$p" >"$tmp/lint" 2>&1 || [ -s "$tmp/lint" ] || echo "mandoc failed" >"$tmp/lint"
    if [ -s "$tmp/lint" ]; then
      echo "mandoc -Tlint reports on $p:"; cat "$tmp/lint"
      failed=1
    fi
  else
    echo "mandoc lint of $p: skipped, mandoc is not installed"
  fi
done

want_th=".TH OPSLIM 1 $date \"opslim $version\" \"User Commands\""
[ "$(head -n 1 "$page")" = "$want_th" ] ||
  { echo "the page begins '$(head -n 1 "$page")', expected '$want_th'"; failed=1; }
grep -qxF "opslim $version ($date)" "$src/NEWS" ||
  { echo "NEWS has no section 'opslim $version ($date)'"; failed=1; }
[ "$(grep -m 1 '^opslim [0-9]' "$src/NEWS")" = "opslim $version ($date)" ] ||
  { echo "NEWS does not begin with the section of $version"; failed=1; }

# Wide lines and no emphasis, so that each message stays on one line as is.
groff -man -Tascii -rLL=200n -P-c -P-b -P-u "$page" >"$tmp/text" 2>/dev/null
for text in NAME SYNOPSIS DESCRIPTION DIAGNOSTICS "EXIT STATUS" EXAMPLES CAVEATS \
    "GCC failed to eliminate fp: .globl op_N" "Stack adjustment not matching." \
    "Not adjusting the stack pointer." "Corrupted assembly file!" \
    "Unknown register?!?" "opslim: file: reason" "opslim: write error: reason" \
    "opslim: memory: Cannot allocate memory" \
    "cc -O2 -fomit-frame-pointer -S -o - handlers.c | opslim | as -o handlers.o" \
    ".LfeN:" "SIGABRT" "opslim_add_handlers(handlers SOURCES handlers.c)" \
    "share/opslim/opslim.mk" "-no-pie"; do
  grep -qF -- "$text" "$tmp/text" || { echo "the manual does not show '$text'"; failed=1; }
done

groff -man -Tascii -rLL=200n -P-c -P-b -P-u "$cc_page" >"$tmp/cc_text" 2>/dev/null
[ "$(head -n 1 "$cc_page")" = ".TH OPSLIM-CC 1 $date \"opslim $version\" \"User Commands\"" ] ||
  { echo "the launcher's page begins '$(head -n 1 "$cc_page")'"; failed=1; }
for text in NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES "EXIT STATUS" EXAMPLES CAVEATS \
    "opslim-cc compiler [argument...]" OPSLIM_FLAGS "name.raw.s" 'make CC="opslim-cc gcc"' \
    "-DCMAKE_C_COMPILER_LAUNCHER=opslim-cc" "C_COMPILER_LAUNCHER opslim-cc" \
    'make CC="ccache opslim-cc gcc"' 'make CC="opslim-cc distcc gcc"' SIGABRT; do
  grep -qF -- "$text" "$tmp/cc_text" || { echo "the launcher's page does not show '$text'"; failed=1; }
done

# The rules, as roff writes dashes and lines that begin with a dot.
mk=$src/cmake/opslim.mk
grep -v '^#' "$mk" | sed -e 's/-/\\-/g' -e 's/^\./\\\&./' >"$tmp/rule"
awk 'NR == FNR { want = want $0 "\n"; next } { have = have $0 "\n" }
     END { exit index(have, want) ? 0 : 1 }' "$tmp/rule" "$page" ||
  { echo "the manual's make rules are not those of cmake/opslim.mk"; failed=1; }
# And as they read: the rendered page shows the same lines, indented.
grep -v '^#' "$mk" | sed 's/^[[:space:]]*//' >"$tmp/rule_text"
sed 's/^[[:space:]]*//' "$tmp/text" >"$tmp/text_flush"
awk 'NR == FNR { want = want $0 "\n"; next } { have = have $0 "\n" }
     END { exit index(have, want) ? 0 : 1 }' "$tmp/rule_text" "$tmp/text_flush" ||
  { echo "the rendered manual does not show the make rules of cmake/opslim.mk"; failed=1; }
# The dispatcher's call is the one examples/dispatch/dispatch.c makes.
sed -n '/^static inline void call_handler/,/^}/p' "$src/examples/dispatch/dispatch.c" |
  sed 's/^[[:space:]]*//' >"$tmp/call_text"
[ -s "$tmp/call_text" ] && awk 'NR == FNR { want = want $0 "\n"; next } { have = have $0 "\n" }
     END { exit index(have, want) ? 0 : 1 }' "$tmp/call_text" "$tmp/text_flush" ||
  { echo "the manual's dispatcher call is not that of examples/dispatch/dispatch.c"; failed=1; }
exit $failed
