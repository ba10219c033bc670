// Plays the web build in Chromium as a phone would: the menu comes up, touches go through the
// level select into room 1 and solve it, the save outlives a reload, and with the network and
// the server gone the page still starts from the service worker's copy and opens a room it
// fetched before. On a slow phone network the menu takes a touch long before the rooms are
// in, and a room entered before its pictures waits behind its loading screen. The page's
// console must stay free of errors throughout.
//
//   node tests/web/browser_test.mjs [PAGE_DIR]     (default: build-web/page/)
// Screenshots go to $QM_WEB_SHOTS (default build-web/shots). Exit 0 only when every check
// passed.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { checkList, oneLine } from "./checks.mjs";
import { launchChromium, newPhoneContext } from "./chromium.mjs";
import { decodePng, litShare } from "./png.mjs";
import { startServer } from "./server.mjs";

const repo = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const buildDir = path.resolve(process.argv[2] ?? path.join(repo, "build-web", "page"));
const shotsDir = path.resolve(process.env.QM_WEB_SHOTS ?? path.join(buildDir, "..", "shots"));
// Time for the page to download and start the game (a cold start, 20 MB of assets).
const START_MS = 25000;
// The game draws only while something moves, so the screen has settled once its frame count
// has stood still for a while. Every tap gets at least the first figure, and nothing waits
// longer than the last (a scene that never stops moving is left to the checks after it).
const SETTLE_MIN_MS = 300;
const STILL_MS = 250;
const SETTLE_MAX_MS = 3000;

// The whole run normally takes well under a minute.
const { pass, fail, finish } = checkList("browser run", 120000);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const hooks = (page) =>
  page.evaluate(() => {
    const q = window.quillmere;
    return q ? { scene: q.scene, ready: q.ready, frames: q.frames, save: q.saveText() } : null;
  });

async function waitFor(page, what, test, ms, arg = null) {
  try {
    await page.waitForFunction(test, arg, { timeout: ms, polling: 50 });
  } catch {
    const seen = await hooks(page).catch(() => null);
    const shown = seen ? `scene ${JSON.stringify(seen.scene)}, ready ${seen.ready}` : "no window.quillmere";
    throw new Error(`${what} not seen within ${ms} ms (${shown})`);
  }
}

const waitStarted = (page) =>
  waitFor(
    page,
    "the started game on the menu",
    () => window.quillmere?.ready === true && window.quillmere.scene === "menu",
    START_MS,
  );

const waitScene = (page, name) =>
  waitFor(page, `scene "${name}"`, (n) => window.quillmere?.scene === n, 3000, name);

async function settle(page, minMs = SETTLE_MIN_MS) {
  const start = Date.now();
  let frames = -1;
  let stillSince = start;
  while (Date.now() - start < SETTLE_MAX_MS) {
    const now = await page.evaluate(() => window.quillmere.frames);
    if (now !== frames) {
      frames = now;
      stillSince = Date.now();
    } else if (Date.now() - stillSince >= STILL_MS && Date.now() - start >= minMs) {
      return;
    }
    await sleep(50);
  }
}

async function tap(page, x, y, minMs = SETTLE_MIN_MS) {
  const at = await page.evaluate(([gx, gy]) => window.quillmere.toPage(gx, gy), [x, y]);
  await page.touchscreen.tap(at.x, at.y);
  if (minMs > 0) await settle(page, minMs);
}

// A finger drawn from one point to another (game units), in small steps as a hand moves,
// through the DevTools protocol: Playwright's touchscreen only taps.
async function drag(context, page, from, to) {
  const cdp = await context.newCDPSession(page);
  const at = (p) => page.evaluate(([x, y]) => window.quillmere.toPage(x, y), p);
  const a = await at(from);
  const b = await at(to);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [a] });
  for (let i = 1; i <= 12; i++) {
    const p = { x: a.x + ((b.x - a.x) * i) / 12, y: a.y + ((b.y - a.y) * i) / 12 };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [p] });
    await sleep(30);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await settle(page, 1000);
}

function lastLevelOpened(saveText) {
  try {
    return JSON.parse(saveText).lastLevelOpened;
  } catch {
    return undefined;
  }
}

