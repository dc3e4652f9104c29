// WebKitGTK for the browser suites: its WebDriver (WebKitWebDriver driving MiniBrowser, on an Xvfb of its own) behind the few puppeteer calls the suites make.
"use strict";
const { spawn } = require("child_process");
const net = require("net");

const kMiniBrowser = process.env.WEBKIT_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const kKeys = { Enter: "\uE007", Escape: "\uE00C", ArrowUp: "\uE013", ArrowDown: "\uE015", ArrowLeft: "\uE012",
  ArrowRight: "\uE014", Tab: "\uE004", Backspace: "\uE003" };
// The classic WebDriver cannot run a script before the page's own: the
// harness's server puts these at the top of every index.html it serves.
const injected = [
  `window.__pvConsole = [];
  ["log", "info", "warn", "error"].forEach((type) => {
    const real = console[type].bind(console);
    console[type] = (...parts) => { window.__pvConsole.push({ type, text: parts.join(" ") }); real(...parts); };
  });
  window.addEventListener("error", (e) => window.__pvConsole.push({ type: "pageerror", text: String(e.message) }));`,
];

// WebKitGTK takes its language from the system's locale, which need not be
// installed here: a browser launched with `lang` says it first through a
// script of its own among those above, replaced at each launch.
const kLanguageScript = "/* the browser's language */";
function askLanguage(lang) {
  const at = injected.findIndex((js) => js.startsWith(kLanguageScript));
  if (at >= 0) injected.splice(at, 1);
  if (lang) {
    injected.push(`${kLanguageScript}
      Object.defineProperty(navigator, "languages", { get: () => [${JSON.stringify(lang)}] });
      Object.defineProperty(navigator, "language", { get: () => ${JSON.stringify(lang)} });`);
  }
}

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The driver takes one command at a time: each waits for the one before.
class Session {
  constructor(base) {
    this.base = base;
    this.queue = Promise.resolve();
    this.waiting = 0;
  }
  cmd(method, path, body) {
    this.waiting++;
    const run = async () => {
      const r = await fetch(this.base + path, { method, headers: { "Content-Type": "application/json" },
        body: body === undefined ? undefined : JSON.stringify(body) });
      const json = await r.json();
      if (json.value && json.value.error) throw new Error(`WebDriver ${path}: ${json.value.error}: ${json.value.message}`);
      return json.value;
    };
    const result = this.queue.then(run);
    this.queue = result.catch(() => {}).then(() => { this.waiting--; });
    return result;
  }
}

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.listeners = { console: [], pageerror: [] };
    const key = (type, value) => ({ type, value: kKeys[value] || value });
    const keys = (steps) => this.switched(() => this.browser.s.cmd("POST", "/actions",
      { actions: [{ type: "key", id: "keyboard", actions: steps }] }));
    this.keyboard = {
      press: (k) => keys([key("keyDown", k), key("keyUp", k)]),
      down: (k) => keys([key("keyDown", k)]),
      up: (k) => keys([key("keyUp", k)]),
    };
    this.poller = setInterval(() => this.poll().catch(() => {}), 50);
  }
  async switched(act) {
    if (this.browser.current !== this.handle) {
      await this.browser.s.cmd("POST", "/window", { handle: this.handle });
      this.browser.current = this.handle;
    }
    return act();
  }
  on(event, listener) { if (this.listeners[event]) this.listeners[event].push(listener); }
  // The page's console lines and errors since the last look.
  async poll() {
    if (this.polling || this.browser.current !== this.handle || this.browser.s.waiting) return;
    this.polling = true;
    try {
      const lines = await this.browser.s.cmd("POST", "/execute/sync",
        { script: "return window.__pvConsole ? window.__pvConsole.splice(0) : [];", args: [] });
      for (const l of lines || []) {
        if (l.type === "pageerror") this.listeners.pageerror.forEach((f) => f(new Error(l.text)));
        else this.listeners.console.forEach((f) => f({ text: () => l.text, type: () => l.type }));
      }
    } finally {
      this.polling = false;
    }
  }
  goto(url) { return this.switched(() => this.browser.s.cmd("POST", "/url", { url })); }
  reload() { return this.switched(() => this.browser.s.cmd("POST", "/refresh", {})); }
  evaluateOnNewDocument(fn) { injected.push(`(${fn})();`); }
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, ${JSON.stringify(args)}))
        .then((v) => done({ ok: v === undefined ? null : v }), (e) => done({ err: String(e) }));`;
    const r = await this.switched(() => this.browser.s.cmd("POST", "/execute/async", { script, args: [] }));
    if (r && r.err) throw new Error(r.err);
    return r ? r.ok : r;
  }
  setViewport({ width, height }) {
    this.size = { width, height };
    return this.switched(() => this.browser.s.cmd("POST", "/window/rect", this.size));
  }
  // Each page is a window of its own: the others are minimized, which hides
  // them as a tab in the background is hidden, and this one is restored.
  async bringToFront() {
    for (const other of this.browser.all)
      if (other !== this && !other.closed) await other.switched(() => this.browser.s.cmd("POST", "/window/minimize", {}));
    await this.switched(() => this.browser.s.cmd("POST", "/window/rect", this.size || { width: 800, height: 600 }));
  }
  async screenshot({ path }) {
    const png = await this.switched(() => this.browser.s.cmd("GET", "/screenshot"));
    require("fs").writeFileSync(path, Buffer.from(png, "base64"));
  }
  async close() {
    clearInterval(this.poller);
    this.closed = true;
    await this.switched(() => this.browser.s.cmd("DELETE", "/window"));
    this.browser.current = null;
  }
}

class Browser {
  constructor(s, first) {
    this.s = s;
    this.current = first;
    this.unused = first;  // the session's own window, for the first page
    this.all = [];
  }
  async newPage() {
    let handle = this.unused;
    this.unused = null;
    if (!handle) handle = (await this.s.cmd("POST", "/window/new", { type: "window" })).handle;
    const page = new Page(this, handle);
    this.all.push(page);
    return page;
  }
  async pages() { return this.all; }
}

// Xvfb, then the driver, then a session on MiniBrowser; with `lang` the
// browser's language.
async function launch({ lang = "" } = {}) {
  askLanguage(lang);
  const display = `:${90 + (process.pid % 100)}`;
  const xvfb = spawn("Xvfb", [display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], { stdio: "ignore" });
  await sleep(500);
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env: { ...process.env, DISPLAY: display } });
  const base = `http://127.0.0.1:${port}`;
  let created = null;
  for (let i = 0; i < 100 && !created; i++) {
    await sleep(100);
    created = await fetch(`${base}/session`, { method: "POST", headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
        binary: kMiniBrowser, args: ["--automation"] } } } }) }).then((r) => r.json()).catch(() => null);
  }
  if (!created || !created.value || !created.value.sessionId)
    throw new Error(`WebKitWebDriver gave no session: ${JSON.stringify(created && created.value)}`);
  const s = new Session(`${base}/session/${created.value.sessionId}`);
  await s.cmd("POST", "/timeouts", { script: 120000, pageLoad: 120000 });
  const browser = new Browser(s, await s.cmd("GET", "/window"));
  const done = async () => {
    for (const p of browser.all) clearInterval(p.poller);
    await s.cmd("DELETE", "").catch(() => {});
    driver.kill();
    xvfb.kill();
  };
  return { browser, done };
}

module.exports = { launch, injected };
