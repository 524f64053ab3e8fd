#!/bin/sh
# The CMake package further than the README's recipe. With the stand-in
# compiler: a build with nothing changed builds nothing, a newer opslim-cc
# or source builds the object again, and an opslim abort fails the build
# and leaves no object; in a library of handlers alone, a table of FLAGS,
# REPORT and compile options, each row built after the one before: what
# it builds again, the report, and a typo in FLAGS failing the build. With
# the real compiler for this machine, behind a stand-in that records each
# command: a handler file is compiled with the command line of an ordinary
# C file of its target, its own options added (an executable, a static and
# a shared library, with C_STANDARD, POSITION_INDEPENDENT_CODE, compile
# features, generator expressions and the usage requirements of linked
# libraries), and a changed header builds it again; and a C++ program with
# handlers is still linked as C++.
# Usage: cmake_package_test.sh BINARY SOURCE_DIR CMAKE GENERATOR BUILD_DIR
. "$(dirname "$0")/recipes_setup.sh"

# configure SOURCE BUILD ARGS...: configures SOURCE in BUILD; the log is
# BUILD.log, with the generator $gen, or the tests' one. build BUILD: builds
# it, the log appended.
configure() {
  s=$1 b=$2
  shift 2
  "$cmake" -S "$s" -B "$b" -G "${gen:-$generator}" -DCMAKE_PREFIX_PATH="$tmp/prefix" "$@" >"$b.log" 2>&1
}
build() {
  "$cmake" --build "$1" >>"$1.log" 2>&1
}

# The example, built with the stand-in.
e=$tmp/example
mkdir "$e"
cp "$src/examples/CMakeLists.txt" "$src/examples/handlers.c" "$src/examples/helper.c" "$e/"
obj=$e.build/CMakeFiles/handlers.opslim.dir/handlers.c.o
configure "$e" "$e.build" -DCMAKE_C_COMPILER="$tmp/standin-cc/cc" && build "$e.build" ||
  { echo "the example does not build:"; cat "$e.build.log"; exit 1; }
cmp -s "$obj" "$tmp/ref.o" || fail "example: the object is not the filtered example's"
pause_and_stamp "$tmp/stamp"
build "$e.build" || { fail "example: a build with nothing changed failed:"; cat "$e.build.log"; }
newer "$obj" "$tmp/stamp" && fail "example: built again with nothing changed"
for changed in "$tmp/prefix/bin/opslim-cc" "$e/handlers.c"; do
  pause_and_stamp "$tmp/stamp"
  touch "$changed"
  build "$e.build" || { fail "example: the build after touching $changed failed:"; cat "$e.build.log"; }
  newer "$obj" "$tmp/stamp" || fail "example: touching $changed does not build again"
done
# A source that now gives a cut-off listing fails the build, and the
# object of the last good build goes; a fresh build fails the same way.
touch "$e/handlers.c"
STANDIN_LISTING=$tmp/cut.s build "$e.build" && fail "example: an opslim abort did not fail the build"
grep -q 'Corrupted assembly file!' "$e.build.log" || fail "example: no word of the abort"
[ -e "$obj" ] && fail "example: the object was left after an abort"
STANDIN_LISTING=$tmp/cut.s configure "$e" "$e.cut" -DCMAKE_C_COMPILER="$tmp/standin-cc/cc" &&
  STANDIN_LISTING=$tmp/cut.s build "$e.cut" && fail "example, fresh build: an opslim abort did not fail the build"
[ -e "$e.cut/CMakeFiles/handlers.opslim.dir/handlers.c.o" ] && fail "example, fresh build: an object was left after an abort"

