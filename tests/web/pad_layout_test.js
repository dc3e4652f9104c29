// The page's pad on small and large phones, both ways up, measured box by
// box; SELECT and START held back in a room; the buzzes for a block and
// their switch; the screen kept awake; a link followed in an open tab; no
// overscroll. Real touch events in chromium and Firefox; WebKitGTK has none
// and checks the overscroll and the links alone.
//
//   node pad_layout_test.js --page DIR
"use strict";
const { args, sleep, Game, check, cannotCheck, withPage, run } = require("./harness");
const { touchScreen, touchless, Fingers, rectOf, labelled, Stepper, tapIntoRoom1 } = require("./touch");

// The phones, upright; each is measured on its side too.
const kPhones = [
  { width: 320, height: 568, deviceScaleFactor: 2 },
  { width: 360, height: 740, deviceScaleFactor: 3 },
  { width: 390, height: 844, deviceScaleFactor: 3 },
  { width: 412, height: 915, deviceScaleFactor: 2.625 },
];
const kGap = 8;      // CSS px between two groups of controls, at least
const kLeast = 2;    // device pixels a game pixel, at least
// The controls by label, with the button each sends, and their groups.
const kControls = {
  "Up-Left": 1, "Up": 0, "Up-Right": 7, "Left": 2, "Right": 6, "Down-Left": 3, "Down": 4, "Down-Right": 5,
  "A": 12, "B": 13, "X": 14, "Y": 15, "L": 10, "R": 11, "Select": 9, "Start": 8, "Undo": 19,
};
const kGroups = { "d-pad": ["#dpad"], "face buttons": ["#a", "#b", "#x", "#y"], "SELECT": ["#select"],
  "START": ["#start"], "L": ["#l"], "R": ["#r"], "Undo": ["#undo"], "full screen": ["#fullscreen"] };
const kUndo = 19, kSelect = 9;
const kHoldMs = 500;

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
// The space between two boxes that do not overlap (the larger of across and down).
const gap = (a, b) => Math.max(b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h));
const union = (rs) => {
  const x = Math.min(...rs.map((r) => r.x)), y = Math.min(...rs.map((r) => r.y));
  return { x, y, w: Math.max(...rs.map((r) => r.x + r.w)) - x, h: Math.max(...rs.map((r) => r.y + r.h)) - y };
};
const box = (r) => `${Math.round(r.x)},${Math.round(r.y)} ${Math.round(r.w)}x${Math.round(r.h)}`;

// Every control's box, the groups', the picture's and its scale.
async function measure(page) {
  const ratio = await page.evaluate(() => devicePixelRatio);
  const picture = await rectOf(page, "#canvas");
  const controls = {};
  for (const label of Object.keys(kControls)) controls[label] = await rectOf(page, labelled(label));
  const full = await rectOf(page, "#fullscreen");
  if (full && full.shown) controls["Full screen"] = full;
  const groups = {};
  for (const [name, selectors] of Object.entries(kGroups)) {
    const rs = [];
    for (const s of selectors) rs.push(await rectOf(page, s));
    if (rs.every((r) => r && r.shown)) groups[name] = union(rs);
  }
  const turn = await rectOf(page, "#turn");
  return { ratio, picture, controls, groups, turn, scale: picture.w * ratio / 320 };
}

// What is wrong with a layout on a w x h screen.
function problemsOf(l, w, h) {
  const problems = [];
  if (l.scale < kLeast - 0.01) problems.push(`the picture is ${l.scale.toFixed(2)}x`);
  const controls = Object.entries(l.controls);
  for (const [label, r] of controls) {
    if (!r || !r.shown) { problems.push(`no control "${label}"`); continue; }
    if (overlap(r, l.picture)) problems.push(`"${label}" lies over the picture`);
    if (r.x < 0 || r.y < 0 || r.x + r.w > w || r.y + r.h > h) problems.push(`"${label}" leaves the screen`);
  }
  const shown = controls.filter(([, r]) => r && r.shown);
  for (let i = 0; i < shown.length; i++)
    for (let j = i + 1; j < shown.length; j++)
      if (overlap(shown[i][1], shown[j][1])) problems.push(`"${shown[i][0]}" overlaps "${shown[j][0]}"`);
  const groups = Object.entries(l.groups);
  if (groups.length < Object.keys(kGroups).length - 1) problems.push(`groups found: ${groups.map((g) => g[0])}`);
  for (let i = 0; i < groups.length; i++)
    for (let j = i + 1; j < groups.length; j++) {
      const g = gap(groups[i][1], groups[j][1]);
      if (g < kGap - 0.01) problems.push(`${groups[i][0]} and ${groups[j][0]} ${g.toFixed(1)} px apart`);
    }
  if (l.turn && l.turn.shown && (overlap(l.turn, l.picture) || shown.some(([, r]) => overlap(l.turn, r))))
    problems.push("the line to turn the phone lies over the picture or a control");
  return problems;
}

