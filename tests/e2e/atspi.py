"""Finds the program's controls through the accessibility tree (AT-SPI), as a
screen reader sees them, for the sessions to click them with the real mouse.

  atspi.py PID find WINDOW NAME [--role ROLE] [--box]
      the screen centre "X Y" of the one showing control called NAME in the
      showing window of process PID whose title matches the regular expression
      WINDOW ("X Y WIDTH HEIGHT" of its box with --box)
  atspi.py PID row WINDOW N [--box]
      the centre of line N (from 1) of the one showing list or table of WINDOW
      (with --box, the stretch of its box that the list shows)
  atspi.py PID active
      the title of the window of PID that the program takes as active
  atspi.py PID focus
      "TITLE: ROLE 'NAME'" of what has the keyboard, when a window of PID is
      active and its focused control is showing and has a name

Each tries again for --wait seconds (15) before it fails with the reason on
standard error. Run with the system's Python, which has pyatspi.
"""

import argparse
import re
import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST_BOX}
LINE_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL}
# Lists may hold thousands of lines: a search for a control does not walk them.
LARGEST_WALKED = 500


class NotFound(Exception):
    pass


def has(accessible, state):
    return accessible.getState().contains(state)


def showing(accessible):
    return has(accessible, pyatspi.STATE_SHOWING)


def windows(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        for window in app:
            if window is not None and window.getRole() in WINDOW_ROLES and showing(window):
                yield window
        return
    raise NotFound(f"process {pid} has no accessible application (is AT-SPI on?)")


def window_titled(pid, pattern):
    found = [w for w in windows(pid) if re.search(pattern, w.name)]
    if len(found) != 1:
        titles = [w.name for w in windows(pid)]
        raise NotFound(f"{len(found)} showing windows match /{pattern}/; showing: {titles}")
    return found[0]


def showing_descendants(accessible):
    """Every showing descendant, not looking inside hidden ones or large lists."""
    for child in accessible:
        if child is None or not showing(child):
            continue
        yield child
        if child.childCount <= LARGEST_WALKED:
            yield from showing_descendants(child)


def box(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def centre(accessible):
    x, y, width, height = box(accessible)
    return f"{x + width // 2} {y + height // 2}"


def the_one(matches, what):
    if len(matches) != 1:
        where = [box(m) for m in matches]
        raise NotFound(f"{len(matches)} showing {what} (at {where}), not one")
    return matches[0]


def find(args):
    window = window_titled(args.pid, args.window)
    matches = [
        a
        for a in showing_descendants(window)
        if a.name == args.name and (args.role is None or a.getRoleName() == args.role)
    ]
    what = f"controls named '{args.name}'" + (f" with role '{args.role}'" if args.role else "")
    control = the_one(matches, f"{what} in '{window.name}'")
    return " ".join(map(str, box(control))) if args.box else centre(control)


def row(args):
    window = window_titled(args.pid, args.window)
    lists = [a for a in showing_descendants(window) if a.getRole() in LIST_ROLES]
    found = the_one(lists, f"lists in '{window.name}'")
    lines = [c for c in found if c is not None and c.getRole() in LINE_ROLES]
    if len(lines) < args.n:
        raise NotFound(f"the list in '{window.name}' has {len(lines)} lines, not line {args.n}")
    line = lines[args.n - 1]
    # A line wider than the list is cut by it: its middle is taken within the list.
    left, top, width, height = box(line)
    list_left, _, list_width, _ = box(found)
    right = min(left + width, list_left + list_width)
    left = max(left, list_left)
    if not showing(line) or right <= left:
        raise NotFound(f"line {args.n} of the list in '{window.name}' is not showing")
    if args.box:
        return f"{left} {top} {right - left} {height}"
    return f"{(left + right) // 2} {top + height // 2}"


def active(args):
    window = the_one([w for w in windows(args.pid) if has(w, pyatspi.STATE_ACTIVE)], "active windows")
    return window.name


def focus(args):
    active = [w for w in windows(args.pid) if has(w, pyatspi.STATE_ACTIVE)]
    window = the_one(active, f"active windows of process {args.pid}")
    focused = [a for a in showing_descendants(window) if has(a, pyatspi.STATE_FOCUSED)]
    if not focused:
        hidden = pyatspi.findDescendant(window, lambda a: has(a, pyatspi.STATE_FOCUSED))
        where = f"on a hidden {hidden.getRoleName()} '{hidden.name}'" if hidden else "nowhere"
        raise NotFound(f"the focus in '{window.name}' is {where}")
    # Qt marks the current line of a list focused also while the focus is
    # elsewhere; while the list has it, the line is what a screen reader reads.
    lines = [a for a in focused if a.getRole() in LINE_ROLES]
    read = [a for a in lines if a.parent in focused]
    focused = read or [a for a in focused if a not in lines]
    control = the_one(focused, f"focused controls in '{window.name}'")
    if not control.name.strip():
        raise NotFound(f"the focused {control.getRoleName()} at {box(control)} in '{window.name}' has no name")
    return f"{window.name.strip()}: {control.getRoleName()} '{control.name}'"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pid", type=int)
    parser.add_argument("--wait", type=float, default=15)
    commands = parser.add_subparsers(dest="command", required=True)
    finding = commands.add_parser("find")
    finding.add_argument("window")
    finding.add_argument("name")
    finding.add_argument("--role", help="as AT-SPI names it: 'push button', 'text'")
    finding.add_argument("--box", action="store_true")
    finding.set_defaults(run=find)
    lining = commands.add_parser("row")
    lining.add_argument("window")
    lining.add_argument("n", type=int)
    lining.add_argument("--box", action="store_true")
    lining.set_defaults(run=row)
    commands.add_parser("active").set_defaults(run=active)
    commands.add_parser("focus").set_defaults(run=focus)
    args = parser.parse_args()

    deadline = time.monotonic() + args.wait
    while True:
        try:
            print(args.run(args))
            return 0
        except (NotFound, LookupError, RuntimeError) as failure:
            # A window may go away or change while it is walked: that is tried again too.
            if time.monotonic() >= deadline:
                print(f"atspi.py {args.command}: {failure}", file=sys.stderr)
                return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
