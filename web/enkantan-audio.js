// The page's sound: the three chimes and the music, played through Web Audio for the
// program's sound controls. Every sound goes through one master bus, which also feeds an
// analyser (the browser tests listen there). Browsers let a page sound only after a gesture
// of the user: the start screen's button calls start(). Any failure (a file that cannot be
// fetched or decoded, no Web Audio at all) is silence, never an error.
(function () {
  "use strict";
  // The program names its files as the desktop does; the page has them here.
  const files = {
    "pinpon.wav": "sounds/pinpon.mp3",
    "endpinpon.wav": "sounds/endpinpon.mp3",
    "logoff.wav": "sounds/logoff.mp3",
    "passport.mid": "sounds/passport.mp3",
  };
  let context = null;
  let master = null;
  const buffers = new Map(); // file name → promise of its decoded buffer (or null)
  const playing = new Map(); // channel → what sounds on it now
  let music = null; // the one music stream: { channel, source }

  function decoded(name) {
    if (!buffers.has(name)) {
      const promise = fetch(files[name])
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
        .then((data) => new Promise((resolve, reject) =>
          context.decodeAudioData(data, resolve, reject)))
        .catch(() => null);
      buffers.set(name, promise);
    }
    return buffers.get(name);
  }

  function stopSource(entry) {
    if (!entry)
      return;
    entry.wanted = false;
    if (entry.source) {
      try { entry.source.stop(); } catch (e) { /* already ended */ }
      entry.source.disconnect();
    }
  }

  window.EnkantanAudio = {
    // Called from the gesture that starts the program; without sound, nothing is made.
    start(withSound) {
      if (!withSound || context)
        return;
      try {
        context = new (window.AudioContext || window.webkitAudioContext)();
        master = context.createGain();
        this.analyser = context.createAnalyser();
        this.analyser.fftSize = 2048;
        master.connect(this.analyser);
        this.analyser.connect(context.destination);
        context.resume();
        for (const name of Object.keys(files))
          decoded(name); // fetched while the program loads
      } catch (e) {
        context = null;
      }
    },
    // Whether start() made the page's sound: the program plays nothing otherwise.
    started() {
      return context !== null;
    },
    // The music and chimes quieter while the reading view reads aloud.
    quieter(on) {
      if (master)
        master.gain.setTargetAtTime(on ? 0.35 : 1, context.currentTime, 0.1);
    },
    has(name) {
      return Object.prototype.hasOwnProperty.call(files, name);
    },
    // Plays `name` once on `channel`, after what the channel played; music ends the music
    // started on any other channel, as the desktop's mixer has one music stream.
    play(channel, name) {
      this.stop(channel);
      if (!context || !this.has(name))
        return;
      const entry = { wanted: true, source: null, name };
      playing.set(channel, entry);
      const isMusic = name.endsWith(".mid");
      if (isMusic) {
        if (music && music.channel !== channel)
          this.stop(music.channel);
        music = { channel };
      }
      decoded(name).then((buffer) => {
        if (!buffer || !entry.wanted || playing.get(channel) !== entry)
          return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(master);
        source.onended = () => {
          if (playing.get(channel) === entry)
            playing.delete(channel);
        };
        entry.source = source;
        source.start();
      });
    },
    stop(channel) {
      stopSource(playing.get(channel));
      playing.delete(channel);
      if (music && music.channel === channel)
        music = null;
    },
    // The warning sound a desktop makes: a short soft tone.
    beep() {
      if (!context)
        return;
      const tone = context.createOscillator();
      const level = context.createGain();
      tone.frequency.value = 880;
      level.gain.setValueAtTime(0.2, context.currentTime);
      level.gain.exponentialRampToValueAtTime(0.001, context.currentTime + 0.2);
      tone.connect(level).connect(master);
      tone.start();
      tone.stop(context.currentTime + 0.2);
    },
    // As the program ends: everything silent at once.
    shutDown() {
      for (const channel of [...playing.keys()])
        this.stop(channel);
      if (context)
        context.close().catch(() => {});
      context = null;
    },
  };
})();
