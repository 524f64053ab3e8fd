#!/bin/sh
# The make rules (cmake/opslim.mk, as installed) further than the README's
# recipe: with OPSLIM_CC naming a file and OPSLIM_FLAGS giving it --report,
# the report comes with the build; nothing is built again with nothing
# changed, and a newer launcher or a change of any variable of the command
# builds the object again. A changed header builds again every object whose
# C file includes it, and no other. An opslim abort fails the build and
# leaves no object, run after run.
# Usage: make_rules_test.sh BINARY SOURCE_DIR CMAKE GENERATOR BUILD_DIR
. "$(dirname "$0")/recipes_setup.sh"
command -v make >/dev/null || { echo "make is missing"; exit 1; }
rules=$tmp/prefix/share/opslim/opslim.mk

# The example's Makefile, including the installed rules.
d="$tmp/make-deps"
mkdir -p "$d/bin"
cp "$src/examples/handlers.c" "$d/"
printf 'include %s\n.PHONY: all\nall: $(OPSLIM_OBJECTS)\n' "$rules" >"$d/Makefile"
cp "$tmp/prefix/bin/opslim-cc" "$d/bin/opslim-cc"
make_deps() {
  (cd "$d" && PATH="$tmp/standin-cc:$PATH" make -s "$@") >"$d.log" 2>&1 ||
    { fail "make rules with $*: make failed:"; cat "$d.log"; }
}
# built WHAT YES|NO: since the stamp, the object was (not) written.
built() {
  if newer "$d/handlers.o" "$tmp/stamp"; then was=yes; else was=no; fi
  [ $was = "$2" ] || fail "make rules, $1: the object was written: $was, expected $2"
}
set -- OPSLIM_CC="$d/bin/opslim-cc" OPSLIM_FLAGS=--report
make_deps "$@"
grep -q '^handlers\.raw\.s:6: op_add: ' "$d.log" && [ -f "$d/handlers.raw.s" ] ||
  { fail "make rules: OPSLIM_FLAGS=--report gives no report naming handlers.raw.s:"; cat "$d.log"; }
cmp -s "$d/handlers.o" "$tmp/ref.o" || fail "make rules: the object is not the filtered example's"
pause_and_stamp "$tmp/stamp"
make_deps "$@"
built "nothing changed" no
pause_and_stamp "$tmp/stamp"
touch "$d/bin/opslim-cc"
make_deps "$@"
built "a newer opslim-cc" yes
# Each row changes one variable from the run before (the stand-in compiler
# ignores these flags, so the object stays the same).
while IFS= read -r setting; do
  set -- "$@" "$setting"
  pause_and_stamp "$tmp/stamp"
  make_deps "$@"
  built "$setting" yes
done <<EOS
CC=$tmp/standin-cc/cc
CFLAGS=-m32 -O1
CPPFLAGS=-DQUOTED='a b'
OPSLIM_DEPFLAGS=-MD -MF \$*.d
OPSLIM_CC=$d/bin/./opslim-cc
OPSLIM_FLAGS=
EOS
pause_and_stamp "$tmp/stamp"
make_deps "$@"
built "nothing changed after the changes" no
(cd "$d" && PATH="$tmp/standin-cc:$PATH" make -q "$@") || fail "make rules: make -q sees work after the changes"
cmp -s "$d/handlers.o" "$tmp/ref.o" || fail "make rules: after the changes, the object is not the filtered example's"

# A Makefile of its own names its handler objects and links them with a
# main.o of make's own rule, with the real compiler writing for this
# machine (opslim passes its listings through): a changed header builds
# again every object whose C file includes it, directly or through another
# header, and no other; a header no longer included and then removed stops
# nothing.
d="$tmp/make-headers"
mkdir "$d"
cat >"$d/Makefile" <<EOS
CFLAGS = -O2
OPSLIM_CC = $tmp/prefix/bin/opslim-cc
OPSLIM_FLAGS = --report
OPSLIM_OBJECTS = direct.o wrapped.o
include $rules
prog: main.o \$(OPSLIM_OBJECTS)
	\$(CC) -o \$@ main.o \$(OPSLIM_OBJECTS)
EOS
echo '#define VALUE 1' >"$d/value.h"
echo '#include "value.h"' >"$d/wrap.h"
printf '#include "value.h"\nint op_direct(void) { return VALUE; }\n' >"$d/direct.c"
printf '#include "wrap.h"\nint op_wrapped(void) { return VALUE; }\n' >"$d/wrapped.c"
printf 'int op_direct(void), op_wrapped(void);\nint main(void) { return op_direct() + op_wrapped(); }\n' >"$d/main.c"
make_headers() {
  (cd "$d" && make -s) >"$d.log" 2>&1 || { fail "make rules, headers: $1: make failed:"; cat "$d.log"; }
}
make_headers "first build"
# The kept listings show which files went through the launcher.
for f in direct.raw.s wrapped.raw.s; do
  [ -f "$d/$f" ] || fail "make rules, headers: no $f: the handlers did not go through opslim-cc"
done
[ -e "$d/main.raw.s" ] && fail "make rules, headers: main.c, not named in OPSLIM_OBJECTS, went through opslim-cc"
pause_and_stamp "$tmp/stamp"
echo '#define VALUE 2' >"$d/value.h"
make_headers "after a header change"
for f in direct.o wrapped.o prog; do
  newer "$d/$f" "$tmp/stamp" || fail "make rules, headers: a changed header does not build $f again"
done
newer "$d/main.o" "$tmp/stamp" && fail "make rules, headers: main.o, which includes no header, was built again"
(cd "$d" && ./prog); [ $? = 4 ] || fail "make rules, headers: the program does not compute with the changed header"
pause_and_stamp "$tmp/stamp"
printf 'int op_wrapped(void) { return 3; }\n' >"$d/wrapped.c"
rm "$d/wrap.h"
make_headers "after a header is no longer included and removed"
newer "$d/wrapped.o" "$tmp/stamp" || fail "make rules, headers: the changed source was not built again"

# An opslim abort stops make and leaves no object, and a make after it
# fails again.
d="$tmp/make-cut"
mkdir "$d"
cp "$src/examples/handlers.c" "$d/"
for run in first second; do
  if (cd "$d" && STANDIN_LISTING="$tmp/cut.s" PATH="$tmp/standin-cc:$tmp/prefix/bin:$PATH" \
        make -s -f "$src/examples/Makefile") >"$d.log" 2>&1; then
    fail "make rules, $run run: an opslim abort did not stop the build"
  fi
  grep -q 'Corrupted assembly file!' "$d.log" || fail "make rules, $run run: no word of the abort"
  [ -e "$d/handlers.o" ] && fail "make rules, $run run after an abort: an object was left"
done
exit $failed
