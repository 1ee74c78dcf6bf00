#!/usr/bin/python3
"""The accessibility check of the application's screens.

Starts the tour in its checker mode (qelora-tour --a11y) and, on every screen
it shows, walks the application's accessibility tree over AT-SPI (pyatspi):

- every control on show (something a screen reader user can press or move
  to: it has an action besides SetFocus, or it is focusable, or its role is
  one of the interactive roles) must have a name; each control without one is
  listed with its role, its path in the tree, the screen and its place in the
  window;
- pages without a name are listed apart (they do not fail the check), and so
  are empty texts, which the toolkit makes focusable.

On a few screens it also presses controls through the AT-SPI Action
interface, as a screen reader does, and checks that the press did what a
click does: the page on top changed (asked of the tour), or the tree changed.

Run inside a session with the accessibility bus (scripts/a11y-check does all
of that). Exits 1 when a control has no name, when a press changed nothing,
or when the tree could not be read; 0 otherwise.

  check.py --tour QELORA_TOUR [--base URL] [--screen NAME] [--dump] [--sizes WxH ...]
"""

import argparse
import os
import select
import subprocess
import sys
import time

import warnings

import pyatspi
from gi.repository import Atspi, GLib

# get_action_name is the name the bridge gives ("Press"); its replacement
# get_localized_name is translated.
warnings.filterwarnings("ignore", category=DeprecationWarning, message=".*get_action_name")

# Roles that are controls whatever their state.
INTERACTIVE_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
}
# Roles that are controls only when they can be pressed or focused: a page
# tab without a press action is a page (Qt Quick's Page takes that role), a
# text without either is a block of text.
CONDITIONAL_ROLES = {
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TEXT,
}
# Roles of texts: the toolkit makes every static text focusable so that a
# screen reader can move through them; an empty one is listed, not failed.
TEXT_ROLES = {
    pyatspi.ROLE_LABEL,
    pyatspi.ROLE_STATIC,
    pyatspi.ROLE_HEADING,
    pyatspi.ROLE_PARAGRAPH,
    pyatspi.ROLE_CAPTION,
}
PAGE_ROLES = {pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE}
# The action the AT-SPI bridge adds to every focusable element.
FOCUS_ACTIONS = {"setfocus"}

SCREEN_TIMEOUT_S = 90   # longest wait for the tour to show a screen
EFFECT_WAIT_S = 10      # longest wait for a control to come, or for a press's effect


class TourError(Exception):
    pass


class Tour:
    """The tour in its checker mode: one command line in, one line out."""

    def __init__(self, argv):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""

    def read_line(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TourError("the tour said nothing for %d s" % timeout)
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 4096)
                if not chunk:
                    raise TourError("the tour ended (exit %s)" % self.proc.wait())
                self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("utf-8").strip()

    def send(self, command):
        self.proc.stdin.write((command + "\n").encode())
        self.proc.stdin.flush()

    def where(self):
        self.send("where")
        line = self.read_line(SCREEN_TIMEOUT_S)
        if not line.startswith("at "):
            raise TourError("unexpected answer to where: " + line)
        return line[3:]

    def close(self):
        if self.proc.poll() is None:
            try:
                self.send("quit")
            except OSError:
                pass
            try:
                self.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


# --- reading the tree ---------------------------------------------------

class Node:
    __slots__ = ("acc", "role", "role_name", "name", "states", "actions", "extents", "path", "index")

    def __init__(self, acc, path, index):
        self.acc = acc
        self.index = index
        self.role = acc.getRole()
        self.role_name = acc.getRoleName()
        self.name = acc.name or ""
        # The toolkit never names a password field; its label is given as
        # the field's description, which screen readers read in its place.
        if not self.name and self.role == pyatspi.ROLE_PASSWORD_TEXT:
            self.name = acc.description or ""
        self.states = acc.getState()
        # The interfaces are asked for directly: the client library's list of
        # an element's interfaces can be stale for elements that it learnt
        # of from an event, and would hide the Component interface.
        self.actions = []
        try:
            count = Atspi.Action.get_n_actions(acc)
            self.actions = [Atspi.Action.get_action_name(acc, i) for i in range(count)]
        except GLib.Error:  # no Action interface
            pass
        self.extents = None
        try:
            e = Atspi.Component.get_extents(acc, Atspi.CoordType.WINDOW)
            self.extents = (e.x, e.y, e.width, e.height)
        except GLib.Error:  # no Component interface
            pass
        self.path = path

    def showing(self):
        return self.states.contains(pyatspi.STATE_SHOWING)

    def focusable(self):
        return self.states.contains(pyatspi.STATE_FOCUSABLE)

    def checked(self):
        return self.states.contains(pyatspi.STATE_CHECKED)

    def pressable(self):
        return any(a.lower() not in FOCUS_ACTIONS for a in self.actions)

    def segment(self):
        if self.name:
            return '%s "%s"' % (self.role_name, self.name)
        return "%s[%d]" % (self.role_name, self.index)

    def where_shown(self):
        if not self.extents:
            return "(no extents)"
        x, y, w, h = self.extents
        return "at %d,%d size %dx%d" % (x, y, w, h)

    def kind(self):
        """'control', 'page', 'text' or None."""
        if self.role in INTERACTIVE_ROLES:
            return "control"
        if self.role in PAGE_ROLES and not self.pressable():
            return "page"
        if self.role in CONDITIONAL_ROLES:
            if self.pressable() or self.focusable() or self.states.contains(pyatspi.STATE_EDITABLE):
                return "control"
            return None
        if self.role in TEXT_ROLES and not self.pressable():
            return "text"
        if self.pressable() or self.focusable():
            return "control"
        return None


