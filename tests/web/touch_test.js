// Plays the browser build as a phone and a tablet do, with real touch events
// (DevTools in chromium, the driver's own in Firefox): the on-screen pad
// found by its labels, the picture's whole scale beside it, a game played by
// taps alone and a room cleared by touch on the board, a hidden page paused, the offline copy, the
// manifest and Chrome's installability check, and loads in a game host's frame.
//
//   node touch_test.js --page DIR --shots DIR --plan PLAN.txt --touch-plan TOUCH.txt
//
// --shots names the desktop build's frames (options-touch.bmp and options-touch-still.bmp are used), PLAN.txt
// the bot's pad plan for room 1 (pv_bot_plan 1), TOUCH.txt its touch plan
// (pv_bot_plan --touch 1).
"use strict";
const fs = require("fs");
const path = require("path");
const { kButtons, kWait, engine, args, readBmp, readPlan, sleep, Game, differences, check, cannotCheck, launch, withPage, run } =
  require("./harness");
const { openPhone, kPhone, kLabelOf, Fingers, rectOf, labelled, Stepper, tapIntoRoom1, readTouchPlan, playTouchStep } =
  require("./touch");

const kLabels = ["Up", "Down", "Left", "Right", "Up-Left", "Up-Right", "Down-Left", "Down-Right",
  "A", "B", "X", "Y", "Start", "Select", "L", "R"];
// Screens and the whole scale the picture must take there: device pixels
// per game pixel.
const kScreens = [
  { name: "a phone held upright (390x844 at 3)", view: kPhone, scale: 3 },
  { name: "a phone on its side (844x390 at 3)", view: { ...kPhone, width: 844, height: 390 }, scale: 4 },
  { name: "a tablet held upright (768x1024 at 2)", view: { ...kPhone, width: 768, height: 1024, deviceScaleFactor: 2 }, scale: 4 },
  { name: "a tablet on its side (1024x768 at 2)", view: { ...kPhone, width: 1024, height: 768, deviceScaleFactor: 2 }, scale: 4 },
  { name: "a large tablet upright (1024x1366 at 2)", view: { ...kPhone, width: 1024, height: 1366, deviceScaleFactor: 2 }, scale: 6 },
];

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

// The picture's size and whole scale, and every control's place.
async function layout(page) {
  const ratio = await page.evaluate(() => devicePixelRatio);
  const picture = await rectOf(page, "#canvas");
  const controls = {};
  for (const label of kLabels) controls[label] = await rectOf(page, labelled(label));
  return { ratio, picture, controls, scale: picture.w * ratio / 320 };
}

