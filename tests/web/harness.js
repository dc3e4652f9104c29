// What the browser tests share: the page served, chromium started, the
// game's log and frames watched, the desktop's frames and the bot's plans read.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

// The game's facts as a desktop build writes them (--facts its facts.json):
// the buttons by name and number, the screen's size, the board's place.
function readFacts() {
  const at = process.argv.indexOf("--facts");
  if (at < 0 || !process.argv[at + 1]) throw new Error("--facts FACTS_JSON: a desktop build's facts.json");
  return JSON.parse(fs.readFileSync(process.argv[at + 1], "utf8"));
}
const kFacts = readFacts();
// The buttons' names as the bot's plans print them, by number.
const kButtons = kFacts.buttonLabels;
// What the page hands the game for button `name` going down or up.
const padCode = (name, down) => kFacts.buttons[name] * 2 + (down ? 1 : 0);
const kWait = Number(process.env.PV_WEB_WAIT || 60000);  // the longest any one step may take

// The command line's --name value pairs; each of `needs` must be given.
function args(needs, usage) {
  const out = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i + 1 < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const need of needs)
    if (!out[need]) throw new Error(`usage: ${usage}`);
  return out;
}

// RGB bytes, top row first, of a 24- or 32-bit BMP.
function readBmp(file) {
  const b = fs.readFileSync(file);
  const offset = b.readUInt32LE(10), width = b.readInt32LE(18), rawHeight = b.readInt32LE(22);
  const bpp = b.readUInt16LE(28);
  if (bpp !== 24 && bpp !== 32) throw new Error(`${file}: ${bpp}-bit BMP not handled`);
  const height = Math.abs(rawHeight), stride = Math.ceil(width * bpp / 32) * 4;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    const row = offset + stride * (rawHeight > 0 ? height - 1 - y : y);
    for (let x = 0; x < width; x++) {
      const p = row + x * bpp / 8, q = (y * width + x) * 3;
      rgb[q] = b[p + 2]; rgb[q + 1] = b[p + 1]; rgb[q + 2] = b[p];
    }
  }
  return { width, height, rgb };
}

// The bot's plan, one [presses, held] pair of button number lists a frame.
function readPlan(file) {
  const buttons = (names) => names.trim().split(/\s+/).filter((n) => n !== "-").map((n) => {
    const i = kButtons.indexOf(n);
    if (i < 0) throw new Error(`${file}: unknown button ${n}`);
    return i;
  });
  const frames = [];
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const m = /^\s*(\d+)\s+press (.*?)\s+held (.*)$/.exec(line);
    if (m) frames.push([buttons(m[2]), buttons(m[3])]);
  }
  if (!frames.length) throw new Error(`${file}: no frames in the plan`);
  return frames;
}