def walk(root):
    """The elements on show under root, depth first; hidden ones (not
    SHOWING) are left out with everything under them."""
    found = []

    def visit(acc, path, index):
        try:
            node = Node(acc, path, index)
        except GLib.Error as error:  # an element gone while read
            sys.stderr.write("a11y: element left out (%s)\n" % error)
            return
        if node.role != pyatspi.ROLE_APPLICATION and not node.showing():
            return
        found.append(node)
        child_path = path + [node.segment()]
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                visit(child, child_path, i)

    visit(root, [], 0)
    return found


def fingerprint(nodes):
    """What a user perceives of the screen: roles, names, check states and
    texts of what is on show."""
    parts = []
    for n in nodes:
        text = ""
        if n.role in TEXT_ROLES or n.role == pyatspi.ROLE_TEXT:
            try:
                text = Atspi.Text.get_text(n.acc, 0, min(Atspi.Text.get_character_count(n.acc), 200))
            except GLib.Error:
                pass
        parts.append((n.role_name, n.name, n.checked(), text))
    return parts


def find_application(pid, timeout=30):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def fresh(app):
    """Drops what the AT-SPI client library remembers of the application, so
    that the next walk reads the tree as it is now."""
    try:
        app.set_cache_mask(Atspi.Cache.NONE)
        app.clear_cache()
    except Exception:
        pass


# --- presses ------------------------------------------------------------

def press(node):
    """Presses through the Action interface; the action's name or None."""
    for i, name in enumerate(node.actions):
        if name.lower() not in FOCUS_ACTIONS:
            return name if Atspi.Action.do_action(node.acc, i) else name + " (refused)"
    return None


class Check:
    """One press: where, what, and what must follow."""

    def __init__(self, screen, title, match, expect_location=None, expect_tree_change=False):
        self.screen = screen
        self.title = title
        self.match = match
        self.expect_location = expect_location
        self.expect_tree_change = expect_tree_change


def named(role_set, name):
    return lambda n: n.role in role_set and n.name == name and n.pressable()


def name_starts(role_set, prefix):
    return lambda n: n.role in role_set and n.name.startswith(prefix) and n.pressable()


BUTTONS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON,
           pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_LIST_ITEM}

CHECKS = [
    Check("home-420x800", 'bottom-bar tab "مواعيدي"', named(BUTTONS, "مواعيدي"),
          expect_location="/my-appointments"),
    Check("home-420x800", "doctor card", name_starts(BUTTONS, "د."), expect_location="/doctor/"),
    Check("home-420x800", 'sign-in button "دخول"', named(BUTTONS, "دخول"), expect_location="/login"),
    Check("login-420x800", 'show-password switch "إظهار كلمة المرور"', named(BUTTONS, "إظهار كلمة المرور"),
          expect_tree_change=True),
    Check("doctor-420x800", 'biography language switch "الإنجليزية"', named(BUTTONS, "الإنجليزية"),
          expect_tree_change=True),
]

# A control that must be found, named, on the first screen: proves that the
# walk reads the application's tree (and not an empty or foreign one).
KNOWN = ("home-420x800", "الرئيسية")


def run_check(check, tour, app):
    # The control can come with a load that is still on its way.
    deadline = time.monotonic() + EFFECT_WAIT_S
    while True:
        fresh(app)
        before_nodes = walk(app)
        targets = [n for n in before_nodes if check.match(n)]
        if targets or time.monotonic() >= deadline:
            break
        time.sleep(0.2)
    if not targets:
        return False, "not found on the screen (no pressable control of that name)"
    target = targets[0]
    before_location = tour.where()
    before = fingerprint(before_nodes)
    try:
        action = press(target)
    except Exception as error:
        return False, "the press failed: %s" % error
    if action is None:
        return False, "the control offers no action besides SetFocus"
    # Waits (with a deadline) for the press's effect.
    deadline = time.monotonic() + EFFECT_WAIT_S
    location = before_location
    changed = False
    while True:
        location = tour.where()
        fresh(app)
        changed = fingerprint(walk(app)) != before
        if check.expect_location and location.startswith(check.expect_location):
            break
        if not check.expect_location and changed:
            break
        if time.monotonic() >= deadline:
            break
        time.sleep(0.2)
    detail = "doAction(%s) %s: page %s -> %s, tree %s" % (
        action, target.where_shown(), before_location, location, "changed" if changed else "unchanged")
    if check.expect_location:
        ok = location.startswith(check.expect_location)
        if not ok:
            detail += "; expected the page %s" % check.expect_location
    else:
        ok = changed
        if not ok:
            detail += "; expected the screen to change"
    return ok, detail


