#!/usr/bin/python3
"""What assistive technology reads of Kavro's windows, asked from outside the process over AT-SPI.

Runs dlgview on every dialog template of the resource module, then the program itself and the
chart control in chartview, walks each accessible tree the way a screen reader does and checks
roles, names, relations, values and actions. Needs a display, a session bus and the AT-SPI registry; tests/atspi/run provides them.

  check_windows.py BINDIR            every template, then the program's main window
  check_windows.py BINDIR --dump ID  prints what a reader hears of dialog ID
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from expected_windows import (COMPOUNDING_ITEMS, DIALOG_CHILDREN, DIALOG_NAMES,  # noqa: E402
                              NOTEBOOK_TABS, SCHEDULE_COLUMNS,
                              SCHEDULE_VIEWS, SCHEDULE_ORIGINAL_COLUMNS, SCHEDULE_BOTH_COLUMNS,
                              SCHEDULE_UNEDITED)

failures = []


def fail(where, message):
    failures.append(f"{where}: {message}")
    print(f"FAIL {where}: {message}", flush=True)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc):
    yield acc
    for c in children(acc):
        if c is not None:
            yield from walk(c)


def labelled_by(acc):
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getNTargets():
            return r.getTarget(0).name
    return ""


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def actions_of(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def do_action(acc, name):
    a = acc.queryAction()
    for i in range(a.nActions):
        if a.getName(i).lower() == name.lower():
            return a.doAction(i)
    raise KeyError(f"{heard(acc)} has no action {name}, only {actions_of(acc)}")


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


class Started:
    """A program of ours on the accessibility bus, until the block ends."""

    def __init__(self, argv, env):
        self.process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)

    def __enter__(self):
        desktop = pyatspi.Registry.getDesktop(0)
        deadline = time.time() + 20
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"{self.process.args} ended: {self.process.stderr.read()}")
            for app in children(desktop):
                try:
                    if app is not None and app.get_process_id() == self.process.pid and \
                            app.childCount > 0:
                        window = app.getChildAtIndex(0)
                        if window is not None and window.childCount > 0:
                            return window
                except GLib.Error:
                    pass
            time.sleep(0.1)
        raise RuntimeError(f"{self.process.args} did not appear on the accessibility bus")

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def heard(acc):
    return (acc.getRoleName(), acc.name)


def check_no_unnamed_or_filler(where, acc):
    for c in children(acc):
        if c.getRole() == pyatspi.ROLE_FILLER:
            fail(where, f"a bare filler {heard(c)}")
        if not c.name.strip():
            fail(where, f"an unnamed {c.getRoleName()}")


def check_spin_button(where, spin):
    if spin.childCount:
        fail(where, f"spin button {spin.name!r} has {spin.childCount} parts")
    try:
        spin.queryValue()
    except NotImplementedError:
        fail(where, f"spin button {spin.name!r} has no value")
    names = actions_of(spin)
    for wanted in ("Increase", "Decrease"):
        if not any(n.lower() == wanted.lower() for n in names):
            fail(where, f"spin button {spin.name!r} lacks the action {wanted} (has {names})")


def check_dialog(bindir, env, dialog):
    where = f"dialog {dialog}"
    with Started([os.path.join(bindir, "dlgview"), str(dialog)], env) as window:
        if heard(window) != ("dialog", DIALOG_NAMES[dialog]):
            fail(where, f"the window reads as {heard(window)}")
        got = [heard(c) for c in children(window)]
        want = DIALOG_CHILDREN[dialog]
        if got != want:
            fail(where, "reads otherwise than expected:\n" +
                 "\n".join(f"    {g!r:60} want {w!r}" for g, w in
                           zip(got + [None] * (len(want) - len(got)),
                               want + [None] * (len(got) - len(want))) if g != w))
        check_no_unnamed_or_filler(where, window)
        for c in children(window):
            if c.getRole() == pyatspi.ROLE_SPIN_BUTTON:
                check_spin_button(where, c)
        if dialog == 100:
            check_calculator_details(where, window)


def check_calculator_details(where, window):
    by_name = {}
    for c in children(window):
        if c.getRole() != pyatspi.ROLE_LABEL:
            by_name.setdefault(c.name, c)
    month = by_name["Date of Loan: Month"]
    if text_of(month) != "Jan":
        fail(where, f"the month spin button reads {text_of(month)!r}")
    if labelled_by(month) != "Date of Loan:":
        fail(where, f"the month spin button is labelled by {labelled_by(month)!r}")
    if labelled_by(by_name["Description:"]) != "Description:":
        fail(where, "the description field is not labelled by its label")
    interest = [c for c in children(window)
                if c.getRole() == pyatspi.ROLE_TEXT and c.name == "Interest"]
    if not interest or not interest[0].getState().contains(pyatspi.STATE_READ_ONLY):
        fail(where, "the interest field does not read as read-only")


def check_program(bindir, env):
    where = "the program"
    with Started([os.path.join(bindir, "kavro")], env) as frame:
        # The title names the work after the display name: "Untitled - Kavro" once it is up.
        role, name = heard(frame)
        if role != "frame" or not name.endswith("Kavro"):
            fail(where, f"the main window reads as {heard(frame)}")
        everything = list(walk(frame))
        status = [a for a in everything if a.getRole() == pyatspi.ROLE_STATUS_BAR]
        if len(status) != 1:
            fail(where, f"{len(status)} status bars instead of the message line")
        books = [a for a in everything if a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]
        if len(books) != 1:
            fail(where, f"{len(books)} page-tab lists instead of the notebook")
            return
        book = books[0]
        tabs = children(book)
        if [heard(t) for t in tabs] != [("page tab", n) for n in NOTEBOOK_TABS]:
            fail(where, f"the notebook's tabs read {[heard(t) for t in tabs]}")
        for t in tabs:
            pages = children(t)
            if [heard(p) for p in pages] != [("panel", t.name)]:
                fail(where, f"tab {t.name!r} holds {[heard(p) for p in pages]}")
        pages = {t.name: t.getChildAtIndex(0) for t in tabs if t.childCount}
        calculator = pages.get("Calculator")
        if calculator is not None:
            names = [heard(c) for c in children(calculator)]
            for wanted in [("spin button", "Date of Loan: Month"), ("text", "Amount"),
                           ("push button", "Payment")]:
                if wanted not in names:
                    fail(where, f"the calculator page lacks {wanted}")
        settings = pages.get("Settings")
        if settings is not None:
            combos = {c.name: c for c in children(settings) if c.getRole() == pyatspi.ROLE_COMBO_BOX}
            compounding = combos.get("Compounding Method:")
            items = [i.name for l in children(compounding) for i in children(l)] if compounding else []
            if items != COMPOUNDING_ITEMS:
                fail(where, f"the compounding combo box holds {items}")
        schedule = pages.get("Schedule")
        tables = [a for a in walk(schedule) if a.getRole() == pyatspi.ROLE_TABLE] if schedule else []
        if not tables:
            fail(where, "the schedule page holds no table")
        for table in tables:
            headers = [c.name for c in children(table)
                       if c.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]
            if headers != SCHEDULE_COLUMNS:
                fail(where, f"the schedule table's columns read {headers}")
        check_page_turn(where, tabs)
        if calculator is not None and enter_loan(
                where, [t for t in tabs if t.name == "Calculator"][0], calculator):
            read_schedule(where, [t for t in tabs if t.name == "Schedule"][0], status[0])
            read_chart_page(where, [t for t in tabs if t.name == "Chart"][0])


def check_chart(bindir, env):
    """The chart control with chartview's sample loan: named, described, its cursor's figures
    read as its value and text, and moved by setting the value."""
    where = "the chart"
    with Started([os.path.join(bindir, "chartview")], env) as frame:
        charts = [a for a in walk(frame) if a.getRole() == pyatspi.ROLE_CHART]
        if len(charts) != 1:
            fail(where, f"{len(charts)} charts in {[heard(a) for a in walk(frame)]}")
            return
        chart = charts[0]
        if chart.name != "Loan over its term":
            fail(where, f"the chart is named {chart.name!r}")
        if not chart.description.startswith("The balance of the original loan"):
            fail(where, f"the chart is described as {chart.description!r}")
        value = chart.queryValue()
        if value.currentValue != 0 or text_of(chart) != "":
            fail(where, f"a cursor shows before any move: {value.currentValue}, {text_of(chart)!r}")
        value.currentValue = 13
        wait_until(lambda: text_of(chart))
        if value.currentValue != 13 or not (text_of(chart) or "").startswith("02/15/2026; "):
            fail(where, f"payment 13 reads {value.currentValue}, {text_of(chart)!r}")


def read_chart_page(where, tab):
    """The chart page draws the loan the schedule page has just shown: its chart says in words
    what it shows, and its cursor reads the first payment's figures."""
    do_action(tab, "Press")
    if not wait_until(lambda: tab.getState().contains(pyatspi.STATE_SELECTED)):
        fail(where, "pressing the Chart tab did not select it")
        return
    charts = [a for a in walk(tab.getChildAtIndex(0)) if a.getRole() == pyatspi.ROLE_CHART]
    if len(charts) != 1:
        fail(where, f"the chart page holds {len(charts)} charts")
        return
    chart = charts[0]
    if chart.name != "Loan chart":
        fail(where, f"the page's chart is named {chart.name!r}")
    if not wait_until(lambda: "12 payments from " in chart.description):
        fail(where, f"the page's chart is described as {chart.description!r}")
    if "The Schedule page shows the same figures as a table." not in chart.description:
        fail(where, f"the description does not point to its table: {chart.description!r}")
    chart.queryValue().currentValue = 1
    wait_until(lambda: text_of(chart))
    figures = text_of(chart) or ""
    if "; Original loan: 9,211.51; Planned repayment: 9,211.51; " not in figures:
        fail(where, f"the first payment reads {figures!r}")


