"""Compares where the accessibility bus says the running program's windows and buttons are
with where the X server has them: the title window, its buttons, the Exit question and its
two answers. Clicks land where the bus says a button is, so a wrong place misses it.
Argument: the expected display scale. Answers No, then ends the program with Yes. Exits
non-zero with a message on the first fault; prints the extents it read."""
import re
import subprocess
import sys
import time

import pyatspi
from atspi_bus import application, fail, showing, wait_for, walk

SCREEN = pyatspi.DESKTOP_COORDS
# The title window's buttons at their design places in it, in twips (15 to a design pixel).
TITLE_BUTTONS = {"終了": (0, 0, 855, 375), "次へ": (5040, 0, 855, 375)}


def shown(app, role, pattern):
    return [n for n in walk(app) if n.getRoleName() == role and showing(n)
            and re.search(pattern, n.name)]


def x_geometry(title_pattern):
    """(x, y, width, height) of the visible X window titled like the pattern."""
    def found():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                             capture_output=True, text=True).stdout.split()
        return ids[0] if ids else None

    window = wait_for(f"an X window titled like {title_pattern!r}", found)
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def extents(node):
    box = node.queryComponent().getExtents(SCREEN)
    return (box.x, box.y, box.width, box.height)


def near(a, b):
    return all(abs(p - q) <= 1 for p, q in zip(a, b))


def within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def centre(box):
    x, y, w, h = box
    return x + w // 2, y + h // 2


def check_window(node, title_pattern, what):
    """The window's extents against X; its component calls against its extents."""
    real = x_geometry(title_pattern)
    end = time.time() + 5  # a window just mapped may still be on its way to its place
    while not near(extents(node), real) and time.time() < end:
        time.sleep(0.1)
        real = x_geometry(title_pattern)
    box = extents(node)
    if not near(box, real):
        fail(f"{what} is at {box} on the bus, {real} on X")
    component = node.queryComponent()
    if tuple(component.getPosition(SCREEN)) + tuple(component.getSize()) != box:
        fail(f"{what}: position {component.getPosition(SCREEN)}, size {component.getSize()}, "
             f"extents {box}")
    return box


def check_button(window_node, button, what):
    """The button contains its centre and is the element found there."""
    box = extents(button)
    x, y = centre(box)
    if not button.queryComponent().contains(x, y, SCREEN):
        fail(f"{what} does not contain its own centre {x},{y}")
    found = window_node.queryComponent().getAccessibleAtPoint(x, y, SCREEN)
    if found is None or found.name != button.name or extents(found) != box:
        fail(f"at the centre of {what}, {x},{y}, the bus finds "
             f"{found.name if found else None!r}")
    return box


def design_place(window_box, twips, scale):
    """Where a control placed in design twips is on the display."""
    x, y, w, h = (round(t / 15 * scale) for t in twips)
    return window_box[0] + x, window_box[1] + y, w, h


def click(box):
    x, y = centre(box)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def ask(app, exit_box):
    """Opens the Exit question by a click on 終了; its dialog box and its two answers."""
    click(exit_box)
    dialog = wait_for("the Exit question", lambda: shown(app, "alert", "."))[0]
    wait_for("the question's text", lambda: shown(dialog, "label", "終了していいですか？"))
    dialog_box = check_window(dialog, "^πの歴史$", "the Exit question")
    answers = {}
    for caption in ("はい", "いいえ"):
        button = wait_for(caption, lambda: shown(dialog, "push button", "^" + caption))[0]
        # Qt lays the answers out: they lie inside the question.
        box = check_button(dialog, button, f"the answer {caption}")
        if not within(box, dialog_box):
            fail(f"the answer {caption} at {box} is not inside the question at {dialog_box}")
        answers[caption] = box
    return dialog_box, answers


scale = float(sys.argv[1])
app = application()
title = wait_for("the title window", lambda: shown(app, "frame", r"^円環譚　"))[0]
title_box = check_window(title, "^円環譚　", "the title window")
if abs(title_box[2] - round(392 * scale)) > 1:
    fail(f"the title window is {title_box[2]} pixels wide, not 392 × {scale}")
print(f"title window {title_box}")
buttons = shown(title, "push button", ".")
if sorted(b.name for b in buttons) != sorted(TITLE_BUTTONS):
    fail(f"title window buttons: {[b.name for b in buttons]}")
for button in buttons:
    expected = design_place(title_box, TITLE_BUTTONS[button.name], scale)
    box = check_button(title, button, f"the button {button.name}")
    if not near(box, expected):
        fail(f"the button {button.name} is at {box} on the bus, expected at {expected}")
    print(f"  {button.name} {box}")
    if button.name == "終了":
        exit_box = box

dialog_box, answers = ask(app, exit_box)
print(f"Exit question {dialog_box}")
for caption, box in answers.items():
    print(f"  {caption} {box}")
click(answers["いいえ"])
wait_for("the Exit question to close", lambda: not shown(app, "alert", "."))
if not showing(title):
    fail("the title window went away after いいえ")
_, answers = ask(app, exit_box)
click(answers["はい"])
