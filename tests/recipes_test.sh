#!/bin/sh
# The README's build recipes (pipeline, make rules, CMake package), run as
# written on the shipped example. Each runs once with a stand-in compiler
# that writes examples/handlers.s, which is in the old compiler's style and
# so is rewritten, and its object must equal the one assembled from opslim's
# own output; and once with the real compiler when it can write 32-bit
# listings, whose object must define the handlers. With the stand-in, the
# make rules and the CMake package must also build again when opslim or the
# source changes, and only then, and a listing that makes opslim abort must
# fail the build and leave neither an object nor a filtered listing. The
# make rules must also build again what includes a changed header, pass
# OPSLIM_FLAGS, and run a step again when a variable of its command changes,
# and only then; the CMake package must pass REPORT, configure a target
# of handlers alone and link a C++ target with handlers as C++.
# Usage: recipes_test.sh BINARY SOURCE_DIR CMAKE GENERATOR BUILD_DIR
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
command -v ar >/dev/null || { echo "ar is missing"; exit 1; }
# The reference: the example filtered by hand, then assembled. It must
# differ from the unfiltered object, or the comparisons below prove nothing.
"$bin" "$src/examples/handlers.s" >"$tmp/ref.s" 2>/dev/null || fail "filtering the example failed"
as --32 -o "$tmp/ref.o" "$tmp/ref.s" || exit 1
as --32 -o "$tmp/unfiltered.o" "$src/examples/handlers.s" || exit 1
cmp -s "$tmp/ref.o" "$tmp/unfiltered.o" && fail "filtering does not change the example's object"
# A listing cut off inside a handler, on which opslim aborts.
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

# The CMake package, installed into a prefix of its own.
"$cmake" --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 ||
  { echo "installing the package failed:"; cat "$tmp/install.log"; exit 1; }
CMAKE_OBJECT=opslim/handlers/handlers.o

# cmake_build NAME SOURCE BUILD [COMPILER]: configures SOURCE (a copy of
# examples/CMakeLists.txt and the C files) in BUILD and builds it; the log
# is BUILD.log.
cmake_build() {
  cc_opt=
  [ -n "$4" ] && cc_opt="-DCMAKE_C_COMPILER=$4"
  "$cmake" -S "$2" -B "$3" -G "$generator" -DCMAKE_PREFIX_PATH="$tmp/prefix" $cc_opt \
    >"$3.log" 2>&1 && "$cmake" --build "$3" >>"$3.log" 2>&1
}
copy_example() {
  mkdir -p "$1"
  cp "$src/examples/CMakeLists.txt" "$src/examples/handlers.c" "$src/examples/helper.c" "$1/"
}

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
  # As the README words it: the default goal, in a directory of handlers.c.
  if (cd "$d/make" && PATH="$ccpath$bindir:$PATH" make -s -f "$src/examples/Makefile") >"$d/make.log" 2>&1; then
    $check "$name make rules" "$d/make/handlers.o"
  else
    fail "$name make rules failed:"; cat "$d/make.log"
  fi
  copy_example "$d/cmake-src"
  if cmake_build "$name" "$d/cmake-src" "$d/cmake" ${2:+"$2/cc"}; then
    $check "$name cmake package" "$d/cmake/$CMAKE_OBJECT"
    ar p "$d/cmake/libhandlers.a" handlers.o >"$d/member.o" 2>/dev/null &&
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

# newer FILE STAMP: FILE was written after STAMP. The pause before a change
# keeps it from sharing a time stamp with what was built before.
newer() {
  [ -e "$1" ] && [ -n "$(find "$1" -newer "$2")" ]
}
pause_and_stamp() {
  touch "$1"
  sleep 1
}
# no_output WHAT DIR BASE: nothing was left of BASE's object and filtered
# listing in DIR.
no_output() {
  [ -e "$2/$3.o" ] && fail "$1: an object was left"
  [ -e "$2/$3.opt.s" ] && fail "$1: a filtered listing was left"
}

