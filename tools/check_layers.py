#!/usr/bin/env python3
"""Fails when a source file includes across the layer table.

The table is the "Layout" table of docs/layout.md, read as it stands: a row's
first cell names the folder, and its "may use" cell names, in backticks, the
folders the folder's files may include (besides its own); the folder may
include Qt headers (<Q...>) when that cell names Qt Core, Qt Gui or Qt
Widgets, and Qt D-Bus headers (<QDBus...>, <QtDBus...>) only when it names
Qt D-Bus. A row whose "may use" cell is empty is not checked (tests, bench).

Usage: check_layers.py [SOURCE_ROOT]   (default: the folder above tools/)
Prints each broken rule as file:line: message and exits 1; 0 when none.
"""
import os
import re
import sys

LAYOUT_PAGE = os.path.join("docs", "layout.md")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
ROW = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|[^|]*\|([^|]*)\|\s*$")
FOLDER = re.compile(r"`([a-z_]+)/`")
QT_ALLOWED = re.compile(r"\bQt (Core|Gui|Widgets)\b")
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[^>]*)>")
DBUS_ALLOWED = re.compile(r"\bQt D-Bus\b")
DBUS_INCLUDE = re.compile(r"^(QDBus|QtDBus)")


class Rule:
    def __init__(self, uses, qt, dbus=False):
        self.uses = uses
        self.qt = qt
        self.dbus = dbus


def read_table(readme):
    """folder -> Rule, or None for a folder that is not checked."""
    rules = {}
    in_layout = False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                in_layout = line.lstrip("#").strip() == "Layout"
                continue
            match = ROW.match(line) if in_layout else None
            if not match:
                continue
            folder, cell = match.group(1), match.group(2)
            if not cell.strip():
                rules[folder] = None
                continue
            uses = set(FOLDER.findall(cell)) | {folder}
            rules[folder] = Rule(uses, bool(QT_ALLOWED.search(cell)), bool(DBUS_ALLOWED.search(cell)))
    return rules


def included_folder(root, source, name, folders):
    """The top folder an include names: by its first part when that is a
    folder of the table, else where it lands beside the including file."""
    first = name.split("/", 1)[0]
    if "/" in name and first in folders:
        return first
    target = os.path.normpath(os.path.join(os.path.dirname(source), name))
    relative = os.path.relpath(target, root)
    top = relative.split(os.sep, 1)[0]
    return top if top in folders else None


def check_file(root, path, folder, rule, folders):
    problems = []
    shown = os.path.relpath(path, root)
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            qt = QT_INCLUDE.match(line)
            if qt and not rule.qt:
                problems.append(f"{shown}:{number}: <{qt.group(1)}>: {folder}/ includes no Qt header "
                                f"(it reaches Qt through platform/)")
                continue
            if qt and DBUS_INCLUDE.match(qt.group(1)) and not rule.dbus:
                problems.append(f"{shown}:{number}: <{qt.group(1)}>: {folder}/ does not use Qt D-Bus "
                                f"(the desktop's services are platform/desktop_services.h)")
                continue
            local = LOCAL_INCLUDE.match(line)
            if not local:
                continue
            target = included_folder(root, path, local.group(1), folders)
            if target and target not in rule.uses:
                allowed = ", ".join(f"{u}/" for u in sorted(rule.uses - {folder})) or "no other folder"
                problems.append(f'{shown}:{number}: "{local.group(1)}": {folder}/ may include only '
                                f"{allowed} (besides itself), not {target}/")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    rules = read_table(os.path.join(root, LAYOUT_PAGE))
    if not rules:
        print(f"check_layers: {LAYOUT_PAGE} has no Layout table", file=sys.stderr)
        return 1
    problems = []
    for folder, rule in sorted(rules.items()):
        if rule is None:
            continue
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    problems += check_file(root, os.path.join(directory, name), folder, rule, rules)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
