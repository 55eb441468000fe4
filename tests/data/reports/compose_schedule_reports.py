#!/usr/bin/env python3
"""Composes the expected schedule reports, as a line printer receives them, from the layout
rules of the printed schedule. Only the schedule line texts come from the program: the engine's
own lines, as `kavro-cli schedule --json` gives them. Everything else here (the title, summary,
headings, rows, margins, page breaks, shift right and setup string) is written out from the rules,
without the report code.

    compose_schedule_reports.py KAVRO_CLI   (writes the .txt files beside this script)
"""
import json
import os
import subprocess
import sys

CRLF = "\r\n"
COMPOUNDING = ["Daily", "Weekly", "Bi-Weekly", "Semi Monthly", "Monthly", "Quarterly",
               "Semi Annually", "Annually"]
FREQUENCY = COMPOUNDING[1:]
FORTY = "Kitchen remodel and new roof, phase one."
THIRTY_NINE = "Used delivery van for the bakery, 1997."
assert len(FORTY) == 40 and len(THIRTY_NINE) == 39

# name, loan options, edits, format, lines per page, shift right, setup string
CASES = [
    ("both_description_40", dict(amount=25000, rate=8.5, years=5, months=0,
                                 compounding="monthly", frequency="monthly",
                                 loan="01/15/1996", first="02/15/1996", description=FORTY),
     ["3:x2", "10:=1000:late=25"], 2, 40, 0, ""),
    ("user_description_39", dict(amount=12000, rate=7.25, years=3, months=6,
                                 compounding="daily", frequency="quarterly",
                                 loan="03/01/1997", first="06/01/1997", description=THIRTY_NINE),
     ["2:x3:late=12.5", "5:none"], 0, 58, 5, "\x1b(s17H"),
    ("original_no_description", dict(amount=8000, rate=10, years=2, months=0,
                                     compounding="monthly", frequency="monthly",
                                     loan="01/15/1996", first="02/15/1996", description=""),
     ["4:x2"], 1, 42, 0, ""),
]


def amount(x):
    return f"{x:,.2f}"


def blank(w):
    return " " * max(w, 1)


def columns(fmt):
    """(width, heading 1, heading 2, what the row shows) per column."""
    number, date = ("number", None), ("date", None)
    head = [(3, "Pmt", "No", number), (10, "", "Date", date)]
    if fmt == 2:
        return head + [(8, "", "Payment", 0), (10, "", "Interest", 1),
                       (12, " Sum Of ", "Interest", 2), (12, "", "Balance", 3),
                       (8, "", "Payment", 4), (8, "Late ", "Charges", 5),
                       (10, "", "Interest", 6), (12, " Sum Of ", "Interest", 7),
                       (12, "", "Balance", 8)]
    planned = fmt == 0
    return head + [(8, "", "Payment", 4 if planned else 0),
                   (8, "Late ", "Charges", 5 if planned else "empty"),
                   (10, "", "Interest", 6 if planned else 1),
                   (12, " Sum Of ", "Interest", 7 if planned else 2),
                   (12, "", "Balance", 8 if planned else 3)]


