// The page's service worker: keeps this build's files for offline play.
// The build fills in the cache's name, which changes with every build, and the file list.
"use strict";
const kCache = "pentavale-@BUILD_ID@";
const kFiles = @PAGE_FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

// A new build's worker drops the files of every older one.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("pentavale-") && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The network first, so a new build is played as soon as it is up; the kept
// copy when the network fails.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(event.request).catch(() =>
    caches.open(kCache).then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || Response.error())));
});
