#!/usr/bin/env bash
# Builds Pelzor twice, plainly and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test in both builds; then the
# core and window tests once more under ThreadSanitizer, and the listing
# parsers' fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-2}
# Three builds of the whole tree take long on two cores: with ccache, a
# build of sources compiled before (in any clone of the tree: paths are
# taken relative to its top) is taken from the cache.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
}
run build -DPELZOR_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build-asan -DPELZOR_WERROR=ON -DPELZOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# The application core and the main window, whose two threads talk, under
# ThreadSanitizer.
cmake -S . -B build-tsan "${launcher[@]}" -DPELZOR_WERROR=ON -DPELZOR_TSAN=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tsan -j"$jobs" --target core_tests pelzor_gui_tests
for suite in build-tsan/tests/core/core_tests build-tsan/tests/gui/pelzor_gui_tests; do
  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tools/tsan.supp" \
    "$suite"
done
# The listing parsers under libFuzzer (clang, a build of the archiver layer
# alone), each from the recorded listings of its format: about a minute of
# CPU time in all.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz "${launcher[@]}" -DPELZOR_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target pelzor_fuzz_targets
tests/fuzz/run.sh build-fuzz
