// The page over a paced link (paced_server.py) in Debian's chromium: the first frame on a first visit, a returning visit and offline, and the bytes each fetched.
"use strict";
// node first_frame.js --page DIR [--mbit 10] [--latency-ms 40] [--gzip-only] [--runs 3] [--timeline]
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const argv = process.argv.slice(2);
const opt = (name, fallback) => { const i = argv.indexOf("--" + name); return i >= 0 ? argv[i + 1] : fallback; };
const page = opt("page");
if (!page) { console.error("usage: node first_frame.js --page DIR [--mbit 10] [--latency-ms 40] [--gzip-only] [--runs 3]"); process.exit(2); }
const mbit = opt("mbit", "10"), latency = opt("latency-ms", "40"), runs = Number(opt("runs", "3"));
// The server sends brotli to the browser, as most static hosts do; --gzip-only as a host without it.
const gzipOnly = argv.includes("--gzip-only");
const port = 8700 + (process.pid % 200);
const url = `http://localhost:${port}/`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function startServer() {
  const server = spawn("/usr/bin/python3", [path.join(__dirname, "paced_server.py"), page, String(port),
    "--mbit", mbit, "--latency-ms", latency, ...(gzipOnly ? ["--gzip-only"] : [])], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve) => server.stdout.once("data", () => resolve(server)));
}
const stats = () => fetch(`http://127.0.0.1:${port}/__stats`).then((r) => r.json());
const reset = () => fetch(`http://127.0.0.1:${port}/__reset`);

// Opens the page in a new tab and waits for the game's first frame: its time
// from the navigation's start, and the bytes (on the wire) that came before it.
async function visit(browser) {
  const tab = await browser.newPage();
  await tab.goto(url, { waitUntil: "domcontentloaded", timeout: 60000 });
  await tab.waitForFunction(() => performance.getEntriesByName("pentavale-first-frame").length > 0,
    { timeout: 60000, polling: 20 });
  const seen = await tab.evaluate(() => {
    const frame = performance.getEntriesByName("pentavale-first-frame")[0].startTime;
    const before = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
      .filter((e) => e.responseEnd <= frame);
    const marks = ["pentavale-fetched", "pentavale-runtime"].map((m) => `${m} ${performance.getEntriesByName(m)[0].startTime.toFixed(0)} ms`);
    const timeline = marks.concat(before.map((e) => `${e.name.replace(location.origin, "")} ${e.startTime.toFixed(0)}-${e.responseEnd.toFixed(0)} ms`));
    return { frame, bytes: before.reduce((sum, e) => sum + e.transferSize, 0), timeline };
  });
  return { tab, ...seen };
}

// The worker is in charge and every later file has landed: the visit is over.
const settled = (tab) => tab.waitForFunction(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return r && r.active && !r.installing && !r.waiting && Module.pvComing.length === 0;
}, { timeout: 120000, polling: 100 });

async function once() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pentavale-bench-"));
  let server = await startServer();
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  try {
    await reset();
    const first = await visit(browser);
    await settled(first.tab);
    await sleep(500);
    const firstStats = await stats();
    await first.tab.close();

    await reset();
    const back = await visit(browser);
    await settled(back.tab);
    const backStats = await stats();
    await back.tab.close();

    server.kill();
    await new Promise((r) => server.once("exit", r));
    server = null;
    const offline = await visit(browser);
    await offline.tab.close();
    return { first, firstStats, back, backStats, offline };
  } finally {
    await browser.close();
    if (server) server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const bodies = {};
  for (const name of ["pentavale.wasm", "pentavale.data", "pentavale.js", "index.html"]) bodies[name] = fs.statSync(path.join(page, name)).size;
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await once());
  const median = (f) => { const v = results.map(f).sort((a, b) => a - b); return v[Math.floor(v.length / 2)]; };
  const r = results[0];
  console.log(`The page over ${mbit} Mbit/s and ${latency} ms, ${gzipOnly ? "gzip" : "brotli"}, the median of ${runs} runs:`);
  console.log(`| visit | first frame | bytes before it |`);
  console.log(`|---|---|---|`);
  console.log(`| first | ${(median((x) => x.first.frame) / 1000).toFixed(2)} s | ${(median((x) => x.first.bytes) / 1e6).toFixed(2)} MB |`);
  console.log(`| returning | ${(median((x) => x.back.frame) / 1000).toFixed(2)} s | ${(median((x) => x.back.bytes) / 1e3).toFixed(1)} kB |`);
  console.log(`| offline | ${(median((x) => x.offline.frame) / 1000).toFixed(2)} s | 0 |`);
  if (argv.includes("--timeline")) console.log(`The first visit's fetches before its first frame (${r.first.frame.toFixed(0)} ms):\n  ${r.first.timeline.join("\n  ")}`);
  console.log(`The first visit sent ${(r.firstStats.sent / 1e6).toFixed(2)} MB in all; each path's answers:`);
  for (const [p, a] of Object.entries(r.firstStats.answers).sort()) console.log(`  ${p}: ${a.join(" ")}`);
  if (argv.includes("--timeline")) console.log(`The returning visit (first frame ${r.back.frame.toFixed(0)} ms):\n  ${r.back.timeline.join("\n  ")}`);
  console.log(`The returning visit sent ${(r.backStats.sent / 1e3).toFixed(1)} kB: ${JSON.stringify(r.backStats.answers)}`);
}

main().catch((e) => { console.error(`first_frame: ${e.message}`); process.exit(1); });
