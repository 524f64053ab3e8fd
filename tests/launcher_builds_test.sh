#!/bin/sh
# The launcher in the builds it is made for, each given one line: the
# dispatcher of examples/dispatch/ built with make's built-in rules
# (make CC="opslim-cc oldcc"), as a CMake project with the launcher as
# CMAKE_C_COMPILER_LAUNCHER and as the C_COMPILER_LAUNCHER of the handlers'
# target, behind ccache (CC="ccache opslim-cc oldcc") and in front of
# distcc (CC="opslim-cc distcc oldcc", a distccd on 127.0.0.1), where oldcc
# is the stand-in that writes old-layout listings. Each build must run and
# print what the plain build prints, opslim must have removed saves from
# the handlers (--report in OPSLIM_FLAGS says so, naming the kept
# listing), and a second build with nothing changed must build nothing.
#
# Needs cc -m32 that links and runs 32-bit C programs, and the tool of the
# MODE; elsewhere it ends with 77 (skipped), or, for want of cc -m32, fails
# when OPSLIM_REQUIRE_EXEC=1.
# Usage: launcher_builds_test.sh MODE OPSLIM_CC SOURCE_DIR CMAKE GENERATOR
#   MODE: make, cmake, ccache or distcc
mode=$1
launcher=$2
src=$3
cmake=$4
generator=$5
tmp=$(mktemp -d) || exit 1
daemon=
trap '[ -n "$daemon" ] && kill $daemon; rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
skip() {
  echo "SKIPPED: $1"
  exit 77
}
ex=$src/examples/dispatch

printf '#include <stdio.h>\nint main(void) { puts("ok"); return 0; }\n' >"$tmp/probe.c"
if ! cc -m32 -o "$tmp/probe" "$tmp/probe.c" 2>/dev/null || [ "$("$tmp/probe")" != ok ]; then
  [ "${OPSLIM_REQUIRE_EXEC:-}" = 1 ] &&
    { echo "FAILED: cc -m32 cannot link and run a 32-bit program, and OPSLIM_REQUIRE_EXEC=1"; exit 1; }
  skip "cc -m32 cannot link and run a 32-bit program"
fi
case $mode in
  make|ccache|distcc) command -v make >/dev/null || skip "make is not installed" ;;
esac
case $mode in
  ccache|distcc) command -v $mode >/dev/null || skip "$mode is not installed" ;;
esac
[ $mode = distcc ] && { command -v distccd >/dev/null || skip "distccd is not installed"; }

# The stand-in and the launcher in a directory of their own on PATH, which
# the distcc daemon (run as nobody when this is root) can read too.
chmod 755 "$tmp"
mkdir "$tmp/bin"
cp "$src/tests/old_layout_cc.sh" "$tmp/bin/oldcc"
cp "$launcher" "$tmp/bin/opslim-cc"
chmod 755 "$tmp/bin" "$tmp/bin/oldcc"
REAL_CC=$(command -v cc)
PATH=$tmp/bin:$PATH
export REAL_CC PATH

# The plain build, the reference.
mkdir "$tmp/plain"
(cd "$tmp/plain" && cc -m32 -O2 -no-pie -o vm "$ex/main.c" "$ex/dispatch.c" "$ex/ops.c" && ./vm >out) ||
  { echo "FAILED: the plain build"; exit 1; }

# The project: the dispatcher's files, and the flags under which GCC 12
# writes the saves where opslim can remove them (see dispatch_test.sh).
p=$tmp/project
mkdir "$p"
cp "$ex/main.c" "$ex/dispatch.c" "$ex/ops.c" "$ex/vm.h" "$p/"
HANDLER_FLAGS="-fno-pic -fomit-frame-pointer -fno-schedule-insns2"
cat >"$p/Makefile" <<EOS
CFLAGS = -m32 -O2
vm: main.o dispatch.o ops.o
	\$(CC) -m32 -no-pie -o \$@ \$^
