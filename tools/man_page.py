#!/usr/bin/env python3
"""Turns a man page's source (docs/man/NAME.SECTION.md) into roff.

The source is a small part of Markdown:
  the first line          NAME SECTION "Title of the manual"
  # HEADING               a section (.SH); ## HEADING a subsection (.SS)
  a paragraph             lines up to a blank line (.PP)
  * TAG                   a tagged paragraph (.TP): the line is the tag, the
    text...               lines up to a blank line its text
  four blanks first       lines shown as they are (an example)
and, inside lines, `code` and **bold** in bold, _word_ in italics.

Usage: man_page.py SOURCE OUTPUT VERSION DATE
"""
import re
import sys

INLINE = re.compile(r"`([^`]+)`|\*\*([^*]+)\*\*|(?<![\w])_([^_]+)_(?![\w])")


def escaped(text, every_dash=False):
    """Text for roff: a backslash, and a dash that starts a switch (in
    code, every dash) as a minus sign."""
    text = text.replace("\\", "\\e")
    return re.sub(r"-" if every_dash else r"(?<![\w])-", r"\\-", text)


def inline(text):
    out, at = [], 0
    for match in INLINE.finditer(text):
        out.append(escaped(text[at:match.start()]))
        code, bold, italic = match.groups()
        if italic is not None:
            out.append("\\fI" + escaped(italic) + "\\fR")
        else:
            out.append("\\fB" + escaped(code if code is not None else bold, every_dash=True) + "\\fR")
        at = match.end()
    out.append(escaped(text[at:]))
    line = "".join(out)
    # A line that starts with a dot or an apostrophe would be a request.
    return "\\&" + line if line[:1] in (".", "'") else line


def blocks(lines):
    block = []
    for line in lines:
        if line.strip():
            block.append(line.rstrip("\n"))
        elif block:
            yield block
            block = []
    if block:
        yield block


def convert(source, version, date):
    lines = source.splitlines()
    name, section, title = re.match(r'(\S+) (\d) "([^"]+)"$', lines[0]).groups()
    out = [f'.TH {name.upper()} {section} "{date}" "Pelzor {version}" "{title}"']
    for block in blocks(lines[1:]):
        first = block[0]
        if first.startswith("#") and len(block) > 1:
            raise SystemExit(f"man_page: a heading stands alone, a blank line after it: {first}")
        if first.startswith("## "):
            out.append(".SS " + inline(first[3:]))
        elif first.startswith("# "):
            out.append(".SH " + inline(first[2:]).upper())
        elif all(line.startswith("    ") for line in block):
            out += [".PP", ".RS 4", ".nf"] + [inline(line[4:]) for line in block] + [".fi", ".RE"]
        elif first.startswith("* "):
            out += [".TP", inline(first[2:])] + [inline(line.strip()) for line in block[1:]]
        else:
            out += [".PP"] + [inline(line.strip()) for line in block]
    return "\n".join(out) + "\n"


def main():
    source, output, version, date = sys.argv[1:5]
    with open(source, encoding="utf-8") as f:
        text = convert(f.read(), version, date)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
