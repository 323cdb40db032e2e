#!/bin/sh
# Records what each test program prints for a whole archive and for one
# damaged in its second entry (test-*.txt), the lines a test's tally reads.
# Run once from tests/data with Debian's programs; the expected tallies sit
# in tests/archivers/test_archive_test.cpp.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir src
for name in a.txt 'my notes.txt' c.txt; do
    head -c 100000 /dev/urandom | base64 > "src/$name"
done
# Eight bytes over the middle of the second entry's packed data.
damage() {
    cp "$1" "bad-$1"
    printf 'XXXXXXXX' | dd of="bad-$1" bs=1 seek=110000 conv=notrunc 2>/dev/null
}
(cd src && zip -q ../a.zip a.txt 'my notes.txt' c.txt && zip -q -P secret ../enc.zip a.txt 'my notes.txt' &&
    7z a -bd ../a.7z a.txt 'my notes.txt' c.txt > /dev/null && jlha a ../a.lzh a.txt 'my notes.txt' c.txt > /dev/null &&
    tar -cf ../a.tar a.txt 'my notes.txt' c.txt)
for archive in a.zip a.7z a.lzh; do damage "$archive"; done

unzip -t a.zip > "$here/test-unzip-good.txt" 2>&1 || true
unzip -t bad-a.zip > "$here/test-unzip-damaged.txt" 2>&1 || true
unzip -t enc.zip < /dev/null > "$here/test-unzip-no-password.txt" 2>&1 || true
7z t -bd -bb1 -spd -- a.7z > "$here/test-7z-good.txt" 2>&1 || true
7z t -bd -bb1 -spd -- bad-a.7z > "$here/test-7z-damaged.txt" 2>&1 || true
lhasa t bad-a.lzh > "$here/test-lhasa-damaged.txt" 2>&1 || true
lsar -t bad-a.zip > "$here/test-lsar-damaged.txt" 2>&1 || true
tar --no-seek --quoting-style=c -tf a.tar > "$here/test-tar-good.txt" 2>&1 || true
# An .lzma file carries no checksum: lsar reads it whole and calls it "Unknown".
xz --format=lzma -c src/a.txt > a.lzma
lsar -t a.lzma > "$here/test-lsar-unknown.txt" 2>&1 || true
