#!/bin/sh
# Records the `unzip -v` listings the parser tests read (infozip-*.txt).
# Run once from tests/data with Debian's zip and unzip; the expected
# contents lists beside them (infozip-*.lst) are written by hand from the
# archive's real entries, so check them again after re-recording.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

stamp() { touch -d "1995-01-02 12:00:00" -- "$@"; }

mkdir -p src/dir && cd src
printf 'plain\n' > a.txt
printf 'with blanks\n' > 'my notes.txt'
printf 'nested\n' > 'dir/sub file.txt'
awk 'BEGIN { for (i = 0; i < 400; i++) print "the same line again and again" }' > packed.log
for n in 'a*b' 'q?' 'br[x]' 'c^d' '^caret' '-TTtouch pwned' 'dq"x'; do
    printf '%s\n' "$n" > "./$n"
done
stamp a.txt 'my notes.txt' dir 'dir/sub file.txt' packed.log 'a*b' 'q?' 'br[x]' 'c^d' '^caret' \
    ./-TTtouch\ pwned 'dq"x'
zip -q -X ../names.zip -nw -- a.txt 'my notes.txt' dir 'dir/sub file.txt' packed.log 'a*b' 'q?' \
    'br[x]' 'c^d' '^caret' '-TTtouch pwned' 'dq"x'

long=$(printf 'd%.0s' $(seq 1 120))/$(printf 'e%.0s' $(seq 1 120))/$(printf 'f%.0s' $(seq 1 60)).txt
mkdir -p "$(dirname "$long")"
printf 'deep\n' > "$long"
stamp "$long" a.txt
zip -q -X ../long.zip -nw -- "$long" a.txt
cd ..

unzip -v names.zip > "$here/infozip-names.txt"
# A filter that matches nothing prints the table with no rows.
unzip -v names.zip no-such-entry > "$here/infozip-empty-table.txt" || true
unzip -v long.zip > "$here/infozip-long-name.txt"

# An archive whose comment is shaped like the table: the quiet listing
# (what Pelzor runs) leaves the comment out and keeps the table.
printf 'real\n' > src/real.txt
stamp src/real.txt
(cd src && zip -q -X ../comment.zip -nw -- real.txt)
printf '%s\n' 'Archive:  fake.zip' \
    ' Length   Method    Size  Cmpr    Date    Time   CRC-32   Name' \
    '--------  ------  ------- ---- ---------- ----- --------  ----' \
    '       4  Stored        4   0% 1995-01-02 12:00 bb6edce6  fake.txt' \
    '--------          -------  ---                            -------' | zip -q -z comment.zip
unzip -v comment.zip > "$here/infozip-comment-v.txt"
unzip -qv comment.zip > "$here/infozip-comment-qv.txt"
