'use strict';
// Keeps the page working offline once it has been opened over http: every file of the page is
// kept, and each request goes to the network first, so that a new version is taken as soon as
// it is served, and to the kept copy when the network fails.
const cacheName = 'nomogram-page';
const pageFiles = ['./', 'index.html', 'page.js', 'page.css', 'dial_template.js',
  'dial_template.css', 'nomogram-page.js', 'favicon.svg', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  // A file the host does not serve (a folder without an index page) is left out, not fatal.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    Promise.all(pageFiles.map((file) => cache.add(file).catch(() => {}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

async function fromNetworkOrKept(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true }) ??
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fromNetworkOrKept(request));
});
