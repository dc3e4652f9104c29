// Touch on the page (the DevTools protocol in chromium, the driver's own
// touch input in Firefox): the page made a touch screen, fingers, the controls
// found by their labels, the game run a frame at a time, and the bot's touch
// plan read and played.
"use strict";
const fs = require("fs");
const { engine, kWait, Game } = require("./harness");

const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Makes `page` a touch screen before it loads. Chromium is made one through
// DevTools: the session is returned, for Fingers. Firefox is one from its
// launch (withPage's `touch`): null. WebKitGTK's driver has no touch points:
// null, and touchless() says so.
async function touchScreen(page) {
  if (engine !== "chromium") return null;
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  return cdp;
}

// Why the loaded page cannot be touched, "" when it can: WebKitGTK's driver
// turns touch input into the mouse's, so the page sees no touch points and
// gets no touch events.
const touchless = (page) => page.evaluate(() => navigator.maxTouchPoints > 0 ? "" :
  "no touch screen can be emulated, no touch events sent");

// Fingers on the page's screen. In chromium through Input.dispatchTouchEvent:
// every start or move names all the fingers down, as a touch screen reports
// them; an end names the finger lifted. Elsewhere (no DevTools session)
// through the driver's own touch input, one handle a finger.
class Fingers {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.down = new Map();
    this.handles = new Map();
  }
  points() { return [...this.down].map(([id, p]) => ({ x: p.x, y: p.y, id })); }
  async put(id, x, y) {
    this.down.set(id, { x, y });
    if (this.cdp) await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: this.points() });
    else this.handles.set(id, await this.page.touchscreen.touchStart(x, y));
  }
  async slide(id, x, y) {
    this.down.set(id, { x, y });
    if (this.cdp) await this.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: this.points() });
    else await this.handles.get(id).move(x, y);
  }
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    if (this.cdp) await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [{ x: p.x, y: p.y, id }] });
    else {
      await this.handles.get(id).end();
      this.handles.delete(id);
    }
  }
}

// Where a control or the picture is on the page, in CSS pixels.
function rectOf(page, selector) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    if (!el) return null;
    const r = el.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height, shown: getComputedStyle(el).display !== "none" && r.width > 0 };
  }, selector);
}
const labelled = (label) => `[aria-label="${label}"]`;
const centre = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });

// The game run a frame at a time: input given between two frames reaches
// the next one, however busy the machine.
class Stepper {
  constructor(game, fingers) {
    this.game = game;
    this.page = game.page;
    this.fingers = fingers;
  }
  async hold() {
    await this.page.evaluate(() => Module._pvGateFrames(Module._pvFrameCount()));
  }
  async free() { await this.page.evaluate(() => Module._pvGateFrames(-1)); }
  // Runs `frames` frames: the input given so far reaches the first of them.
  async step(frames = 1) {
    const target = (await this.game.frame()) + frames;
    await this.page.evaluate((t) => Module._pvGateFrames(t), target);
    await this.game.until(`frame ${target}`, async () => (await this.game.frame()) >= target);
    await this.game.until("the input taken", () => this.page.evaluate(() => Module.pvInput.length === 0));
  }
  async control(label) { return centre(await rectOf(this.page, labelled(label))); }
  async tap(label, id = 1) {
    const c = await this.control(label);
    await this.fingers.put(id, c.x, c.y);
    await this.fingers.lift(id);
  }
  // A screen change after `act`, with a few frames of the new screen run.
  async nextScreen(act) {
    const before = this.game.count("Start Main Switch");
    await act();
    for (let i = 0; i < 200 && this.game.count("Start Main Switch") <= before; i++) await this.step();
    await this.game.log("Start Main Switch", before + 1);
    await this.step(5);
  }
  // The board cell's middle on the page.
  async cell(x, y) {
    const r = await rectOf(this.page, "#canvas");
    return { x: r.x + (40 + 12 * x + 6) * r.w / 320, y: r.y + (34 + 12 * y + 6) * r.h / 240 };
  }
}

// From the title into room 1 by taps: a new game, the story skipped, Right
// held on the walk to the building, Start at its door. Once a room has been
// cleared the title's first entry is Continue, and New Game the next.
async function tapIntoRoom1(s, roomsBefore) {
  if (roomsBefore > 0) await s.tap("Down");
  await s.nextScreen(() => s.tap("Start"));  // New Game: the story
  await s.nextScreen(() => s.tap("B"));      // skipped: the walk
  const right = await s.control("Right");
  await s.fingers.put(1, right.x, right.y);
  await s.step(25);
  await s.fingers.lift(1);
  await s.tap("Start");
  for (let i = 0; i < 100 && s.game.count("Game Started 6") <= roomsBefore; i++) await s.step();
  await s.game.log("Game Started 6", roomsBefore + 1);
}

// The pad plan's button names as the pad's labels.
const kLabelOf = { "UP": "Up", "UP-LEFT": "Up-Left", "LEFT": "Left", "DOWN-LEFT": "Down-Left", "DOWN": "Down",
  "DOWN-RIGHT": "Down-Right", "RIGHT": "Right", "UP-RIGHT": "Up-Right", "START": "Start", "SELECT": "Select",
  "L": "L", "R": "R", "A": "A", "B": "B", "X": "X", "Y": "Y" };

// pv_bot_plan --touch: steps of [kind, x, y] on board cells, kind down,
// moved, up (the first finger) or second (a second finger's tap).
function readTouchPlan(file) {
  const steps = [];
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    const m = /^touch (down|moved|up|second) (-?\d+) (-?\d+)$/.exec(line);
    if (m) steps.push([m[1], Number(m[2]), Number(m[3])]);
  }
  if (!steps.length) throw new Error(`${file}: no steps in the touch plan`);
  return steps;
}

// One step of the touch plan played on the board, then a frame run: the
// second finger is put down and lifted while the first rests.
async function playTouchStep(s, [kind, x, y]) {
  const c = await s.cell(x, y);
  if (kind === "down") await s.fingers.put(1, c.x, c.y);
  else if (kind === "moved") await s.fingers.slide(1, c.x, c.y);
  else if (kind === "up") await s.fingers.slide(1, c.x, c.y), await s.fingers.lift(1);
  else await s.fingers.put(2, c.x, c.y), await s.fingers.lift(2);
  await s.step();
}

// A new page of the game as a phone (a touch screen where the engine can make
// one), loaded up to its first frames: the page, the DevTools session that
// touches it in chromium, its Game, and `why` no touch can reach it (or "").
async function openPhone(browser, url) {
  const page = await browser.newPage();
  const cdp = await touchScreen(page);
  await page.setViewport(kPhone);
  const game = new Game(page);
  await page.goto(url, { waitUntil: "load", timeout: kWait });
  await game.log("Succesfully Loaded font");
  await game.frames(2);
  return { page, cdp, game, why: await touchless(page) };
}

module.exports = { openPhone, kPhone, kLabelOf, touchScreen, touchless, Fingers, rectOf, labelled, centre, Stepper,
  tapIntoRoom1, readTouchPlan, playTouchStep };
