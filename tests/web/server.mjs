// Runs web/serve.mjs on a free port for the length of a browser run.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const serveScript = path.join(here, "..", "..", "web", "serve.mjs");

// Resolves to { url, stop() } once the server has printed the address it took.
export function startServer(dir) {
  const child = spawn(process.execPath, [serveScript, dir, "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  let stdout = "";
  let stderr = "";
  const exited = new Promise((resolve) => child.once("exit", resolve));
  // The server goes with this process, however it ends.
  const orphanGuard = () => child.kill("SIGTERM");
  process.once("exit", orphanGuard);
  return new Promise((resolve, reject) => {
    child.stderr.on("data", (d) => (stderr += d));
    child.stdout.on("data", (d) => {
      stdout += d;
      const m = stdout.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) {
        const stop = async () => {
          if (child.exitCode === null) child.kill("SIGTERM");
          await exited;
          process.off("exit", orphanGuard);
        };
        resolve({ url: m[0], stop });
      }
    });
    child.once("exit", (code) =>
      reject(new Error(`web/serve.mjs ended (${code}) before serving: ${stderr.trim()}`)),
    );
  });
}
