#!/bin/sh
# cmake --install into a staging directory puts exactly the program and the
# launcher, their manual pages, LICENSE and NEWS, the CMake package and the
# make rules where GNUInstallDirs says; the installed programs run, and
# find_package finds the package.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
cmake=$1
build=$2
src=$3
version=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /opt/opslim >"$tmp/log" 2>&1 ||
  { cat "$tmp/log"; exit 1; }
root=$tmp/stage/opt/opslim
(cd "$root" && find . -type f | LC_ALL=C sort) >"$tmp/files"
cat >"$tmp/want" <<'EOS'
./bin/opslim
./bin/opslim-cc
./lib/cmake/opslim/opslimConfig.cmake
./lib/cmake/opslim/opslimConfigVersion.cmake
./share/doc/opslim/LICENSE
./share/doc/opslim/NEWS
./share/man/man1/opslim-cc.1
./share/man/man1/opslim.1
./share/opslim/opslim.mk
EOS
cmp -s "$tmp/files" "$tmp/want" || { echo "installed files:"; cat "$tmp/files"; failed=1; }

for prog in opslim opslim-cc; do
  [ -x "$root/bin/$prog" ] || { echo "bin/$prog is not executable"; failed=1; }
  [ "$("$root/bin/$prog" --version)" = "$prog $version" ] ||
    { echo "the installed $prog does not print its version"; failed=1; }
  cmp -s "$root/share/man/man1/$prog.1" "$build/$prog.1" ||
    { echo "the installed manual page of $prog differs from the built one"; failed=1; }
done
cmp -s "$root/share/opslim/opslim.mk" "$src/cmake/opslim.mk" ||
  { echo "the installed make rules differ from cmake/opslim.mk"; failed=1; }
for f in LICENSE NEWS; do
  cmp -s "$root/share/doc/opslim/$f" "$src/$f" || { echo "the installed $f differs"; failed=1; }
done

# find_package in a project of its own finds the staged package, whose
# program is the one beside it wherever the tree was moved; the project
# builds for 32-bit x86 (pointers of 4 bytes), which must not turn the
# package down.
major_minor=${version%.*}
mkdir "$tmp/user"
cat >"$tmp/user/CMakeLists.txt" <<EOS
cmake_minimum_required(VERSION 3.25)
project(user LANGUAGES NONE)
set(CMAKE_SIZEOF_VOID_P 4)
find_package(opslim $major_minor REQUIRED)
get_target_property(program opslim::opslim IMPORTED_LOCATION)
message("found \${opslim_VERSION} \${program}")
if(NOT COMMAND opslim_add_handlers)
  message(FATAL_ERROR "no opslim_add_handlers")
endif()
EOS
if "$cmake" -S "$tmp/user" -B "$tmp/user/build" -DCMAKE_PREFIX_PATH="$root" >"$tmp/user.log" 2>&1; then
  grep -qxF "found $version $root/bin/opslim" "$tmp/user.log" ||
    { echo "find_package(opslim $major_minor) found something else:"; cat "$tmp/user.log"; failed=1; }
else
  echo "find_package(opslim $major_minor) failed:"; cat "$tmp/user.log"; failed=1
fi
exit $failed
