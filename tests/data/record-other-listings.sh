#!/bin/sh
# Records the listings of GNU tar (tar-names.txt), 7-Zip's technical
# listing (7z-names.txt) and lsar's structured listing (lsar-names.txt)
# that the parser tests read, all of one set of awkward names. Run once
# from tests/data with Debian's tar, p7zip-full and unar; the expected
# contents lists beside them (*.lst) are written by hand, so check them
# again after re-recording. No program here writes RAR: lsar's listing of
# a ZIP archive has the shape of its listing of a RAR archive.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p src/deep/a src/empty && cd src
for n in ' both ' '-lead' 'w*?[]' '%pc' 'back\slash' 'deep/a/f.txt'; do
    printf '%s\n' "$n" > "./$n"
done
: > zero
printf 'x\n' > "$(printf 'non\377utf')"
touch -d "1995-01-02 12:00:00" -- * deep/a deep/a/f.txt .
names="$(printf 'non\377utf')"
tar --numeric-owner -cf ../names.tar -- ' both ' '-lead' 'w*?[]' '%pc' 'back\slash' "$names" deep empty zero
7z a -bd -spd -- ../names.7z ' both ' '-lead' 'w*?[]' '%pc' 'back\slash' deep empty zero > /dev/null
zip -q -r ../names.zip -nw -- ' both ' '-lead' 'w*?[]' '%pc' deep empty zero
cd ..
tar --force-local --numeric-owner --quoting-style=c -tvf names.tar > "$here/tar-names.txt"
7z l -slt -spd -- names.7z > "$here/7z-names.txt"
lsar -j names.zip > "$here/lsar-names.txt"
# zstd stores no name: the entry is the file's name without ".zst"; a
# stream written through a pipe records no size.
printf 'notes\n' > ' -lead %pc.txt'
zstd -q -- ' -lead %pc.txt'
zstd -lv -- "$work/ -lead %pc.txt.zst" > "$here/zstd-names.txt" 2>&1
printf 'stream\n' | zstd -q > stream.zst
zstd -lv -- "$work/stream.zst" > "$here/zstd-stream.txt" 2>&1
# gzip, bzip2 and xz: the name is the path the program prints, less its
# ending; bzip2's listing is a test run (it keeps no sizes).
printf 'notes\n' > ' back\slash x.txt'
gzip -k -- ' back\slash x.txt'
bzip2 -k -- ' back\slash x.txt'
xz -k -- ' back\slash x.txt'
gzip -l -- "$work/ back\\slash x.txt.gz" > "$here/gzip-names.txt" 2>&1
bzip2 -tv -- "$work/ back\\slash x.txt.bz2" > "$here/bzip2-names.txt" 2>&1
xz --robot -l -- "$work/ back\\slash x.txt.xz" > "$here/xz-names.txt" 2>&1
