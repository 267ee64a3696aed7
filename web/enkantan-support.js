// The サポート panel of the page: one large button 「サポート」 beside the shown window that opens
// and closes the choices (the colours of text and ground, 色覚に配慮した色, UDフォント), real
// controls of the page that the mouse, touch, the keyboard and screen readers all reach. Each
// choice goes to the program at once (platform/startup/web/PagePanel.cpp), which uses it in every
// screen, also in the middle of a run, and keeps it for the next visit. The program fits the
// shown window into what the panel leaves of the browser window, and tells the panel which
// side to stand at: the right edge or the bottom. F2 opens and closes it from anywhere, as on
// the desktop; Escape closes it and gives the keyboard back to the program.
(function () {
  "use strict";
  const panel = document.getElementById("support");
  const toggle = document.getElementById("support-button");
  const choices = document.getElementById("support-choices");
  const themes = Array.from(choices.querySelectorAll("input[name=theme]"));
  const universal = document.getElementById("support-universal");
  const udFace = document.getElementById("support-ud");
  const canvas = document.getElementById("screen");

  let program = null; // the program's handlers, once it has started

  // The universal-design faces, cut to the program's characters: fetched when a pupil first
  // chooses UDフォント (or starts with it chosen), not at the first visit; the service worker
  // keeps them once fetched.
  const faceFiles = ["fonts/BIZUDPGothic-Regular.ttf", "fonts/BIZUDGothic-Regular.ttf"];
  const pageFaces = ["Enkantan UDP", "Enkantan UD"];
  let faces = [];
  let fetchingFaces = null;
  function fetchFaces() {
    fetchingFaces ??= Promise.all(faceFiles.map(async (file) => {
      const response = await fetch(file);
      if (!response.ok)
        throw new Error(file + ": " + response.status);
      return new Uint8Array(await response.arrayBuffer());
    })).then((fetched) => {
      faces = fetched;
      // The page's own text (the reading view) is shown in them too, under names of its own.
      fetched.forEach((bytes, n) =>
        document.fonts.add(new FontFace(pageFaces[n], bytes.slice().buffer)));
    }, (error) => {
      fetchingFaces = null; // tried again at the next choice
      throw error;
    });
    return fetchingFaces;
  }
  // The program is told again once the faces are there (it keeps the face it had till then).
  function withFaces() {
    if (udFace.checked && faces.length === 0)
      fetchFaces().then(chosen, () => {
        udFace.checked = false; // without the network, before the faces were ever kept
      });
  }

  const isOpen = () => !choices.hidden;

  function setOpen(open, { focusChoice = false } = {}) {
    if (open === isOpen())
      return;
    choices.hidden = !open;
    panel.classList.toggle("open", open);
    toggle.setAttribute("aria-expanded", String(open));
    if (open && focusChoice)
      (themes.find((input) => input.checked) ?? themes[0]).focus();
    if (!open && panel.contains(document.activeElement))
      canvas.focus({ preventScroll: true });
    if (program)
      program.resized(); // the program fits the shown window beside it again
  }

  function checkedTheme() {
    return Math.max(0, themes.findIndex((input) => input.checked));
  }

  // The panel takes the chosen theme's ground and text, as the program's screens do.
  function showTheme() {
    panel.dataset.theme = themes[checkedTheme()].dataset.name;
  }

  function chosen() {
    showTheme();
    if (program)
      program.chosen(checkedTheme(), universal.checked ? 1 : 0, udFace.checked ? 1 : 0);
    withFaces();
  }

  toggle.addEventListener("click", () => setOpen(!isOpen()));
  choices.addEventListener("change", chosen);
  panel.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && isOpen()) {
      setOpen(false); // and the keyboard back to the program
      event.preventDefault();
    }
    // The panel's keys are the panel's: the program's screens do not see them.
    event.stopPropagation();
  });
  window.addEventListener("keydown", (event) => {
    if (event.key !== "F2" || panel.hidden)
      return;
    event.preventDefault();
    event.stopPropagation();
    const open = !isOpen();
    setOpen(open, { focusChoice: open });
    if (!open)
      canvas.focus({ preventScroll: true });
  }, true);

  // How much of the browser window the panel takes at each side, as laid out there now.
  function measured(side) {
    const was = panel.dataset.side;
    panel.dataset.side = side;
    const box = panel.getBoundingClientRect();
    panel.dataset.side = was;
    return box;
  }

  window.enkantanSupport = {
    // The program has started: `shown` holds the settings it uses.
    attach(handlers, shown) {
      program = handlers;
      themes[shown.theme].checked = true;
      universal.checked = shown.universalColours;
      udFace.checked = shown.udFace;
      showTheme();
      panel.hidden = false;
      withFaces();
    },
    // The universal-design faces' bytes, once fetched.
    faces: () => faces,
    room() {
      if (panel.hidden)
        return { width: 0, height: 0 };
      return { width: measured("right").width, height: measured("bottom").height };
    },
    standAt(side) {
      panel.dataset.side = side;
    },
    // The program has ended: the closing page has no panel.
    detach() {
      program = null;
      panel.hidden = true;
    },
  };
})();
