// よみやすく表示 in the page: the text of the shown screen, as the program hands it over
// (platform/supports/web/ReadingInPage.cpp), reflowed in the page's own document at the size the pupil
// chooses, with furigana as HTML ruby, and read aloud sentence by sentence through the
// browser's speech synthesis, the sentence being read marked. Where the browser window leaves
// room, the view stands beside the screen (a wide window) or under it (a tablet upright) and
// the program fits the screen to the rest; else it stands over the screen until it is closed.
(function () {
  "use strict";

  const sizes = [16, 20, 24, 32, 40, 48]; // CSS pixels; the screens' text is about 15
  const speeds = [0.6, 0.8, 1.0, 1.3, 1.6];
  const noVoice = "日本語の読み上げの声がありません。";

  let program = null; // the program's handlers, once it has started
  let content = { paragraphs: [] };
  let size = 1;
  let speed = 2;
  let furigana = false;
  let open = false;
  let state = "stopped"; // "reading", "paused"
  let current = -1; // the sentence being read
  let utterance = null; // the one being said
  let sentences = []; // every sentence's element and words, in reading order

  const style = document.createElement("style");
  style.textContent = `
    #reading-toggle { padding: 0 0.8em; white-space: nowrap; }
    #reading-view { position: fixed; z-index: 30; display: flex; flex-direction: column;
      box-sizing: border-box; border: 2px solid #006060; background: var(--ground, #fff);
      color: var(--text, #000); font-family: var(--face, sans-serif); }
    #reading-view.beside { top: 0; right: 0; bottom: 0; }
    #reading-view.under { left: 0; right: 0; bottom: 0; }
    #reading-view.over { inset: 0; }
    /* The controls and the status line in the theme's colours, as the サポート panel's. */
    #reading-view .tools { display: flex; flex-wrap: wrap; gap: 4px; padding: 4px;
      background: var(--ground, #fff); color: var(--text, #000);
      border-bottom: 2px solid var(--text, #000); }
    #reading-view .tools button { min-height: 44px; min-width: 44px; font-size: 1rem;
      touch-action: manipulation; box-sizing: border-box; border: 2px solid var(--text, #000);
      border-radius: 8px; background: var(--ground, #fff); color: var(--text, #000);
      font-family: inherit; cursor: pointer; }
    #reading-view .tools button:disabled { opacity: 0.6; cursor: default; }
    #reading-view .tools button:focus-visible { outline: 3px solid #ffd700; outline-offset: 2px; }
    #reading-view .tools .speed { align-self: center; padding: 0 0.4em; }
    #reading-status { padding: 4px 8px; background: var(--ground, #fff); color: var(--text, #000);
      border-bottom: 2px solid var(--text, #000); font-weight: bold; }
    #reading-text { flex: 1; overflow-y: auto; padding: 0.5em 0.8em; line-height: 2.1;
      line-break: strict; overflow-wrap: anywhere; }
    /* A line breaks only between the units the program cut the text into. A unit wider than
       the whole line starts a line of its own and breaks between its pieces, and a piece wider
       than the line between any two characters, as the desktop's view breaks them. */
    #reading-text .unit, #reading-text .piece { white-space: nowrap; }
    #reading-text .wide { white-space: normal; word-break: break-all; }
    #reading-text .unit.wide.after::before { content: "\\A"; white-space: pre; }
    #reading-text .unit:not(.wide) > wbr { display: none; } /* Chromium breaks at one in nowrap */
    #reading-text p { margin: 0 0 0.6em; }
    #reading-text .sentence { cursor: pointer; }
    #reading-text .sentence.reading { background: var(--marker, #ffe066); }
    #reading-text ruby { ruby-align: center; }
    #reading-text rt { font-size: 0.5em; }
    /* Without furigana the readings stay in the document for screen readers and braille. */
    #reading-view:not(.furigana) rt { font-size: 0; line-height: 0; }
  `;
  document.head.appendChild(style);

  const toggle = document.createElement("button");
  toggle.type = "button";
  toggle.id = "reading-toggle";
  toggle.textContent = "よみやすく表示";
  toggle.hidden = true;

  const view = document.createElement("section");
  view.id = "reading-view";
  view.setAttribute("aria-label", "よみやすく表示");
  view.hidden = true;
  const tools = document.createElement("div");
  tools.className = "tools";
  const status = document.createElement("div");
  status.id = "reading-status";
  status.setAttribute("role", "status");
  status.hidden = true;
  const text = document.createElement("div");
  text.id = "reading-text";
  text.lang = "ja";
  view.append(tools, status, text);

  function button(caption, name, act) {
    const made = document.createElement("button");
    made.type = "button";
    made.textContent = caption;
    made.setAttribute("aria-label", name);
    made.title = name;
    made.addEventListener("click", act);
    tools.appendChild(made);
    return made;
  }
  const smaller = button("小", "文字を小さく", () => setSize(size - 1));
  const larger = button("大", "文字を大きく", () => setSize(size + 1));
  const rubyButton = button("ふりがな", "ふりがな", () => setFurigana(!furigana));
  const play = button("▶", "読み上げ", () => readFrom(state === "paused" ? -1 : 0));
  const pause = button("Ⅱ", "一時停止", pauseReading); // ⏸ is missing from many faces
  const stop = button("■", "停止", stopReading);
  const slower = button("おそく", "ゆっくり読む", () => setSpeed(speed - 1));
  const speedText = document.createElement("span");
  speedText.className = "speed";
  tools.appendChild(speedText);
  const faster = button("はやく", "はやく読む", () => setSpeed(speed + 1));
  const close = button("閉じる", "閉じる", () => setOpen(false));
  toggle.addEventListener("click", () => setOpen(!open));

  // The Japanese voice, when the browser has one; some browsers list their voices late.
  function japaneseVoice() {
    if (!window.speechSynthesis)
      return null;
    const voices = window.speechSynthesis.getVoices();
    return voices.find((v) => /^ja([-_]|$)/i.test(v.lang)) ?? null;
  }
  // espeak-ng's Japanese voice (Chromium on Linux, through speech-dispatcher) says "Chinese
  // letter" for every kanji: it is given the sentence in kana, as the desktop's voice is.
  function readsKanaOnly(voice) {
    return Boolean(voice) && /espeak/i.test(`${voice.name} ${voice.voiceURI}`);
  }
  if (window.speechSynthesis && window.speechSynthesis.addEventListener)
    window.speechSynthesis.addEventListener("voiceschanged", showState);

  // Where the view stands in a browser window of this size.
  function placement() {
    const w = window.innerWidth;
    const h = window.innerHeight;
    if (w >= 900 && w >= h * 1.2)
      return { kind: "beside", width: Math.round(Math.min(560, Math.max(320, w * 0.36))) };
    if (h >= 900 && h >= w * 1.2)
      return { kind: "under", height: Math.round(h * 0.48) };
    return { kind: "over" };
  }

  function place() {
    const where = placement();
    view.className = where.kind + (furigana ? " furigana" : "");
    view.style.width = where.kind === "beside" ? where.width + "px" : "";
    view.style.height = where.kind === "under" ? where.height + "px" : "";
    // What the view takes at the right edge and along the bottom, for what else the page
    // places beside the screen to stand clear of it.
    const root = document.documentElement.style;
    root.setProperty("--reading-right", open && where.kind === "beside" ? where.width + "px" : "0px");
    root.setProperty("--reading-bottom", open && where.kind === "under" ? where.height + "px" : "0px");
  }

  function setOpen(wanted) {
    if (wanted === open)
      return;
    open = wanted;
    view.hidden = !open;
    toggle.setAttribute("aria-expanded", String(open));
    if (!open)
      stopReading();
    place();
    if (program)
      program.opened(open ? 1 : 0);
    if (open)
      showText();
  }

  function setSize(step) {
    size = Math.max(0, Math.min(sizes.length - 1, step));
    text.style.fontSize = sizes[size] + "px";
    fitWideUnits();
    showState();
  }

  function setSpeed(step) {
    speed = Math.max(0, Math.min(speeds.length - 1, step));
    showState();
  }

  function setFurigana(on) {
    furigana = on;
    place();
    fitWideUnits();
    showState();
  }

  function showState() {
    smaller.disabled = size === 0;
    larger.disabled = size === sizes.length - 1;
    rubyButton.setAttribute("aria-pressed", String(furigana));
    rubyButton.textContent = furigana ? "● ふりがな" : "ふりがな";
    play.disabled = state === "reading";
    pause.disabled = state !== "reading";
    stop.disabled = state === "stopped";
    slower.disabled = speed === 0;
    faster.disabled = speed === speeds.length - 1;
    speedText.textContent = `はやさ ${speed + 1}／${speeds.length}`;
    if (window.speechSynthesis && japaneseVoice() && status.textContent === noVoice)
      status.hidden = true;
  }

  // A piece of a unit: a word with its reading in ruby, or text.
  function piece([base, reading]) {
    if (!reading)
      return document.createTextNode(base);
    const ruby = document.createElement("ruby");
    const rt = document.createElement("rt");
    rt.textContent = reading;
    ruby.append(base, rt);
    return ruby;
  }

  // A unit the line holds whole, with the places where it breaks when it is wider than the
  // line, each of its pieces whole in turn; spaces go as they are, for the browser to keep
  // between words.
  function unit(pieces) {
    if (pieces.every(([base, reading]) => !reading && /^[ \t\n]+$/.test(base)))
      return document.createTextNode(pieces.map(([base]) => base).join(""));
    const made = document.createElement("span");
    made.className = "unit";
    if (pieces.length === 1) {
      made.appendChild(piece(pieces[0]));
      return made;
    }
    pieces.forEach((p, i) => {
      if (i > 0)
        made.appendChild(document.createElement("wbr"));
      const whole = document.createElement("span");
      whole.className = "piece";
      whole.appendChild(piece(p));
      made.appendChild(whole);
    });
    return made;
  }

  // The units wider than a line, which alone may break between their pieces, each on a new
  // line after what went before it in its paragraph, and the pieces of those wider than a
  // line, which alone may break anywhere (as the desktop's view breaks them); looked at again
  // whenever the width, the size, the face or the readings change.
  function fitWideUnits() {
    for (const made of text.querySelectorAll(".wide"))
      made.classList.remove("wide", "after");
    const line = text.querySelector("p");
    if (!line || line.clientWidth === 0)
      return;
    const wider = (made) => made.getBoundingClientRect().width > line.clientWidth;
    const units = [...text.querySelectorAll(".unit")].filter(wider);
    const pieces = units.flatMap((u) => [...u.querySelectorAll(".piece")]).filter(wider);
    for (const made of [...units, ...pieces])
      made.classList.add("wide");
    for (const u of units)
      if (u.closest("p").querySelector(".unit") !== u)
        u.classList.add("after");
  }

  // The text, paragraph by paragraph, each sentence a span a tap reads from, each word with a
  // reading in ruby.
  function showText() {
    view.style.setProperty("--ground", content.ground ?? "#ffffff");
    view.style.setProperty("--text", content.text ?? "#000000");
    view.style.setProperty("--marker", content.reversed ? "#335599" : "#ffe066");
    view.style.setProperty("--face", content.ud
      ? '"Enkantan UDP", "BIZ UDPGothic", sans-serif' : "sans-serif"); // see enkantan-support.js
    const made = [];
    const paragraphs = [];
    for (const paragraph of content.paragraphs) {
      const p = document.createElement("p");
      for (const sentence of paragraph) {
        const span = document.createElement("span");
        span.className = "sentence";
        const index = made.length;
        span.dataset.index = String(index);
        for (const pieces of sentence.units)
          span.append(unit(pieces), document.createElement("wbr"));
        span.addEventListener("click", () => readFrom(index));
        p.appendChild(span);
        made.push({ element: span, spoken: sentence.spoken, kana: sentence.kana });
      }
      paragraphs.push(p);
    }
    text.replaceChildren(...paragraphs);
    fitWideUnits();
    // Reading goes on while the sentence being read is still there (more of the page printed).
    const same = current >= 0 && current < made.length && sentences[current] &&
      sentences[current].spoken === made[current].spoken;
    sentences = made;
    if (same)
      mark(current);
    else
      stopReading();
  }

  function mark(index) {
    for (const s of text.querySelectorAll(".sentence.reading"))
      s.classList.remove("reading");
    current = index;
    // The program marks it where it stands on the screen too.
    if (program && program.reading)
      program.reading(sentences[index] ? index : -1);
    const sentence = sentences[index];
    if (!sentence)
      return;
    sentence.element.classList.add("reading");
    if (sentence.element.scrollIntoView)
      sentence.element.scrollIntoView({ block: "nearest" });
  }

  function quieter(on) {
    if (window.EnkantanAudio && window.EnkantanAudio.quieter)
      window.EnkantanAudio.quieter(on);
  }

  // Says sentence `index`, one utterance for it alone (Chrome ends long ones after about 15 s),
  // and the next when it ends. Called from the pupil's tap or click, as iPads require.
  function say(index) {
    const synthesis = window.speechSynthesis;
    const sentence = sentences[index];
    if (!sentence) {
      stopReading();
      return;
    }
    mark(index);
    const voice = japaneseVoice();
    const spoken = new SpeechSynthesisUtterance(
      readsKanaOnly(voice) && sentence.kana ? sentence.kana : sentence.spoken);
    spoken.lang = "ja-JP";
    if (voice)
      spoken.voice = voice;
    spoken.rate = speeds[speed];
    spoken.onend = () => {
      if (utterance !== spoken || state === "stopped")
        return;
      say(index + 1);
    };
    spoken.onerror = spoken.onend;
    utterance = spoken;
    synthesis.speak(spoken);
  }

  // From sentence `index`; -1: from the start of the sentence where it paused.
  function readFrom(index) {
    if (!window.speechSynthesis || !japaneseVoice()) {
      status.textContent = noVoice;
      status.hidden = false;
      return;
    }
    if (index < 0)
      index = state === "paused" ? current : 0;
    if (sentences.length === 0)
      return;
    utterance = null;
    window.speechSynthesis.cancel();
    state = "reading";
    quieter(true);
    say(index);
    showState();
  }

  // ⏸ ends the sentence being said, and ▶ says it again from its start. The synthesis's own
  // pause is not used: through speech-dispatcher (Chromium on Linux) the sentence runs on, and
  // its resume leaves the speech service silent, for every program, until it is restarted.
  function pauseReading() {
    if (state !== "reading")
      return;
    state = "paused";
    utterance = null;
    window.speechSynthesis.cancel();
    quieter(false);
    showState();
  }

  function stopReading() {
    const was = state;
    state = "stopped";
    utterance = null;
    if (was !== "stopped" && window.speechSynthesis)
      window.speechSynthesis.cancel();
    quieter(false);
    mark(-1);
    showState();
  }

  window.addEventListener("resize", () => {
    if (open) {
      place();
      fitWideUnits();
    }
  });
  document.fonts?.addEventListener?.("loadingdone", fitWideUnits); // the UD face, fetched late

  window.enkantanReading = {
    // The program has started: its handlers, and the view's button is shown.
    attach(handlers) {
      program = handlers;
      // The view's button stands in the サポート panel, beside the screen and never over it.
      if (!toggle.isConnected) {
        document.getElementById("support-button").after(toggle);
        document.body.append(view);
      }
      toggle.hidden = false;
      if (open)
        program.opened(1);
    },
    // The teacher's link: furigana also when the pupil opens the view later.
    followLink(withFurigana, andOpen) {
      setFurigana(Boolean(withFurigana));
      if (andOpen)
        setOpen(true);
    },
    show(json) {
      content = JSON.parse(json);
      if (open)
        showText();
    },
    // What the screens are fitted to: the browser window less the view beside or under them.
    screenArea() {
      const w = window.innerWidth;
      const h = window.innerHeight;
      if (!open)
        return { width: w, height: h };
      const where = placement();
      if (where.kind === "beside")
        return { width: w - where.width, height: h };
      if (where.kind === "under")
        return { width: w, height: h - where.height };
      return { width: w, height: h };
    },
    isOpen: () => open,
    reading: () => (state === "stopped" ? -1 : current),
  };
  setSize(size);
  showState();
})();
