// A phone's slow line in front of a local server: every response waits LATENCY ms before it
// starts and then shares one link of RATE bytes a second with every other response, the
// page's and its service worker's alike (DevTools' throttling does not reach the worker).
// Counts the bytes that went over it.
import http from "node:http";

export async function startThrottle(upstream, { rate, latency }) {
  const target = new URL(upstream);
  let nextFree = 0;
  const stats = { bytes: 0, requests: 0, lastAt: Date.now() };
  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  // Each piece of a response takes its turn on the link.
  async function send(res, chunk) {
    for (let i = 0; i < chunk.length; i += 16384) {
      const piece = chunk.subarray(i, i + 16384);
      const now = Date.now();
      const start = Math.max(now, nextFree);
      nextFree = start + (1000 * piece.length) / proxy.rate;
      await sleep(nextFree - now);
      res.write(piece);
      stats.bytes += piece.length;
      stats.lastAt = Date.now();
    }
  }
  const server = http.createServer(async (req, res) => {
    stats.requests += 1;
    stats.lastAt = Date.now();
    await sleep(proxy.latency);
    const up = http.request(
      { host: target.hostname, port: target.port, path: req.url, method: req.method, headers: req.headers },
      async (ur) => {
        res.writeHead(ur.statusCode, ur.headers);
        let queue = Promise.resolve();
        ur.on("data", (chunk) => {
          ur.pause();
          queue = queue.then(() => send(res, chunk)).then(() => ur.resume());
        });
        ur.on("end", () => queue.then(() => res.end()));
      },
    );
    up.on("error", () => res.destroy());
    req.pipe(up);
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  const proxy = {
    url: `http://127.0.0.1:${server.address().port}/`,
    rate,
    latency,
    stats,
    // Resolves once nothing has gone over the line for `quietMs`.
    async idle(quietMs) {
      while (Date.now() - stats.lastAt < quietMs) await sleep(100);
    },
    stop: () =>
      new Promise((r) => {
        server.closeAllConnections?.();
        server.close(r);
      }),
  };
  return proxy;
}