# --- the run ------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tour", required=True, help="the qelora-tour binary")
    parser.add_argument("--base", help="the server's base URL (a sandbox)")
    parser.add_argument("--screen", help="check only this screen (NAME or NAME-WxH, as printed)")
    parser.add_argument("--dump", action="store_true", help="print every element on show")
    parser.add_argument("--sizes", nargs="*", default=["420x800", "1280x800"])
    args = parser.parse_args()

    argv = [args.tour, "--a11y"]
    if args.base:
        argv += ["--base", args.base]
    if args.screen:
        argv += ["--only", args.screen]
    argv += args.sizes

    started = time.monotonic()
    tour = Tour(argv)
    unnamed = {}      # screen -> controls without a name
    pages = {}        # screen -> pages without a name
    texts = {}        # screen -> empty texts
    screens = []
    results = []      # (screen, title, ok, detail)
    known_seen = None
    problems = []
    app = None
    try:
        while True:
            line = tour.read_line(SCREEN_TIMEOUT_S)
            if line == "done":
                break
            if not line.startswith("screen "):
                raise TourError("unexpected line from the tour: " + line)
            screen = line[len("screen "):]
            if app is None:
                app = find_application(tour.proc.pid)
                if app is None:
                    raise TourError("the application is not on the accessibility bus")
            fresh(app)
            nodes = walk(app)
            screens.append((screen, len(nodes)))
            if args.dump:
                print("== %s" % screen)
                for n in nodes:
                    print("  " * len(n.path) + "%s %s actions=%s%s" % (
                        n.segment(), n.where_shown(), ",".join(n.actions),
                        " focusable" if n.focusable() else ""))
            for n in nodes:
                kind = n.kind()
                if n.name.strip():
                    if screen == KNOWN[0] and n.name == KNOWN[1] and kind == "control":
                        known_seen = n
                    continue
                if kind == "control":
                    unnamed.setdefault(screen, []).append(n)
                elif kind == "page":
                    pages.setdefault(screen, []).append(n)
                elif kind == "text":
                    texts.setdefault(screen, []).append(n)
            count = len(unnamed.get(screen, []))
            print("screen %-40s %4d elements on show, %d controls without a name" % (screen, len(nodes), count),
                  flush=True)
            for check in CHECKS:
                if check.screen == screen:
                    ok, detail = run_check(check, tour, app)
                    results.append((screen, check.title, ok, detail))
                    print("  press %s: %s — %s" % (check.title, "ok" if ok else "NO EFFECT" if "doAction" in detail
                                                    else "FAILED", detail), flush=True)
                    # Back to the screen as the tour showed it.
                    tour.send("again")
                    again = tour.read_line(SCREEN_TIMEOUT_S)
                    if again != line:
                        raise TourError("unexpected line from the tour: " + again)
            tour.send("next")
    except TourError as error:
        problems.append(str(error))
    finally:
        tour.close()

    def listing(title, table):
        total = sum(len(v) for v in table.values())
        print("\n%s: %d" % (title, total))
        for screen, _ in screens:
            for n in table.get(screen, []):
                print("  [%s] %s %s\n      path: %s" % (
                    screen, n.role_name, n.where_shown(), " > ".join(n.path + [n.segment()])))
        return total

    print("\n==== accessibility check: %d screens in %.0f s" % (len(screens), time.monotonic() - started))
    failures = listing("Controls without a name", unnamed)
    listing("Pages without a name (listed only)", pages)
    listing("Empty texts on show (listed only)", texts)

    if results:
        print("\nPresses through the Action interface:")
        for screen, title, ok, detail in results:
            print("  [%s] %s: %s\n      %s" % (screen, title, "ok" if ok else "FAIL", detail))
    for screen, title, ok, _ in results:
        if not ok:
            failures += 1
    if not args.screen or args.screen in (KNOWN[0], KNOWN[0].rsplit("-", 1)[0]):
        if known_seen is None:
            problems.append('the named control "%s" was not found on %s: the tree is not read' % (KNOWN[1], KNOWN[0]))
        else:
            print('\nsanity: control "%s" found on %s as %s %s' % (KNOWN[1], KNOWN[0], known_seen.role_name,
                                                                 known_seen.where_shown()))
    if not screens:
        problems.append("no screen was shown" + (" (no screen named %s?)" % args.screen if args.screen else ""))
    for problem in problems:
        print("ERROR: " + problem)
    if problems or failures:
        print("FAIL: %d controls without a name, %d presses without effect, %d errors" % (
            sum(len(v) for v in unnamed.values()), sum(1 for r in results if not r[2]), len(problems)))
        return 1
    print("PASS: every control on show has a name; every press had its effect")
    return 0


if __name__ == "__main__":
    sys.exit(main())
