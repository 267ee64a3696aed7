// The page around the program: the start screen (browsers let a page sound only after a
// gesture, so the program starts from one of its two buttons), loading, errors, and the
// closing page once the program has ended. `?mute=1` starts at once, without sound.
(function () {
  "use strict";
  const canvas = document.getElementById("screen");
  const start = document.getElementById("start");
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  const ended = document.getElementById("ended");
  const mirror = document.getElementById("mirror");

  function showEnded() {
    canvas.style.display = "none";
    mirror.hidden = true;
    loading.hidden = true;
    ended.hidden = false;
    document.getElementById("restart").focus();
  }
  // The program calls this as it ends (終了 → はい).
  window.enkantanEnded = showEnded;
  document.getElementById("restart").addEventListener("click", function () {
    location.reload();
  });

  function run(withSound) {
    start.hidden = true;
    loading.hidden = false;
    EnkantanAudio.start(withSound);
    const loader = QtLoader({
      canvasElements: [canvas],
      showLoader: function (loaderStatus) {
        status.textContent = loaderStatus === "Downloading/Compiling"
          ? "読み込んでいます…" : "準備しています…";
      },
      showError: function (errorText) {
        canvas.style.display = "none";
        loading.hidden = false;
        status.textContent = "開けませんでした：" + errorText;
      },
      showExit: showEnded,
      showCanvas: function () {
        loading.hidden = true;
        canvas.style.display = "block";
        canvas.focus();
      },
    });
    loader.loadEmscriptenModule("enkantan");
  }

  // Kept in the browser from the first visit on: the lesson opens without the network.
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {});

  const mute = new URLSearchParams(location.search).get("mute");
  if (mute === "1" || mute === "true") {
    run(false);
  } else {
    start.hidden = false;
    document.getElementById("start-with-sound").addEventListener("click", () => run(true));
    document.getElementById("start-silent").addEventListener("click", () => run(false));
    document.getElementById("start-with-sound").focus();
  }
})();
