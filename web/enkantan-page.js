// Loads the program into the page's canvas and shows the page around it: the loading
// notice, errors, and the closing page once the program has ended.
(function () {
  "use strict";
  const canvas = document.getElementById("screen");
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  const ended = document.getElementById("ended");

  function showEnded() {
    canvas.style.display = "none";
    loading.hidden = true;
    ended.hidden = false;
    document.getElementById("restart").focus();
  }
  document.getElementById("restart").addEventListener("click", function () {
    location.reload();
  });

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
    },
  });
  // The program calls this as it ends (終了 → はい).
  window.enkantanEnded = showEnded;
  loader.loadEmscriptenModule("enkantan");
})();
