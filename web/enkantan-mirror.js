// The program's windows as part of the page's document, for screen readers and the keyboard.
// Qt draws the program into one canvas, which tells the browser nothing of what is on it; the
// program (platform/accessibility/web/PageMirror.cpp) tells this script what changed in the
// outline of its shown windows whenever something did, and the texts to announce. The script
// keeps a visually hidden twin of each window and control, changing only those it is told of,
// and hands what the user does with them back to the program, which carries it out from its
// own event loop.
//
// The keyboard: while it is in the mirror the document's focus follows the program's (a new
// screen's first useful button, a dialog's field), and Tab moves along the twins in the order
// Tab goes in the program, which then shows the focus on the canvas. Pointing at the canvas
// gives the keyboard to the canvas; Tab there gives it back to the mirror.
(function () {
  "use strict";
  const root = document.getElementById("mirror");
  const windowsArea = document.getElementById("mirror-windows");
  const announcements = document.getElementById("announcements");
  const canvas = document.getElementById("screen");

  let program = null; // the program's handlers, once it has started
  let programFocus = ""; // the control that had the program's focus at the last outline
  // The controls that the user moved the focus to here and the program was asked to focus,
  // oldest first, until an outline tells of them.
  let asked = [];
  let following = true; // the document's focus follows the program's
  let placing = false; // this script is moving the document's focus

  const idOf = (key) => "mirror-" + key;
  // The twins made while taking in a change, before they are put into the document.
  const made = new Map();
  const byKey = (key) => (key ? made.get(key) ?? document.getElementById(idOf(key)) : null);
  const windowRoles = { screen: "region", dialog: "dialog", alert: "alertdialog" };

  function setAttribute(element, name, value) {
    if (value === null || value === "")
      element.removeAttribute(name);
    else if (element.getAttribute(name) !== value)
      element.setAttribute(name, value);
  }

  function setText(element, text) {
    if (element.textContent !== text)
      element.textContent = text;
  }

  // The element of a window or an item: the one already made for its key when it is of the
  // same kind, so that it keeps the focus across outlines; else a new one in its place.
  function elementFor(key, kind, make) {
    const element = byKey(key);
    if (element && element.dataset.kind === kind) {
      if (element.hidden)
        element.hidden = false; // back before it was removed (see removeUnless)
      return element;
    }
    const fresh = make();
    fresh.id = idOf(key);
    fresh.dataset.kind = kind;
    fresh.dataset.key = key;
    if (element)
      element.replaceWith(fresh);
    made.set(key, fresh);
    return fresh;
  }

  // Removes the children of `parent` that `kept` turns down. One that holds the document's
  // focus is hidden instead, and removed as the browser takes the focus from it in its own next
  // update of the page (or by a later call, if that comes first): removing it would make the
  // browser move the focus and restyle the page there and then, which costs more than the rest
  // of a change.
  function removeUnless(parent, kept) {
    for (const child of Array.from(parent.children)) {
      if (kept(child))
        continue;
      if (child.contains(document.activeElement)) {
        child.hidden = true;
        child.addEventListener("focusout", () => {
          if (child.hidden) // not back meanwhile (see elementFor)
            child.remove();
        }, { once: true });
      } else {
        child.remove();
      }
    }
  }

  // Puts `elements` into `parent` in their order, moving only what is out of place (a moved
  // element loses the focus), and removes the rest.
  function place(parent, elements) {
    const wanted = new Set(elements);
    removeUnless(parent, (child) => wanted.has(child));
    let cursor = parent.firstElementChild;
    for (const element of elements) {
      while (cursor && !wanted.has(cursor))
        cursor = cursor.nextElementSibling; // hidden on its way out
      if (element === cursor)
        cursor = cursor.nextElementSibling;
      else
        parent.insertBefore(element, cursor);
    }
  }

  const makers = {
    button: () => {
      const button = document.createElement("button");
      button.type = "button";
      return button;
    },
    text: () => document.createElement("div"),
    picture: () => {
      const picture = document.createElement("div");
      picture.setAttribute("role", "img");
      return picture;
    },
    field: () => {
      const field = document.createElement("input");
      field.type = "text";
      field.autocomplete = "off";
      return field;
    },
  };

  function itemElement(item) {
    const element = elementFor(item.key, item.kind, makers[item.kind]);
    switch (item.kind) {
      case "button":
        setText(element, item.text);
        element.disabled = !item.enabled;
        break;
      case "text":
        // One paragraph to a printed line, so that a reader goes through a page line by line.
        // The paragraphs there take the new lines: a result's new value changes a text, not
        // the element's children. Cleared at once (a surface's page as a run starts).
        if (element.dataset.text !== item.text) {
          element.dataset.text = item.text;
          const lines = item.text.split("\n").filter((line) => line.trim() !== "");
          const paragraphs = element.children;
          if (lines.length === 0)
            element.replaceChildren();
          lines.forEach((line, i) => {
            setText(paragraphs[i] ?? element.appendChild(document.createElement("p")), line);
          });
          while (paragraphs.length > lines.length)
            element.lastElementChild.remove();
        }
        break;
      case "picture":
        setAttribute(element, "aria-label", item.name);
        break;
      case "field":
        setAttribute(element, "aria-labelledby", item.labelledBy ? idOf(item.labelledBy) : null);
        setAttribute(element, "aria-label", item.labelledBy ? null : item.name);
        element.disabled = !item.enabled;
        // What the user is typing is not overwritten by the program's echo of an older text.
        if (document.activeElement !== element && element.value !== item.text)
          element.value = item.text;
        break;
    }
    return element;
  }

  // Changes a window's element, and those of the items it is told of, and gives what its items
  // are to be in order, if that changed: the items are put there once every window has changed,
  // as one may have come from another window.
  function changeWindow(shown) {
    const element = elementFor(shown.key, shown.kind, () => {
      const twin = document.createElement(shown.kind === "screen" ? "section" : "div");
      twin.setAttribute("role", windowRoles[shown.kind]);
      if (shown.kind !== "screen")
        twin.setAttribute("aria-modal", "true");
      const title = document.createElement("h2");
      title.id = idOf(shown.key + "-title");
      twin.setAttribute("aria-labelledby", title.id);
      twin.append(title, document.createElement("div"));
      return twin;
    });
    const title = element.firstElementChild;
    const body = element.lastElementChild;
    setText(title, shown.title);
    setAttribute(element, "aria-describedby", shown.describedBy ? idOf(shown.describedBy) : null);
    // Behind a modal dialog: neither read nor reached, as in the program. Both, for browsers
    // whose accessibility tree does not yet leave out what is inert.
    element.inert = shown.blocked;
    setAttribute(element, "aria-hidden", shown.blocked ? "true" : null);
    shown.items.forEach(itemElement);
    return shown.order && { body, items: shown.order.map(byKey) };
  }

  function announce(news) {
    if (news.length === 0)
      return;
    announcements.replaceChildren(...news.map((text) => {
      const paragraph = document.createElement("p");
      paragraph.textContent = text;
      return paragraph;
    }));
  }

  function followFocus(focus) {
    // The program following the user's own move, which more Tabs may have left behind by now:
    // the focus stays where the user has it.
    const echoed = asked.indexOf(focus);
    if (echoed >= 0) {
      asked = asked.slice(echoed + 1);
      programFocus = focus;
      return;
    }
    const changed = focus !== programFocus;
    programFocus = focus;
    if (changed)
      asked = []; // the program moved the focus itself: what was asked before is past
    const target = byKey(focus);
    const active = document.activeElement;
    if (!following || !target || active === target)
      return;
    // A new focus in the program, or none left in the mirror (its element went with a screen).
    if (!changed && root.contains(active))
      return;
    placing = true;
    target.focus({ preventScroll: true });
    if (target.select)
      target.select(); // the program selects a field's text as the focus comes to it
    placing = false;
  }

  // Takes in what changed in the program's outline.
  function update(json) {
    const changes = JSON.parse(json);
    const orders = changes.changed.map(changeWindow);
    for (const order of orders) {
      if (order)
        place(order.body, order.items);
    }
    place(windowsArea, changes.windows.map(byKey));
    made.clear();
    followFocus(changes.focus);
    announce(changes.news);
  }

  // Changes as the program hands them: taken in after a display frame in which the program
  // handed none, so that its share of a change (describing its windows, comparing them,
  // writing out what changed) and the page's (changing the elements) fall in different
  // frames, and neither holds up the drawing of a run. A program that changes its windows at
  // every frame has them taken in every few frames. In order, however many came. A change in
  // which a window came or went (a dialog opened or closed, another screen) is taken in at
  // once, with those before it, so that the page's windows come and go in the frame the
  // program's do.
  const waiting = [];
  const mostFramesWaited = 3;
  let cameSinceFrame = false; // a change came since the last frame began, or since the check
  let framesWaited = 0;
  const mayWaitLonger = () => cameSinceFrame && framesWaited < mostFramesWaited;
  function updateAfterFrame(json, windowsChanged) {
    cameSinceFrame = true;
    if (windowsChanged) {
      for (const changes of [...waiting.splice(0), json])
        window.enkantanMirror.update(changes);
      return;
    }
    if (waiting.push(json) === 1)
      requestAnimationFrame(awaitQuietFrame);
  }
  function awaitQuietFrame() {
    const waits = mayWaitLonger();
    cameSinceFrame = false;
    if (waits) {
      framesWaited++;
      requestAnimationFrame(awaitQuietFrame);
    } else {
      setTimeout(takeInWaiting, 0); // once this frame is drawn
    }
  }
  function takeInWaiting() {
    if (mayWaitLonger()) { // handed another change meanwhile
      awaitQuietFrame();
      return;
    }
    cameSinceFrame = false;
    framesWaited = 0;
    for (const changes of waiting.splice(0))
      window.enkantanMirror.update(changes);
  }

  // The program's handlers take a control's key as a number.
  const keyOf = (element) => Number(element.dataset.key);

  root.addEventListener("click", (event) => {
    const button = event.target.closest("button[data-key]");
    if (button && !button.disabled && program)
      program.press(keyOf(button));
  });
  root.addEventListener("focusin", (event) => {
    if (placing)
      return;
    following = true;
    if (event.target.dataset.key && program) {
      asked.push(event.target.dataset.key);
      program.focus(keyOf(event.target));
    }
  });
  // In a modal dialog Tab and Shift+Tab go round its controls, as in the program: past the
  // last to the first, and back. The focus moves as after any Tab (focusin).
  function keepInDialog(event) {
    const dialog = event.target.closest("[aria-modal]");
    if (!dialog)
      return false;
    const controls = Array.from(dialog.querySelectorAll("button, input"))
      .filter((control) => !control.disabled);
    if (event.shiftKey)
      controls.reverse();
    const at = controls.indexOf(event.target);
    if (controls.length === 0 || (at >= 0 && at < controls.length - 1))
      return false; // the browser's Tab goes on to the next
    controls[0].focus({ preventScroll: true });
    event.preventDefault();
    return true;
  }

  // Tab past the last control (or Shift+Tab before the first) takes the keyboard out of the
  // mirror, to the page or the browser: later outlines do not pull it back.
  let tabbing = false;
  root.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || keepInDialog(event))
      return;
    tabbing = true;
    setTimeout(() => {
      tabbing = false;
    }, 0);
  });
  root.addEventListener("focusout", (event) => {
    if (tabbing && !(event.relatedTarget && root.contains(event.relatedTarget)))
      following = false;
  });
  root.addEventListener("input", (event) => {
    // The program reads the text back (fieldText) as it takes the change.
    if (event.target.dataset.key && program)
      program.edited(keyOf(event.target));
  });
  root.addEventListener("keydown", (event) => {
    if (!event.target.dataset.key || !program)
      return;
    const key = keyOf(event.target);
    if (event.key === "Escape" && event.target.closest("[aria-modal]")) {
      program.key(key, 27);
      event.preventDefault();
    } else if (event.key === "Enter" && event.target.tagName === "INPUT") {
      program.key(key, 13);
      event.preventDefault();
    } else if (/^[a-z]$/i.test(event.key) && !event.ctrlKey && !event.altKey && !event.metaKey &&
               event.target.closest("[role=alertdialog]")) {
      // A message box's answers by their letters: N for いいえ(N), as on the desktop.
      program.key(key, event.key.toUpperCase().charCodeAt(0));
      event.preventDefault();
    }
  });
  // The keyboard in the page's own controls (the サポート panel) stays there while the program
  // moves its focus; Tab on the canvas or a control of the copy follows it again.
  document.addEventListener("focusin", (event) => {
    if (!root.contains(event.target) && event.target !== canvas)
      following = false;
  });
  canvas.addEventListener("pointerdown", () => {
    following = false;
    if (document.activeElement !== canvas)
      canvas.focus({ preventScroll: true });
  }, true);
  canvas.addEventListener("keydown", (event) => {
    if (event.key === "Tab")
      following = true;
  }, true);

  window.enkantanMirror = {
    attach: (handlers) => {
      program = handlers;
    },
    update: update,
    updateAfterFrame: updateAfterFrame,
    fieldText: (key) => byKey(String(key))?.value ?? "",
  };
})();
