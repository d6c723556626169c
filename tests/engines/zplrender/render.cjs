// Renders ZPL files with zpl-renderer-js into PNG files: node render.cjs PREFIX < jobs.json,
// where jobs.json is [{"zpl": path, "widthMm": w, "lengthMm": l, "dpmm": d, "png": path}, ...].
// One process for every label of a test run: loading the WebAssembly takes most of a second.
const path = require("node:path");
const fs = require("node:fs");
const { ready } = require(path.join(process.argv[2], "node_modules", "zpl-renderer-js"));

(async () => {
  const { api } = await ready;
  const jobs = JSON.parse(fs.readFileSync(0, "utf8"));
  for (const job of jobs) {
    const zpl = fs.readFileSync(job.zpl, "latin1");
    const labels = await api.zplToBase64MultipleAsync(zpl, job.widthMm, job.lengthMm, job.dpmm);
    if (labels.length !== 1)
      throw new Error(`${job.zpl}: ${labels.length} labels rendered, not 1`);
    fs.writeFileSync(job.png, Buffer.from(labels[0], "base64"));
  }
})().catch((error) => {
  console.error(String(error));
  process.exit(1);
});