# The make rules with OPSLIM naming a file and OPSLIM_FLAGS giving it
# --report: the report comes with the build; nothing is built again with
# nothing changed, a newer opslim filters and assembles again, and a change
# of each variable of a step's command runs that step and those after it,
# and no step before it.
d="$tmp/make-deps"
mkdir -p "$d/bin"
cp "$src/examples/handlers.c" "$d/"
cp "$bin" "$d/bin/opslim"
make_deps() {
  (cd "$d" && PATH="$tmp/standin-cc:$PATH" make -s -f "$src/examples/Makefile" "$@") \
    >"$d.log" 2>&1 || { fail "make rules with $*: make failed:"; cat "$d.log"; }
}
# built_from WHAT STEP: since the stamp, the make rules wrote the file of
# STEP (raw.s, opt.s or o) and those of the steps after it, and no other;
# with STEP none, nothing.
built_from() {
  written=
  for f in raw.s opt.s o; do
    newer "$d/handlers.$f" "$tmp/stamp" && written="$written $f"
  done
  case $2 in
    raw.s) want=" raw.s opt.s o" ;;
    opt.s) want=" opt.s o" ;;
    o) want=" o" ;;
    *) want= ;;
  esac
  [ "$written" = "$want" ] || fail "make rules, $1: wrote${written:- nothing}, expected${want:- nothing}"
}
set -- OPSLIM="$d/bin/opslim" OPSLIM_FLAGS=--report
make_deps "$@"
grep -q '^handlers\.raw\.s:6: op_add: ' "$d.log" ||
  { fail "make rules: OPSLIM_FLAGS=--report gives no report:"; cat "$d.log"; }
same_as_reference "make rules with OPSLIM_FLAGS=--report" "$d/handlers.o"
pause_and_stamp "$tmp/stamp"
make_deps "$@"
built_from "nothing changed" none
pause_and_stamp "$tmp/stamp"
touch "$d/bin/opslim"
make_deps "$@"
built_from "a newer opslim" opt.s
# Each row changes one variable from the run before (the stand-in compiler
# and the assembler ignore these flags, so the object stays the same).
while IFS='|' read -r step setting; do
  set -- "$@" "$setting"
  pause_and_stamp "$tmp/stamp"
  make_deps "$@"
  built_from "$setting" "$step"
done <<EOS
raw.s|CC=$tmp/standin-cc/cc
raw.s|CFLAGS=-m32 -O1
raw.s|CPPFLAGS=-DQUOTED='a b'
raw.s|OPSLIM_DEPFLAGS=-MD -MF \$*.d
opt.s|OPSLIM=$d/bin/./opslim
opt.s|OPSLIM_FLAGS=
o|AS=$(command -v as)
o|ASFLAGS=--32 -W
EOS
pause_and_stamp "$tmp/stamp"
make_deps "$@"
built_from "nothing changed after the changes" none
same_as_reference "make rules after the changes" "$d/handlers.o"

# The installed make rules, included by a Makefile of its own that names
# its handler objects and links them with a main.o of make's own rule,
# with the real compiler writing for this machine (opslim passes its
# listings through): a changed header builds again every object whose C
# file includes it, directly or through another header, and no other; a
# header no longer included and then removed stops nothing.
d="$tmp/make-headers"
mkdir "$d"
cat >"$d/Makefile" <<EOS
CFLAGS = -O2
ASFLAGS =
OPSLIM = $bin
OPSLIM_OBJECTS = direct.o wrapped.o
include $tmp/prefix/share/opslim/opslim.mk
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
pause_and_stamp "$tmp/stamp"
echo '#define VALUE 2' >"$d/value.h"
make_headers "after a header change"
for f in direct.raw.s direct.o wrapped.raw.s wrapped.o prog; do
  newer "$d/$f" "$tmp/stamp" || fail "make rules, headers: a changed header does not build $f again"
done
newer "$d/main.o" "$tmp/stamp" && fail "make rules, headers: main.o, which includes no header, was built again"
[ -e "$d/main.raw.s" ] && fail "make rules, headers: main.c, not named in OPSLIM_OBJECTS, went through opslim"
(cd "$d" && ./prog); [ $? = 4 ] || fail "make rules, headers: the program does not compute with the changed header"
pause_and_stamp "$tmp/stamp"
printf 'int op_wrapped(void) { return 3; }\n' >"$d/wrapped.c"
rm "$d/wrap.h"
make_headers "after a header is no longer included and removed"
newer "$d/wrapped.o" "$tmp/stamp" || fail "make rules, headers: the changed source was not built again"

