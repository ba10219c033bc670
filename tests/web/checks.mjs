// What the browser runs share: their checks, printed one a line as they go, a watchdog so a
// hung browser cannot hold CI, and the exit code (0 only when every check passed).
export const oneLine = (err) => String(err?.message ?? err).split("\n")[0];

export function checkList(run, limitMs) {
  const failed = [];
  const watchdog = setTimeout(() => {
    console.log(`FAIL: the ${run} did not finish within ${limitMs / 1000} s`);
    process.exit(1);
  }, limitMs);
  return {
    pass: (what) => console.log(`ok: ${what}`),
    fail: (what, why) => {
      failed.push(what);
      console.log(`FAIL: ${what}: ${why}`);
    },
    // `name: FAILED` or `name: all checks passed`, and the exit code.
    finish: (name) => {
      clearTimeout(watchdog);
      console.log(failed.length ? `${name}: FAILED` : `${name}: all checks passed`);
      process.exitCode = failed.length ? 1 : 0;
    },
  };
}
