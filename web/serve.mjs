// A small static file server for trying the web build on this machine:
//   node web/serve.mjs [DIR] [PORT]
// DIR defaults to build-web/page/ beside this folder, PORT to 8000; port 0 takes any free port.
// It listens on 127.0.0.1 only and prints the address it took. Files are sent compressed as
// the browser accepts, brotli (at its best, once per file) before gzip, as the usual static
// hosts and CDNs send them, so what the page downloads here is what a real host would send.
// (A host that only gzips sends the wasm about a fifth larger.)
import { createServer } from "node:http";
import { promises as fsp } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import zlib from "node:zlib";

const gzip = promisify(zlib.gzip);
const brotli = promisify(zlib.brotliCompress);
const here = path.dirname(fileURLToPath(import.meta.url));
const dirArg = process.argv[2] ?? path.join(here, "..", "build-web", "page");
const portArg = process.argv[3] ?? "8000";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".jpeg": "image/jpeg",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
  ".txt": "text/plain; charset=utf-8",
};
// Pictures and sounds (and the rooms' packs of pictures) are compressed already; gzip would
// only cost time.
const PACKED = new Set([".png", ".jpg", ".jpeg", ".ico", ".ogg", ".pack"]);
// The page and its worker must be asked for again on every visit, or a new build would
// not be seen until the browser's heuristic cache ran out.
const ALWAYS_REVALIDATE = new Set(["index.html", "sw.js"]);

// Compressed bodies by encoding and absolute path, kept while the file's size and time are
// unchanged (as promises, so that requests at once wait for one compression).
const compressed = new Map();
const COMPRESS = {
  br: (raw) =>
    brotli(raw, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
      },
    }),
  gzip: (raw) => gzip(raw, { level: 9 }),
};

function compressedBody(file, stat, encoding) {
  const key = `${encoding} ${file}`;
  const known = compressed.get(key);
  if (known && known.size === stat.size && known.mtimeMs === stat.mtimeMs) return known.body;
  const body = fsp.readFile(file).then(COMPRESS[encoding]);
  compressed.set(key, { size: stat.size, mtimeMs: stat.mtimeMs, body });
  body.catch(() => compressed.delete(key));
  return body;
}

// "br" or "gzip" when the request's Accept-Encoding takes it (brotli first), else null.
function encodingFor(header) {
  const taken = new Set();
  for (const part of String(header ?? "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (!q || Number(q.slice(2)) > 0) taken.add(name);
  }
  if (taken.has("br")) return "br";
  if (taken.has("gzip") || taken.has("*")) return "gzip";
  return null;
}

// The request's path as a list of names inside the served folder, or null when it cannot
// be one: a bad escape, a NUL, a backslash, or a ".." anywhere, written plainly or encoded.
function namesOf(rawUrl) {
  const rawPath = rawUrl.split(/[?#]/, 1)[0];
  if (!rawPath.startsWith("/")) return null;
  let decoded;
  try {
    decoded = decodeURIComponent(rawPath);
  } catch {
    return null;
  }
  if (decoded.includes("\0") || decoded.includes("\\")) return null;
  const names = decoded.split("/").filter((n) => n !== "" && n !== ".");
  if (names.includes("..")) return null;
  return names;
}

function send(res, status, text, headers = {}) {
  res.writeHead(status, { "Content-Type": "text/plain; charset=utf-8", ...headers });
  res.end(res.req.method === "HEAD" ? undefined : text + "\n");
}

async function handle(root, req, res) {
  if (req.method !== "GET" && req.method !== "HEAD") {
    return send(res, 405, "method not allowed", { Allow: "GET, HEAD" });
  }
  const names = namesOf(req.url);
  if (!names) return send(res, 400, "bad path");
  let file = path.join(root, ...names);
  let stat;
  try {
    stat = await fsp.stat(file);
    if (stat.isDirectory()) {
      if (!req.url.split(/[?#]/, 1)[0].endsWith("/")) {
        return send(res, 301, "moved", { Location: "/" + names.join("/") + "/" });
      }
      file = path.join(file, "index.html");
      stat = await fsp.stat(file);
    }
    // A link inside the folder must not lead out of it either.
    const real = await fsp.realpath(file);
    if (real !== root && !real.startsWith(root + path.sep)) return send(res, 403, "forbidden");
  } catch {
    return send(res, 404, "not found");
  }
  if (!stat.isFile()) return send(res, 404, "not found");

  const ext = path.extname(file).toLowerCase();
  const headers = {
    "Content-Type": TYPES[ext] ?? "application/octet-stream",
    "Last-Modified": stat.mtime.toUTCString(),
  };
  if (ALWAYS_REVALIDATE.has(path.basename(file))) headers["Cache-Control"] = "no-cache";
  const encoding = PACKED.has(ext) ? null : encodingFor(req.headers["accept-encoding"]);
  if (!PACKED.has(ext)) headers.Vary = "Accept-Encoding";
  const tag = `W/"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;
  headers.ETag = tag;
  if (req.headers["if-none-match"] === tag) {
    res.writeHead(304, headers);
    return res.end();
  }

  const body = encoding ? await compressedBody(file, stat, encoding) : await fsp.readFile(file);
  if (encoding) headers["Content-Encoding"] = encoding;
  headers["Content-Length"] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === "HEAD" ? undefined : body);
}

async function main() {
  const port = Number(portArg);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: not a port: ${portArg}`);
    process.exit(2);
  }
  let root;
  try {
    root = await fsp.realpath(path.resolve(dirArg));
    if (!(await fsp.stat(root)).isDirectory()) throw new Error("not a folder");
  } catch {
    console.error(`serve: no such folder: ${dirArg}`);
    process.exit(2);
  }

  const server = createServer((req, res) => {
    handle(root, req, res).catch((err) => {
      console.error(`serve: ${req.url}: ${err.message}`);
      if (!res.headersSent) send(res, 500, "server error");
      else res.destroy();
    });
  });
  server.on("error", (err) => {
    console.error(`serve: ${err.message}`);
    process.exit(1);
  });
  server.listen(port, "127.0.0.1", () => {
    console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/`);
  });

  const stop = () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();
  };
  process.on("SIGINT", stop);
  process.on("SIGTERM", stop);
}

main();