async function main() {
  const a = args(["page", "shots", "plan", "touch-plan"],
    "node touch_test.js --page DIR --shots DIR --plan PLAN.txt --touch-plan TOUCH.txt");
  const page_dir = path.resolve(a.page);
  // The options with the vibration's line where the browser can buzz, without it elsewhere.
  const optionsFor = (buzzes) => readBmp(path.join(a.shots, buzzes ? "options-touch.bmp" : "options-touch-still.bmp"));
  const plan = readPlan(a.plan);
  const touchPlan = readTouchPlan(a["touch-plan"]);
  await withPage(a.page, async ({ browser, server, url }) => {
    const phone = await openPhone(browser, url);
    const { page, cdp, why } = phone;
    let game = phone.game;
    // Without touch no check here can be made (browser_test.js makes the
    // loading, offline and manifest checks in every engine).
    if (why) {
      cannotCheck("the on-screen pad, its layouts and every check by touch", why);
      return;
    }

    // Loading: the bar counts the bytes of every file the game loads.
    const sizes = await page.evaluate(() => (/var pageFiles = (\{[^}]*\})/.exec(document.documentElement.outerHTML) || [])[1]);
    const wanted = Object.fromEntries(["pentavale.js", "pentavale.wasm", "pentavale.data"]
      .map((n) => [n, fs.statSync(path.join(page_dir, n)).size]));
    check("the loading bar counts every byte of the script, the wasm and the data",
      sizes && JSON.stringify(JSON.parse(sizes)) === JSON.stringify(wanted) ? "" : `the page counts ${sizes}`);

    // The picture and the pad on phones and tablets, turned both ways.
    for (const screen of kScreens) {
      await page.setViewport(screen.view);
      await game.frames(2);
      const l = await layout(page);
      const problems = [];
      // Layout keeps 1/64 CSS px: the device pixels are whole within that.
      if (Math.abs(l.picture.w * l.ratio - 320 * screen.scale) > 0.2 || Math.abs(l.picture.h * l.ratio - 240 * screen.scale) > 0.2)
        problems.push(`the picture is ${l.picture.w}x${l.picture.h} CSS px, ${l.scale}x, not ${screen.scale}x`);
      for (const [label, r] of Object.entries(l.controls)) {
        if (!r || !r.shown) problems.push(`no control "${label}"`);
        else if (r.w < 44 || r.h < 44) problems.push(`"${label}" is ${r.w}x${r.h}`);
        else if (overlap(r, l.picture)) problems.push(`"${label}" lies over the picture`);
        else if (r.x < 0 || r.y < 0 || r.x + r.w > screen.view.width || r.y + r.h > screen.view.height)
          problems.push(`"${label}" leaves the screen`);
      }
      check(`on ${screen.name} the picture is ${screen.scale}x (${l.picture.w.toFixed(1)}x${l.picture.h.toFixed(1)} CSS px) ` +
        "and every control is found by its label, 44 px or more, beside it", problems.join("; "));
    }
    await page.setViewport(kPhone);
    await game.frames(2);
    const portrait = await layout(page);
    check("on the phone upright the picture is at least 320 CSS px wide",
      portrait.picture.w >= 320 ? "" : `${portrait.picture.w} px`);
    if (process.env.PV_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.PV_WEB_SHOTS, "phone-title.png") });

    const fingers = new Fingers(page, cdp);
    const s = new Stepper(game, fingers);
    await s.hold();

    // Two fingers at once: Right held while A is tapped; the pressed controls show it.
    const [right, aButton] = [await s.control("Right"), await s.control("A")];
    await fingers.put(1, right.x, right.y);
    await fingers.put(2, aButton.x, aButton.y);
    const shownDown = await page.evaluate((q) => q.map((l) => document.querySelector(l).classList.contains("down")),
      [labelled("Right"), labelled("A")]);
    await fingers.lift(2);
    const queued = await page.evaluate(() => Module.pvInput.slice());
    await fingers.lift(1);
    check("two fingers at once: Right held while A is tapped, both shown pressed",
      JSON.stringify(queued) === JSON.stringify([6 * 2 + 1, 12 * 2 + 1, 12 * 2]) && shownDown.every((d) => d) ? "" :
        `the page gave ${JSON.stringify(queued)}, shown pressed ${shownDown}`);
    await page.evaluate(() => { Module.pvInput.length = 0; });  // not for the title

    // A finger sliding over the d-pad changes direction.
    const [up, upRight] = [await s.control("Up"), await s.control("Up-Right")];
    await fingers.put(1, up.x, up.y);
    await fingers.slide(1, upRight.x, upRight.y);
    await fingers.slide(1, right.x, right.y);
    const slid = await page.evaluate(() => Module.pvInput.slice());
    await fingers.lift(1);
    check("a finger sliding across the d-pad moves from Up to Up-Right to Right",
      JSON.stringify(slid) === JSON.stringify([0 * 2 + 1, 7 * 2 + 1, 0 * 2, 6 * 2 + 1, 7 * 2]) ? "" :
        `the page gave ${JSON.stringify(slid)}`);
    await page.evaluate(() => { Module.pvInput.length = 0; });

    // The intro, if it still runs, ends with a tap.
    if (game.count("Start Main Switch") < 2) await s.nextScreen(() => s.tap("A"));

    // Two quick taps of Down within one frame move the title's cursor two
    // entries: A opens the options.
    await s.tap("Down");
    await s.tap("Down");
    await s.step();
    await s.nextScreen(() => s.tap("A"));
    const buzzes = await page.evaluate(() => typeof navigator.vibrate === "function" && navigator.maxTouchPoints > 0);
    check("two quick taps of one control in one frame are two presses (the options open)",
      differences(await game.canvasRgb(), optionsFor(buzzes)));
    await s.nextScreen(() => s.tap("B"));

    // A new game by taps alone; the bot's plan for room 1 tapped on the pad.
    await tapIntoRoom1(s, 0);
    check("taps start a new game and Right held walks into room 1", game.errors.join("; "));
    if (process.env.PV_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.PV_WEB_SHOTS, "phone-room.png") });
    const holding = new Map();  // label -> the finger on it
    let nextFinger = 10;
    for (const [presses, held] of plan) {
      const heldNow = new Set(held.map((b) => kLabelOf[kButtons[b]]));
      for (const [label, id] of holding) if (!heldNow.has(label)) await fingers.lift(id), holding.delete(label);
      for (const label of heldNow) {
        if (holding.has(label)) continue;
        const c = await s.control(label);
        holding.set(label, nextFinger);
        await fingers.put(nextFinger++, c.x, c.y);
      }
      for (const b of presses) await s.tap(kLabelOf[kButtons[b]], 1);
      await s.step();
    }
    for (const id of holding.values()) await fingers.lift(id);
    for (let i = 0; i < 30 && !game.count("Game Ended"); i++) await s.step();
    check("the bot's plan tapped on the on-screen pad clears room 1", game.count("Game Ended") === 1 ? "" :
      "the room is not cleared");

    // Through the stage clear screen to the title, and into room 1 again.
    await s.nextScreen(() => s.tap("Select"));
    await tapIntoRoom1(s, 1);

    // A hidden page runs no frame, its sound stops and its room clock stands still.
    await s.free();
    await game.frames(10);
    const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    const soundBefore = await audio();
    const other = await browser.newPage();
    await other.bringToFront();
    await game.until("the page hidden", () => page.evaluate(() => document.visibilityState === "hidden"));
    // A frame already on its way as the page hid may still land (Firefox under load): counted from after it.
    await sleep(300);
    const [f1, c1] = await page.evaluate(() => [Module._pvFrameCount(), Module._pvPlayClock()]);
    await sleep(2500);
    const [f2, c2] = await page.evaluate(() => [Module._pvFrameCount(), Module._pvPlayClock()]);
    const soundHidden = await audio();
    await other.close();
    await page.bringToFront();
    await game.until("the page shown", () => page.evaluate(() => document.visibilityState === "visible"));
    await game.frames(5);
    check("a hidden page runs no frame and its room clock stands still",
      f1 === f2 && c1 === c2 ? "" : `frames ${f1} to ${f2}, clock ${c1} to ${c2}`);
    console.log(`    (the sound was ${soundBefore} before the tab was hidden)`);
    check("a hidden page's sound is stopped and comes back",
      soundBefore !== "running" || (soundHidden === "suspended" && (await audio()) === "running") ? "" :
        `the sound was ${soundBefore}, hidden ${soundHidden}, then ${await audio()}`);

    // Room 1 cleared by touch on the board: taps take blocks up, taps on the
    // held block turn them, the pad's X and Y mirror them, drags carry them
    // and put them down.
    await s.hold();
    for (const step of touchPlan) await playTouchStep(s, step);
    for (let i = 0; i < 30 && game.count("Game Ended") < 2; i++) await s.step();
    check("touch on the board clears room 1 (the bot's taps and drags)", game.count("Game Ended") === 2 ? "" :
      "the room is not cleared");
    await s.free();

    // The offline copy: with the server gone the page starts again.
    await game.until("the offline copy", () => page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && navigator.serviceWorker.controller);
    }));
    server.offline = true;
    game = new Game(page);
    await page.reload({ waitUntil: "load", timeout: kWait });
    await game.log("Succesfully Loaded font");
    await game.frames(5);
    check("after one visit the game starts with the network gone", game.errors.join("; "));
    server.offline = false;

    // Installable: the manifest and its icons, Chrome's own check.
    const manifest = JSON.parse(fs.readFileSync(path.join(page_dir, "manifest.webmanifest"), "utf8"));
    const pngSize = (name) => { const b = fs.readFileSync(path.join(page_dir, name)); return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`; };
    const icons = manifest.icons.map((i) => `${i.sizes}/${i.purpose}=${pngSize(i.src)}`).sort().join(" ");
    check("the manifest names the game, its start, display, colours and icons of 192, 512 and a maskable one",
      manifest.name === "Pentavale" && manifest.short_name && manifest.start_url && manifest.background_color &&
      manifest.theme_color && ["fullscreen", "standalone"].includes(manifest.display) &&
      icons === "192x192/any=192x192 512x512/any=512x512 512x512/maskable=512x512" ? "" : `icons ${icons}`);
    const links = await page.evaluate(() => ["icon", "apple-touch-icon", "manifest"].map((rel) => {
      const l = document.querySelector(`link[rel="${rel}"]`);
      return l ? l.href : "";
    }));
    const missing = [];
    for (const link of links) if (!link || (await page.evaluate((u) => fetch(u).then((r) => r.ok), link)) !== true) missing.push(link);
    check("the favicon, apple-touch-icon and manifest load", missing.join(", "));
    if (cdp) {
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      check("Chrome's installability check reports nothing",
        installabilityErrors.length ? installabilityErrors.map((e) => e.errorId).join(", ") : "");
    } else {
      cannotCheck("Chrome's installability check reports nothing", "the check is Chrome's own, through DevTools");
    }

    // A game host's 960x720 frame, 20 loads: every one at 3x. Every other
    // frame is 0x0 when the game starts and gets its size only later.
    // Firefox is a touch screen throughout: the host is a desktop of its own.
    const desktop = engine === "chromium" ? null : await launch();
    const host = await (desktop ? desktop.browser : browser).newPage();
    await host.setViewport({ width: 1100, height: 800, deviceScaleFactor: 1 });
    const scales = [];
    for (let load = 0; load < 20; load++) {
      const late = load % 2 === 1;
      await host.setContent(`<body style="margin:0"><iframe id="f" src="${url}?load=${load}" allow="fullscreen"
        style="border:0;width:${late ? 0 : 960}px;height:${late ? 0 : 720}px"></iframe></body>`);
      let frame = null;
      const end = Date.now() + kWait;
      while (!(frame = host.frames().find((f) => f.url().startsWith(url)))) {
        if (Date.now() > end) throw new Error("the game's frame did not load");
        await sleep(50);
      }
      const frames = () => frame.evaluate(() => window.Module && Module._pvFrameCount ? Module._pvFrameCount() : 0).catch(() => 0);
      while ((await frames()) < 3) {
        if (Date.now() > end) throw new Error(`load ${load}: the game did not start in the frame`);
        await sleep(50);
      }
      if (late) await host.evaluate(() => { const f = document.getElementById("f"); f.style.width = "960px"; f.style.height = "720px"; });
      const first = await frames();
      while ((await frames()) < first + 2) await sleep(50);
      scales.push(await frame.evaluate(() => document.getElementById("canvas").getBoundingClientRect().width / 320));
      if (scales[load] !== 3) scales[load] += ` (${await frame.evaluate(() => `${document.documentElement.clientWidth}x${document.documentElement.clientHeight} CSS px at ${devicePixelRatio}`)})`;
    }
    await host.close();
    if (desktop) await desktop.done();
    check("20 loads in a 960x720 frame are all at 3x", scales.every((x) => x === 3) ? "" : `scales ${scales.join(" ")}`);
  }, { touch: true });
}

run("touch tests", main);
