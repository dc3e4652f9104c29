// The page's service worker: keeps this build's files for offline play and starts the page from them.
// The build fills in the cache's name, which changes with every build, and the file list.
"use strict";
const kCache = "pentavale-@BUILD_ID@";
const kFiles = @PAGE_FILES@;

// The page registers the worker once its first frame is up and its music and
// hint lists have come, so on a first visit every file is in the browser's own cache by now:
// asked again with "no-cache", each costs a revalidation, not its bytes. A new
// build's worker fetches its files in the background, while the old build
// plays on.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((name) => new Request(name, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

// A new build's worker drops the files of every older one; the page that
// runs has all it needs in memory, and the next start is the new build.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("pentavale-") && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first, so a returning player never waits for the network; a
// file not kept yet comes from the network and is kept if it is the build's.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request).then((response) => {
      const name = new URL(url.pathname, self.registration.scope).href.slice(self.registration.scope.length);
      if (response.ok && kFiles.includes(name)) cache.put(event.request, response.clone());
      return response;
    }))));
});
