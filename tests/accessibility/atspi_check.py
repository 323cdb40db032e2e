#!/usr/bin/python3
"""What a screen reader sees of the real Pelzor, over AT-SPI.

atspi_check.py PELZOR ARCHIVE LOG: starts PELZOR on ARCHIVE (its output to
LOG), then finds each tool button by its name, presses "Extract the
selected file(s)" through its action and sees the Extract dialog open
with its fields named, reads the status bar's text, the list's name, rows
and columns (an encrypted entry's row read with the word "encrypted"), and the menu items' names and keys, and ends the program with the Exit button.
Exits 77 when the accessibility bus does not answer, 1 on a failure.
"""
import subprocess
import sys
import time

import pyatspi

# In the order they stand on the bar.
TOOL_BUTTONS = [
    "Show Help (F1)",
    "Create a new archive file (Ctrl+N)",
    "Open an existing archive (Ctrl+O)",
    "Close the current file (Ctrl+C)",
    "Add file(s) to archive (Ctrl+A)",
    "Delete file(s) from archive (Ctrl+D)",
    "View the selected file(s) (Ctrl+V)",
    "Extract the selected file(s) (Ctrl+X)",
    "Show the archive folder by folder (Ctrl+T)",
    "Exit this application (Alt+X)",
]
EXTRACT = "Extract the selected file(s) (Ctrl+X)"
EXTRACT_DIALOG = "Extract files from archive"
ENCRYPTED_TIP = "Encrypted: a password is needed to extract or view it"


def fail(message):
    print("FAILED:", message)
    sys.exit(1)


def wait_for(what, probe, seconds=30):
    """probe() until it gives something; a condition, not a fixed pause."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes under us while it is built
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node, role=None):
    """The node's descendants of a role (or of any in a tuple of roles)."""
    roles = role if isinstance(role, tuple) else (role,)
    found = []
    stack = [node]
    while stack:
        current = stack.pop()
        for i in range(current.childCount):
            child = current.getChildAtIndex(i)
            if child is None:
                continue
            if role is None or child.getRole() in roles:
                found.append(child)
            stack.append(child)
    return found


def main():
    pelzor, archive, log = sys.argv[1:4]
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # no accessibility bus
        print("SKIPPED: the AT-SPI bus does not answer:", error)
        sys.exit(77)
    with open(log, "w") as out:
        program = subprocess.Popen([pelzor, archive], stdout=out, stderr=subprocess.STDOUT)
    try:
        check(program)
    finally:
        if program.poll() is None:
            program.kill()
    print("accessibility over AT-SPI: ok")


def check(program):
    app = wait_for("Pelzor on the accessibility bus", lambda: application(program.pid))
    toolbar = wait_for("the tool bar", lambda: descendants(app, pyatspi.ROLE_TOOL_BAR))[0]
    # The folder view's button stays pressed while the view is on: a
    # toggle button to screen readers.
    buttons = wait_for("the tool buttons",
                       lambda: [b for b in descendants(toolbar, (pyatspi.ROLE_PUSH_BUTTON,
                                                                 pyatspi.ROLE_TOGGLE_BUTTON))])
    names = [b.name for b in buttons]
    if names != TOOL_BUTTONS:
        fail("tool buttons named %r, expected %r" % (names, TOOL_BUTTONS))
    for button in buttons:
        action = button.queryAction()
        if action.nActions < 1 or action.getName(0).lower() != "press":
            fail("%s has no press action" % button.name)

    # The status bar reads "Ready" once the sample is listed, then the
    # counts of its right-hand field.
    status = wait_for("the status bar", lambda: descendants(app, pyatspi.ROLE_STATUS_BAR))[0]
    wait_for("the status text Ready and the sample's count",
             lambda: status.name == "Ready  5 entries")

    # The list has a name, and the sample's four rows and the encrypted one
    # under five columns.
    lists = descendants(app, pyatspi.ROLE_TREE) + descendants(app, pyatspi.ROLE_TABLE) + \
        descendants(app, pyatspi.ROLE_TREE_TABLE)
    named = [l for l in lists if l.name == "Archive contents"]
    if not named:
        fail("no list named 'Archive contents' among %r" % [l.name for l in lists])
    table = named[0].queryTable()
    if table.nColumns != 5:
        fail("the list has %d columns" % table.nColumns)
    wait_for("the sample's rows", lambda: table.nRows == 5)

    # The encrypted entry's name is read with the word, its description is
    # the tool tip; no other row says it.
    def spoken():
        return [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
    wait_for("the encrypted row read as encrypted", lambda: "locked.txt, encrypted" in spoken())
    others = [name for name in spoken() if "encrypted" in name and name != "locked.txt, encrypted"]
    if others:
        fail("rows read as encrypted that are not: %r" % others)
    locked = table.getAccessibleAt(spoken().index("locked.txt, encrypted"), 0)
    if locked.description != ENCRYPTED_TIP:
        fail("the encrypted row's description is %r" % locked.description)

    # Menu items are named without their keys; the key is the item's own.
    items = descendants(app, pyatspi.ROLE_MENU_ITEM)
    with_tab = [i.name for i in items if "\t" in i.name]
    if with_tab:
        fail("menu items named with their keys: %r" % with_tab)
    new = [i for i in items if i.name == "New..."]
    if not new:
        fail("no menu item 'New...' among %r" % [i.name for i in items])
    keys = [new[0].queryAction().getKeyBinding(k) for k in range(new[0].queryAction().nActions)]
    if not any("Ctrl+N" in key for key in keys):
        fail("'New...' has the key bindings %r" % keys)

    # Pressing Extract through its action opens the Extract dialog.
    extract = buttons[TOOL_BUTTONS.index(EXTRACT)]
    extract.queryAction().doAction(0)
    dialog = wait_for("the Extract dialog",
                      lambda: [w for w in descendants(app, pyatspi.ROLE_DIALOG) if w.name == EXTRACT_DIALOG])[0]
    # Its fields carry their labels as names.
    entries = [e.name for e in descendants(dialog, pyatspi.ROLE_TEXT)]
    if not entries or any(not name for name in entries):
        fail("Extract dialog fields without names: %r" % entries)
    cancel = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Cancel"][0]
    cancel.queryAction().doAction(0)
    wait_for("the dialog to close", lambda: not [w for w in descendants(app, pyatspi.ROLE_DIALOG)
                                                 if w.name == EXTRACT_DIALOG and
                                                 w.getState().contains(pyatspi.STATE_VISIBLE)])

    # Exit through its button ends the program well.
    buttons[TOOL_BUTTONS.index("Exit this application (Alt+X)")].queryAction().doAction(0)
    try:
        code = program.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Exit")
    if code != 0:
        fail("the program ended with %d" % code)


if __name__ == "__main__":
    main()
