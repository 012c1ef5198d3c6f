// The service worker: keeps a copy of the game's files so that the installed
// game starts without a network. Online, every file comes from the network
// first (a new build is picked up at once) and the copy is refreshed; offline,
// the copy answers.
'use strict';

const kCache = 'mechshift-game';
const kFiles = [
  './', 'index.html', 'page.js', 'page.css', 'mechshift.js', 'mechshift.wasm', 'mechshift.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  // The game's own files only: the promotion feed and the date service go to the network as they are.
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(async () => {
        const cache = await caches.open(kCache);
        const kept = await cache.match(request, { ignoreSearch: true });
        if (kept) return kept;
        if (request.mode === 'navigate') return (await cache.match('index.html')) ?? Response.error();
        return Response.error();
      }));
});