def wait_until(condition, seconds=5):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        pump(0.05)
    return condition()


def enter_loan(where, tab, page):
    """A loan entered as a screen reader user enters it: the focus moved from field to field,
    texts set through the fields' editable text, the period through its value, "Payment" pressed
    through its action; the solved payment is read back from its field."""
    do_action(tab, "Press")
    if not wait_until(lambda: tab.getState().contains(pyatspi.STATE_SELECTED)):
        fail(where, "pressing the Calculator tab did not select it")
        return
    parts = {heard(c): c for c in children(page)}

    def focus(acc):
        acc.queryComponent().grabFocus()
        if not wait_until(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED)):
            fail(where, f"{heard(acc)} did not take the focus")

    for name, text in [("Amount", "10000"), ("Interest Rate", "12")]:
        field = parts[("text", name)]
        focus(field)
        field.queryEditableText().setTextContents(text)
    years = parts[("spin button", "Years")]
    focus(years)
    years.queryValue().currentValue = 1.0
    # Leaving the period commits it; with amount, rate and period given the page offers the solve.
    focus(parts[("text", "Description:")])
    payment_button = parts[("push button", "Payment")]
    if not wait_until(lambda: payment_button.getState().contains(pyatspi.STATE_SENSITIVE)):
        fail(where, "the Payment button stays insensitive after amount, rate and period")
        return
    do_action(payment_button, "Press")
    payment = parts[("text", "Payment")]
    if not wait_until(lambda: text_of(payment) == "888.49"):
        fail(where, f"the solved payment reads {text_of(payment)!r}, not '888.49'")
        return False
    return True


