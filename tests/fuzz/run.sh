#!/usr/bin/env bash
# Runs every listing parser's fuzz target from a PELZOR_FUZZ build on the
# recorded listings of its format, each in a corpus directory of its own
# under a temporary folder (the files in tests/data are never written).
# Usage: tests/fuzz/run.sh BUILD_DIR [LIBFUZZER_OPTION...]
#   without options each target makes its own number of runs (the test);
#   with options (-runs=N, -max_total_time=SECONDS, ...) those replace it.
# A fault stops the run and leaves its input in BUILD_DIR/fuzz-faults/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../data
build=$1; shift

# The runs are set so that all together take about a minute of CPU time
# (one core, one target after the other), from a fixed seed: the test
# command gives the same runs every time; longer runs by hand take a new
# seed each.
# target          runs  seeds (in tests/data)
targets=(
  "infozip          40000 infozip-*.txt password-zipinfo.txt"
  "zipinfo         100000 password-zipinfo.txt infozip-names.txt"
  "pkzip            50000 pkzip-vb.txt"
  "lha              50000 lh-vsio.txt"
  "lha_unix         40000 lhasa-names.txt jlha-names.txt"
  "tar              50000 tar-names.txt"
  "sevenzip         40000 7z-names.txt password-7z-list-hidden.txt"
  "sevenzip_pieces  20000 7z-names.txt password-7z-list-hidden.txt"
  "lsar             20000 lsar-names.txt"
  "gzip            100000 gzip-names.txt"
  "bzip2           100000 bzip2-names.txt"
  "xz              100000 xz-names.txt"
  "zstd            100000 zstd-names.txt zstd-stream.txt"
)

faults=$(cd "$build" && pwd)/fuzz-faults
mkdir -p "$faults"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for row in "${targets[@]}"; do
  read -r name runs seeds <<<"$row"
  corpus=$work/$name
  mkdir "$corpus"
  (cd "$data" && cp $seeds "$corpus/")
  options=("$@")
  [ ${#options[@]} -gt 0 ] || options=(-runs="$runs" -seed=1)
  TIMEFORMAT="fuzz_$name: %R s, CPU %U s user + %S s system"
  status=0
  { time "$build/tests/fuzz/fuzz_$name" "${options[@]}" -max_len=16384 -artifact_prefix="$faults/$name-" "$corpus" >"$work/$name.log" 2>&1 || status=$?; } 2>"$work/$name.time"
  if [ $status -ne 0 ]; then
    tail -n 60 "$work/$name.log" >&2
    echo "fuzz_$name: FAILED" >&2
    exit 1
  fi
  grep -E '^Done|^#[0-9]+' "$work/$name.log" | tail -n 1 | sed "s/^/fuzz_$name: /"
  cat "$work/$name.time"
done
