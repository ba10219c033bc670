// Starts the system's Chromium through playwright-core, and opens a phone-sized context:
// the launch the browser test and the web benchmarks share.
import { accessSync, constants } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";

// Quiet flags: no GPU (this machine has none), and none of the browser's own traffic
// (updates, sync, QUIC probes) mixed into what the page does.
const FLAGS = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

// $CHROMIUM when set, else the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir || ".", name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

export function launchChromium() {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: FLAGS });
}

// A phone in portrait, the shape the game is made for, with touch input; `more` adds or
// overrides context options.
export function newPhoneContext(browser, more = {}) {
  return browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    ...more,
  });
}
