// Loads the program into the page and starts it: its script and its WebAssembly, each fetched
// once, with the bytes counted as they arrive (the page shows how far it is), the WebAssembly
// compiled while it downloads. What goes wrong is told as a LoadFailure of a kind the page
// explains to a teacher: a file missing on the server, the server failing, the line dropped,
// a damaged file, a browser without WebAssembly, or the program stopping.
(function () {
  "use strict";
  const script = "enkantan.js";
  const binary = "enkantan.wasm";

  class LoadFailure extends Error {
    constructor(kind, file = "", status = 0) {
      super(kind + (file ? " " + file : "") + (status ? " " + status : ""));
      this.kind = kind; // "missing", "server", "network", "damaged", "unsupported", "stopped"
      this.file = file;
      this.status = status;
    }
  }

  function supported() {
    if (typeof WebAssembly !== "object" || typeof ReadableStream !== "function")
      return false;
    try { // the page is drawn with WebGL
      const canvas = document.createElement("canvas");
      return !!(canvas.getContext("webgl") || canvas.getContext("experimental-webgl"));
    } catch (e) {
      return false;
    }
  }

  // How far the downloads of `files` are, in the bytes the line carries: a compressed
  // answer's share of its own length is counted as the share of the file's bytes that came.
  class Progress {
    constructor(files, report) {
      this.files = new Map(files.map((file) => [file, null])); // → { size, sent, received }
      this.report = report;
    }
    begin(file, response) {
      const length = Number(response.headers.get("Content-Length")) || 0;
      const compressed = !!response.headers.get("Content-Encoding");
      const size = (self.enkantanSizes || {})[file] || (compressed ? 0 : length);
      this.files.set(file, { size, sent: length || size, received: 0 });
      this.tell();
    }
    add(file, bytes) {
      this.files.get(file).received += bytes;
      this.tell();
    }
    tell() {
      let done = 0;
      let total = 0;
      for (const f of this.files.values()) {
        if (f)
          done += f.size ? Math.min(1, f.received / f.size) * f.sent : f.received;
        total = f && f.sent && total !== null ? total + f.sent : null;
      }
      this.report({ done, total });
    }
  }

  function failureOf(error, file) {
    if (error instanceof LoadFailure)
      return error;
    if (typeof WebAssembly === "object" && error instanceof WebAssembly.CompileError)
      return new LoadFailure("damaged", file);
    return new LoadFailure("network", file); // fetch and a body's stream fail with TypeError
  }

  // The body of `file` as a stream whose bytes are counted as they are read.
  function download(file, progress, signal) {
    return fetch(file, { signal }).then((response) => {
      if (!response.ok)
        throw new LoadFailure(response.status === 404 ? "missing" : "server", file,
                              response.status);
      progress.begin(file, response);
      const reader = response.body.getReader();
      return new ReadableStream({
        pull(controller) {
          return reader.read().then(({ done, value }) => {
            if (done) {
              controller.close();
            } else {
              progress.add(file, value.byteLength);
              controller.enqueue(value);
            }
          });
        },
        cancel(reason) {
          return reader.cancel(reason);
        },
      });
    });
  }

  function compile(stream) {
    const response = new Response(stream, { headers: { "Content-Type": "application/wasm" } });
    if (typeof WebAssembly.compileStreaming === "function")
      return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
  }

  // Starts the program from its script's text and its compiled module, with the properties
  // Qt's platform reads from the module (its canvas, the font resolution).
  function start(source, wasmModule, canvas, handlers) {
    const makeInstance = new Function(source + "\n;return createQtAppInstance;")();
    let failed = false;
    const fail = () => {
      if (!failed)
        handlers.failed(new LoadFailure("stopped"));
      failed = true;
    };
    return makeInstance({
      qtContainerElements: [canvas],
      qtFontDpi: 96,
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasmModule, imports)
          .then((instance) => receive(instance, wasmModule), fail);
        return {};
      },
      locateFile: (name) => name,
      // The runtime says "Running..." just before it calls main().
      setStatus(text) {
        if (text.startsWith("Running"))
          handlers.running();
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: fail,
      // A program that ends keeps the page; only a crash is a failure.
      quit(code) {
        if (code !== 0)
          fail();
      },
    }).catch(fail);
  }

  // Loads and starts the program on `canvas`. `handlers.progress({ done, total })` follows the
  // downloads (bytes; total null while unknown), `handlers.preparing()` comes once both are
  // in, `handlers.running()` as the program starts, `handlers.failed(failure)` when it cannot
  // (before or after it started).
  function load(canvas, handlers) {
    if (!supported()) {
      handlers.failed(new LoadFailure("unsupported"));
      return;
    }
    const progress = new Progress([script, binary], handlers.progress);
    const stopping = new AbortController();
    const source = download(script, progress, stopping.signal)
      .then((stream) => new Response(stream).text())
      .catch((error) => Promise.reject(failureOf(error, script)));
    const compiled = download(binary, progress, stopping.signal)
      .then(compile)
      .catch((error) => Promise.reject(failureOf(error, binary)));
    // A failure of one ends the other's download: the page then offers to try again.
    Promise.all([source, compiled])
      .then(([text, wasmModule]) => {
        handlers.preparing();
        try {
          start(text, wasmModule, canvas, handlers);
        } catch (error) { // a script that does not run as it is
          handlers.failed(new LoadFailure("damaged", script));
        }
      }, (failure) => {
        stopping.abort();
        handlers.failed(failure);
      });
  }

  window.EnkantanLoader = { load };
})();
