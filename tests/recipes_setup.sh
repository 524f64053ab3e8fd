# What the tests of the build recipes share; sourced by recipes_test.sh,
# make_rules_test.sh and cmake_package_test.sh with their arguments:
#   BINARY SOURCE_DIR CMAKE GENERATOR BUILD_DIR
# Gives $tmp (removed at exit) and fail; the reference object $tmp/ref.o,
# examples/handlers.s filtered by opslim and assembled, and $tmp/cut.s, a
# listing cut off inside a handler, on which opslim aborts; the stand-in
# compiler $tmp/standin-cc/cc, which writes $STANDIN_LISTING
# (examples/handlers.s, in the old compiler's style) for -S and hands
# anything else to the real compiler; the package installed in
# $tmp/prefix, whose bin/ holds opslim and opslim-cc; and the time stamps
# of newer and pause_and_stamp.
bin=$1
src=$2
cmake=$3
generator=$4
build=$5
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

command -v as >/dev/null || { echo "as is missing"; exit 1; }
command -v ar >/dev/null || { echo "ar is missing"; exit 1; }
# The reference must differ from the unfiltered object, or the comparisons
# with it prove nothing.
"$bin" "$src/examples/handlers.s" >"$tmp/ref.s" 2>/dev/null || fail "filtering the example failed"
as --32 -o "$tmp/ref.o" "$tmp/ref.s" || exit 1
as --32 -o "$tmp/unfiltered.o" "$src/examples/handlers.s" || exit 1
cmp -s "$tmp/ref.o" "$tmp/unfiltered.o" && fail "filtering does not change the example's object"
head -n 20 "$src/examples/handlers.s" >"$tmp/cut.s"

real_cc=$(command -v cc)
mkdir "$tmp/standin-cc"
cat >"$tmp/standin-cc/cc" <<'EOS'
#!/bin/sh
# Writes $STANDIN_LISTING for -S (to the -o file, - for standard output);
# anything else goes to the real compiler.
case " $* " in *" -S "*) ;; *) exec "$REAL_CC" "$@" ;; esac
out=
while [ $# -gt 0 ]; do
  if [ "$1" = -o ] && [ $# -gt 1 ]; then out=$2; shift; fi
  shift
done
if [ "$out" = - ]; then exec cat "$STANDIN_LISTING"; fi
exec cp "$STANDIN_LISTING" "$out"
EOS
chmod +x "$tmp/standin-cc/cc"
export REAL_CC="$real_cc" STANDIN_LISTING="$src/examples/handlers.s"

"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 ||
  { echo "installing the package failed:"; cat "$tmp/install.log"; exit 1; }

# newer FILE STAMP: FILE was written after STAMP. The pause after the stamp
# keeps a change from sharing a time stamp with what was built before.
newer() {
  [ -e "$1" ] && [ -n "$(find "$1" -newer "$2")" ]
}
pause_and_stamp() {
  touch "$1"
  sleep 1
}
