// The page's service worker: the first visit stores every file of the page,
// and from then on the page opens and calculates without a network. A new
// build brings a new worker (the version below is written at build time);
// it waits until no tab uses the old one, so a new version takes over on
// the next visit and never in the middle of one.
const VERSION = '@VERSION@';
const FILES = ['@FILES@'];
const CACHE = `mevrolt-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith('mevrolt-') && n !== CACHE).map((n) => caches.delete(n)))));
});

// This version's files from its own cache, whatever the network holds; the
// fragment of a share link is never part of a request.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === 'navigate' }))
    .then((hit) => hit ?? fetch(event.request)));
});
