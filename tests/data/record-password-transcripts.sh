#!/bin/sh
# Records what zip, unzip and 7z print when they ask for a password, with
# the answers typed on their terminal (which does not echo) as Pelzor types
# them: password-*.txt, the output file of each run, which the tests read
# to check the back-ends' prompt and wrong-password tables. Also zipinfo's
# short listing of an archive with plain and encrypted entries
# (password-zipinfo.txt). Run once from tests/data with Debian's zip,
# unzip, p7zip-full and python3 (for the terminal).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat > answer.py <<'PY'
# answer.py OUTPUT ANSWER,ANSWER,... -- PROGRAM ARGS: runs the program
# with a terminal of its own as controlling terminal (and standard input
# when STDIN=tty), output and errors into OUTPUT, and types the next answer
# whenever its output has stood still for a while.
import os, select, sys, termios
sep = sys.argv.index('--')
output, answers, argv = sys.argv[1], sys.argv[2].split(','), sys.argv[sep + 1:]
master, slave = os.openpty()
attrs = termios.tcgetattr(slave)
attrs[3] &= ~(termios.ECHO | termios.ECHONL)
termios.tcsetattr(slave, termios.TCSANOW, attrs)
name = os.ttyname(slave)
pid = os.fork()
if pid == 0:
    os.setsid()
    tty = os.open(name, os.O_RDWR)
    os.dup2(tty if os.environ.get('STDIN') == 'tty' else os.open('/dev/null', os.O_RDONLY), 0)
    out = os.open(output, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_APPEND, 0o600)
    os.dup2(out, 1)
    os.dup2(out, 2)
    os.execvp(argv[0], argv)
while True:
    ready, _, _ = select.select([master], [], [], 0.5)
    if os.waitpid(pid, os.WNOHANG)[0]:
        break
    if ready:
        os.read(master, 4096)
    elif answers:
        os.write(master, answers.pop(0).encode() + b'\n')
PY
printf 'plain entry\n' > p.txt
printf 'secret entry\n' > s.txt
printf 'second secret\n' > t.txt
touch -d "1995-01-02 12:00:00" p.txt s.txt t.txt
zip -q mixed.zip p.txt
python3 answer.py "$here/password-zip-add.txt" 'right one,right one' -- zip -e mixed.zip s.txt t.txt
unzip -Z mixed.zip > "$here/password-zipinfo.txt"
python3 answer.py "$here/password-unzip-wrong-right.txt" 'wrong one,right one' -- unzip -o mixed.zip -d out1
python3 answer.py "$here/password-unzip-skipped.txt" 'wrong 1,wrong 2,wrong 3,right one' -- unzip -o mixed.zip -d out2
7z a -bd -bb1 -spd -- mixed.7z p.txt > /dev/null
STDIN=tty python3 answer.py "$here/password-7z-add.txt" 'right one' -- 7z a -bd -bb1 -spd -p -- mixed.7z s.txt t.txt
STDIN=tty python3 answer.py "$here/password-7z-wrong.txt" 'wrong one' -- 7z x -y -bd -bb1 -spd -oout3 -- mixed.7z
STDIN=tty python3 answer.py "$here/password-7z-add-hidden.txt" 'right one' -- 7z a -bd -bb1 -spd -p -mhe=on -- hidden.7z s.txt
STDIN=tty python3 answer.py "$here/password-7z-list-hidden.txt" 'wrong one' -- 7z l -slt -- hidden.7z
