#!/bin/sh
# A fatal ending leaves no core file, even with an unlimited core size: the
# process still ends by SIGABRT after the listing so far and the message,
# but with its core-size limit set to 0. Where this machine writes the cores
# of processes in their working directory (a shell that aborts itself
# leaves one), no file may appear there; everywhere, a probe preloaded into
# the binary reads the limit at the moment of the abort.
# Usage: no_core_test.sh BINARY CORE_PROBE_LIBRARY
bin=$1
probe=$2
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

. "$(dirname "$0")/expect.sh"

if ! (ulimit -c unlimited) 2>/dev/null; then
  echo "skipped: the core size cannot be raised here (hard limit $(ulimit -H -c))"
  exit 0
fi
printf '\t.text\n.globl op_1\nop_1:\n\tpushl %%ebx\n\tpopl %%ebx\n\tret\n' >"$tmp/cut.s"
printf '\t.text\n' >"$tmp/want"
# cores DIR: the core files in DIR.
cores() {
  find "$1" -name 'core*' ! -name '*.s'
}

# Whether an abort leaves a core file in the working directory here.
mkdir "$tmp/control"
(cd "$tmp/control" && ulimit -c unlimited && sh -c 'kill -ABRT $$') 2>/dev/null
if [ -n "$(cores "$tmp/control")" ]; then
  cwd_cores=yes
else
  cwd_cores=no
  echo "an abort leaves no core file in its directory here (core_pattern:" \
    "$(cat /proc/sys/kernel/core_pattern 2>/dev/null)); only the limit is checked"
fi

mkdir "$tmp/run"
(cd "$tmp/run" && ulimit -c unlimited && "$bin" "$tmp/cut.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null; st=$?
expect "fatal listing" 134 "Corrupted assembly file!
opslim: $tmp/cut.s:2: op_1: the input ends inside the handler, before a .Lfe line"
cmp -s "$tmp/out" "$tmp/want" || { echo "fatal listing: the listing so far was not written"; failed=1; }
if [ $cwd_cores = yes ] && [ -n "$(cores "$tmp/run")" ]; then
  echo "fatal listing: left a core file: $(cores "$tmp/run")"
  failed=1
fi

mkdir "$tmp/probe"
(cd "$tmp/probe" && ulimit -c unlimited && OPSLIM_CORE_PROBE="$tmp/limit" LD_PRELOAD="$probe" \
   "$bin" <"$tmp/cut.s" >"$tmp/out" 2>"$tmp/err") 2>/dev/null; st=$?
expect "fatal listing, probed" 134 "Corrupted assembly file!
opslim: <stdin>:2: op_1: the input ends inside the handler, before a .Lfe line"
if [ ! -f "$tmp/limit" ]; then
  echo "the probe did not run"; failed=1
elif [ "$(cut -d ' ' -f 1 "$tmp/limit")" != 0 ]; then
  echo "the core-size limit at the abort was '$(cat "$tmp/limit")', expected 0"; failed=1
fi
exit $failed
