// Plays the browser build in Debian's chromium through the DevTools protocol:
// the page loads cleanly, the title frame is the desktop's, the page's head,
// labels and manifest serve assistive tools and installing, the music and
// the hint lists come after the first frame and every file is kept offline, keys start a new
// game and walk into room 1, the bot's input clears it, a changed volume
// survives a reload, a volume changed anywhere is saved when the tab is
// hidden or left, the cleared room is still known after a reload (Continue
// on the title), a link naming a room opens it, its result cleared is
// shared through the clipboard, the game starts with the network gone, and
// quitting shows the closing card.
//
//   node browser_test.js --page DIR --shots DIR --plan PLAN.txt --made-plan PLAN.txt
//
// --shots names the desktop build's frames (pentavale_screenshots: title.bmp,
// title-continue.bmp, options.bmp and made-room.bmp are used), PLAN.txt the bot's plan for room 1 (pv_bot_plan 1),
// --made-plan the one for the room of BLOCKS (pv_bot_plan BLOCKS).
"use strict";
const fs = require("fs");
const path = require("path");

const { kWait, engine, args, readBmp, readPlan, sleep, Game, differences, check, cannotCheck, withPage, run } = require("./harness");

// The HUD's rows at the top of the picture.
const kHudRows = 16;

async function toTitle(game) {
  await game.log("Succesfully Loaded font");
  await game.nextScreen(() => game.page.keyboard.press("Enter"));  // skips the intro
}

// Once room 1 is cleared, Continue comes first on the title.
async function toOptions(game) {
  await game.key("ArrowDown");
  await game.key("ArrowDown");
  await game.key("ArrowDown");
  await game.nextScreen(() => game.page.keyboard.press("Enter"));
}

// Plays a plan of the bot's frames through the page's script hooks.
function playPlan(page, plan) {
  return page.evaluate((frames) => frames.forEach(([presses, held]) => {
    Module._pvScriptFrame(held.reduce((mask, b) => mask | (1 << b), 0));
    presses.forEach((b) => Module._pvScriptPress(b));
  }), plan);
}

