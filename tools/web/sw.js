// The page's service worker: every file of one build in a cache of its own, served cache-first, so
// the game opens without a network. A new build is fetched whole in the background while the old
// one plays; the page hands over to it at its next start (a message, then one reload), so a page
// never runs files of two builds. The first worker of a browser takes the page at once instead,
// before the page loads the game, and keeps the big files as they pass through: a first visit
// downloads each file once. The saves live in IndexedDB, which this worker never touches.
// finish.mjs fills in the build's version and its files.
const version = '@VERSION@';
const files = @FILES@;
const big = @BIG@;
const cacheName = 'numzo-' + version;
const ours = new Set(files.map((file) => new URL(file, self.location).href));

// Revalidated, not taken blindly from the HTTP cache, so the cache holds exactly this build;
// addAll stores nothing unless every file came.
const fetchAll = (cache, list) => cache.addAll(list.map((file) => new Request(file, { cache: 'no-cache' })));

self.addEventListener('install', (event) => {
  event.waitUntil(Promise.all([caches.keys(), caches.open(cacheName)]).then(([keys, cache]) => {
    const earlier = keys.some((k) => k.startsWith('numzo-') && k !== cacheName);
    if (earlier) return fetchAll(cache, files); // an update: whole before it may take over
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('numzo-') && k !== cacheName).map((k) => caches.delete(k))))
    .then(() => self.clients.claim())
    // The small files the page has loaded already, or will not ask for, fetched behind it.
    .then(() => caches.open(cacheName))
    .then((cache) => Promise.all(files.filter((f) => !big.includes(f)).map((file) =>
      cache.match(file).then((hit) => hit || cache.add(new Request(file, { cache: 'no-cache' })))))));
});

// The page asks for this at its start, before it loads any of the game's files.
self.addEventListener('message', (event) => {
  if (event.data === 'numzo-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(request, { ignoreSearch: true, ignoreVary: true }).then((hit) => hit || fetch(request).then((response) => {
      const url = new URL(request.url);
      url.search = '';
      if (response.ok && ours.has(url.href)) event.waitUntil(cache.put(url.href, response.clone()));
      return response;
    }))));
});