# An opslim abort stops make, deletes the cut-off listing, and a make after
# it fails again instead of taking the listing as up to date.
d="$tmp/make-cut"
mkdir "$d"
cp "$src/examples/handlers.c" "$d/"
for run in first second; do
  if (cd "$d" && STANDIN_LISTING="$tmp/cut.s" PATH="$tmp/standin-cc:$bindir:$PATH" \
        make -s -f "$src/examples/Makefile") >"$d.log" 2>&1; then
    fail "make rules, $run run: an opslim abort did not stop the build"
  fi
  grep -q 'Corrupted assembly file!' "$d.log" || fail "make rules, $run run: no word of the abort"
  no_output "make rules, $run run after an abort" "$d" handlers
done

# The CMake package: a build with nothing changed builds nothing; a newer
# opslim or source builds the object again.
b="$tmp/standin/cmake"
obj="$b/$CMAKE_OBJECT"
cmake_again() {
  "$cmake" --build "$b" >"$b.log" 2>&1
}
pause_and_stamp "$tmp/stamp"
cmake_again || { fail "cmake package: a build with nothing changed failed:"; cat "$b.log"; }
newer "$obj" "$tmp/stamp" && fail "cmake package: built again with nothing changed"
for changed in "$tmp/prefix/bin/opslim" "$tmp/standin/cmake-src/handlers.c"; do
  pause_and_stamp "$tmp/stamp"
  touch "$changed"
  cmake_again || { fail "cmake package: the build after touching $changed failed:"; cat "$b.log"; }
  newer "$obj" "$tmp/stamp" || fail "cmake package: touching $changed does not build again"
done
same_as_reference "cmake package after the changes" "$obj"

# A source that now gives a cut-off listing fails the build, and the
# object of the last good build goes with the listing; a fresh build from a
# cut-off listing fails the same way.
listing_dir=$(dirname "$obj")
pause_and_stamp "$tmp/stamp"
touch "$tmp/standin/cmake-src/handlers.c"
STANDIN_LISTING="$tmp/cut.s" cmake_again && fail "cmake package: an opslim abort did not fail the build"
grep -q 'Corrupted assembly file!' "$b.log" || fail "cmake package: no word of the abort"
no_output "cmake package after an abort" "$listing_dir" handlers
copy_example "$tmp/cut-cmake-src"
STANDIN_LISTING="$tmp/cut.s" cmake_build cut "$tmp/cut-cmake-src" "$tmp/cut-cmake" "$tmp/standin-cc/cc" &&
  fail "cmake package, fresh build: an opslim abort did not fail the build"
grep -q 'Corrupted assembly file!' "$tmp/cut-cmake.log" || fail "cmake package, fresh build: no word of the abort"
no_output "cmake package, fresh build after an abort" "$(dirname "$tmp/cut-cmake/$CMAKE_OBJECT")" handlers

# The flags that opslim_add_handlers() takes from the target reach the
# compiler: definitions (one with a space and quotes), include directories
# (one with a space), options, those of a linked library, and the flags of
# the configuration (a quoted one with a >, and a comma). The real compiler
# writes for the machine itself here, so that the C file can check them; a
# changed header builds again.
f="$tmp/flags-src"
mkdir -p "$f/inc" "$f/inc dir"
cat >"$f/CMakeLists.txt" <<'EOS'
cmake_minimum_required(VERSION 3.25)
project(flags LANGUAGES C)
find_package(opslim REQUIRED)
add_library(passed_on INTERFACE)
target_compile_definitions(passed_on INTERFACE FROM_LINKED=1)
add_library(flags STATIC other.c)
target_link_libraries(flags PRIVATE passed_on)
target_include_directories(flags PRIVATE inc "inc dir")
target_compile_definitions(flags PRIVATE "GREETING=\"a b\"" PLAIN)
target_compile_options(flags PRIVATE -DFROM_OPTIONS=1)
opslim_add_handlers(flags SOURCES h.c)
EOS
cat >"$f/h.c" <<'EOS'
#include "plain.h"
#include "spaced.h"
#if !defined(PLAIN) || !FROM_LINKED || !FROM_OPTIONS || !FROM_CONFIG
#error a flag is missing
#endif
const char *greeting = GREETING;
int op_value(void) { return PLAIN_H + SPACED_H; }
EOS
echo '#define PLAIN_H 1' >"$f/inc/plain.h"
echo '#define SPACED_H 2' >"$f/inc dir/spaced.h"
echo 'int other(void) { return 0; }' >"$f/other.c"
if "$cmake" -S "$f" -B "$tmp/flags" -G "$generator" -DCMAKE_PREFIX_PATH="$tmp/prefix" \
     -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS_DEBUG='-DFROM_CONFIG=(2>1)' -Wa,--noexecstack" \
     >"$tmp/flags.log" 2>&1 && "$cmake" --build "$tmp/flags" >>"$tmp/flags.log" 2>&1; then
  nm "$tmp/flags/opslim/flags/h.o" 2>/dev/null | grep -q ' T op_value$' ||
    fail "cmake package, target's flags: the object does not define op_value"
  pause_and_stamp "$tmp/stamp"
  touch "$f/inc dir/spaced.h"
  "$cmake" --build "$tmp/flags" >>"$tmp/flags.log" 2>&1 || fail "cmake package, target's flags: the rebuild failed"
  newer "$tmp/flags/opslim/flags/h.o" "$tmp/stamp" ||
    fail "cmake package, target's flags: a changed header does not build again"
