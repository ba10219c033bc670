// The page on a phone's slow network (1.6 Mbit/s, 150 ms before each response), one build or
// two side by side in the same run (say main's and a branch's): when the menu takes a touch,
// when room 1 is playable after Play and its cell are tapped at once, the bytes over the line
// once the page has fetched the whole game, and how soon a return visit starts offline.
//   node bench/web_network.mjs PAGE_DIR [PAGE_DIR...]      (default: build-web/page/)
// Needs tests/web's packages (npm ci in tests/web) and Chromium, as the browser test does.
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";
import { launchChromium, newPhoneContext } from "../tests/web/chromium.mjs";
import { startServer } from "../tests/web/server.mjs";
import { startThrottle } from "./throttle_proxy.mjs";

const repo = path.join(path.dirname(fileURLToPath(import.meta.url)), "..");
const dirs = process.argv.length > 2 ? process.argv.slice(2) : [path.join(repo, "build-web", "page")];
const RATE = 1.6e6 / 8;
const LATENCY = 150;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// What the folder would send once, compressed as the server sends it to Chromium (brotli for
// all but the already-compressed pictures' packs, which it sends as they are).
function folderBytes(dir) {
  let total = 0;
  for (const name of readdirSync(dir)) {
    if (name === "licences") continue;  // linked from nowhere the game goes
    const full = path.join(dir, name);
    if (statSync(full).isDirectory()) total += folderBytes(full);
    else if (/\.(js|wasm|data|html|json|webmanifest)$/.test(name))
      total += brotliCompressSync(readFileSync(full), {
        params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY },
      }).length;
    else total += statSync(full).size;
  }
  return total;
}

async function measure(browser, dir) {
  const server = await startServer(path.resolve(dir));
  // The server compresses each file once and keeps it, as a host keeps its compressed copies:
  // asked for first, so that the compressing is not counted in the first visit's time.
  for (const f of ["index.html", "quillmere.js", "quillmere.wasm", "quillmere.data", "rooms/index.json"])
    await fetch(server.url + f, { headers: { "Accept-Encoding": "br" } }).then((r) => r.arrayBuffer());
  const proxy = await startThrottle(server.url, { rate: RATE, latency: LATENCY });
  const context = await newPhoneContext(browser);
  const page = await context.newPage();
  const at = (p) => page.evaluate(([x, y]) => window.quillmere.toPage(x, y), p);
  const tap = async (p) => {
    const a = await at(p);
    await page.touchscreen.tap(a.x, a.y);
  };
  const figures = {};
  try {
    await page.goto(proxy.url);
    // A touch is taken once the game runs on the menu with nothing over it (ready).
    await page.waitForFunction(() => window.quillmere?.ready === true && window.quillmere.scene === "menu", null, {
      timeout: 600000,
      polling: 20,
    });
    figures.firstTouch = await page.evaluate(() => performance.now());
    await tap([160, 300]);
    await page.waitForFunction(() => window.quillmere.scene === "levels", null, { timeout: 60000, polling: 20 });
    await tap([55, 133]);
    await page.waitForFunction(() => window.quillmere.scene === "level1", null, { timeout: 600000, polling: 20 });
    figures.room1 = await page.evaluate(() => performance.now());
    // The whole game: leave the room (a played room fills in the rest), with the line opened
    // up so that the count, not the wait, is what this measures.
    proxy.rate = 1e9;
    proxy.latency = 0;
    await page.keyboard.press("Escape");
    await sleep(500);
    await page.evaluate(async () => {
      const late = new Promise((r) => setTimeout(r, 20000));
      await Promise.race([navigator.serviceWorker.ready, late]);
    });
    await proxy.idle(3000);
    figures.bytes = proxy.stats.bytes;
    figures.once = folderBytes(dir);
    // A return visit with no network.
    await proxy.stop();
    await server.stop();
    await context.setOffline(true);
    const t0 = Date.now();
    await page.reload();
    await page.waitForFunction(() => window.quillmere?.ready === true && window.quillmere.scene === "menu", null, {
      timeout: 60000,
      polling: 20,
    });
    figures.offline = Date.now() - t0;
  } finally {
    await context.close();
    await proxy.stop().catch(() => {});
    await server.stop().catch(() => {});
  }
  return figures;
}

async function main() {
  const browser = await launchChromium();
  const mb = (b) => (b / 1e6).toFixed(2);
  try {
    console.log(`At ${(RATE * 8) / 1e6} Mbit/s and ${LATENCY} ms before each response, every request:`);
    console.log("| build | menu takes a touch | room 1 playable | over the wire, whole game | the game's files once | offline return |");
    console.log("|---|---|---|---|---|---|");
    for (const dir of dirs) {
      const f = await measure(browser, dir);
      console.log(
        `| ${dir} | ${(f.firstTouch / 1000).toFixed(1)} s | ${(f.room1 / 1000).toFixed(1)} s | ${mb(f.bytes)} MB | ${mb(f.once)} MB | ${(f.offline / 1000).toFixed(2)} s |`,
      );
    }
  } finally {
    await browser.close();
  }
}

main().catch((err) => {
  console.error(`web network: ${String(err?.message ?? err).split("\n")[0]}`);
  process.exitCode = 1;
});
