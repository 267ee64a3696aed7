// The page around the program: the start screen (browsers let a page sound only after a
// gesture, so the program starts from one of its two buttons), the download's progress, what
// went wrong when the program cannot open (with 「もう一度」 to try again), and the closing
// page once the program has ended. `?mute=1` starts at once, without sound.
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
    enkantanSupport.detach();
    loading.hidden = true;
    ended.hidden = false;
    document.getElementById("restart").focus();
  }
  // The program calls this as it ends (終了 → はい).
  window.enkantanEnded = showEnded;
  document.getElementById("restart").addEventListener("click", function () {
    location.reload();
  });

  // What went wrong and what a teacher can do, for each kind of failure of the loader.
  const copyAgain = "ページを置いた方に、円環譚のファイル一式をもう一度コピーしてもらってください。" +
                    "コピーが終わったら「もう一度」を押してください。";
  const explanations = {
    missing: (f) => [`ファイルが見つかりませんでした（${f.file}）。サーバーにファイルがそろっていません。`,
                     copyAgain],
    damaged: (f) => [`ファイルがこわれています（${f.file}）。`, copyAgain],
    server: (f) => [`サーバーがファイルを送れませんでした（${f.file}、エラー ${f.status}）。`,
                    "しばらく待ってから「もう一度」を押してください。続くときは、サーバーの係の方に伝えてください。"],
    network: () => ["読み込みの途中でネットワークが切れました。",
                    "ネットワークにつながっていることを確かめてから、「もう一度」を押してください。"],
    unsupported: () => ["このブラウザでは円環譚を使えません。",
                        "Chrome、Safari、Edge の新しい版で開いてください。"],
    stopped: () => ["円環譚が途中で止まってしまいました。",
                    "「もう一度」を押すと、はじめから読み込みなおします。"],
  };
  const failed = document.getElementById("failed");
  const retry = document.getElementById("retry");
  let started = false; // the program's module was started: trying again reloads the page
  function showFailure(failure) {
    const [what, remedy] = explanations[failure.kind](failure);
    canvas.style.display = "none";
    enkantanSupport.detach();
    loading.hidden = true;
    document.getElementById("failure").textContent = what;
    document.getElementById("remedy").textContent = remedy;
    retry.hidden = failure.kind === "unsupported";
    failed.hidden = false;
    retry.focus();
  }
  retry.addEventListener("click", function () {
    if (started)
      location.reload();
    else
      load();
  });

  const bar = document.getElementById("bar");
  const amount = document.getElementById("amount");
  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
  function showProgress({ done, total }) {
    const share = total ? Math.min(1, done / total) : 0;
    bar.firstElementChild.style.width = (share * 100).toFixed(1) + "%";
    bar.setAttribute("aria-valuenow", Math.round(share * 100));
    amount.textContent = total ? `${megabytes(total)} MB のうち ${megabytes(done)} MB`
                               : `${megabytes(done)} MB`;
  }

  function load() {
    failed.hidden = true;
    loading.hidden = false;
    status.textContent = "読み込んでいます…";
    showProgress({ done: 0, total: null });
    amount.textContent = "";
    EnkantanOffline.ready.then(() => EnkantanLoader.load(canvas, {
      progress: showProgress,
      preparing() {
        started = true;
        status.textContent = "準備しています…";
      },
      running() {
        loading.hidden = true;
        canvas.style.display = "block";
        canvas.focus();
        EnkantanOffline.keepTheRest();
      },
      failed: showFailure,
    }));
  }

  function run(withSound) {
    start.hidden = true;
    EnkantanAudio.start(withSound);
    load();
  }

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