else
  fail "cmake package, target's flags: the build failed:"; cat "$tmp/flags.log"
fi

# A library of handlers alone, with REPORT: it configures (CMake is told
# how to link it), the report comes with the build, and the library holds
# the filtered example's object. Then, with the real compiler for this
# machine, a C++ program whose C++ source is added after its handlers: it
# must still be linked as C++ (which the linker is told to record in a
# symbol: GCC's C driver links it too, since CMake adds libstdc++).
h="$tmp/only-src"
mkdir -p "$h"
cp "$src/examples/handlers.c" "$h/"
cat >"$h/CMakeLists.txt" <<'EOS'
cmake_minimum_required(VERSION 3.25)
project(only LANGUAGES C)
find_package(opslim REQUIRED)
add_library(only STATIC)
target_compile_options(only PRIVATE -m32)
opslim_add_handlers(only REPORT SOURCES handlers.c)
EOS
if cmake_build only "$h" "$tmp/only" "$tmp/standin-cc/cc"; then
  grep -q 'handlers\.raw\.s:6: op_add: ' "$tmp/only.log" ||
    { fail "cmake package, REPORT: no report in the build's output:"; cat "$tmp/only.log"; }
  ar p "$tmp/only/libonly.a" handlers.o >"$tmp/only.member.o" 2>/dev/null
  same_as_reference "cmake package, a library of handlers alone" "$tmp/only.member.o"
else
  fail "cmake package, a library of handlers alone:"; cat "$tmp/only.log"
fi
if command -v c++ >/dev/null; then
  m="$tmp/mixed-src"
  mkdir -p "$m"
  cat >"$m/CMakeLists.txt" <<'EOS'
cmake_minimum_required(VERSION 3.25)
project(mixed LANGUAGES C CXX)
find_package(opslim REQUIRED)
add_executable(mixed)
opslim_add_handlers(mixed SOURCES h.c)
target_sources(mixed PRIVATE main.cc)
target_link_options(mixed PRIVATE "LINKER:--defsym=linked_as_$<LINK_LANGUAGE>=0")
EOS
  echo 'int op_value(void) { return 3; }' >"$m/h.c"
  cat >"$m/main.cc" <<'EOS'
#include <string>
extern "C" int op_value(void);
int main() { return op_value() + static_cast<int>(std::string("ab").size()); }
EOS
  if cmake_build mixed "$m" "$tmp/mixed"; then
    "$tmp/mixed/mixed"; [ $? = 5 ] || fail "cmake package, C++ program: it does not run"
    nm "$tmp/mixed/mixed" | grep -q ' linked_as_CXX$' ||
      fail "cmake package, C++ program: not linked as C++: $(nm "$tmp/mixed/mixed" | grep linked_as_)"
  else
    fail "cmake package, a C++ program with handlers:"; cat "$tmp/mixed.log"
  fi
else
  echo "cmake package, C++ program: skipped, no c++"
fi

printf 'int f(int x) { return x + 1; }\n' >"$tmp/probe.c"
if cc -m32 -S -o "$tmp/probe.s" "$tmp/probe.c" 2>/dev/null &&
   as --32 -o "$tmp/probe.o" "$tmp/probe.s" 2>/dev/null; then
  run_recipes real "" defines_handlers
else
  echo "real compiler: skipped, cc -m32 -S does not work here"
fi
exit $failed