// A text as a regular expression that matches it alone.
function literally(text) { return text.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&"); }

// What assistive tools, phones and installing read of the page, and how it
// loads: the music and the hint lists after the first frame, every file kept by the worker.
async function checkPage(game, pageDir) {
  const page = game.page;
  const head = await page.evaluate(() => {
    const attr = (sel, name) => { const el = document.querySelector(sel); return el && el.getAttribute(name); };
    return { viewport: attr('meta[name="viewport"]', "content"), description: attr('meta[name="description"]', "content"),
      canvasRole: attr("#canvas", "role"), canvasLabel: attr("#canvas", "aria-label"),
      canvasTouch: getComputedStyle(document.getElementById("canvas")).touchAction,
      barRole: attr("#bar", "role"), barNow: attr("#bar", "aria-valuenow"), barMax: attr("#bar", "aria-valuemax") };
  });
  check("the page lets the player zoom, describes itself, labels the game and shows loading as a progress bar",
    /user-scalable\s*=\s*(no|0)|maximum-scale/.test(head.viewport) ? `the viewport is "${head.viewport}"` :
      !head.description ? "no meta description" :
        head.canvasRole !== "application" || !/Pentavale/.test(head.canvasLabel || "") ? `the canvas is ${head.canvasRole} "${head.canvasLabel}"` :
          head.canvasTouch !== "none" ? `the game's area has touch-action ${head.canvasTouch}` :
            head.barRole !== "progressbar" || head.barNow !== head.barMax ? `the bar is ${head.barRole} at ${head.barNow} of ${head.barMax}` : "");

  // Each screenshot as big as the manifest says, one for wide screens, one for narrow.
  const manifest = await page.evaluate(async () => {
    const m = await (await fetch("manifest.webmanifest")).json();
    m.shots = await Promise.all((m.screenshots || []).map((s) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(`${s.form_factor} ${s.sizes} ${img.naturalWidth}x${img.naturalHeight}`);
      img.onerror = () => resolve(`${s.form_factor} ${s.src} missing`);
      img.src = s.src;
    })));
    return m;
  });
  const shots = manifest.shots.map((s) => s.split(" ")).filter(([, said, real]) => said === real).map(([f]) => f).sort();
  check("the manifest names its id, language, categories and a wide and a narrow screenshot of their sizes",
    !manifest.id || !manifest.lang || !(manifest.categories || []).includes("games") ? `id ${manifest.id}, lang ${manifest.lang}, categories ${manifest.categories}` :
      shots.join() !== "narrow,wide" ? `the screenshots: ${manifest.shots.join("; ")}` : "");

  await game.until("the music and the worker", () => page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return Module.pvComing.length === 0 && !!(r && r.active);
  }));
  const load = await page.evaluate(async () => {
    const frame = performance.getEntriesByName("pentavale-first-frame")[0].startTime;
    const early = performance.getEntriesByType("resource").filter((e) => /\/music\/|\/hints\.dat$/.test(e.name) && e.startTime < frame);
    const kept = (await caches.open((await caches.keys()).find((n) => n.startsWith("pentavale-"))).then((c) => c.keys()))
      .map((r) => r.url.replace(location.href, ""));
    let hints = -1;
    try { hints = FS.stat("/hints.dat").size; } catch (e) {}
    return { early: early.map((e) => e.name), kept, later: Module.pvArrived.length ? ["not taken"] : [], hints };
  });
  const music = fs.readdirSync(path.join(pageDir, "music")).map((t) => `music/${t}`);
  const missing = ["", "index.html", "pentavale.wasm", "pentavale.data", "pentavale.js", "hints.dat"].concat(music).filter((f) => !load.kept.includes(f));
  check("the music and the hint lists are fetched after the first frame and every file, each track too, is kept for offline play",
    load.early.length ? `fetched before the first frame: ${load.early}` : missing.length ? `not kept: ${missing.map((f) => f || "./")}` :
      load.later.length ? "the game did not take the tracks that landed" : "");
  const hintsSize = fs.statSync(path.join(pageDir, "hints.dat")).size;
  check("the hint lists land whole at the root of the game's files",
    load.hints !== hintsSize ? `/hints.dat is ${load.hints} bytes, the page's ${hintsSize}` : "");
}

