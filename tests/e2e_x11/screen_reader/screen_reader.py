"""What a screen reader reads and does in the running window, over AT-SPI with pyatspi:
each control's role, name, states and label; a date typed through the field's text, the
Prognose button's action and the answer read back; a focus event from a real Tab; the error
box as an alert with its text; Close's action. Prints what differs and exits 1."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

HANG_BOUND = 20.0  # seconds: what takes longer has hung
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(probe, what):
    """Polls until probe() gives a true value, pumping events; None after the hang bound."""
    deadline = time.monotonic() + HANG_BOUND
    while time.monotonic() < deadline:
        pump()
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    failures.append("never came: " + what)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kelmarus" and app.childCount > 0:
            return app
    return None


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def related(accessible, kind):
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == kind:
            return relation.getTarget(0).name
    return None


def text(accessible):
    return accessible.queryText().getText(0, -1)


def do_action(accessible, name):
    action = accessible.queryAction()
    check(action.nActions == 1 and action.getName(0) == name,
          "%s has the one action %r" % (accessible.name, name))
    action.doAction(0)


app = wait_for(application, "the application on the accessibility bus")
if not app:
    print("\n".join(failures))
    sys.exit(1)
frame = app[0]

# Role, name, the states that are set and those that are not, and the label relation.
FIELD = {"enabled", "sensitive", "focusable", "editable", "single line", "showing"}
BUTTON = {"enabled", "sensitive", "focusable", "showing"}
LABEL = {"enabled", "sensitive", "showing"}
NOT_FIELD = {"focused", "default"}
NOT_BUTTON = {"focused", "default", "editable"}
NOT_LABEL = {"focusable", "focused", "editable"}
LABEL_FOR = pyatspi.RELATION_LABEL_FOR
LABELLED_BY = pyatspi.RELATION_LABELLED_BY
EXPECTED = [
    (pyatspi.ROLE_FRAME, "КЕЛМАРУС", {"active", "enabled", "showing"}, {"focusable"}, None, None),
    (pyatspi.ROLE_LABEL, "input your date of birth", LABEL, NOT_LABEL, LABEL_FOR,
     "input your date of birth"),
    (pyatspi.ROLE_LABEL, "input prognosing date", LABEL, NOT_LABEL, LABEL_FOR, "input prognosing date"),
    (pyatspi.ROLE_LABEL, "Your prognosis", LABEL, NOT_LABEL, LABEL_FOR, "Your prognosis"),
    (pyatspi.ROLE_ENTRY, "input your date of birth", FIELD | {"focused"}, {"default"}, LABELLED_BY,
     "input your date of birth"),
    (pyatspi.ROLE_ENTRY, "input prognosing date", FIELD, NOT_FIELD, LABELLED_BY, "input prognosing date"),
    (pyatspi.ROLE_PUSH_BUTTON, "Prognose", BUTTON, NOT_BUTTON, None, None),
    (pyatspi.ROLE_ENTRY, "Your prognosis", FIELD, NOT_FIELD, LABELLED_BY, "Your prognosis"),
    (pyatspi.ROLE_PUSH_BUTTON, "Clear", BUTTON, NOT_BUTTON, None, None),
    (pyatspi.ROLE_PUSH_BUTTON, "Close", BUTTON, NOT_BUTTON, None, None),
]
controls = [frame] + list(frame)
check(app.childCount == 1, "the application shows one window, not %d" % app.childCount)
check(len(controls) == len(EXPECTED),
      "%d controls, not %d (the picture is decoration)" % (len(controls), len(EXPECTED)))
# The first field has the focus once the window is active, which the window manager
# decides in its own time.
wait_for(lambda: "focused" in states(frame[3]), "the focus in the first field")
for accessible, (role, name, on, off, kind, target) in zip(controls, EXPECTED):
    # Roles by their numbers: their names changed ("push button" is "button" in
    # at-spi2-core 2.56).
    what = "%s %r" % (accessible.getRoleName(), name)
    check(accessible.getRole() == role, "%s: role %s" % (what, accessible.getRoleName()))
    check(accessible.name == name, "%s: name %r" % (what, accessible.name))
    have = states(accessible)
    check(on <= have, "%s: states %s lack %s" % (what, sorted(have), sorted(on - have)))
    check(not (off & have), "%s: states %s hold %s" % (what, sorted(have), sorted(off & have)))
    if kind is not None:
        check(related(accessible, kind) == target, "%s: related to %r" % (what, target))

_, _, _, _, birth, date, prognose, answer, clear, close = controls

# A Tab typed by a person moves the focus: the reader hears it.
events = []
listener = Atspi.EventListener.new(lambda event: events.append(event))
listener.register("object:state-changed:focused")
subprocess.run(["xdotool", "key", "Tab"], check=True)
wait_for(lambda: any(e.detail1 == 1 and e.source.name == "input prognosing date"
                     for e in events), "a focus event from the second field")
check("focused" in states(date), "the second field has the focus after Tab")
check("focused" not in states(birth), "the first field has it no more")

# The dates through the fields' text, then Prognose's action.
birth.queryEditableText().setTextContents("12.05.1980")
date.queryEditableText().setTextContents("01.06.2006")
check(text(birth) == "12.05.1980", "the first field holds its text: %r" % text(birth))
do_action(prognose, "click")
line = "01.06.2006 вас ожидает тоска (melancholy)"
wait_for(lambda: text(answer) == line, "the prognosis in the third field")

# A date the engine refuses: the error box comes as an alert with its message as text,
# and its OK button's action closes it; the answer stays.
date.queryEditableText().setTextContents("01.06.2006.")
do_action(prognose, "click")
alert = wait_for(lambda: app.childCount == 2 and app[1], "the error box")
if alert:
    check(alert.getRole() == pyatspi.ROLE_ALERT, "the error box is an alert: %s" % alert.getRoleName())
    check(alert.name == "kelmarus", "the box's caption: %r" % alert.name)
    check(text(alert) == "'.' is not a valid integer value.", "the box's text: %r" % text(alert))
    check("enabled" not in states(prognose), "the window takes no input while the box is open")
    ok = alert[0]
    check(ok.getRole() == pyatspi.ROLE_PUSH_BUTTON and ok.name == "OK", "the box's OK button")
    do_action(ok, "click")
    wait_for(lambda: app.childCount == 1, "the error box to close")
check(text(answer) == line, "the answer stays after the error: %r" % text(answer))

# The bridge made a socket for readers, which the program removes as it ends (the test's
# shell checks that).
sockets = [n for n in os.listdir(os.environ["XDG_RUNTIME_DIR"]) if n.startswith("at-spi2-socket-")]
check(sockets, "the bridge's socket for readers while the program runs")

do_action(close, "click")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("all checked")