def read_schedule(where, tab, status):
    """Turning to the schedule builds it on the worker: the message line announces the task's
    progress and its end, and the table reads the schedule's lines."""
    announced = []

    def listener(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        do_action(tab, "Press")
        wait_until(lambda: "Task complete." in announced, 10)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    if "Task complete." not in announced:
        fail(where, f"the message line announced {announced}, not the end of the task")
    if status.name != "Task complete.":
        fail(where, f"the message line reads {status.name!r}")
    page = tab.getChildAtIndex(0)
    tables = [a for a in walk(page) if a.getRole() == pyatspi.ROLE_TABLE]
    shown = [t for t in tables if t.getState().contains(pyatspi.STATE_SHOWING)]
    if not shown:
        fail(where, "no schedule table shows")
        return
    table = shown[-1].queryTable()
    if table.nRows < 12:
        fail(where, f"the schedule table has {table.nRows} rows for a year of monthly payments")
        return
    columns = {table.getColumnDescription(c) or shown[-1].getChildAtIndex(c).name: c
               for c in range(table.nColumns)}
    lines = [{name: table.getAccessibleAt(r, c).name.strip() for name, c in columns.items()}
             for r in range(3)]
    # The loan's own line with its balance, then the first payment.
    if lines[0].get("Balance") != "10,000.00" or lines[1].get("Pmt No") != "1" or \
            lines[1].get("Payment") != "888.49":
        fail(where, f"the schedule's first lines read {lines}")
    read_schedule_views(where, page)


def table_headers(page):
    tables = [a for a in walk(page) if a.getRole() == pyatspi.ROLE_TABLE and
              a.getState().contains(pyatspi.STATE_SHOWING)]
    if not tables:
        return None
    return [c.name for c in children(tables[-1]) if c.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]


def read_schedule_views(where, page):
    """The choice of view reads as radio buttons named by their texts; pressing one shows its
    columns, and the summary under the table reads as its text."""
    everything = list(walk(page))
    radios = {a.name: a for a in everything if a.getRole() == pyatspi.ROLE_RADIO_BUTTON}
    if sorted(radios) != sorted(SCHEDULE_VIEWS):
        fail(where, f"the schedule page's views read {sorted(radios)}")
        return
    labels = [a.name for a in everything if a.getRole() == pyatspi.ROLE_LABEL]
    if SCHEDULE_UNEDITED not in labels:
        fail(where, f"no summary reads {SCHEDULE_UNEDITED!r} among {labels}")
    for view, columns in [("Both", SCHEDULE_BOTH_COLUMNS),
                          ("Original Loan", SCHEDULE_ORIGINAL_COLUMNS),
                          ("Planned Repayment", SCHEDULE_COLUMNS)]:
        do_action(radios[view], "Press")
        wait_until(lambda: radios[view].getState().contains(pyatspi.STATE_CHECKED))
        wait_until(lambda: table_headers(page) == columns)
        if not radios[view].getState().contains(pyatspi.STATE_CHECKED):
            fail(where, f"pressing {view!r} did not check it")
        if table_headers(page) != columns:
            fail(where, f"the {view!r} view's columns read {table_headers(page)}")


def check_page_turn(where, tabs):
    """Pressing a tab through its action turns the page, and the turn is announced."""
    heard_events = []

    def listener(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_PAGE_TAB:
            heard_events.append((event.type, event.source.name, event.detail1))

    pyatspi.Registry.registerEventListener(listener, "object:state-changed")
    try:
        settings = [t for t in tabs if t.name == "Settings"][0]
        do_action(settings, "Press")
        deadline = time.time() + 5
        while time.time() < deadline and not settings.getState().contains(pyatspi.STATE_SELECTED):
            pump(0.05)
        pump(0.3)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:state-changed")
    if not settings.getState().contains(pyatspi.STATE_SELECTED):
        fail(where, "pressing the Settings tab did not select it")
    # With the keyboard on the notebook, the turned-to tab takes the focus.
    if ("object:state-changed:focused", "Settings", 1) not in heard_events:
        fail(where, f"the turn to Settings was not announced (heard {heard_events})")


def main():
    bindir = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)
    if len(sys.argv) == 4 and sys.argv[2] == "--dump":
        with Started([os.path.join(bindir, "dlgview"), sys.argv[3]], env) as window:
            print(f"    {int(sys.argv[3])}: [")
            for c in children(window):
                print(f"        {heard(c)!r},")
            print("    ],")
        return 0
    for dialog in DIALOG_CHILDREN:
        check_dialog(bindir, env, dialog)
    if os.path.exists(os.path.join(bindir, "kavro")):
        check_program(bindir, env)
    else:
        print("the program is not built; its main window is not checked")
    check_chart(bindir, env)
    print(f"{len(failures)} failures" if failures else "every window reads as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
