// Keeps the game's files on the phone so that it starts without a network once it has been
// opened. Every build stamps its own name into CACHE, so a new build fills a new cache and
// the old one is dropped when the new worker takes over.
// The rooms' packs are not fetched here: the page fetches each as the player needs it (and
// the rest once a room has been played) and keeps it in ROOMS itself, so none comes over the
// wire twice. A pack's name carries its content's hash, so ROOMS outlives builds; a new
// worker drops the packs its build no longer has.
const CACHE = "quillmere-@QM_BUILD_ID@";
const ROOMS = "quillmere-rooms";
const ROOM_PACKS = [@QM_ROOM_PACKS@];
const FILES = [
  "index.html",
  "quillmere.js",
  "quillmere.wasm",
  "quillmere.data",
  "rooms/index.json",
  "manifest.webmanifest",
  "icons/icon-32.png",
];
// The walkthrough guide that Show Answer opens in a new tab, every file of it, and the
// home-screen icons. Far larger than the game's start, so they are not fetched at install,
// over the same line as the first room, but when the page says the rest of the game may come
// ("fill": a room has been played).
const LATER = [
  "icons/icon-192.png",
  "icons/icon-512.png",
  "icons/icon-maskable-512.png",
  "@QM_GUIDE_FILES@",
];
const KEPT = new Set([...FILES, ...LATER].map((f) => new URL(f, self.location).href));
const PACKS = new Set(ROOM_PACKS.map((f) => new URL(f, self.location).href));
// The folder's own address ("./", the start URL) is the page.
const PAGE = new URL("index.html", self.location).href;
const FOLDER = new URL("./", self.location).href;

self.addEventListener("install", (event) => {
  // "no-cache" asks the server again for every file (a copy in the HTTP cache is kept only
  // when the server says it is current), so the files stored are this build's.
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" })))),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((n) => n.startsWith("quillmere-") && n !== CACHE && n !== ROOMS)
            .map((n) => caches.delete(n)),
        ),
      )
      .then(() => caches.open(ROOMS))
      .then((rooms) =>
        rooms
          .keys()
          .then((keys) => Promise.all(keys.filter((k) => !PACKS.has(k.url)).map((k) => rooms.delete(k)))),
      )
      .then(() => self.clients.claim()),
  );
});

// The page may ask a waiting new build to take over at once (say after "update now").
self.addEventListener("message", (event) => {
  if (event.data === "skipWaiting") self.skipWaiting();
  if (event.data === "fill") event.waitUntil(fillLater());
});

// What of LATER this build's cache lacks yet.
async function fillLater() {
  const cache = await caches.open(CACHE);
  const missing = [];
  for (const f of LATER) if (!(await cache.match(new URL(f, self.location).href))) missing.push(f);
  await cache.addAll(missing.map((f) => new Request(f, { cache: "no-cache" })));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  url.search = "";
  url.hash = "";
  const key = url.href === FOLDER ? PAGE : url.href;
  const cacheName = KEPT.has(key) ? CACHE : PACKS.has(key) ? ROOMS : null;
  if (!cacheName) return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(key))
      .then((hit) => hit || fetch(request)),
  );
});
