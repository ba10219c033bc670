// Packs each room's pictures into a file of its own, so that the page fetches a room as it is
// needed rather than all fifty before the first touch, and each further staged folder given
// into a pack of its own (the files the screens past the menu share, the music).
//   node web/pack-rooms.mjs STAGED_ROOMS_ASSETS_DIR OUT_DIR [NAME=STAGED_ASSETS_DIR...]
// STAGED_ROOMS_ASSETS_DIR is an assets/ folder with the rooms' door<N>/ folders somewhere in it
// (web/stage-assets.sh); OUT_DIR/rooms/ gets
// door<N>.<hash>.pack (the files one after another; the hash of the content names it, so a
// phone keeps an unchanged room across builds) and index.json: for each scene level<N>, the
// pack's address and size and where each file lies in it, as a path under assets/; the
// further folders likewise as NAME.<hash>.pack, under NAME.
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const [from, out, ...more] = process.argv.slice(2);
if (!from || !out || more.some((m) => !/^\w+=./.test(m))) {
  console.error("usage: node web/pack-rooms.mjs STAGED_ROOMS_ASSETS_DIR OUT_DIR [NAME=STAGED_ASSETS_DIR...]");
  process.exit(2);
}
const roomsOut = path.join(out, "rooms");
rmSync(roomsOut, { recursive: true, force: true });
mkdirSync(roomsOut, { recursive: true });

function filesUnder(dir, prefix = "") {
  const list = [];
  for (const name of readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    const rel = prefix ? `${prefix}/${name}` : name;
    if (statSync(full).isDirectory()) list.push(...filesUnder(full, rel));
    else list.push(rel);
  }
  return list;
}

// Every door<N>/ folder, as a path under assets/.
function roomFolders(dir, prefix = "") {
  const found = [];
  for (const name of readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    if (!statSync(full).isDirectory()) continue;
    const rel = prefix ? `${prefix}/${name}` : name;
    if (/^door\d+$/.test(name)) found.push(rel);
    else found.push(...roomFolders(full, rel));
  }
  return found;
}

// The files of `folder` under `root`, one after another in rooms/<stem>.<hash>.pack.
function writePack(root, folder, stem) {
  const files = [];
  const parts = [];
  let offset = 0;
  for (const rel of filesUnder(path.join(root, folder), folder)) {
    const data = readFileSync(path.join(root, rel));
    files.push([rel, offset, data.length]);
    parts.push(data);
    offset += data.length;
  }
  const pack = Buffer.concat(parts);
  const hash = createHash("sha256").update(pack).digest("hex").slice(0, 12);
  const name = `${stem}.${hash}.pack`;
  writeFileSync(path.join(roomsOut, name), pack);
  return { url: `rooms/${name}`, size: pack.length, files };
}

const index = {};
for (const folder of roomFolders(from)) {
  const room = /door(\d+)$/.exec(folder)[1];
  index[`level${room}`] = writePack(from, folder, `door${room}`);
}
for (const m of more) {
  const [name, dir] = [m.slice(0, m.indexOf("=")), m.slice(m.indexOf("=") + 1)];
  index[name] = writePack(dir, "", name);
}
writeFileSync(path.join(roomsOut, "index.json"), JSON.stringify(index));
console.log(`pack-rooms: ${Object.keys(index).length} packs`);
