// Packs each room's pictures into a file of its own, so that the page fetches a room as it is
// needed rather than all fifty before the first touch, and each further staged folder given
// into a pack of its own (the files the screens past the menu share, the music); and the
// start pack, all the first screen waits for.
//   node web/pack-rooms.mjs STAGED_ROOMS_ASSETS_DIR OUT_DIR [NAME=STAGED_ASSETS_DIR...]
//                           [--start WHERE=DIR...]
// STAGED_ROOMS_ASSETS_DIR is an assets/ folder with the rooms' door<N>/ folders somewhere in it
// (web/stage-assets.sh); OUT_DIR/rooms/ gets
// door<N>.<hash>.pack (the files one after another; the hash of the content names it, so a
// phone keeps an unchanged room across builds) and index.json: for each scene level<N>, the
// pack's address and size and where each file lies in it, as a path under assets/; the
// further folders likewise as NAME.<hash>.pack, under NAME.
// The start pack, OUT_DIR/quillmere.data, holds each DIR's files at WHERE in the game's file
// system, and lists them itself, so that the page can start on it as it comes, without a
// second round trip for its list: a 4-byte little-endian length, that many bytes of JSON
// ({"size": the files' bytes, "files": [[path, offset, length], ...]}, offsets from the
// first file's start), then the files one after another.
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const args = process.argv.slice(2);
const startAt = args.indexOf("--start");
const start = startAt < 0 ? [] : args.splice(startAt).slice(1);
const [from, out, ...more] = args;
if (!from || !out || more.some((m) => !/^\w+=./.test(m)) || start.some((m) => !/^\/[^=]*=./.test(m))) {
  console.error(
    "usage: node web/pack-rooms.mjs STAGED_ROOMS_ASSETS_DIR OUT_DIR [NAME=STAGED_ASSETS_DIR...] [--start WHERE=DIR...]",
  );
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

// The files one after another, each [name, file]: where each name's bytes lie, and the bytes.
function joined(list) {
  const files = [];
  const parts = [];
  let offset = 0;
  for (const [name, file] of list) {
    const data = readFileSync(file);
    files.push([name, offset, data.length]);
    parts.push(data);
    offset += data.length;
  }
  return { files, bytes: Buffer.concat(parts) };
}

// The files of `folder` under `root`, one after another in rooms/<stem>.<hash>.pack.
function writePack(root, folder, stem) {
  const { files, bytes } = joined(filesUnder(path.join(root, folder), folder).map((rel) => [rel, path.join(root, rel)]));
  const hash = createHash("sha256").update(bytes).digest("hex").slice(0, 12);
  const name = `${stem}.${hash}.pack`;
  writeFileSync(path.join(roomsOut, name), bytes);
  return { url: `rooms/${name}`, size: bytes.length, files };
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

if (start.length) {
  const { files, bytes } = joined(
    start.flatMap((m) => {
      const [where, dir] = [m.slice(0, m.indexOf("=")).replace(/\/$/, ""), m.slice(m.indexOf("=") + 1)];
      return filesUnder(dir).map((rel) => [`${where}/${rel}`, path.join(dir, rel)]);
    }),
  );
  const list = Buffer.from(JSON.stringify({ size: bytes.length, files }));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(list.length);
  writeFileSync(path.join(out, "quillmere.data"), Buffer.concat([length, list, bytes]));
  console.log(`pack-rooms: the start pack, ${files.length} files`);
}
console.log(`pack-rooms: ${Object.keys(index).length} packs`);