// Saves the screenshot NAME.png and fails unless the game's 320 x 480 area is mostly lit:
// a canvas that never drew, or drew black, shows as black.
async function shot(page, name) {
  const buf = await page.screenshot();
  writeFileSync(path.join(shotsDir, `${name}.png`), buf);
  const box = await page.evaluate(() => {
    const a = window.quillmere.toPage(0, 0);
    const b = window.quillmere.toPage(320, 480);
    return { x0: a.x, y0: a.y, x1: b.x, y1: b.y, dpr: devicePixelRatio };
  });
  const img = decodePng(buf);
  const d = box.dpr;
  const lit = litShare(img, box.x0 * d, box.y0 * d, box.x1 * d, box.y1 * d);
  if (lit < 0.5) throw new Error(`${name}.png is black (${Math.round(lit * 100)}% of the game area lit)`);
}

// Room 1 by touch, as a player solves it: the second view, the shirt, the mirror wiped with
// it, then 15 on the code pad, and through the door.
async function solveRoom1(page) {
  await tap(page, 60, 150);
  await tap(page, 60, 120);
  await tap(page, 30, 410);
  await tap(page, 285, 150);
  await tap(page, 225, 105, 400);
  await tap(page, 85, 195);
  await tap(page, 85, 249);
  await tap(page, 207, 355, 1000);
  await shot(page, "room1-solved");
  await tap(page, 160, 200, 0);
  await waitScene(page, "level2");
}