# A library of handlers alone, configured with the row's OPTIONS for
# opslim_add_handlers and EXTRA compile options, then built: yes or no, that
# the object was made again or not; report, that it was and the report
# names the kept listing; fails, that the build fails with WHY. The first
# row also shows that such a library configures. The rows run with each
# generator that runs launchers, which see a changed command differently.
cat >"$tmp/rows" <<'EOS'
||yes
||no
FLAGS;--report||report
REPORT||no
REPORT|-DCHANGED|report
FLAGS;-v||fails|opslim-cc: OPSLIM_FLAGS: unrecognized option '-v'
|-DCHANGED|yes
EOS
h=$tmp/only
mkdir "$h"
cp "$src/examples/handlers.c" "$h/"
cat >"$h/CMakeLists.txt" <<'EOS'
cmake_minimum_required(VERSION 3.25)
project(only LANGUAGES C)
find_package(opslim REQUIRED)
add_library(only STATIC)
target_compile_options(only PRIVATE -m32 ${EXTRA})
opslim_add_handlers(only ${OPTIONS} SOURCES handlers.c)
EOS
generators=$generator
[ "$generator" != "Unix Makefiles" ] && command -v make >/dev/null && generators="$generator|Unix Makefiles"
IFS='|'
for gen in $generators; do
  unset IFS
  b=$h.build.$(echo "$gen" | tr -c 'A-Za-z\n' _)
  obj=$b/CMakeFiles/only.opslim.dir/handlers.c.o
  while IFS='|' read -r options extra want why; do
    row="$gen, OPTIONS '$options', EXTRA '$extra'"
    pause_and_stamp "$tmp/stamp"
    if ! configure "$h" "$b" -DCMAKE_C_COMPILER="$tmp/standin-cc/cc" "-DOPTIONS=$options" "-DEXTRA=$extra"; then
      fail "handlers alone, $row: configuring failed:"; cat "$b.log"; continue
    fi
    if build "$b"; then
      [ "$want" = fails ] && fail "handlers alone, $row: the build did not fail"
    elif [ "$want" != fails ]; then
      fail "handlers alone, $row: the build failed:"; cat "$b.log"; continue
    fi
    case $want in
      fails)
        grep -qF "$why" "$b.log" || { fail "handlers alone, $row: no '$why':"; cat "$b.log"; }
        continue ;;
      report)
        grep -q '^CMakeFiles/only\.opslim\.dir/handlers\.c\.raw\.s:6: op_add: ' "$b.log" &&
          [ -f "$b/CMakeFiles/only.opslim.dir/handlers.c.raw.s" ] ||
          { fail "handlers alone, $row: no report naming the kept listing:"; cat "$b.log"; } ;;
      *)
        grep -q 'op_add: ' "$b.log" && fail "handlers alone, $row: a report came unasked" ;;
    esac
    if newer "$obj" "$tmp/stamp"; then was=yes; else was=no; fi
    case $want in report) want=yes ;; esac
    [ $was = "$want" ] || fail "handlers alone, $row: the object was built again: $was, expected $want"
    ar p "$b/libonly.a" handlers.c.o >"$b.member.o" 2>/dev/null
    cmp -s "$b.member.o" "$tmp/ref.o" ||
      fail "handlers alone, $row: the library does not hold the filtered example's object"
  done <"$tmp/rows"
done
gen=

# The handlers' command lines. Each target has an ordinary C file and a
# handler file; the target's properties are set partly after the call, and
# the handler file has an option of its own. The real compiler writes for
# this machine here, so that h.c can check the flags it must see: the
# definitions (one with a space and quotes), an include directory with a
# space, the options (one in $<COMPILE_LANGUAGE:C>), those of the linked
# libraries (an imported one's directory as a system directory),
# C_STANDARD 99 without extensions, POSITION_INDEPENDENT_CODE (-fPIC, not
# the default -fPIE), its own option and the flags of the configuration (a
# quoted one with a >, and a comma).
f=$tmp/flags
mkdir -p "$f/inc dir" "$f/sys" "$f/bin"
cp "$src/tests/old_layout_cc.sh" "$f/bin/cc"
chmod +x "$f/bin/cc"
cat >"$f/CMakeLists.txt" <<'EOS'
cmake_minimum_required(VERSION 3.25)
project(flags LANGUAGES C)
find_package(opslim REQUIRED)
add_library(passed_on INTERFACE)
target_compile_definitions(passed_on INTERFACE FROM_LINKED=1)
add_library(imported INTERFACE IMPORTED)
set_target_properties(imported PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/sys)
add_library(flags STATIC other.c)
opslim_add_handlers(flags SOURCES h.c)
target_link_libraries(flags PRIVATE passed_on imported)
target_include_directories(flags PRIVATE "inc dir")
target_compile_definitions(flags PRIVATE "GREETING=\"a b\"" PLAIN)
target_compile_options(flags PRIVATE $<$<COMPILE_LANGUAGE:C>:-DFROM_GENEX=1> -Wall)
set_target_properties(flags PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF POSITION_INDEPENDENT_CODE ON
  C_VISIBILITY_PRESET hidden)
set_source_files_properties(h.c PROPERTIES COMPILE_OPTIONS -DOWN_OPTION=1)

add_library(features INTERFACE)
target_compile_features(features INTERFACE c_std_11)
add_executable(exe main.c)
opslim_add_handlers(exe SOURCES h_exe.c)
target_link_libraries(exe PRIVATE features)
target_compile_options(exe PRIVATE -fno-pic)
set_target_properties(exe PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 90 ENABLE_EXPORTS ON)