// A finger just inside each edge of every control (and each corner of the
// d-pad's square cells) sends that control's button and no other.
async function edgeTouches(page, fingers, l) {
  const wrong = [];
  for (const [label, b] of Object.entries(kControls)) {
    const r = l.controls[label];
    const points = [[3, r.h / 2], [r.w - 3, r.h / 2], [r.w / 2, 3], [r.w / 2, r.h - 3]];
    if (b < 8) points.push([3, 3], [r.w - 3, 3], [3, r.h - 3], [r.w - 3, r.h - 3]);
    for (const [dx, dy] of points) {
      await fingers.put(1, r.x + dx, r.y + dy);
      await fingers.lift(1);
      const sent = await page.evaluate(() => Module.pvInput.splice(0));
      if (JSON.stringify(sent) !== JSON.stringify([b * 2 + 1, b * 2]))
        wrong.push(`${label} at +${Math.round(dx)},+${Math.round(dy)} sent ${JSON.stringify(sent)}`);
    }
  }
  return wrong;
}

// What the stubs in the page saw: navigator.vibrate's patterns, the wake lock's requests and releases.
const seen = (page) => page.evaluate(() => ({ buzzes: window.pvSeen.buzzes.splice(0), locks: window.pvSeen.locks.slice() }));

async function main() {
  const a = args(["page"], "node pad_layout_test.js --page DIR");
  await withPage(a.page, async ({ browser, url }) => {
    const page = await browser.newPage();
    const cdp = await touchScreen(page);
    // Stand-ins for the device's buzzer and the wake lock, recording each call.
    await page.evaluateOnNewDocument(() => {
      window.pvSeen = { buzzes: [], locks: [] };
      navigator.vibrate = (pattern) => { window.pvSeen.buzzes.push(pattern); return true; };
      const locks = window.pvSeen.locks;
      Object.defineProperty(navigator, "wakeLock", { value: { request: (type) => {
        locks.push(`request ${type}`);
        const lock = new EventTarget();
        lock.release = () => { locks.push("release"); lock.dispatchEvent(new Event("release")); return Promise.resolve(); };
        return Promise.resolve(lock);
      } } });
    });
    const phone = { ...kPhones[2], isMobile: true, hasTouch: true };
    await page.setViewport(phone);
    const game = new Game(page);
    await page.goto(url, { waitUntil: "load", timeout: 60000 });
    await game.log("Succesfully Loaded font");
    await game.frames(2);
    const fingers = new Fingers(page, cdp);
    const s = new Stepper(game, fingers);

    const overscroll = await page.evaluate(() => [document.documentElement, document.body]
      .map((el) => getComputedStyle(el).overscrollBehaviorY));
    check("the page neither bounces nor pulls to refresh (overscroll-behavior none)",
      overscroll.every((o) => o === "none") ? "" : `overscroll-behavior ${overscroll}`);
    // A link followed in the open tab opens its room, from a room or the title.
    const followLinks = async () => {
      for (const code of ["blocks", "garden"]) {
        const before = game.count("Starting Game()");
        await page.evaluate((c) => { location.hash = `#room=${c}`; }, code);
        await game.log("Starting Game()", before + 1);
        check(`#room=${code} given to the open tab opens its room`, game.errors.join("; "));
      }
    };
    // The pad is shown to touch screens alone: without touch only the links are left to check.
    const why = await touchless(page);
    if (why) {
      cannotCheck("the pad's boxes, its touches, held SELECT and START, the line to turn the phone, " +
        "the buzzes and the wake lock", why);
      await followLinks();
      return;
    }

    // The boxes on every phone, both ways up; the game waits meanwhile.
    await s.hold();
    const table = [];
    for (const upright of kPhones) {
      for (const side of [false, true]) {
        const view = { ...upright, isMobile: true, hasTouch: true,
          width: side ? upright.height : upright.width, height: side ? upright.width : upright.height };
        await page.setViewport(view);
        await sleep(100);  // the resize seen by the page
        const l = await measure(page);
        const name = `${view.width}x${view.height} at ${view.deviceScaleFactor}`;
        check(`on ${name} no control overlaps another or the picture, the groups stand ${kGap} px apart, ` +
          `the picture is ${l.scale.toFixed(2)}x`, problemsOf(l, view.width, view.height).join("; "));
        check(`on ${name} a touch just inside any control's edge presses that control alone`,
          (await edgeTouches(page, fingers, l)).join("; "));
        table.push({ name, picture: `${box(l.picture)} (${l.scale.toFixed(2)}x)`, cell: Math.round(l.controls.Up.w),
          ...Object.fromEntries(Object.entries(l.groups).map(([g, r]) => [g, box(r)])) });
      }
    }
    console.table(table);
    await page.setViewport(phone);
    await sleep(100);

    // Into room 1 by the pad; the intro, if it still runs, ends with a tap.
    if (game.count("Start Main Switch") < 2) await s.nextScreen(() => s.tap("A"));
    await tapIntoRoom1(s, 0);
    await s.step(3);
    const inRoom = await measure(page);
    check("upright in a room a line offers a larger board on the phone's side, clear of the picture and pad",
      inRoom.turn.shown ? problemsOf(inRoom, phone.width, phone.height).join("; ") : "no line shown");
    await page.setViewport({ ...phone, width: phone.height, height: phone.width });
    await sleep(100);
    check("on its side the line is gone", (await rectOf(page, "#turn")).shown ? "the line shows" : "");
    await page.setViewport(phone);
    await sleep(100);
    check("a room being played keeps the screen awake",
      JSON.stringify((await seen(page)).locks) === JSON.stringify(["request screen"]) ? "" :
        `wake lock calls ${JSON.stringify((await seen(page)).locks)}`);

    // Undo sends its own button, as every other control does.
    await s.tap("Undo");
    check("Undo sends the pad's undo button",
      JSON.stringify(await page.evaluate(() => Module.pvInput.splice(0))) === JSON.stringify([kUndo * 2 + 1, kUndo * 2]) ? "" :
        "another input");

    // Room 1's third block, lying under the hand five cells down: picked up,
    // dropped onto the wall three cells up (refused), dropped back.
    const kScript = ["DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "A", "UP", "UP", "UP", "A", "DOWN", "DOWN", "DOWN", "A"];
    const kNumber = { UP: 0, DOWN: 4, A: 12 };
    const playScript = async () => {
      await page.evaluate((presses) => presses.forEach((b) => { Module._pvScriptFrame(0); Module._pvScriptPress(b); }),
        kScript.map((n) => kNumber[n]));
      await s.step(kScript.length + 2);
    };
    await seen(page);
    await playScript();
    const buzzes = (await seen(page)).buzzes;
    check("a pick-up, a refused drop and a drop each buzz, each its own way",
      JSON.stringify(buzzes) === JSON.stringify([15, [40, 40, 40], 30]) ? "" : `buzzes ${JSON.stringify(buzzes)}`);

    // A short touch of SELECT (or START) in a room does nothing; the ring
    // shows while it is down.
    const ended = game.count("Game Ended");
    for (const label of ["Select", "Start"]) {
      const c = await s.control(label);
      await fingers.put(1, c.x, c.y);
      const ring = await page.evaluate((q) => document.querySelector(q).classList.contains("holding"), labelled(label));
      await sleep(kHoldMs / 3);
      await fingers.lift(1);
      await sleep(kHoldMs);
      const sent = await page.evaluate(() => Module.pvInput.splice(0));
      await s.step(5);
      check(`in a room a short touch of ${label.toUpperCase()} sends nothing and the room goes on, the ring shown meanwhile`,
        sent.length || game.count("Game Ended") !== ended || !ring ? `sent ${JSON.stringify(sent)}, ring ${ring}` : "");
    }
    // Held, SELECT leaves the room: pressed once the ring is full, let go with the finger.
    const select = await s.control("Select");
    await fingers.put(1, select.x, select.y);
    await sleep(kHoldMs + 200);
    const held = await page.evaluate(() => Module.pvInput.slice());
    await s.nextScreen(() => fingers.lift(1));
    check("in a room SELECT held half a second leaves for the title",
      JSON.stringify(held) === JSON.stringify([kSelect * 2 + 1]) && game.count("Game Ended") === ended + 1 ? "" :
        `sent ${JSON.stringify(held)}, rooms ended ${game.count("Game Ended") - ended}`);
    check("out of the room the screen may sleep again",
      JSON.stringify((await seen(page)).locks) === JSON.stringify(["request screen", "release"]) ? "" :
        `wake lock calls ${JSON.stringify((await seen(page)).locks)}`);

    // Vibration off on the options' fourth line (the title's third entry):
    // kept in the browser beside the settings, whose file keeps its three lines.
    await s.tap("Down");
    await s.tap("Down");
    await s.step();
    await s.nextScreen(() => s.tap("A"));
    for (const label of ["Down", "Down", "Down", "A"]) await s.tap(label), await s.step();
    await s.nextScreen(() => s.tap("B"));
    const kept = await page.evaluate(() => [localStorage.getItem("pentavale-vibration"), localStorage.getItem("pentavale-settings")]);
    check("the options' vibration line turns it off, kept beside the settings, not in settings.dat",
      kept[0] === "0" && (kept[1] || "").trim().split("\n").length === 3 && !/vibrat/i.test(kept[1] || "") ? "" :
        `kept ${JSON.stringify(kept)}`);
    await s.tap("Up");
    await s.tap("Up");
    await s.step();
    const starts = game.count("Game Started 6");
    await tapIntoRoom1(s, 0);  // counts from no room: the door's START is still to be taken
    for (let i = 0; i < 100 && game.count("Game Started 6") <= starts; i++) await s.step();
    await game.log("Game Started 6", starts + 1);
    await s.step(3);
    await seen(page);
    await playScript();
    check("with vibration off nothing buzzes", JSON.stringify((await seen(page)).buzzes) === "[]" ? "" : "a buzz");

    await s.free();
    await followLinks();
  }, { touch: true });
}

run("pad layout tests", main);
