// The web build's figures: what a first visit downloads, how soon the first frame is on the
// canvas next to a bare SDL2 page's in the same run (bench/bare_sdl.cpp built by
// web/page.cmake into build-web/bench/bare-page/: the same emscripten and SDL2, the menu
// background loaded, drawn and presented), and what a still menu costs the phone's CPU.
//   node bench/web_figures.mjs [PAGE_DIR] [RUNS]     (defaults: build-web/page/, 5)
// The bare page is looked for at PAGE_DIR/../bench/bare-page.
// Needs tests/web's packages (npm ci in tests/web) and Chromium, as the browser test does.
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { launchChromium, newPhoneContext } from "../tests/web/chromium.mjs";
import { startServer } from "../tests/web/server.mjs";

const repo = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const buildDir = path.resolve(process.argv[2] ?? path.join(repo, "build-web", "page"));
const bareDir = path.join(buildDir, "..", "bench", "bare-page");
const runs = Number(process.argv[3] ?? 5);
// What a first visit fetches before the first touch; the shared pack and each room's come
// after it.
const DOWNLOAD = ["index.html", "quillmere.js", "quillmere.wasm", "quillmere.data", "rooms/index.json"];
const BARE_DOWNLOAD = ["index.html", "bare.js", "bare.wasm", "bare.data"];
const IDLE_MS = 10000;

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(9);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function downloadSizes(what, dir, files) {
  console.log(`Download of ${what}, KB (1024 bytes): raw, gzip -9, brotli (as the server sends it)`);
  const total = [0, 0, 0];
  for (const f of files) {
    const data = readFileSync(path.join(dir, f));
    const sizes = [
      data.length,
      gzipSync(data, { level: 9 }).length,
      brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY } }).length,
    ];
    sizes.forEach((n, i) => (total[i] += n));
    console.log(`  ${f.padEnd(16)}${sizes.map(kb).join("")}`);
  }
  console.log(`  ${"total".padEnd(16)}${total.map(kb).join("")}`);
}

const started = (page) =>
  page.waitForFunction(() => window.quillmere?.ready === true && window.quillmere.scene === "menu", null, {
    timeout: 60000,
  });

// Each run is a fresh context: an empty HTTP cache and no service worker yet. The two pages
// take turns, so that whatever else the machine does falls on both alike.
async function firstFrames(browser, gameUrl, bareUrl) {
  const game = [];
  const playable = [];
  const bare = [];
  const firstFrameOf = async (url, game) => {
    const context = await newPhoneContext(browser);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(
      (game) => window.quillmere?.firstFrameAt !== undefined && (!game || window.quillmere.ready === true),
      game,
      { timeout: 60000 },
    );
    const figures = await page.evaluate(() => [window.quillmere.firstFrameAt, window.quillmere.timeline?.gameStarted]);
    await context.close();
    return figures;
  };
  for (let i = 0; i < runs; i++) {
    const [frame, started] = await firstFrameOf(gameUrl, true);
    game.push(frame);
    playable.push(started);
    bare.push((await firstFrameOf(bareUrl, false))[0]);
  }
  const shown = (list) => list.map((t) => t.toFixed(0)).join(", ");
  console.log(`Navigation to the first frame, ms: median ${median(game).toFixed(0)} (runs: ${shown(game)})`);
  console.log(`  the bare SDL2 page: median ${median(bare).toFixed(0)} (runs: ${shown(bare)})`);
  console.log(`  the game's against the bare page's: ${(median(game) / median(bare)).toFixed(2)}x`);
  console.log(
    `Navigation to the game started (touches taken), ms: median ${median(playable).toFixed(0)} (runs: ${shown(playable)})`,
  );
}

// The renderer's main-thread task time over IDLE_MS, from the DevTools protocol's own
// counters, as a percent of one core.
async function mainThreadShare(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = async () =>
    Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await metrics();
  await sleep(IDLE_MS);
  const b = await metrics();
  return (100 * (b.TaskDuration - a.TaskDuration)) / (b.Timestamp - a.Timestamp);
}

// The menu left alone once it has settled, and for scale two pages in the same browser: an
// empty one, and one that only keeps an empty requestAnimationFrame loop going (what any
// page pays for asking to be woken every frame).
async function idleCpu(browser, url) {
  const context = await newPhoneContext(browser);
  const page = await context.newPage();
  await page.goto(url);
  await started(page);
  await sleep(3000);
  // First with the menu's music playing (the mixing runs on the page's thread), then with
  // the page's sound put to sleep, as when the player has turned the sound off.
  for (const sound of ["music playing", "sound off"]) {
    if (sound === "sound off") await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
    const frames0 = await page.evaluate(() => window.quillmere.frames);
    const cpu = await mainThreadShare(context, page);
    const frames = (await page.evaluate(() => window.quillmere.frames)) - frames0;
    console.log(
      `Still menu over ${IDLE_MS / 1000} s, ${sound}: ${cpu.toFixed(2)}% of one core, ${frames} frames drawn`,
    );
  }
  await context.close();

  const pages = [
    ["an empty page", ""],
    ["an empty animation-frame loop", "<script>(function f() { requestAnimationFrame(f); })()</script>"],
  ];
  for (const [name, html] of pages) {
    const ctx = await newPhoneContext(browser);
    const p = await ctx.newPage();
    await p.setContent(`<!doctype html><meta name="viewport" content="width=device-width">${html}`);
    await sleep(1000);
    console.log(`  for scale, ${name}: ${(await mainThreadShare(ctx, p)).toFixed(2)}%`);
    await ctx.close();
  }
}

async function main() {
  downloadSizes("a first visit", buildDir, DOWNLOAD);
  downloadSizes("the bare SDL2 page", bareDir, BARE_DOWNLOAD);
  const server = await startServer(buildDir);
  const bareServer = await startServer(bareDir);
  // The server compresses each file once and keeps it; ask for them all first so that its
  // compressing is not counted in the first run's time.
  for (const [url, files] of [
    [server.url, DOWNLOAD],
    [bareServer.url, BARE_DOWNLOAD],
  ]) {
    for (const f of files) await fetch(url + f, { headers: { "Accept-Encoding": "br" } }).then((r) => r.arrayBuffer());
  }
  const browser = await launchChromium();
  try {
    await firstFrames(browser, server.url, bareServer.url);
    await idleCpu(browser, server.url);
  } finally {
    await browser.close();
    await server.stop();
    await bareServer.stop();
  }
}

main().catch((err) => {
  console.error(`web figures: ${String(err?.message ?? err).split("\n")[0]}`);
  process.exitCode = 1;
});
