#!/usr/bin/env python3
"""The man pages read without a warning, and each lists the switches its
program takes: pelzor.1 the forms `pelzor --help` prints (from the one table
in core/command_line.cpp), nolmex.1 the verbs of nolmex's usage.

Usage: man_pages_test.py PELZOR NOLMEX MAN_DIRECTORY
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def roff_text(tag):
    """A tag line of a page as it reads: escapes and fonts away."""
    return re.sub(r"\\f[BIRP]", "", tag).replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")


def option_tags(page):
    """The tags of the tagged paragraphs under OPTIONS, in order."""
    tags, in_options, lines = [], False, page.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SH "):
            in_options = line == ".SH OPTIONS"
        elif in_options and line == ".TP":
            tags.append(roff_text(lines[i + 1]))
    return tags


def warnings_of(page_path):
    """What man and groff say of a page while they format it (nothing: fine)."""
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    said = subprocess.run(["man", "--warnings", "-l", page_path], env=env, capture_output=True, text=True).stderr
    said += subprocess.run(["groff", "-ww", "-man", "-z", page_path], capture_output=True, text=True).stderr
    return said.strip()


def main():
    pelzor, nolmex, man_dir = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        for name in ("pelzor", "nolmex"):
            # The installed, compressed page is the page as written.
            with gzip.open(os.path.join(man_dir, name + ".1.gz"), "rt", encoding="utf-8") as f:
                packed = f.read()
            with open(os.path.join(man_dir, name + ".1"), encoding="utf-8") as f:
                check(f.read() == packed, f"{name}.1.gz is not {name}.1")
            path = os.path.join(scratch, name + ".1")
            with open(path, "w", encoding="utf-8") as f:
                f.write(packed)
            said = warnings_of(path)
            check(said == "", f"{name}.1 reads with warnings:\n{said}")

        with open(os.path.join(man_dir, "pelzor.1"), encoding="utf-8") as f:
            page_forms = option_tags(f.read())
        env = dict(os.environ, DISPLAY="", QT_QPA_PLATFORM="")
        help_run = subprocess.run([pelzor, "--help"], env=env, capture_output=True, text=True, timeout=30)
        check(help_run.returncode == 0, f"pelzor --help ended with {help_run.returncode}: {help_run.stderr}")
        # "  pelzor FORM   meaning": the form runs up to the gap of blanks.
        help_forms = [m.group(1) for m in re.finditer(r"^  pelzor (\S.*?)\s{3,}\S", help_run.stdout, re.M)]
        check(help_forms != [], f"pelzor --help lists no forms:\n{help_run.stdout}")
        check(page_forms == help_forms,
              f"pelzor.1's OPTIONS {page_forms}\n  differ from pelzor --help's forms {help_forms}")

        with open(os.path.join(man_dir, "nolmex.1"), encoding="utf-8") as f:
            page_verbs = {tag.split()[0] for tag in option_tags(f.read())}
        usage = subprocess.run([nolmex], capture_output=True, text=True, timeout=30).stderr
        usage_verbs = set(re.findall(r"(?<![\[\w])--[a-z-]+", usage))
        check(usage_verbs != set(), f"nolmex printed no usage: {usage}")
        check(page_verbs == usage_verbs, f"nolmex.1's OPTIONS {sorted(page_verbs)}\n  differ from its usage's verbs {sorted(usage_verbs)}")

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