const steps = [
  [
    "the menu appears",
    async ({ page, server }) => {
      await page.goto(server.url);
      await waitStarted(page);
      await settle(page, 1000);
      await shot(page, "menu");
    },
  ],
  [
    "a touch on Play opens the level select",
    async ({ page }) => {
      await tap(page, 160, 300, 0);
      await waitScene(page, "levels");
      await settle(page, 1000);
      await shot(page, "levels");
    },
  ],
  [
    "a finger drawn up the level select scrolls it, and down again scrolls it back",
    async ({ page, context }) => {
      // Touch moves are what the sorting rooms, the strips and the dials are played with;
      // the level select is the first place a player drags.
      const grid = async () => {
        const a = await page.evaluate(() => window.quillmere.toPage(20, 100));
        const b = await page.evaluate(() => window.quillmere.toPage(300, 440));
        return page.screenshot({ clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
      };
      const before = await grid();
      await drag(context, page, [160, 400], [160, 150]);
      const scrolled = await grid();
      await drag(context, page, [160, 150], [160, 400]);
      const back = await grid();
      if (before.equals(scrolled)) throw new Error("the grid did not move under the finger");
      if (!before.equals(back)) throw new Error("the grid did not come back to its start");
    },
  ],
  [
    "the phone's back button and Escape are the game's back key",
    async ({ page }) => {
      // On the level select the back key leads to the menu; Play leads back again.
      for (const press of [() => page.evaluate(() => history.back()), () => page.keyboard.press("Escape")]) {
        await press();
        await waitScene(page, "menu");
        await settle(page, 500);
        await tap(page, 160, 300, 0);
        await waitScene(page, "levels");
        await settle(page, 1000);
      }
    },
  ],
  [
    "the keyboard alone opens room 1: Tab brings the focus ring, Enter taps",
    async ({ page }) => {
      // On the level select the ring goes to the back icon, then to room 1's cell.
      await page.keyboard.press("Tab");
      await page.keyboard.press("Tab");
      await settle(page, 300);
      await shot(page, "keys-levels");
      await page.keyboard.press("Enter");
      await waitScene(page, "level1");
      await settle(page, 500);
      await page.keyboard.press("Escape");
      await waitScene(page, "menu");
      await settle(page, 500);
      await tap(page, 160, 300, 0);
      await waitScene(page, "levels");
      await settle(page, 1000);
    },
  ],
  [
    "a touch on room 1's cell opens it",
    async ({ page }) => {
      await tap(page, 55, 133, 0);
      await waitScene(page, "level1");
      await settle(page, 1000);
      await shot(page, "room1");
    },
  ],
  [
    "room 1 is solved by touches and saved",
    async ({ page }) => {
      await solveRoom1(page);
      await waitFor(
        page,
        'a save with "lastLevelOpened": 2',
        () => {
          try {
            return JSON.parse(window.quillmere.saveText()).lastLevelOpened === 2;
          } catch {
            return false;
          }
        },
        2000,
      );
    },
  ],
  [
    "the save outlives a reload",
    async ({ page }) => {
      // A player does not reload within a second of walking through a door; the page copies
      // the save to IndexedDB in the meantime.
      await settle(page, 1000);
      await page.reload();
      await waitStarted(page);
      const seen = lastLevelOpened((await hooks(page)).save);
      if (seen !== 2) throw new Error(`lastLevelOpened is ${JSON.stringify(seen)} after the reload, not 2`);
      await settle(page, 1000);
      await shot(page, "after-reload");
    },
  ],
  [
    "with Read aloud on, a focus change is read into the live region",
    async ({ page }) => {
      const canvas = await page.evaluate(() => {
        const c = document.getElementById("canvas");
        return { role: c.getAttribute("role"), label: c.getAttribute("aria-label") };
      });
      if (canvas.role !== "application" || !canvas.label)
        throw new Error(`the canvas has role ${canvas.role} and label ${JSON.stringify(canvas.label)}`);
      await tap(page, 30, 30, 0);
      await waitScene(page, "options");
      await settle(page, 500);
      // The fifth row of the options: Read aloud.
      await tap(page, 160, 336);
      await tap(page, 50, 50, 0);
      await waitScene(page, "menu");
      await settle(page, 500);
      const live = () => page.evaluate(() => document.getElementById("said").textContent);
      const before = await live();
      await page.keyboard.press("Tab");
      await settle(page, 500);
      const first = await live();
      await page.keyboard.press("Tab");
      await settle(page, 500);
      const second = await live();
      const labels = ["Options", "Sound, on", "Sound, off", "Play", "More apps", "Download part 1 for free"];
      for (const said of [first, second])
        if (!labels.includes(said))
          throw new Error(`the live region holds ${JSON.stringify(said)} after Tab (before: ${JSON.stringify(before)})`);
      if (first === second) throw new Error(`two Tabs left the same label in the live region: ${first}`);
    },
  ],
  [
    "a damaged save is kept aside and the game starts all the same",
    async ({ page }) => {
      // The stored file is spoilt as a failing disk or an interrupted copy would leave it,
      // and put into IndexedDB as it is; the next start must keep its bytes and play on.
      const damaged = '{"lastLevelOpened": 2, "sou';
      await page.evaluate(async (bytes) => {
        const before = window.quillmere.copiesDone;
        window.FS.writeFile("/save/settings.json", bytes);
        window.quillmere.savesChanged();
        while (window.quillmere.copiesDone === before) await new Promise((r) => setTimeout(r, 20));
      }, damaged);
      await page.reload();
      await waitStarted(page);
      const after = await page.evaluate(() => {
        const read = (name) => {
          try {
            return new TextDecoder().decode(window.FS.readFile(`/save/${name}`));
          } catch {
            return null;
          }
        };
        return { kept: read("settings.json.corrupt"), save: read("settings.json") };
      });
      if (after.kept !== damaged) throw new Error(`settings.json.corrupt holds ${JSON.stringify(after.kept)}`);
      try {
        JSON.parse(after.save);
      } catch {
        throw new Error(`settings.json is not whole after the start: ${JSON.stringify(after.save)}`);
      }
    },
  ],
  [
    "a second tab starts nothing while the first plays",
    async ({ page, context }) => {
      const second = await context.newPage();
      await second.goto(page.url());
      await waitFor(second, "the second tab's notice", () => window.quillmere?.alreadyOpen === true, 10000);
      const started = await second.evaluate(() => typeof window.Module?.calledRun !== "undefined");
      await second.close();
      if (started) throw new Error("the second tab started the game");
    },
  ],
  [
    "offline, with the server gone, a reload still starts the game",
    async ({ page, context, server }) => {
      const controlled = await page.evaluate(async () => {
        const late = new Promise((r) => setTimeout(r, 5000));
        await Promise.race([navigator.serviceWorker.ready, late]);
        return navigator.serviceWorker.controller !== null;
      });
      if (!controlled) throw new Error("no service worker controls the page after a reload");
      await server.stop();
      await context.setOffline(true);
      await page.reload();
      await waitStarted(page);
      await settle(page, 1000);
      await shot(page, "offline");
      // Room 2 was fetched while room 1 was played: it opens offline.
      await tap(page, 160, 300, 0);
      await waitScene(page, "levels");
      await settle(page, 500);
      await tap(page, 110, 133, 0);
      await waitScene(page, "level2");
      await settle(page, 1000);
      await shot(page, "offline-room2");
    },
  ],
  [
    "offline, Show Answer opens the walkthrough guide at the room in a new tab",
    async ({ page, context }) => {
      // In room 2, where the step before left the game: the hint key, then its Show Answer.
      await tap(page, 235, 410);
      const opened = context.waitForEvent("page", { timeout: 5000 });
      await tap(page, 227, 302, 0);
      const guide = await opened;
      await guide.waitForLoadState("load");
      const url = new URL(guide.url());
      if (!url.pathname.endsWith("/guide/index.html") || url.hash !== "#room2")
        throw new Error(`the new tab is ${guide.url()}`);
      const seen = await guide.evaluate(() => {
        const img = document.querySelector(":target img");
        return { at: document.querySelector(":target")?.id, picture: img?.naturalWidth ?? 0 };
      });
      if (seen.at !== "room2" || !seen.picture)
        throw new Error(`the guide opened at ${seen.at}, its picture ${seen.picture} wide`);
      await guide.close();
    },
  ],
  [
    "a gamepad through the Gamepad API: the shoulder steps the ring, A taps, B goes back",
    async ({ page }) => {
      // A pad the page sees as plugged in from the start, in the standard layout; its
      // buttons change as a hand would press them (A is button 0, B 1, the right shoulder 5).
      await page.addInitScript(() => {
        const released = () => ({ pressed: false, touched: false, value: 0 });
        const pad = {
          id: "Test pad (STANDARD GAMEPAD)",
          index: 0,
          connected: true,
          mapping: "standard",
          timestamp: 1,
          axes: [0, 0, 0, 0],
          buttons: Array.from({ length: 17 }, released),
        };
        window.testPad = pad;
        Object.defineProperty(navigator, "getGamepads", { value: () => [pad] });
      });
      await page.reload();
      await waitStarted(page);
      await settle(page, 1000);
      const press = async (button) => {
        await page.evaluate(async (b) => {
          const pad = window.testPad;
          pad.buttons[b] = { pressed: true, touched: true, value: 1 };
          pad.timestamp += 1;
          await new Promise((r) => setTimeout(r, 150));
          pad.buttons[b] = { pressed: false, touched: false, value: 0 };
          pad.timestamp += 1;
          await new Promise((r) => setTimeout(r, 150));
        }, button);
      };
      // With the pad connected and nothing moving, the loop looks at the pad a few times a
      // second rather than at every frame (30 a second).
      const wakes = await page.evaluate(async () => {
        const before = window.quillmere.wakes;
        await new Promise((r) => setTimeout(r, 1000));
        return window.quillmere.wakes - before;
      });
      if (wakes > 15)
        throw new Error(`a still menu with a pad connected woke ${wakes} times in a second`);
      // The first press after that is still taken: the ring shows on the gear.
      const shown = await page.evaluate(() => window.quillmere.frames);
      await press(5);
      await settle(page, 300);
      if ((await page.evaluate(() => window.quillmere.frames)) === shown)
        throw new Error("the first press of a still pad put nothing on screen");
      // The menu's sound and Play, in reading order after the gear.
      for (let i = 0; i < 2; ++i) await press(5);
      await settle(page, 300);
      await shot(page, "gamepad-menu");
      await press(0);
      await waitScene(page, "levels");
      await press(1);
      await waitScene(page, "menu");
    },
  ],
];

// A phone on a slow network: 1.6 Mbit/s down and 150 ms each way, for every request (no
// service worker, whose own fetches the emulation would not reach).
async function slowPhone(browser) {
  const context = await newPhoneContext(browser, { serviceWorkers: "block" });
  // Room 1's pack, which the game asks for from the start, is held back until the test lets
  // it go, so that a touch on its cell surely comes before it is in.
  let letRoom1Go;
  const room1Held = new Promise((resolve) => (letRoom1Go = resolve));
  await context.route(/rooms\/door1\.[0-9a-f]+\.pack$/, async (route) => {
    await room1Held;
    await route.continue();
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 150,
    downloadThroughput: (1.6e6 / 8) | 0,
    uploadThroughput: (0.75e6 / 8) | 0,
  });
  return { context, page, letRoom1Go };
}

const slowSteps = [
  [
    "on a slow network the menu takes a touch before the rooms are in",
    async ({ page, server }) => {
      await page.goto(server.url);
      await waitStarted(page);
      await tap(page, 160, 300, 0);
      await waitScene(page, "levels");
      const rooms = await page.evaluate(() => window.quillmere.roomsIn().length);
      if (rooms > 1) throw new Error(`${rooms} rooms were in before the level select opened`);
    },
  ],
  [
    "a room entered before its pictures are in waits behind its loading screen, then opens",
    async ({ page, letRoom1Go }) => {
      const warnings = [];
      page.on("console", (m) => warnings.push(m.text()));
      await page.evaluate(() => window.quillmere.roomsIn());
      await tap(page, 110, 133, 0);  // room 2 is locked: nothing
      await tap(page, 55, 133, 0);
      await sleep(300);
      const early = await page.evaluate(() => ({
        scene: window.quillmere.scene,
        progress: window.quillmere.sceneProgress("level1"),
      }));
      if (early.progress >= 1) throw new Error("room 1's pictures were in before the touch");
      if (early.scene !== "levels") throw new Error(`scene ${early.scene} opened before its pictures were in`);
      // The level select dimmed under the panel: no lit-area check here.
      writeFileSync(path.join(shotsDir, "room1-loading.png"), await page.screenshot());
      letRoom1Go();
      await waitFor(page, 'scene "level1"', () => window.quillmere?.scene === "level1", 20000);
      await settle(page, 1000);
      await shot(page, "room1-after-loading");
      const missing = warnings.filter((w) => /missing|cannot/.test(w));
      if (missing.length) throw new Error(`room 1 opened without its pictures: ${missing[0]}`);
    },
  ],
];

// The start, each in a context of its own: the first frame with the pictures the browser
// decoded against the same frame decoded by the game's own code, and a damaged start pack.
const startSteps = [
  [
    "the menu's pictures decoded by the browser look as the game's own decoder draws them",
    async ({ browser, server }) => {
      const menu = async (ownDecoder) => {
        const context = await newPhoneContext(browser);
        // Without OffscreenCanvas the page decodes nothing, and the game decodes every picture.
        if (ownDecoder) await context.addInitScript(() => delete window.OffscreenCanvas);
        const page = await context.newPage();
        await page.goto(server.url);
        await waitStarted(page);
        await settle(page, 1000);
        const taken = await page.evaluate(() => window.quillmere.picturesTaken ?? 0);
        const img = decodePng(await page.screenshot());
        await context.close();
        return { taken, img };
      };
      const browserDecoded = await menu(false);
      const gameDecoded = await menu(true);
      if (browserDecoded.taken < 6) throw new Error(`the game took ${browserDecoded.taken} of the page's pictures`);
      if (gameDecoded.taken !== 0) throw new Error("the page decoded pictures without OffscreenCanvas");
      const a = browserDecoded.img;
      const b = gameDecoded.img;
      if (a.width !== b.width || a.height !== b.height) throw new Error("the two menus differ in size");
      // Two JPEG decoders round a little differently; a channel out of order, a wrong alpha
      // or a missing picture is far more.
      let sum = 0;
      let worst = 0;
      for (let i = 0; i < a.pixels.length; i++) {
        const d = Math.abs(a.pixels[i] - b.pixels[i]);
        sum += d;
        worst = Math.max(worst, d);
      }
      const mean = sum / a.pixels.length;
      if (mean > 1) throw new Error(`the menus differ by ${mean.toFixed(2)} a channel on average (worst ${worst})`);
    },
  ],
  [
    "a damaged start pack stops the start with a message, not a broken game",
    async ({ browser, server }) => {
      const context = await newPhoneContext(browser, { serviceWorkers: "block" });
      await context.route(/quillmere\.data$/, async (route) => {
        const whole = await route.fetch();
        const body = await whole.body();
        await route.fulfill({ response: whole, body: body.subarray(0, body.length - 1000) });
      });
      const page = await context.newPage();
      await page.goto(server.url);
      const said = () => page.evaluate(() => document.getElementById("status").textContent);
      await waitFor(
        page,
        "the message that the game cannot be loaded",
        () => /cannot be loaded/.test(document.getElementById("status").textContent),
        START_MS,
      );
      const started = await page.evaluate(() => window.quillmere.ready || typeof window.Module?.calledRun !== "undefined");
      const text = await said();
      await context.close();
      if (started) throw new Error("the game started on a damaged start pack");
      if (text !== "The game cannot be loaded. Reload the page to try again.") throw new Error(`the page said "${text}"`);
    },
  ],
];

async function runSteps(list, args) {
  let blocked = null;
  for (const [what, run] of list) {
    if (blocked) {
      fail(what, `not tried after "${blocked}" failed`);
      continue;
    }
    try {
      await run(args);
      pass(what);
    } catch (err) {
      fail(what, oneLine(err));
      blocked = what;
    }
  }
}

function watchConsole(page, errors) {
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(`console: ${m.text()}`);
  });
  page.on("pageerror", (e) => errors.push(`page error: ${oneLine(e)}`));
}

