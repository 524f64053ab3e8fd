#!/bin/sh
# cpack's packages, made from the build tree. The binary .tar.gz and the
# .deb hold what cmake --install lays out, the .deb below /usr with the
# licence as its copyright file, and nothing else; the .deb states its
# dependencies on the C and C++ libraries; the program unpacked from each
# writes what the built one writes. The source .tar.gz holds the tree
# without build directories, git's files or what .gitignore names, and
# configures and builds the release binary when unpacked.
# Usage: package_test.sh CPACK CMAKE BUILD_DIR SOURCE_DIR VERSION BINARY HAS_LAUNCHER
# (HAS_LAUNCHER is 1 when the build has opslim-cc, which must then be packed.)
cpack=$1
cmake=$2
build=$3
src=$4
version=$5
bin=$6
has_launcher=$7
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}
for t in tar dpkg-deb dpkg-shlibdeps file; do
  command -v $t >/dev/null || { echo "$t is missing (Debian's tar, dpkg, dpkg-dev, file)"; exit 1; }
done

# The reference: what cmake --install lays out (install_test.sh checks that
# layout), and what the built program writes on the example.
DESTDIR="$tmp/stage" "$cmake" --install "$build" --prefix /p >"$tmp/log" 2>&1 ||
  { cat "$tmp/log"; exit 1; }
stage=$tmp/stage/p
(cd "$stage" && find . -type f | sort) >"$tmp/installed"
required="./bin/opslim ./share/man/man1/opslim.1 ./share/opslim/opslim.mk
  ./lib/cmake/opslim/opslimConfig.cmake ./lib/cmake/opslim/opslimConfigVersion.cmake
  ./share/doc/opslim/LICENSE ./share/doc/opslim/NEWS"
[ "$has_launcher" = 1 ] && required="$required ./bin/opslim-cc"
for f in $required; do
  grep -qxF "$f" "$tmp/installed" || fail "cmake --install does not lay out $f"
done
"$bin" "$src/examples/handlers.s" >"$tmp/want.out" 2>"$tmp/want.err"
echo "status $?" >>"$tmp/want.err"

# same_tree NAME ROOT LIST: ROOT holds the files of LIST (find's ./names,
# sorted) and no others; each installed file in it but the programs
# (stripped in the packages) is the same as installed, each program is
# executable, and bin/opslim filters the example as the built one does.
same_tree() {
  (cd "$2" && find . -type f | sort) >"$tmp/tree.list"
  cmp -s "$tmp/tree.list" "$3" || { fail "$1: unpacked files differ from the list:"; diff "$3" "$tmp/tree.list"; }
  while read -r f; do
    [ -e "$stage/$f" ] || continue
    case $f in
      ./bin/*) [ -x "$2/$f" ] || fail "$1: $f is not executable" ;;
      *) cmp -s "$2/$f" "$stage/$f" || fail "$1: $f differs from the installed one" ;;
    esac
  done <"$tmp/installed"
  "$2/bin/opslim" "$src/examples/handlers.s" >"$tmp/got.out" 2>"$tmp/got.err"
  echo "status $?" >>"$tmp/got.err"
  cmp -s "$tmp/got.out" "$tmp/want.out" && cmp -s "$tmp/got.err" "$tmp/want.err" ||
    fail "$1: the unpacked opslim does not filter the example as the built one does"
}

mkdir "$tmp/bin-pkg"
(cd "$tmp/bin-pkg" && "$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/bin-pkg") >"$tmp/cpack.log" 2>&1 ||
  { echo "cpack failed:"; cat "$tmp/cpack.log"; exit 1; }
grep -q 'CMake Warning' "$tmp/cpack.log" && { fail "cpack warned:"; cat "$tmp/cpack.log"; }
arch=$(dpkg --print-architecture)
tgz=$tmp/bin-pkg/opslim-$version-Linux.tar.gz
deb=$tmp/bin-pkg/opslim_${version}_$arch.deb
(cd "$tmp/bin-pkg" && find . -maxdepth 1 -type f | sort) >"$tmp/made"
printf '%s\n' "./$(basename "$deb")" "./$(basename "$tgz")" | sort >"$tmp/want-made"
cmp -s "$tmp/made" "$tmp/want-made" || { fail "cpack made other packages:"; cat "$tmp/made"; }

# The binary tarball: one directory named after the package, the
# installed files below it, owned by root.
if tar tzvf "$tgz" >"$tmp/tgz.list"; then
  top=opslim-$version-Linux
  awk -v top="$top/" 'substr($6, 1, length(top)) != top || $2 != "root/root"' "$tmp/tgz.list" >"$tmp/odd"
  [ -s "$tmp/odd" ] && { fail "binary tarball: entries outside $top/ or not root's:"; cat "$tmp/odd"; }
  mkdir "$tmp/tgz" && tar xzf "$tgz" -C "$tmp/tgz" &&
    same_tree "binary tarball" "$tmp/tgz/$top" "$tmp/installed"
else
  fail "binary tarball: tar cannot list $tgz"
fi

# The .deb: the installed files below /usr and the copyright file, owned by
# root, nothing outside /usr; the control fields, and the dependencies with
# their versions.
if dpkg-deb -c "$deb" >"$tmp/deb.entries"; then
  awk '$2 != "root/root" || (substr($6, 1, 6) != "./usr/" && $6 != "./")' "$tmp/deb.entries" >"$tmp/odd"
  [ -s "$tmp/odd" ] && { fail ".deb: entries outside /usr or not root's:"; cat "$tmp/odd"; }
  { cat "$tmp/installed"; echo ./share/doc/opslim/copyright; } | sort >"$tmp/deb.want"
  mkdir "$tmp/deb" && dpkg-deb -x "$deb" "$tmp/deb" &&
    same_tree ".deb" "$tmp/deb/usr" "$tmp/deb.want"
  cmp -s "$tmp/deb/usr/share/doc/opslim/copyright" "$src/LICENSE" || fail ".deb: copyright is not LICENSE"
else
  fail ".deb: dpkg-deb cannot list $deb"
fi
field() {
  dpkg-deb -f "$deb" "$1" 2>/dev/null
}
[ "$(field Package)" = opslim ] || fail ".deb: Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail ".deb: Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail ".deb: Architecture is '$(field Architecture)'"
[ "$(field Section)" = devel ] || fail ".deb: Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail ".deb: no Maintainer"
field Description | sed -n 2p | grep -q . || fail ".deb: no long Description"
depends=$(field Depends)
for lib in libc6 libstdc++6 libgcc-s1; do
  printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$lib (>= [0-9][^)]*)$" ||
    fail ".deb: Depends ('$depends') does not name $lib with a version"
done

# The source archive, from the build tree: the tree as git sees it (when
# it is a git work tree), without build/ and .git.
# source_archive NAME BUILD: makes the source archive of BUILD's tree as
# $tmp/NAME.tar.gz, lists its files in $tmp/NAME.list (./names, sorted)
# and fails on an entry outside the top directory.
top=opslim-$version
source_archive() {
  mkdir "$tmp/$1"
  (cd "$tmp/$1" && "$cpack" --config "$2/CPackSourceConfig.cmake" -B "$tmp/$1") >"$tmp/$1.log" 2>&1 ||
    { echo "$1: cpack failed:"; cat "$tmp/$1.log"; exit 1; }
  grep -q 'CMake Warning' "$tmp/$1.log" && { fail "$1: cpack warned:"; cat "$tmp/$1.log"; }
  mv "$tmp/$1/$top.tar.gz" "$tmp/$1.tar.gz" && tar tzf "$tmp/$1.tar.gz" >"$tmp/$1.entries" ||
    { echo "$1: no $top.tar.gz, or tar cannot list it"; exit 1; }
  grep -v "^$top/" "$tmp/$1.entries" >"$tmp/odd" && { fail "$1: entries outside $top/:"; cat "$tmp/odd"; }
  grep -v '/$' "$tmp/$1.entries" | sed "s|^$top/|./|" | sort >"$tmp/$1.list"
}
source_archive source "$build"
grep -E '^\./(.*/)?(build|\.git)(/|$)' "$tmp/source.list" >"$tmp/odd" &&
  { fail "source archive: holds build/ or .git:"; head "$tmp/odd"; }