ops.o: CFLAGS += $HANDLER_FLAGS
EOS
cat >"$p/CMakeLists.txt" <<EOS
cmake_minimum_required(VERSION 3.25)
project(vm LANGUAGES C)
add_library(ops OBJECT ops.c)
target_compile_options(ops PRIVATE $HANDLER_FLAGS)
set_target_properties(ops PROPERTIES C_STANDARD 99)
if(HANDLERS_LAUNCHER)
  set_target_properties(ops PROPERTIES C_COMPILER_LAUNCHER "\${HANDLERS_LAUNCHER}")
endif()
add_executable(vm main.c dispatch.c \$<TARGET_OBJECTS:ops>)
target_link_options(vm PRIVATE -no-pie)
EOS

# check WHAT BUILD_DIR LOG LISTING [replayed]: the program runs as the
# plain build's, and the report in LOG names LISTING, from which saves
# were removed; a report that ccache replays names a listing that was not
# made again.
check() {
  if [ ! -x "$2/vm" ]; then
    fail "$1: no program:"; cat "$3"; return
  fi
  (cd "$2" && ./vm >out 2>&1) || fail "$1: the program fails: $(cat "$2/out")"
  cmp -s "$2/out" "$tmp/plain/out" || fail "$1: the program does not compute what the plain build does"
  grep -q "^$4:[0-9]*: op_mix: 0 pops moved, 4 pairs removed" "$3" ||
    { fail "$1: no report of removed saves naming $4:"; cat "$3"; }
  [ -f "$2/$4" ] || [ "$5" = replayed ] || fail "$1: the report's listing $4 is not there"
  [ -z "$(find "$2" -name '.opslim-*')" ] || fail "$1: temporaries left: $(find "$2" -name '.opslim-*')"
}
# make_build WHAT DIR CC [replayed]: make's built-in rules in a copy of the
# project, twice; the second builds nothing.
make_build() {
  rm -rf "$2" && cp -r "$p" "$2"
  (cd "$2" && OPSLIM_FLAGS=--report make CC="$3") >"$2.log" 2>&1 || { fail "$1: make failed:"; cat "$2.log"; return 1; }
  check "$1" "$2" "$2.log" ops.raw.s "$4"
  (cd "$2" && make CC="$3") >"$2.again" 2>&1
  grep -q "'vm' is up to date" "$2.again" || { fail "$1: a second make built again:"; cat "$2.again"; }
}

case $mode in
make)
  make_build "make with built-in rules" "$tmp/make" "opslim-cc oldcc"
  ;;
cmake)
  # The launcher for every C file, and for the handlers' target alone; the
  # target's C_STANDARD reaches the compile to a listing.
  for how in variable property; do
    b=$tmp/cmake-$how
    if [ $how = variable ]; then opt=-DCMAKE_C_COMPILER_LAUNCHER=opslim-cc; else opt=-DHANDLERS_LAUNCHER=opslim-cc; fi
    rm -f "$tmp/cc.log"
    if CC_LOG=$tmp/cc.log "$cmake" -S "$p" -B "$b" -G "$generator" -DCMAKE_C_COMPILER="$tmp/bin/oldcc" \
         -DCMAKE_C_FLAGS="-m32 -O2" $opt >"$b.log" 2>&1 &&
       CC_LOG=$tmp/cc.log OPSLIM_FLAGS=--report "$cmake" --build "$b" >>"$b.log" 2>&1; then
      check "cmake, launcher as a $how" "$b" "$b.log" CMakeFiles/ops.dir/ops.c.raw.s
      grep -q -- "-std=gnu99 .*-S .*ops.c -o .*/\.opslim-" "$tmp/cc.log" ||
        { fail "cmake, launcher as a $how: C_STANDARD does not reach the compile to a listing:"; cat "$tmp/cc.log"; }
      "$cmake" --build "$b" >"$b.again" 2>&1
      grep -q "no work to do" "$b.again" || { fail "cmake, launcher as a $how: a second build built again:"; cat "$b.again"; }
      # A changed header builds the handlers again: the dependency file is right.
      sleep 1 && touch "$p/vm.h"
      "$cmake" --build "$b" >"$b.again" 2>&1
      grep -q "ops.c.o" "$b.again" || { fail "cmake, launcher as a $how: a changed header does not build ops.c again"; cat "$b.again"; }
    else
      fail "cmake, launcher as a $how:"; cat "$b.log"
    fi
  done
  ;;
