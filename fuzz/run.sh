#!/bin/sh
# A bounded fuzz run from seeds made of the golden inputs and examples; any
# finding fails it.
# Usage: run.sh FUZZER SECONDS WORKDIR SOURCE_DIR
# New inputs go to WORKDIR/corpus, findings to WORKDIR/findings, the whole
# log to WORKDIR/fuzz.log; the start and end of the run and a finding are
# shown.
fuzzer=$1
seconds=$2
work=$3
src=$4
here=$(dirname "$0")
mkdir -p "$work/corpus" "$work/findings" || exit 1
sh "$here/seeds.sh" "$src" "$work/seeds" small || exit 1
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -close_fd_mask=2 -print_final_stats=1 -dict="$here/opslim.dict" \
  -artifact_prefix="$work/findings/" "$work/corpus" "$work/seeds" \
  >"$work/fuzz.log" 2>&1
st=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^Done|^stat::' "$work/fuzz.log"
if [ $st -ne 0 ]; then
  echo "fuzzing ended with status $st; the end of $work/fuzz.log:"
  tail -n 60 "$work/fuzz.log"
  echo "kept in $work/findings:"
  ls -l "$work/findings"
fi
exit $st
