#!/bin/sh
# The README's build recipes (pipeline, make rules, CMake package), run as
# written on the shipped example: once with a stand-in compiler that writes
# examples/handlers.s, which is in the old compiler's style and so is
# rewritten, and whose object must equal the one assembled from opslim's
# own output; and once with the real compiler when it can write 32-bit
# listings, whose object must define the handlers. make_rules_test.sh and
# cmake_package_test.sh check the make rules and the CMake package further.
# Usage: recipes_test.sh BINARY SOURCE_DIR CMAKE GENERATOR BUILD_DIR
. "$(dirname "$0")/recipes_setup.sh"

PIPELINE='cc -m32 -O2 -fomit-frame-pointer -S -o - handlers.c | opslim | as --32 -o handlers.o'
# The launcher and opslim are on PATH, as installed.
bindir=$tmp/prefix/bin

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

CMAKE_OBJECT=CMakeFiles/handlers.opslim.dir/handlers.c.o

# run_recipes NAME CCDIR CHECK: each recipe in a fresh directory, with CCDIR
# (the stand-in, or nothing for the real compiler) first on PATH; CHECK is
# called with each object made.
run_recipes() {
  name=$1
  ccpath=${2:+$2:}
  check=$3
  d="$tmp/$name"
  mkdir -p "$d/pipe" "$d/make" "$d/cmake-src"
  cp "$src/examples/handlers.c" "$d/pipe/"
  cp "$src/examples/handlers.c" "$d/make/"
  if (cd "$d/pipe" && PATH="$ccpath$bindir:$PATH" sh -c "$PIPELINE") 2>"$d/pipe.err"; then
    $check "$name pipeline" "$d/pipe/handlers.o"
  else
    fail "$name pipeline failed:"; cat "$d/pipe.err"
  fi
  # As the README words it: the default goal, in a directory of handlers.c.
  if (cd "$d/make" && PATH="$ccpath$bindir:$PATH" make -s -f "$src/examples/Makefile") >"$d/make.log" 2>&1; then
    $check "$name make rules" "$d/make/handlers.o"
  else
    fail "$name make rules failed:"; cat "$d/make.log"
  fi
  cp "$src/examples/CMakeLists.txt" "$src/examples/handlers.c" "$src/examples/helper.c" "$d/cmake-src/"
  if "$cmake" -S "$d/cmake-src" -B "$d/cmake" -G "$generator" -DCMAKE_PREFIX_PATH="$tmp/prefix" \
       ${2:+"-DCMAKE_C_COMPILER=$2/cc"} >"$d/cmake.log" 2>&1 &&
     "$cmake" --build "$d/cmake" >>"$d/cmake.log" 2>&1; then
    $check "$name cmake package" "$d/cmake/$CMAKE_OBJECT"
    ar p "$d/cmake/libhandlers.a" handlers.c.o >"$d/member.o" 2>/dev/null &&
      cmp -s "$d/member.o" "$d/cmake/$CMAKE_OBJECT" ||
      fail "$name cmake package: libhandlers.a does not hold the handlers' object"
  else
    fail "$name cmake package failed:"; cat "$d/cmake.log"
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

run_recipes standin "$tmp/standin-cc" same_as_reference

printf 'int f(int x) { return x + 1; }\n' >"$tmp/probe.c"
if cc -m32 -S -o "$tmp/probe.s" "$tmp/probe.c" 2>/dev/null &&
   as --32 -o "$tmp/probe.o" "$tmp/probe.s" 2>/dev/null; then
  run_recipes real "" defines_handlers
else
  echo "real compiler: skipped, cc -m32 -S does not work here"
fi
exit $failed
