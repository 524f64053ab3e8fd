# Sourced by the end-to-end scripts; they set st (the status of the last
# run), tmp (its standard error is in $tmp/err) and failed.
# expect NAME WANT_STATUS WANT_STDERR: compares the last run's results.
expect() {
  if [ "$st" != "$2" ]; then
    echo "$1: status $st, expected $2"
    failed=1
  fi
  if [ "$(cat "$tmp/err")" != "$3" ]; then
    echo "$1: standard error was '$(cat "$tmp/err")', expected '$3'"
    failed=1
  fi
}
