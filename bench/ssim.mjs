// Mean SSIM of two pictures of one size, on their luma, over 8 x 8 windows every 4 pixels
// (the usual constants for 8-bit values); ImageMagick's convert reads the files.
//   node bench/ssim.mjs REFERENCE OTHER
import { execFileSync } from "node:child_process";

function luma(file) {
  const size = execFileSync("identify", ["-format", "%w %h", file]).toString().split(" ").map(Number);
  const bytes = execFileSync("convert", [file, "-colorspace", "Gray", "-depth", "8", "gray:-"], {
    maxBuffer: 1 << 28,
  });
  return { w: size[0], h: size[1], bytes };
}

export function ssim(a, b) {
  if (a.w !== b.w || a.h !== b.h) throw new Error("the pictures differ in size");
  const c1 = (0.01 * 255) ** 2;
  const c2 = (0.03 * 255) ** 2;
  let sum = 0;
  let n = 0;
  for (let y = 0; y + 8 <= a.h; y += 4) {
    for (let x = 0; x + 8 <= a.w; x += 4) {
      let sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
      for (let j = 0; j < 8; j++) {
        const row = (y + j) * a.w + x;
        for (let i = 0; i < 8; i++) {
          const p = a.bytes[row + i];
          const q = b.bytes[row + i];
          sa += p;
          sb += q;
          saa += p * p;
          sbb += q * q;
          sab += p * q;
        }
      }
      const ma = sa / 64, mb = sb / 64;
      const va = saa / 64 - ma * ma, vb = sbb / 64 - mb * mb, cov = sab / 64 - ma * mb;
      sum += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
      n += 1;
    }
  }
  return sum / n;
}

if (process.argv[1].endsWith("ssim.mjs")) {
  console.log(ssim(luma(process.argv[2]), luma(process.argv[3])).toFixed(5));
}
export { luma };