// Serves the page on 127.0.0.1; while `server.offline` is set every
// connection is dropped, as when the network is gone.
function serve(dir) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
    ".ogg": "audio/ogg" };
  const server = http.createServer((req, res) => {
    if (server.offline) {
      req.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(dir, name === "/" ? "index.html" : path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    // WebKit's driver runs no script before the page's: the page is served with its scripts first.
    if (engine === "webkit" && path.basename(file) === "index.html") {
      const first = require("./webkit").injected.map((js) => `<script>${js}</script>`).join("");
      res.end(fs.readFileSync(file, "utf8").replace("<head>", "<head>" + first));
      return;
    }
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Game {
  constructor(page) {
    this.page = page;
    this.logs = [];
    this.errors = [];
    page.on("console", (m) => {
      this.logs.push(m.text());
      if (m.type() === "error") this.errors.push(m.text());
    });
    page.on("pageerror", (e) => this.errors.push(String(e)));
    page.on("requestfailed", (r) => this.errors.push(`request failed: ${r.url()}`));
  }
  count(text) { return this.logs.filter((l) => l.includes(text)).length; }
  async until(what, test) {
    const end = Date.now() + kWait;
    while (!(await test())) {
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      if (this.errors.length) throw new Error(`page error while waiting for ${what}: ${this.errors[0]}`);
      await sleep(50);
    }
  }
  // Waits for the log line `text` to have been written `times` times in all.
  async log(text, times = 1) { await this.until(`"${text}" x${times}`, () => this.count(text) >= times); }
  frame() { return this.page.evaluate(() => Module._pvFrameCount()); }
  async frames(n) {
    const target = (await this.frame()) + n;
    await this.until(`${n} frames`, async () => (await this.frame()) >= target);
  }
  // The screen that runs after the next "Start Main Switch", a few frames in.
  async nextScreen(press) {
    const before = this.count("Start Main Switch");
    await press();
    await this.log("Start Main Switch", before + 1);
    await this.frames(5);
  }
  async key(name) {
    await this.page.keyboard.press(name);
    await this.frames(2);
  }
  canvasRgb() {
    return this.page.evaluate(() => {
      const c = document.getElementById("canvas");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const rgb = [];
      for (let i = 0; i < d.length; i += 4) rgb.push(d[i], d[i + 1], d[i + 2]);
      return { width: c.width, height: c.height, rgb };
    });
  }
}

// The pixels two pictures of one size differ in, from row `fromRow` down.
function differences(a, b, fromRow = 0) {
  if (a.width !== b.width || a.height !== b.height) return `sizes ${a.width}x${a.height} and ${b.width}x${b.height}`;
  let count = 0, first = "";
  for (let i = fromRow * a.width; i < a.width * a.height; i++) {
    const p = [0, 1, 2].map((k) => a.rgb[3 * i + k]), q = [0, 1, 2].map((k) => b.rgb[3 * i + k]);
    if (p.some((v, k) => v !== q[k])) {
      if (!count) first = `first at (${i % a.width},${Math.floor(i / a.width)}): ${p} against ${q}`;
      count++;
    }
  }
  return count ? `${count} pixels differ, ${first}` : "";
}

const checks = [];
function check(name, problem) {
  checks.push(name);
  if (problem) throw new Error(`${name}: ${problem}`);
  console.log(`ok  ${name}`);
}

// The engine the suite runs in: --engine chromium (the default), firefox
// (Debian's Firefox ESR over WebDriver BiDi) or webkit (WebKitGTK through its
// WebDriver, see webkit.js).
const kEngines = ["chromium", "firefox", "webkit"];
const engine = (() => {
  const i = process.argv.indexOf("--engine");
  const name = i >= 0 ? process.argv[i + 1] : "chromium";
  if (!kEngines.includes(name)) throw new Error(`--engine must be one of ${kEngines.join(", ")}`);
  return name;
})();

// A check this engine cannot make: said, counted apart, never passed silently.
const cannot = [];
function cannotCheck(name, why) {
  cannot.push(name);
  console.log(`--  ${name}: ${engine} cannot (${why})`);
}

// The browser of --engine, headless, with a profile of its own; `done` closes
// it. With `touch` Firefox is a touch screen throughout (chromium is made one
// page by page through DevTools); with `lang` ("de") the browser speaks that
// language first.
async function launch({ touch = false, lang = "" } = {}) {
  if (engine === "webkit") return require("./webkit").launch({ lang });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `pentavale-${engine}-`));
  if (engine === "firefox") {
    const browser = await puppeteer.launch({
      browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr", headless: true,
      userDataDir: profile,
      // A touch screen, as the viewport's hasTouch cannot make one over BiDi.
      extraPrefsFirefox: {
        ...(touch ? { "dom.w3c_touch_events.enabled": 1, "dom.maxtouchpoints.testing.value": 5 } : {}),
        ...(lang ? { "intl.accept_languages": lang } : {}),
      },
    });
    const done = async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    };
    return { browser, done };
  }
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--autoplay-policy=user-gesture-required"].concat(lang ? [`--lang=${lang}`, `--accept-lang=${lang}`] : []),
  });
  const done = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, done };
}

// The page of `pageDir` served on this machine and a browser of --engine:
// `body({ browser, server, url })` runs with both, then both close. When
// PV_WEB_FAILSHOT names a file, a picture of the page as it failed goes there.
// localhost is a secure context: the offline worker and installing need one.
async function withPage(pageDir, body, { touch = false, host = "localhost", lang = "" } = {}) {
  const server = await serve(path.resolve(pageDir));
  const url = `http://${host}:${server.address().port}/`;
  const { browser, done } = await launch({ touch, lang });
  try {
    await body({ browser, server, url });
  } catch (e) {
    if (process.env.PV_WEB_FAILSHOT) {
      await browser.pages().then((p) => p[p.length - 1].screenshot({ path: process.env.PV_WEB_FAILSHOT })).catch(() => {});
    }
    throw e;
  } finally {
    await done();
    server.close();
  }
}

// Runs `main`, says how it went and sets the exit status.
function run(name, main) {
  const summary = () => (checks.length ? `all ${checks.length} passed` : "no check made") +
    (cannot.length ? `; ${cannot.length} the engine cannot make` : "");
  main().then(() => console.log(`${name} in ${engine}: ${summary()}`), (e) => {
    console.error(`${name} in ${engine} FAILED: ${e.message}`);
    process.exit(1);
  });
}

module.exports = { kFacts, kButtons, padCode, kWait, engine, args, readBmp, readPlan, serve, sleep, Game, differences, check, cannotCheck, launch, withPage, run };
