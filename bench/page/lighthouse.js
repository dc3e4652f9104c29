// Lighthouse's mobile run (its own simulated phone and link) on the page, in Debian's chromium: the four scores and the audits that fell short.
"use strict";
// node lighthouse.js --page DIR [--json FILE]
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const argv = process.argv.slice(2);
const opt = (name) => { const i = argv.indexOf("--" + name); return i >= 0 ? argv[i + 1] : undefined; };
const page = opt("page");
if (!page) { console.error("usage: node lighthouse.js --page DIR [--json FILE]"); process.exit(2); }
const port = 8900 + (process.pid % 90);

async function main() {
  const { default: lighthouse } = await import("lighthouse");
  // The page as a host sends it (gzip, ETags), unpaced: Lighthouse paces it.
  const server = spawn("/usr/bin/python3", [path.join(__dirname, "paced_server.py"), page, String(port),
    "--mbit", "10000", "--latency-ms", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  await new Promise((resolve) => server.stdout.once("data", resolve));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pentavale-lighthouse-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-sync"],
  });
  try {
    const result = await lighthouse(`http://localhost:${port}/`, {
      port: Number(new URL(browser.wsEndpoint()).port), output: "json", logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices", "pwa"],
    });
    const lhr = result.lhr;
    if (opt("json")) fs.writeFileSync(opt("json"), result.report);
    console.log("| category | score |\n|---|---|");
    for (const c of Object.values(lhr.categories)) console.log(`| ${c.title} | ${c.score === null ? "-" : c.score.toFixed(2)} |`);
    const a = lhr.audits;
    for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"])
      console.log(`${a[id].title}: ${a[id].displayValue}`);
    const short = [];
    for (const c of Object.values(lhr.categories))
      for (const ref of c.auditRefs)
        if (ref.weight > 0 && a[ref.id].score !== null && a[ref.id].score < 1) short.push(`${c.id}/${ref.id} ${a[ref.id].score}`);
    if (short.length) console.log("Short of full marks: " + short.join(", "));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`lighthouse: ${e.stack}`); process.exit(1); });
