"""Reads the running program through the accessibility bus, as a screen reader does, and
presses its buttons through the same bus. Exits non-zero with a message on the first fault."""
import re
import time

import pyatspi
from atspi_bus import application, fail, showing, wait_for, walk


def window(app, pattern, timeout=10):
    """The one showing window whose name matches."""
    end = time.time() + timeout
    while time.time() < end:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w) and re.search(pattern, w.name):
                return w
        time.sleep(0.1)
    names = [app.getChildAtIndex(i).name for i in range(app.childCount)]
    fail(f"no showing window like {pattern!r}; windows: {names}")


def find(win, role, pattern=".*"):
    return [n for n in walk(win) if n.getRoleName() == role and re.search(pattern, n.name)]


def press(win, caption):
    buttons = [b for b in find(win, "push button") if b.name == caption]
    if not buttons:
        fail(f"no button {caption!r} in {win.name!r}")
    buttons[0].queryAction().doAction(0)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def printed(win):
    """The text of the picture surfaces: the objects that offer their text line by line."""
    return [text_of(n) for n in walk(win) if "Text" in n.get_interfaces() and text_of(n)]


app = application()

# The title screen: its window and its labels.
title = window(app, r"^円環譚")
labels = [n.name for n in find(title, "label")]
if "円環譚" not in labels or not any("円環譚プロジェクト" in t for t in labels):
    fail(f"title labels: {labels}")
press(title, "次へ")

# The main menu's seven lesson buttons.
menu = window(app, r"^円環譚 メニュー$")
lessons = [b.name for b in find(menu, "push button", r"^【")]
expected = ["【πの歴史Ⅰ】", "【πの歴史Ⅱ】", "【πの歴史Ⅲ】", "【 実　験　１ 】", "【 実　験　２ 】",
            "【 実　験　３ 】", "【 証　　　明 】"]
if [b[: len(e)] for b, e in zip(lessons, expected)] != expected or len(lessons) != 7:
    fail(f"menu buttons: {lessons}")
press(menu, lessons[0])

# A lesson page: its printed lines after Next.
lesson = window(app, r"^はじめに$")
press(lesson, "次へ")
page = wait_for("the first page", lambda: printed(lesson))
lines = page[0].split("\n")
if len(lines) < 6 or lines[0] != "" or "バビロニア" not in lines[1] or "π＝３＋１／８" not in lines[5]:
    fail(f"first lesson page reads: {lines}")
press(lesson, "メニュー")

# A short series run: its progress and value labels after the run.
menu = window(app, r"^円環譚 メニュー$")
press(menu, [b.name for b in find(menu, "push button", r"^【πの歴史Ⅲ】")][0])
formulas = window(app, r"^第Ⅲ期メニュー$")
press(formulas, "マツナガ　ヨシスケ１")
series = window(app, r"^マツナガ ヨシスケの公式１$")
press(series, "次へ")
wait_for("Calculate", lambda: any(b.getState().contains(pyatspi.STATE_ENABLED)
                                  for b in find(series, "push button") if b.name == "計　　算"))
press(series, "計　　算")
dialog = wait_for("the input dialog", lambda: [n for n in walk(app) if n.getRoleName() == "dialog"
                                                and showing(n)])[0]
entry = [n for n in walk(dialog) if n.getRoleName() == "text"][0]
entry.queryEditableText().setTextContents("5")
press(dialog, "OK")
progress = wait_for("the end of the run", lambda: [n.name for n in find(series, "label", r"^ 5 /  5$")])
value = [n.name for n in find(series, "label", r"^π＝")]
if value != ["π＝ 3.14148509011718"]:
    fail(f"series value label: {value}")
print("ok:", title.name, "|", len(lessons), "lessons |", lines[1].strip(), "|", progress[0], value[0])