// The server sends the game's code as the browser takes it: brotli first, then gzip, else as
// it is; every way, the file's own bytes.
async function checkEncodings(server) {
  const raw = (url, accept) =>
    new Promise((resolve, reject) => {
      get(url, { headers: accept ? { "Accept-Encoding": accept } : {} }, (res) => {
        const parts = [];
        res.on("data", (d) => parts.push(d));
        res.on("end", () => resolve({ encoding: res.headers["content-encoding"], body: Buffer.concat(parts) }));
      }).on("error", reject);
    });
  const file = readFileSync(path.join(buildDir, "quillmere.wasm"));
  const open = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (b) => b };
  for (const [accept, want] of [
    ["gzip, deflate, br, zstd", "br"],
    ["gzip, deflate", "gzip"],
    ["br;q=0, gzip", "gzip"],
    ["", undefined],
  ]) {
    const got = await raw(server.url + "quillmere.wasm", accept);
    if (got.encoding !== want) throw new Error(`Accept-Encoding "${accept}": sent as ${got.encoding}, not ${want}`);
    if (!open[String(got.encoding)](got.body).equals(file)) throw new Error(`Accept-Encoding "${accept}": not the file's bytes`);
  }
}

async function main() {
  for (const f of ["index.html", "quillmere.js", "quillmere.wasm", "quillmere.data", "rooms/index.json", "sw.js"]) {
    if (!existsSync(path.join(buildDir, f))) {
      fail("the web build is there", `${path.join(buildDir, f)} is missing`);
      return;
    }
  }
  for (const f of ["CMakeCache.txt", "libqm_app.a", "libs", "stage"]) {
    if (existsSync(path.join(buildDir, f))) {
      fail("the served folder holds only the page", `${f} is in ${buildDir}`);
      return;
    }
  }
  pass("the served folder holds only the page");
  mkdirSync(shotsDir, { recursive: true });
  const server = await startServer(buildDir);
  try {
    await checkEncodings(server);
    pass("the game's code is sent brotli-compressed, gzipped or as it is, as the browser takes it");
  } catch (err) {
    fail("the game's code is sent brotli-compressed, gzipped or as it is, as the browser takes it", oneLine(err));
  }
  const browser = await launchChromium().catch(async (err) => {
    await server.stop();
    throw err;
  });
  try {
    await runSteps(startSteps, { browser, server });

    const errors = [];
    const slow = await slowPhone(browser);
    watchConsole(slow.page, errors);
    await runSteps(slowSteps, { page: slow.page, letRoom1Go: slow.letRoom1Go, server });
    await slow.context.close();

    // A phone whose owner asked for reduced motion: the game starts with Reduce motion on.
    const calm = await newPhoneContext(browser, { reducedMotion: "reduce" });
    const calmPage = await calm.newPage();
    watchConsole(calmPage, errors);
    const said = [];
    calmPage.on("console", (m) => said.push(m.text()));
    await runSteps(
      [
        [
          "a system that asks for reduced motion starts the game with Reduce motion on",
          async () => {
            await calmPage.goto(server.url);
            await waitStarted(calmPage);
            if (!said.some((l) => l.includes("Reduce motion is on, as the system asks")))
              throw new Error("the game did not take the system's wish");
          },
        ],
      ],
      {},
    );
    await calm.close();

    // The main run last: its offline step takes the server away.
    const context = await newPhoneContext(browser);
    const page = await context.newPage();
    watchConsole(page, errors);
    await runSteps(steps, { page, context, server });

    if (errors.length) fail("no errors in the page's console", errors.map(oneLine).join(" | "));
    else pass("no errors in the page's console");
  } finally {
    await browser.close();
    await server.stop();
  }
}

main()
  .catch((err) => fail("the browser run", oneLine(err)))
  .finally(() => finish("browser test"));
