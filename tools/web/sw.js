// The page's service worker: every file of one build in a cache of its own, served cache-first, so
// the game opens without a network. A new build is fetched whole in the background while the old
// one plays; the page hands over to it at its next start (a message, then one reload), so a page
// never runs files of two builds. The saves live in IndexedDB, which this worker never touches.
// finish.mjs fills in the build's version and its files.
const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'numzo-' + version;

self.addEventListener('install', (event) => {
  // Revalidated, not taken blindly from the HTTP cache, so the cache holds exactly this build;
  // addAll stores nothing unless every file came.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('numzo-') && k !== cacheName).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page asks for this at its start, before it loads any of the game's files.
self.addEventListener('message', (event) => {
  if (event.data === 'numzo-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true, ignoreVary: true }))
    .then((hit) => hit || fetch(request)));
});
