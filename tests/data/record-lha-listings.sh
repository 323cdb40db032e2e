#!/bin/sh
# Records the Unix LHa `v` listings the parser tests read (lhasa-*.txt,
# jlha-*.txt): one archive made by Debian's jlha, listed by lhasa and by
# jlha. Run once from tests/data; the expected contents lists beside them
# (*.lst) are written by hand from the archive's real entries, so check
# them again after re-recording.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 # jlha prints names in the locale's encoding

mkdir -p src/dir/deeper && cd src
printf 'plain\n' > a.txt
printf 'with blanks\n' > 'my notes.txt'
printf 'nested\n' > 'dir/deeper/sub file.txt'
awk 'BEGIN { for (i = 0; i < 400; i++) print "the same line again and again" }' > packed.log
for n in 'a*b' 'q?' 'br[x]' '-dash' 'héllo.txt' '  two leading blanks'; do
    printf '%s\n' "$n" > "./$n"
done
touch -d "1995-01-02 12:00:00" a.txt 'my notes.txt' 'a*b' 'q?' 'br[x]' ./-dash
touch -d "2020-12-31 23:59:00" packed.log 'héllo.txt' 'dir/deeper/sub file.txt' './  two leading blanks'
jlha a ../names.lzh a.txt 'my notes.txt' 'dir/deeper/sub file.txt' packed.log 'a*b' 'q?' \
    'br[x]' ./-dash 'héllo.txt' './  two leading blanks' > /dev/null
cd ..

lhasa v names.lzh > "$here/lhasa-names.txt"
jlha v names.lzh > "$here/jlha-names.txt"
