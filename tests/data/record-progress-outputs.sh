#!/bin/sh
# Records what zip and unzip print while they work (progress-*.txt), the
# lines the progress counts. Run once from tests/data with Debian's zip and
# unzip; the expected counts sit in tests/archivers/progress_test.cpp.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir -p src/dir
printf 'plain\n' > src/a.txt
printf 'with blanks\n' > 'src/my notes.txt'
printf 'nested\n' > 'src/dir/sub (1).txt'
awk 'BEGIN { for (i = 0; i < 400; i++) print "the same line again and again" }' > src/packed.log

zip -r a.zip src > "$here/progress-zip-add.txt" 2>&1
touch -d '2030-01-01 12:00:00' src/a.txt src/packed.log
zip -u a.zip src/a.txt src/packed.log 'src/my notes.txt' > "$here/progress-zip-update.txt" 2>&1
unzip -o a.zip -d out > "$here/progress-unzip-extract.txt" 2>&1
zip -d a.zip src/a.txt 'src/my notes.txt' > "$here/progress-zip-delete.txt" 2>&1