for f in CMakeLists.txt CMakePresets.json README.md LICENSE NEWS src/main.cc tests/CMakeLists.txt \
         cmake/opslim.mk doc/opslim.1.in examples/handlers.s; do
  grep -qxF "./$f" "$tmp/source.list" || fail "source archive: no $f"
done
if command -v git >/dev/null && [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  # What git tracks or would add, without what was deleted from the tree.
  git -C "$src" ls-files --cached --others --exclude-standard | sort -u |
    while read -r f; do [ -e "$src/$f" ] && echo "./$f"; done >"$tmp/git.list"
  cmp -s "$tmp/source.list" "$tmp/git.list" ||
    { fail "source archive: not the files git keeps:"; diff "$tmp/git.list" "$tmp/source.list"; }
else
  echo "source archive against git's files: skipped, $src is not a git work tree here"
fi

# Unpacked, with junk of each kind that .gitignore names planted in it and
# names that only look like it, the tree builds the release binary, which
# filters the example as the built one does; the archive made from that
# build leaves out the junk alone.
tree=$tmp/unpacked/$top
mkdir "$tmp/unpacked" && tar xzf "$tmp/source.tar.gz" -C "$tmp/unpacked" || { echo "unpacking the source failed"; exit 1; }
junk="./crash-1 ./fuzz/leak-2 ./timeout-3 ./tests/oom-4 ./slow-unit-5 ./.git ./tests/build/x"
kept="./src/build ./examples/xcrash-1 ./doc/leak.txt"
mkdir -p "$tree/tests/build"
for f in $junk $kept; do echo planted >"$tree/$f"; done
if (cd "$tree" && "$cmake" --preset release && "$cmake" --build --preset release) >"$tmp/release.log" 2>&1; then
  "$tree/build/release/opslim" "$src/examples/handlers.s" >"$tmp/got.out" 2>"$tmp/got.err"
  echo "status $?" >>"$tmp/got.err"
  cmp -s "$tmp/got.out" "$tmp/want.out" && cmp -s "$tmp/got.err" "$tmp/want.err" ||
    fail "source archive: its release opslim does not filter the example as the built one does"
  source_archive again "$tree/build/release"
  { cat "$tmp/source.list"; printf '%s\n' $kept; } | sort >"$tmp/want.list"
  cmp -s "$tmp/again.list" "$tmp/want.list" ||
    { fail "source archive of a tree with junk: files differ:"; diff "$tmp/want.list" "$tmp/again.list"; }
else
  fail "source archive: the release build failed:"; tail -n 30 "$tmp/release.log"
fi
exit $failed
