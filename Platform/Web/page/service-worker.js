// Keeps the game's files, so a phone that opened the page once plays offline. Online, every file
// comes from the network (an update shows at the next load) and the copy kept is renewed.
const CACHE = 'tessel';
const FILES = [
  './', 'index.html', 'tessel-page.js', 'tessel.js', 'tessel.wasm', 'tessel.data',
  'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png',
];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request, {cache: 'no-cache'});
      if (response.ok) {
        // The page's address with its parameters is the same page.
        const key = request.mode === 'navigate' ? './' : request;
        await cache.put(key, response.clone());
      }
      return response;
    } catch (offline) {
      const kept = await cache.match(request, {ignoreSearch: true}) ||
                   (request.mode === 'navigate' ? await cache.match('./') : undefined);
      if (kept) {
        return kept;
      }
      throw offline;
    }
  })());
});