ccache)
  # ccache takes opslim-cc for the compiler, oldcc for an argument, and runs
  # opslim-cc for the compile; a second build of fresh copies comes from the
  # cache, with the same objects.
  export CCACHE_DIR="$tmp/ccache" CCACHE_NOHASHDIR=1 CCACHE_BASEDIR="$tmp"
  make_build "ccache, first build" "$tmp/ccache1" "ccache opslim-cc oldcc"
  make_build "ccache, second build" "$tmp/ccache2" "ccache opslim-cc oldcc" replayed
  hits=$(ccache --print-stats | awk '$1 ~ /_cache_hit$/ { n += $2 } END { print n + 0 }')
  [ "$hits" -ge 3 ] || { fail "ccache: $hits hits on the second build, expected 3:"; ccache -s; }
  for o in main.o dispatch.o ops.o; do
    cmp -s "$tmp/ccache1/$o" "$tmp/ccache2/$o" || fail "ccache: $o from the cache differs"
  done
  # A newer launcher is a new compiler to ccache: the objects are made again.
  touch "$tmp/bin/opslim-cc"
  before=$(ccache --print-stats | awk '$1 ~ /_cache_miss$/ { n += $2 } END { print n + 0 }')
  make_build "ccache, a newer launcher" "$tmp/ccache3" "ccache opslim-cc oldcc"
  after=$(ccache --print-stats | awk '$1 ~ /_cache_miss$/ { n += $2 } END { print n + 0 }')
  [ $((after - before)) -ge 3 ] || fail "ccache: a newer opslim-cc still hit the cache"
  ;;
distcc)
  # A daemon on the loopback address, which may run the stand-in; the
  # compile of each file goes to it, the filter and the assembly stay here.
  mkdir "$tmp/dlog" && chmod 777 "$tmp/dlog"
  user=
  [ "$(id -u)" = 0 ] && user="--user nobody"
  port=$((30000 + $$ % 20000))
  for try in 1 2 3 4 5; do
    distccd --no-detach --daemon $user --allow 127.0.0.1 --listen 127.0.0.1 --port $port \
      --enable-tcp-insecure --log-file "$tmp/dlog/distccd.log" --log-level info &
    daemon=$!
    i=0
    while ! grep -q "listening on" "$tmp/dlog/distccd.log" 2>/dev/null && kill -0 $daemon 2>/dev/null &&
          [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 $daemon 2>/dev/null && grep -q "listening on" "$tmp/dlog/distccd.log" && break
    daemon=
    port=$((port + 1))
  done
  [ -n "$daemon" ] || { echo "FAILED: distccd did not start:"; cat "$tmp/dlog/distccd.log"; exit 1; }
  export DISTCC_HOSTS="127.0.0.1:$port/4" DISTCC_FALLBACK=0 DISTCC_DIR="$tmp/distcc"
  mkdir "$DISTCC_DIR"
  make_build "distcc" "$tmp/distcc-build" "opslim-cc distcc oldcc"
  # Three compiles went out, each to a listing; no assembly did.
  out=$(grep -c "compile from [a-z]*\.c to \.opslim-.*\.s" "$tmp/dlog/distccd.log")
  [ "$out" = 3 ] || { fail "distcc: $out compiles to listings went out, expected 3:"; cat "$tmp/dlog/distccd.log"; }
  grep -q "compile from .*\.s to" "$tmp/dlog/distccd.log" && fail "distcc: an assembly went out"
  ;;
*)
  echo "unknown mode $mode"; exit 1 ;;
esac
exit $failed
