// The service worker that keeps the site in the browser (sw.js): registered as the page
// opens. At a first visit the program's files are fetched once the new worker has taken the
// page, so that they pass through it and are kept, not fetched a second time for the cache.
(function () {
  "use strict";
  const workers = "serviceWorker" in navigator ? navigator.serviceWorker : null;
  const registered = workers ? workers.register("sw.js") : Promise.reject();
  registered.catch(() => {}); // over plain http the page works without one

  // Resolves when the program's files may be fetched: at once when a worker keeps the site
  // already or the browser keeps none; at a first visit when the worker takes the page, or
  // when it cannot (its install failed) or does not in time.
  const ready = new Promise((resolve) => {
    if (!workers || workers.controller) {
      resolve();
      return;
    }
    workers.addEventListener("controllerchange", () => resolve(), { once: true });
    registered.then((registration) => {
      const worker = registration.installing || registration.waiting;
      if (!worker) {
        resolve(); // an active worker that keeps away from this page (a reload past it)
        return;
      }
      worker.addEventListener("statechange", () => {
        if (worker.state === "redundant")
          resolve();
      });
    }, () => resolve());
    setTimeout(resolve, 10000);
  });

  window.EnkantanOffline = {
    ready,
    // Called once the program runs: the worker fetches the rest of the site (the sounds of a
    // silent start) for the visits without the network.
    keepTheRest() {
      if (workers && workers.controller)
        workers.controller.postMessage("keep-the-rest");
    },
  };
})();
