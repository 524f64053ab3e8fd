#!/bin/sh
# Builds and runs every test: the suite, the same suite under the address,
# leak and undefined-behaviour sanitizers, and the fuzz target (every golden
# input once, then a bounded fuzz run). Stops at the first that fails.
set -e
cd "$(dirname "$0")/.."
cmake --workflow --preset test
cmake --workflow --preset sanitize
cmake --workflow --preset fuzz
