#!/bin/sh
# cmake --install into a staging directory puts exactly the program and its
# manual page where GNUInstallDirs says, and the installed program runs.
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
(cd "$root" && find . -type f | sort) >"$tmp/files"
printf './bin/opslim\n./share/man/man1/opslim.1\n' >"$tmp/want"
cmp -s "$tmp/files" "$tmp/want" || { echo "installed files:"; cat "$tmp/files"; failed=1; }

[ -x "$root/bin/opslim" ] || { echo "bin/opslim is not executable"; failed=1; }
[ "$("$root/bin/opslim" --version)" = "opslim $version" ] ||
  { echo "the installed program does not print its version"; failed=1; }
cmp -s "$root/share/man/man1/opslim.1" "$src/doc/opslim.1" ||
  { echo "the installed manual page differs from doc/opslim.1"; failed=1; }
exit $failed
