// The program's entries (how many points, how many terms) asked in the browser's own field
// on a touch screen: only a field of the page brings up the on-screen keyboard there, a
// numeric one. A modal dialog with the program's title, prompt and default text, OK and
// キャンセル; Enter is OK and Escape is キャンセル. On other screens the program's own
// dialog asks.
(function () {
  "use strict";
  const style = document.createElement("style");
  style.textContent = `
    dialog.entry { border: 1px solid #444; border-radius: 6px; padding: 0; min-width: 20em;
                   max-width: 90vw; font-family: sans-serif; }
    dialog.entry::backdrop { background: rgba(0, 0, 0, 0.25); }
    dialog.entry h2 { margin: 0; padding: 0.4em 0.8em; font-size: 1rem; font-weight: normal;
                      color: #fff; background: #2f8ec9; }
    dialog.entry form { padding: 0.8em; }
    dialog.entry label { display: block; margin-bottom: 0.6em; white-space: pre-wrap; }
    dialog.entry input { font-size: 1.4rem; width: 100%; box-sizing: border-box; }
    dialog.entry .answers { display: flex; justify-content: flex-end; gap: 0.6em;
                            margin-top: 0.8em; }
    dialog.entry button { font-size: 1.1rem; min-width: 6em; padding: 0.4em 0.8em; }`;
  document.head.appendChild(style);

  window.EnkantanEntry = {
    wanted() {
      return window.matchMedia("(pointer: coarse)").matches;
    },
    // Resolves to the text typed for OK, or null for キャンセル.
    ask(title, prompt, text) {
      return new Promise((resolve) => {
        const dialog = document.createElement("dialog");
        dialog.className = "entry";
        dialog.setAttribute("aria-labelledby", "entry-title");
        dialog.innerHTML = `<h2 id="entry-title"></h2>
          <form method="dialog">
            <label for="entry-field"></label>
            <input id="entry-field" type="text" inputmode="decimal" autocomplete="off">
            <div class="answers">
              <button type="submit" value="ok">OK</button>
              <button type="button" value="cancel">キャンセル</button>
            </div>
          </form>`;
        dialog.querySelector("h2").textContent = title;
        dialog.querySelector("label").textContent = prompt;
        const field = dialog.querySelector("input");
        field.value = text;
        let answer = null;
        dialog.querySelector("form").addEventListener("submit", () => { answer = field.value; });
        dialog.querySelector("button[value=cancel]").addEventListener("click",
                                                                      () => dialog.close());
        dialog.addEventListener("close", () => {
          dialog.remove();
          resolve(answer);
        });
        document.body.appendChild(dialog);
        dialog.showModal();
        field.focus();
        field.select();
      });
    },
  };
})();
