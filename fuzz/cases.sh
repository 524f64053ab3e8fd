#!/bin/sh
# Runs every golden input and example once through the fuzz target's
# checks, each with a few buffer and read sizes, and with reads that fail
# part way and at the end.
# Usage: cases.sh FUZZER SOURCE_DIR WORKDIR
fuzzer=$1
src=$2
dir=$3/cases
sh "$(dirname "$0")/seeds.sh" "$src" "$dir" all || exit 1
exec "$fuzzer" -close_fd_mask=2 "$dir"/*