async function main() {
  const a = args(["page", "shots", "plan", "made-plan"],
    "node browser_test.js --page DIR --shots DIR --plan PLAN.txt --made-plan PLAN.txt");
  const title = readBmp(path.join(a.shots, "title.bmp"));
  const options = readBmp(path.join(a.shots, "options.bmp"));
  const titleContinue = readBmp(path.join(a.shots, "title-continue.bmp"));
  const madeRoom = readBmp(path.join(a.shots, "made-room.bmp"));
  const plan = readPlan(a.plan);
  const madePlan = readPlan(a["made-plan"]);
  await withPage(a.page, async ({ browser, server, url }) => {
    const page = await browser.newPage();
    // A standard-layout gamepad as the browser's Gamepad API reports one.
    await page.evaluateOnNewDocument(() => {
      const pad = { id: "Test pad", index: 0, connected: true, mapping: "standard", timestamp: 1,
        axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
      navigator.getGamepads = () => [pad];
      window.testPadButton = (i, down) => {
        pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
        pad.timestamp++;
      };
    });
    await page.setViewport({ width: 800, height: 600 });
    let game = new Game(page);
    const start = Date.now();
    await page.goto(url, { waitUntil: "load", timeout: kWait });
    await game.log("Succesfully Loaded font");
    console.log(`    (the page loaded and the game started in ${Date.now() - start} ms)`);
    const audioState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await toTitle(game);
    check("the page loads and reaches the title without console errors", game.errors.join("; "));
    check("the title frame is the desktop build's", differences(await game.canvasRgb(), title));
    const [f0, t0] = [await game.frame(), Date.now()];
    await sleep(2000);
    const fps = ((await game.frame()) - f0) * 1000 / (Date.now() - t0);
    console.log(`    (the title ran at ${fps.toFixed(1)} frames a second)`);
    const audio = await audioState();
    // Where no audio context of the page's own can run either (Firefox with
    // no sound device on the machine), the game's sound cannot.
    const anyAudio = audio === "running" || await page.evaluate(async () => {
      const ctx = new AudioContext();
      await Promise.race([ctx.resume(), new Promise((r) => setTimeout(r, 1000))]);
      const state = ctx.state;
      ctx.close();
      return state === "running";
    });
    if (anyAudio) check("sound plays once a key is pressed", audio === "running" ? "" : `the audio is ${audio}`);
    else cannotCheck("sound plays once a key is pressed", "no audio context runs here: no sound device");
    await checkPage(game, a.page);

    // A new game: the story is skipped, the walk leads into room 1.
    await game.nextScreen(() => page.keyboard.press("Enter"));
    await game.nextScreen(() => page.keyboard.press("b"));
    await page.keyboard.down("ArrowRight");
    await game.frames(25);
    await page.keyboard.up("ArrowRight");
    await page.keyboard.press("Enter");
    await game.log("File load Success:./levels/level1.lev");
    await game.log("Game Started 6");
    check("keys start a new game and walk into room 1", game.errors.join("; "));

    const screens = game.count("Start Main Switch");
    await playPlan(page, plan);
    await game.log("Game Ended");
    await game.log("Start Main Switch", screens + 1);
    await game.frames(5);
    check("the bot's input clears room 1 and the stage clear screen follows",
      game.count("Game Ended") === 1 && (await page.evaluate(() => Module._pvScriptFramesLeft())) === 0 ? "" :
        "the room ended otherwise");
    // The stage clear started the road to room 2: the hint lists were read then.
    check("the hint lists, read on the road, are used without a word",
      game.count("pentavale: the hint lists") ? game.logs.filter((l) => l.includes("pentavale: the hint lists")).join("; ") : "");

    // Options: the volume goes down two steps and is kept.
    await game.nextScreen(() => page.keyboard.press("Escape"));  // back to the title
    await toOptions(game);
    const before = await game.canvasRgb();
    check("the options frame, with its text, is the desktop build's", differences(before, options));
    await game.key("-");
    await game.key("-");
    const changed = await game.canvasRgb();
    check("the volume buttons change the options screen", differences(before, changed) ? "" : "no change shown");
    await game.nextScreen(() => page.keyboard.press("Escape"));
    await game.until("the settings in the browser's storage",
      () => page.evaluate(() => localStorage.getItem("pentavale-settings") !== null));

    game = new Game(page);
    await page.reload({ waitUntil: "load", timeout: kWait });
    await toTitle(game);
    // Room 1 was cleared before the reload: its progress was kept too.
    const keptProgress = await page.evaluate(() => localStorage.getItem("pentavale-progress"));
    check("the progress is kept in the browser's storage",
      /^Pentavale progress\nFurthest=1\nBest1=(\d\d:\d\d:\d\d)\nHints1=0\nNoHints1=\1\nEnd\n$/.test(keptProgress || "") ? "" :
        `it holds ${JSON.stringify(keptProgress)}`);
    check("after a reload the title offers Continue", differences(await game.canvasRgb(), titleContinue));
    await toOptions(game);
    check("after a reload the options keep the changed volume", differences(await game.canvasRgb(), changed));

    // The language chosen on the options' last line is kept too, and the
    // game speaks it again after a reload.
    const toLanguageLine = async () => { for (let i = 0; i < 3; i++) await game.key("ArrowDown"); };
    await toLanguageLine();
    const onLine = await game.canvasRgb();
    await game.key("ArrowRight");
    const spoken = await game.canvasRgb();
    check("the language line changes the options' texts at once", differences(spoken, onLine) ? "" : "no change shown");
    await game.nextScreen(() => page.keyboard.press("Escape"));
    await game.until("the language in the browser's storage",
      () => page.evaluate(() => localStorage.getItem("pentavale-language") !== null));
    game = new Game(page);
    await page.reload({ waitUntil: "load", timeout: kWait });
    await toTitle(game);
    await toOptions(game);
    await toLanguageLine();
    check("after a reload the game speaks the chosen language", differences(await game.canvasRgb(), spoken));
    await game.key("ArrowLeft");
    check("the language line goes back to English", differences(await game.canvasRgb(), onLine));
    for (let i = 0; i < 3; i++) await game.key("ArrowUp");

    // The gamepad's back button is SELECT: back to the title.
    await game.nextScreen(async () => {
      await page.evaluate(() => window.testPadButton(8, true));
      await game.frames(3);
      await page.evaluate(() => window.testPadButton(8, false));
    });
    check("a gamepad's back button leads back to the title", game.errors.join("; "));

    // The volume keys on the title screen, then the tab hidden: the settings
    // are saved there and then; again, then the page left (a reload, as
    // closing the tab does).
    const keptVolume = () => page.evaluate(() => (/Volume=(\d+)/.exec(localStorage.getItem("pentavale-settings") || "") || [])[1]);
    await game.key("-");
    await game.key("-");
    const other = await browser.newPage();
    await other.bringToFront();
    await game.until("the settings saved as the tab is hidden", async () => (await keptVolume()) === "96");
    await other.close();
    await page.bringToFront();
    check("a volume changed outside the options is saved when the tab is hidden", "");
    await game.key("-");
    game = new Game(page);
    await page.reload({ waitUntil: "load", timeout: kWait });
    check("a volume changed outside the options is saved when the page is left",
      (await keptVolume()) === "88" ? "" : `the kept volume is ${await keptVolume()}`);
    await toTitle(game);

    // A link that names a room opens it at once: the same room as the
    // desktop's (below the HUD, whose clock differs), its code in the HUD.
    await page.goto("about:blank");  // a new load, not a move within the page
    game = new Game(page);
    await page.goto(url + "#room=blocks", { waitUntil: "load", timeout: kWait });
    await game.log("Starting Game()");
    await game.frames(3);
    check("a link with #room=blocks opens the room of BLOCKS, as the desktop makes it",
      game.errors.join("; ") || differences(await game.canvasRgb(), madeRoom, kHudRows));

    // Cleared, X on its stage clear shares the result: this browser has no
    // phone's share sheet, so the text goes to the clipboard, with the link
    // back to the room at the page's own address.
    // Reading the clipboard back needs a permission only chromium's DevTools grant.
    if (engine === "chromium") {
      await browser.defaultBrowserContext().overridePermissions(url, ["clipboard-read", "clipboard-write"]);
    }
    const ended = game.count("Game Ended");
    await playPlan(page, madePlan);
    await game.log("Game Ended", ended + 1);
    await game.frames(5);
    await game.key("x");
    await game.until("the shared text", () => page.evaluate(() => typeof Module["pvShared"] === "string"));
    const shared = await page.evaluate(() => Module["pvShared"]);
    const wanted = new RegExp("^Pentavale room BLOCKS \\(hard\\)\nCleared in \\d\\d:\\d\\d:\\d\\d, no hints\n" +
      literally(url) + "#room=BLOCKS\n$");
    check("X on the stage clear of BLOCKS shares its code, time, hints and link",
      wanted.test(shared) ? "" : `it shared ${JSON.stringify(shared)}`);
    if (engine === "chromium") {
      let copied = "";
      await game.until("the text on the clipboard", async () => {
        copied = await page.evaluate(() => navigator.clipboard.readText()).catch((e) => `unreadable: ${e}`);
        return copied === shared;
      }).catch(() => {});
      check("the shared text is on the browser's clipboard", copied === shared ? "" : `it holds ${JSON.stringify(copied)}`);
    } else {
      cannotCheck("the shared text is on the browser's clipboard", "reading it back needs chromium's permission override");
    }
    await game.nextScreen(() => page.keyboard.press("Escape"));  // back to the title

    // With the server gone the kept copy starts the game.
    server.offline = true;
    await page.goto("about:blank");
    game = new Game(page);
    await page.goto(url, { waitUntil: "load", timeout: kWait });
    await toTitle(game);
    server.offline = false;
    check("with the network gone the game starts from the kept copy", game.errors.join("; "));

    // SELECT on the title quits: the closing card replaces the canvas.
    await page.keyboard.press("Escape");
    await game.until("the closing card", () => page.evaluate(
      () => getComputedStyle(document.getElementById("thanks")).display !== "none"));
    check("quitting from the title shows the closing card", game.errors.join("; "));
  }, { host: "127.0.0.1" });
}

run("browser tests", main);