add_library(shared SHARED s.c)
opslim_add_handlers(shared SOURCES h_shared.c)
EOS
cat >"$f/h.c" <<'EOS'
#include "spaced.h"
#include "system.h"
#if !defined(PLAIN) || !FROM_LINKED || !FROM_GENEX || !FROM_CONFIG || !OWN_OPTION
#error a flag is missing
#endif
#if __STDC_VERSION__ != 199901L || !defined(__STRICT_ANSI__)
#error not C_STANDARD 99 without extensions
#endif
#if !defined(__PIC__) || defined(__PIE__)
#error not POSITION_INDEPENDENT_CODE
#endif
const char *greeting = GREETING;
int op_value(void) { return SPACED_H + SYSTEM_H; }
EOS
echo '#define SPACED_H 1' >"$f/inc dir/spaced.h"
echo '#define SYSTEM_H 2' >"$f/sys/system.h"
echo 'int other(void) { return 0; }' >"$f/other.c"
echo 'int s(void) { return 0; }' >"$f/s.c"
echo 'int op_exe(void) { return 0; }' >"$f/h_exe.c"
echo 'int op_shared(void) { return 0; }' >"$f/h_shared.c"
echo 'int op_exe(void); int main(void) { return op_exe(); }' >"$f/main.c"
# words MODE FILE: the words of the recorded compile of FILE with MODE (-c,
# or -S for the launcher's compile to a listing), without the source, the
# mode and the names of the outputs.
words() {
  awk -v mode="$1" -v file="/$2" '
    { m = 0; s = 0
      for (i = 1; i <= NF; i++) {
        if ($i == mode) m = 1
        if (substr($i, length($i) - length(file) + 1) == file) s = 1
      } }
    m && s { out = ""
      for (i = 1; i <= NF; i++) {
        if ($i == "-o" || $i == "-MT" || $i == "-MF" || $i == "-MQ") { i++; continue }
        if ($i != mode && $i !~ /\.c$/) out = out " " $i
      }
      print out; exit }' "$tmp/cc.log"
}
rm -f "$tmp/cc.log"
if CC_LOG=$tmp/cc.log configure "$f" "$f.build" -DCMAKE_C_COMPILER="$f/bin/cc" -DCMAKE_BUILD_TYPE=Debug \
     "-DCMAKE_C_FLAGS_DEBUG='-DFROM_CONFIG=(2>1)' -Wa,--noexecstack" && : >"$tmp/cc.log" &&
   CC_LOG=$tmp/cc.log build "$f.build"; then
  while IFS='|' read -r target ordinary handler own; do
    plain=$(words -c "$ordinary")
    listing=$(words -S "$handler")
    [ -n "$own" ] && listing=$(printf '%s\n' "$listing" | sed "s/ $own / /")
    if [ -n "$plain" ] && [ "$plain" = "$listing" ]; then
      echo "cmake package, $target: the handler is compiled with$plain${own:+, and its own $own}"
    else
      fail "cmake package, $target: the handler's compile is not the target's: '$listing', expected '$plain'"
    fi
  done <<'EOS'
static library|other.c|h.c|-DOWN_OPTION=1
executable|main.c|h_exe.c|
shared library|s.c|h_shared.c|
EOS
  nm "$f.build/libflags.a" 2>/dev/null | grep -q ' T op_value$' ||
    fail "cmake package, target's flags: the library does not define op_value"
  pause_and_stamp "$tmp/stamp"
  touch "$f/inc dir/spaced.h"
  build "$f.build" || fail "cmake package, target's flags: the rebuild failed"
  newer "$f.build/CMakeFiles/flags.opslim.dir/h.c.o" "$tmp/stamp" ||
    fail "cmake package, target's flags: a changed header does not build again"
else
  fail "cmake package, target's flags: the build failed:"; cat "$f.build.log"
fi

# A C++ program whose C++ source is added after its handlers is still
# linked as C++ (which the linker is told to record in a symbol: GCC's C
# driver links it too, since CMake adds libstdc++).
if command -v c++ >/dev/null; then
  m="$tmp/mixed"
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
  if configure "$m" "$m.build" && build "$m.build"; then
    "$m.build/mixed"; [ $? = 5 ] || fail "cmake package, C++ program: it does not run"
    nm "$m.build/mixed" | grep -q ' linked_as_CXX$' ||
      fail "cmake package, C++ program: not linked as C++: $(nm "$m.build/mixed" | grep linked_as_)"
  else
    fail "cmake package, a C++ program with handlers:"; cat "$m.build.log"
  fi
else
  echo "cmake package, C++ program: skipped, no c++"
fi
exit $failed