class Report:
    def __init__(self, fmt, loan, options):
        self.fmt = fmt
        self.width = 128 if fmt == 2 else 80
        self.margin = max((self.width - (118 if fmt == 2 else 66)) // 2, 0)
        self.dashes = 118 if fmt == 2 else 69
        self.loan = loan
        self.options = options

    def title(self, page):
        line = "Kavro"
        half = (self.width - 40) // 2
        line += blank(half - len("Kavro"))
        centre = self.options["description"] or "A M O R T I Z A T I O N   S C H E D U L E"
        if len(centre) < 40:
            gap = (40 - len(centre)) // 2
            line += blank(gap) + centre + blank(gap)
        else:
            line += centre
        line += blank(self.width - len(line) - 8) + "Page " + str(page)
        text = line + CRLF * 3
        if page == 1:
            text += self.summary()
        return text

    def summary(self):
        m, o, loan = blank(self.margin), self.options, self.loan
        text = m + "Date".ljust(10) + ": " + "  " + o["loan"] + CRLF
        text += m + "Amount".ljust(10) + ": " + amount(loan["amount"]).rjust(12) + CRLF
        text += (m + "APR".ljust(10) + ": " + f"{loan['annualRate']:.3f}".rjust(13) + "    " +
                 "Years: " + str(loan["years"]).ljust(3) + "  " + "Months: " +
                 str(loan["months"]).rjust(3) + CRLF)
        text += m + "Payment".ljust(10) + ": " + amount(loan["payment"]).rjust(12) + CRLF
        text += m + "Balloon".ljust(10) + ": " + amount(loan["balloon"]).rjust(12) + CRLF
        c = COMPOUNDING[["daily", "weekly", "bi-weekly", "semi-monthly", "monthly", "quarterly",
                         "semi-annually", "annually"].index(o["compounding"])]
        f = FREQUENCY[["weekly", "bi-weekly", "semi-monthly", "monthly", "quarterly",
                       "semi-annually", "annually"].index(o["frequency"])]
        text += m + "Compound " + c + ", " + "Pay " + f + ". " + " " + "." + CRLF
        return text

    def heading(self, page):
        m = blank(self.margin)
        dash = m + "-" * self.dashes + CRLF
        one, two = [], []
        for width, h1, h2, what in columns(self.fmt):
            one.append(h1.rjust(width) if h1 else blank(width))
            two.append(h2.ljust(width) if what == ("date", None) else h2.rjust(width))
        return (self.title(page) + dash + m + " ".join(one) + CRLF + m + " ".join(two) + CRLF +
                dash)

    def row(self, line):
        text = blank(self.margin)
        for width, _, _, what in columns(self.fmt):
            if what == ("number", None):
                cell = line["paymentNumberText"].rjust(width)
            elif what == ("date", None):
                cell = line["dateText"].rjust(width)
            elif what == "empty":
                cell = blank(width)
            else:
                cell = line["columnTexts"][what].rjust(width)
            text += cell + " "
        text += CRLF
        if line["kind"] == 6:
            text += CRLF
        return text


class LinePrinter:
    """A page holds lines-per-page line feeds; the next one goes out as a form feed."""

    def __init__(self, lines_per_page, shift, setup):
        self.lines_per_page, self.shift = lines_per_page, shift
        self.out = setup + " " * shift
        self.line, self.page = 0, 1
        self.overflowing_kinds = []

    def form_feed(self):
        self.out += "\f" + " " * self.shift
        self.page += 1
        self.line = 0

    def write(self, text, kind=None):
        for position, ch in enumerate(text):
            if ch == "\n":
                self.line += 1
                if self.line > self.lines_per_page:
                    self.form_feed()
                    if kind is not None and position == len(text) - 3:
                        self.overflowing_kinds.append(kind)
                else:
                    self.out += "\n"
            elif ch == "\r":
                self.out += "\r" + " " * self.shift
            else:
                self.out += ch


def schedule(cli, options, edits):
    args = [cli, "schedule", "--json", "--amount", str(options["amount"]), "--rate",
            str(options["rate"]), "--years", str(options["years"]), "--months",
            str(options["months"]), "--compounding", options["compounding"], "--frequency",
            options["frequency"], "--loan-date", options["loan"], "--first-payment",
            options["first"]]
    if options["description"]:
        args += ["--description", options["description"]]
    for edit in edits:
        args += ["--edit", edit]
    return json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)


def compose(cli, case):
    name, options, edits, fmt, lines_per_page, shift, setup = case
    data = schedule(cli, options, edits)
    report = Report(fmt, data["loan"], options)
    printer = LinePrinter(lines_per_page, shift, setup)
    page = printer.page
    printer.write(report.heading(page))
    for line in data["lines"]:
        if line["kind"] == 2:
            break
        if printer.page != page:
            page = printer.page
            printer.write(report.heading(page))
        printer.write(report.row(line), line["kind"])
    return name, printer


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for case in CASES:
        name, printer = compose(sys.argv[1], case)
        print(f"{name}: {printer.page} pages, line feeds of kind-6 rows that overflowed: "
              f"{printer.overflowing_kinds}")
        with open(os.path.join(here, name + ".txt"), "w", newline="", encoding="latin-1") as f:
            f.write(printer.out)


if __name__ == "__main__":
    main()
