#!/bin/sh
# The README's build recipes (pipeline, make pattern rule, CMake custom
# command), run as written on the shipped example. Each runs once with a
# stand-in compiler that writes examples/handlers.s, which is in the old
# compiler's style and so is rewritten, and its object must equal the one
# assembled from opslim's own output; and once with the real compiler when
# it can write 32-bit listings, whose object must define the handlers.
bin=$1
src=$2
cmake=$3
generator=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

PIPELINE='cc -m32 -O2 -fomit-frame-pointer -S -o - handlers.c | opslim | as --32 -o handlers.o'
bindir=$(dirname "$bin")

# The recipes shown in the README are the ones run here.
in_readme() {
  sed 's/^./    &/' "$1" >"$tmp/block"
  awk 'NR == FNR { want = want $0 "\n"; next } { have = have $0 "\n" }
       END { exit index(have, want) ? 0 : 1 }' "$tmp/block" "$src/README.md"
}
printf '%s\n' "$PIPELINE" >"$tmp/pipeline"
for f in "$tmp/pipeline" "$src/examples/Makefile" "$src/examples/CMakeLists.txt"; do
  in_readme "$f" || fail "README.md does not show $(basename "$f") as the test runs it"
done

command -v as >/dev/null || { echo "as is missing"; exit 1; }
# The reference: the example filtered by hand, then assembled. It must
# differ from the unfiltered object, or the comparisons below prove nothing.
"$bin" "$src/examples/handlers.s" >"$tmp/ref.s" 2>/dev/null || fail "filtering the example failed"
as --32 -o "$tmp/ref.o" "$tmp/ref.s" || exit 1
as --32 -o "$tmp/unfiltered.o" "$src/examples/handlers.s" || exit 1
cmp -s "$tmp/ref.o" "$tmp/unfiltered.o" && fail "filtering does not change the example's object"

real_cc=$(command -v cc)
mkdir "$tmp/standin"
cat >"$tmp/standin/cc" <<'EOF'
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
EOF
chmod +x "$tmp/standin/cc"
export REAL_CC="$real_cc" STANDIN_LISTING="$src/examples/handlers.s"

# run_recipes NAME CCDIR CHECK: each recipe in a fresh directory, with CCDIR
# (the stand-in, or nothing for the real compiler) first on PATH; CHECK is
# called with each object made.
run_recipes() {
  name=$1
  ccpath=${2:+$2:}
  check=$3
  d="$tmp/$name"
  mkdir -p "$d/pipe" "$d/make"
  cp "$src/examples/handlers.c" "$d/pipe/"
  cp "$src/examples/handlers.c" "$d/make/"
  if (cd "$d/pipe" && PATH="$ccpath$bindir:$PATH" sh -c "$PIPELINE") 2>"$d/pipe.err"; then
    $check "$name pipeline" "$d/pipe/handlers.o"
  else
    fail "$name pipeline failed:"; cat "$d/pipe.err"
  fi
  if (cd "$d/make" && PATH="$ccpath$bindir:$PATH" make -s -f "$src/examples/Makefile" handlers.o) >"$d/make.log" 2>&1; then
    $check "$name make rule" "$d/make/handlers.o"
  else
    fail "$name make rule failed:"; cat "$d/make.log"
  fi
  cc_opt=
  [ -n "$2" ] && cc_opt="-DCMAKE_C_COMPILER=$2/cc"
  if "$cmake" -S "$src/examples" -B "$d/cmake" -G "$generator" -DOPSLIM="$bin" $cc_opt >"$d/cmake.log" 2>&1 &&
     "$cmake" --build "$d/cmake" >>"$d/cmake.log" 2>&1; then
    $check "$name cmake command" "$d/cmake/handlers.o"
  else
    fail "$name cmake command failed:"; cat "$d/cmake.log"
  fi
}

same_as_reference() {
  if cmp -s "$2" "$tmp/ref.o"; then
    echo "$1: the object is the filtered example's"
  else
    fail "$1: the object is not the one assembled from opslim's output"
  fi
}
defines_handlers() {
  syms=$(nm -g --defined-only "$2" 2>/dev/null)
  for f in op_add op_load op_call op_flags op_frame; do
    case "$syms" in
      *" T $f"*) ;;
      *) fail "$1: the object does not define $f"; return ;;
    esac
  done
  echo "$1: the object defines the five handlers"
}

run_recipes standin "$tmp/standin" same_as_reference

# A listing cut off inside a handler makes opslim abort; the make rule must
# stop there rather than assemble what came out before the fault.
head -n 20 "$src/examples/handlers.s" >"$tmp/cut.s"
mkdir "$tmp/cut"
cp "$src/examples/handlers.c" "$tmp/cut/"
if (cd "$tmp/cut" && STANDIN_LISTING="$tmp/cut.s" PATH="$tmp/standin:$bindir:$PATH" \
      make -s -f "$src/examples/Makefile" handlers.o) >/dev/null 2>&1; then
  fail "make rule: an opslim abort did not stop the build"
fi
[ -e "$tmp/cut/handlers.o" ] && fail "make rule: an object was made from a cut-off listing"

printf 'int f(int x) { return x + 1; }\n' >"$tmp/probe.c"
if cc -m32 -S -o "$tmp/probe.s" "$tmp/probe.c" 2>/dev/null &&
   as --32 -o "$tmp/probe.o" "$tmp/probe.s" 2>/dev/null; then
  run_recipes real "" defines_handlers
else
  echo "real compiler: skipped, cc -m32 -S does not work here"
fi
exit $failed
