// The rooms' double-size pictures in JPEG and WebP at a few qualities, each measured against
// the art tool's own lossless drawing (SSIM on luma, see-through parts on the JPEGs' dark
// backing): the bytes of each, and the worst SSIM among them. The page ships WebP at the
// lowest quality whose worst picture still reaches 0.98 (tools/artgen/web_picture.cpp).
//   node bench/picture_formats.mjs [BUILD_DIR] [EVERY_NTH]     (defaults: build/, 4)
// Draws the art again into a scratch folder with QM_ART_LOSSLESS=1; needs ImageMagick and
// Debian's webp tools (cwebp, dwebp).
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, statSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { luma, ssim } from "./ssim.mjs";

const build = path.resolve(process.argv[2] ?? "build");
const every = Number(process.argv[3] ?? 4);
const scratch = mkdtempSync(path.join(os.tmpdir(), "qm-formats-"));
const BACKING = "#18120e";
const qualities = [95, 90, 85, 80, 75];
try {
  execFileSync(path.join(build, "artgen"), [scratch], { env: { ...process.env, QM_ART_LOSSLESS: "1" }, stdio: "ignore" });
  const all = execFileSync("find", [path.join(scratch, "assets"), "-path", "*door*", "-name", "*@2x.*", "(", "-name", "*.jpg", "-o", "-name", "*.png", ")"])
    .toString().trim().split("\n").sort();
  const sample = all.filter((_, i) => i % every === 0);
  const flat = (file, out) => execFileSync("convert", [file, "-background", BACKING, "-flatten", out]);
  const t = (n) => path.join(scratch, n);
  const rows = { shipped: { bytes: 0, worst: 1 } };
  for (const q of qualities) {
    rows[`JPEG ${q}`] = { bytes: 0, worst: 1 };
    rows[`WebP ${q}`] = { bytes: 0, worst: 1 };
  }
  for (const f of sample) {
    const lossless = f.endsWith(".jpg") ? `${f}.lossless.png` : f;
    flat(lossless, t("ref.png"));
    const ref = luma(t("ref.png"));
    const note = (row, file, decoded) => {
      flat(decoded, t("cmp.png"));
      rows[row].bytes += statSync(file).size;
      rows[row].worst = Math.min(rows[row].worst, ssim(ref, luma(t("cmp.png"))));
    };
    note("shipped", f, f);
    for (const q of qualities) {
      execFileSync("convert", [t("ref.png"), "-quality", String(q), t("q.jpg")]);
      note(`JPEG ${q}`, t("q.jpg"), t("q.jpg"));
      execFileSync("cwebp", ["-quiet", "-q", String(q), lossless, "-o", t("q.webp")]);
      execFileSync("dwebp", ["-quiet", t("q.webp"), "-o", t("q.png")]);
      note(`WebP ${q}`, t("q.webp"), t("q.png"));
    }
  }
  console.log(`${sample.length} of the rooms' ${all.length} double-size pictures (every ${every}th)`);
  console.log("| format | MB | worst SSIM |");
  console.log("|---|---|---|");
  for (const [name, r] of Object.entries(rows)) {
    console.log(`| ${name === "shipped" ? "as the desktop ships them" : name} | ${(r.bytes / 1e6).toFixed(2)} | ${r.worst.toFixed(4)} |`);
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
