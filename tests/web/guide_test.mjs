// Opens the walkthrough guide in headless Chromium with no network, as Show Answer does: from
// the web build (visited once online, then served by the service worker with the server
// gone) and from an installed folder (file://). For every room the room checker solved it
// checks the room's section, its picture, its three steps in order (nudge, clue, answer),
// each hidden until its own button opens it, and that the answer's moves are the checker's
// shortest solution word for word; then the browser's accessibility checks (axe-core, the
// engine of Chromium's own audits: contrast, names and labels, WCAG 2 A and AA) with every
// step open.
//
//   node tests/web/guide_test.mjs CHECK_ROOMS_OUTPUT [--web BUILD_WEB_DIR] [--folder GUIDE_DIR]
// CHECK_ROOMS_OUTPUT is what `quillmere --check-rooms` printed. Exit 0 only when every check
// passed.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { checkList, oneLine } from "./checks.mjs";
import { launchChromium, newPhoneContext } from "./chromium.mjs";
import { startServer } from "./server.mjs";

const require = createRequire(import.meta.url);
const axePath = require.resolve("axe-core/axe.min.js");

const { pass, fail, finish } = checkList("guide run", 180000);

// "level7 (slider): ...; solution in 3 moves: a; b; c" -> { 7: ["a", "b", "c"] }
function readSolutions(file) {
  const rooms = new Map();
  for (const line of readFileSync(file, "utf8").split("\n")) {
    const m = line.match(/^level(\d+) \(.*?solution in \d+ moves: (.*)$/);
    if (m) rooms.set(Number(m[1]), m[2].split("; "));
  }
  return rooms;
}

// Every check of one opened guide page; throws on the first fault.
async function checkPage(page, solutions, room) {
  const target = await page.evaluate(() => document.querySelector(":target")?.id ?? null);
  if (target !== `room${room}`) throw new Error(`the page opened at ${target}, not room${room}`);
  const ids = await page.$$eval("section.room", (all) => all.map((s) => s.id));
  const want = [...solutions.keys()].map((n) => `room${n}`);
  if (ids.join() !== want.join()) throw new Error(`the rooms are ${ids.join()}, not ${want.join()}`);
  for (const [n, moves] of solutions) {
    const section = page.locator(`#room${n}`);
    const img = await section.locator("img").evaluate((i) => ({ w: i.naturalWidth, alt: i.alt }));
    if (!img.w || !img.alt) throw new Error(`room ${n}'s picture did not load, or has no text`);
    const order = await section.locator(".step").evaluateAll((s) => s.map((e) => e.dataset.step));
    if (order.join() !== "nudge,clue,answer") throw new Error(`room ${n}'s steps are ${order.join()}`);
    const steps = section.locator(".step");
    for (let i = 0; i < 3; i++) {
      // This step and every one after it are hidden until their buttons are pressed.
      for (let j = i; j < 3; j++) {
        const shown = await steps.nth(j).locator(".shown-on-ask").isVisible();
        if (shown) throw new Error(`room ${n}'s ${order[j]} shows before its button is pressed`);
      }
      await steps.nth(i).locator("button").click();
      const button = steps.nth(i).locator("button");
      if ((await button.getAttribute("aria-expanded")) !== "true")
        throw new Error(`room ${n}'s ${order[i]} button does not say it is open`);
      if (!(await steps.nth(i).locator(".shown-on-ask").isVisible()))
        throw new Error(`room ${n}'s ${order[i]} does not show when asked for`);
    }
    const listed = await steps.nth(2).locator("ol.moves li").allInnerTexts();
    if (listed.join("\n") !== moves.join("\n"))
      throw new Error(`room ${n}'s answer lists ${JSON.stringify(listed)}, the checker ${JSON.stringify(moves)}`);
  }
  await page.addScriptTag({ path: axePath });
  const found = await page.evaluate(async () => {
    const r = await window.axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa"] } });
    return r.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.help}`);
  });
  if (found.length) throw new Error(`accessibility: ${found.join("; ")}`);
}

async function main() {
  const args = process.argv.slice(2);
  const solutions = readSolutions(args[0]);
  if (solutions.size === 0) {
    fail("the checker's solutions", `none in ${args[0]}`);
    return;
  }
  const webAt = args.indexOf("--web");
  const folderAt = args.indexOf("--folder");
  const browser = await launchChromium();
  try {
    if (webAt > 0) {
      const what = "the web build's guide, offline, at a room";
      const server = await startServer(path.resolve(args[webAt + 1]));
      const context = await newPhoneContext(browser);
      try {
        const page = await context.newPage();
        // The page puts the game into the service worker's cache, and the guide once a room
        // has been played: the page then tells the worker "fill", as here.
        await page.goto(server.url);
        await page.evaluate(async () => {
          await navigator.serviceWorker.ready;
          if (!navigator.serviceWorker.controller)
            await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r));
          navigator.serviceWorker.controller.postMessage("fill");
          const guide = new URL("guide/index.html", location.href).href;
          for (let i = 0; i < 200; i++) {
            if (await caches.match(guide)) return;
            await new Promise((r) => setTimeout(r, 50));
          }
          throw new Error("the guide was not kept after the page said fill");
        });
        const guide = new URL("guide/index.html#room7", server.url).href;
        await server.stop();
        await context.setOffline(true);
        await page.goto(guide);
        await checkPage(page, solutions, 7);
        pass(what);
      } catch (err) {
        fail(what, oneLine(err));
      } finally {
        await context.close();
        await server.stop();
      }
    }
    if (folderAt > 0) {
      const what = "the installed guide, from its folder, at a room";
      const context = await newPhoneContext(browser);
      try {
        await context.setOffline(true);
        const page = await context.newPage();
        const first = [...solutions.keys()][0];
        const url = pathToFileURL(path.resolve(args[folderAt + 1], "index.html")).href;
        await page.goto(`${url}#room${first}`);
        await checkPage(page, solutions, first);
        pass(what);
      } catch (err) {
        fail(what, oneLine(err));
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
  }
}

main()
  .catch((err) => fail("the guide run", oneLine(err)))
  .finally(() => finish("guide test"));
