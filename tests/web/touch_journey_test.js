// A game by touch on the picture alone, on a phone, the drawn pad never
// touched: the intro, the title, a new game, the story, the walk into room 1,
// room 1 cleared on the board, the stage clear, the walk on, a password
// typed, options changed and More Rooms' room of the day. Each tap lands
// where the screen draws what it hits, in the game's pixels. Real touch
// events in chromium and Firefox; WebKitGTK's driver has none.
//
//   node touch_journey_test.js --page DIR --touch-plan TOUCH.txt
//
// TOUCH.txt is the bot's touch plan for room 1 (pv_bot_plan --touch 1): taps
// take the blocks up and turn them, a second finger's tap mirrors, drags put
// them down. No key is pressed.
"use strict";
const { kFacts, kWait, args, Game, check, cannotCheck, withPage, run } = require("./harness");
const { kPhone, touchScreen, touchless, Fingers, rectOf, Stepper, readTouchPlan, playTouchStep } = require("./touch");

// Where the screens draw what a tap hits, in the game's pixels.
// The title menu's row `row` (0 the frame's first shown entry), at its middle.
const kMenu = kFacts.titleMenu;
const kTitleRow = (row) => ({ x: kMenu.tapLeft + kMenu.tapWidth / 2, y: kMenu.rowTop[row] + kMenu.rowHeight / 2 });
const kRightBuilding = { x: 285, y: 110 };
const kLetter = (c) => { const i = c.charCodeAt(0) - 65; return { x: 52 + 35 * (i % 7), y: 81 + 35 * Math.floor(i / 7) }; };
const kOptionsLine = (row) => ({ x: 150, y: 47 + 20 * row });  // sound, music, volume
const kVolumeDown = { x: 130, y: 87 };
const kOffTheLines = { x: 160, y: 200 };
const kTodaysRoom = { x: 120, y: 77 };
const kAnywhere = { x: 160, y: 120 };
// The row of an entry once a room is cleared: every entry is shown, Continue first.
const kWithProgress = (entry) => kMenu.entries.indexOf(entry);

async function main() {
  const a = args(["page", "touch-plan"], "node touch_journey_test.js --page DIR --touch-plan TOUCH.txt");
  const touchPlan = readTouchPlan(a["touch-plan"]);
  await withPage(a.page, async ({ browser, url }) => {
    const page = await browser.newPage();
    const cdp = await touchScreen(page);
    await page.setViewport(kPhone);
    const fingers = new Fingers(page, cdp);
    let game, s;
    // Every input the page hands the game, counted: the pad's buttons are
    // the codes below 1 << 28.
    const watchPad = () => page.evaluate(() => {
      const q = Module.pvInput, push = q.push.bind(q);
      window.pvPadCodes = window.pvPadCodes || 0;
      q.push = (...codes) => { window.pvPadCodes += codes.filter((c) => !(c >> 28)).length; return push(...codes); };
    });
    let padCodes = 0;

    // A finger put down and lifted on the picture's pixel (x, y).
    const tap = async ({ x, y }) => {
      const r = await rectOf(page, "#canvas");
      await fingers.put(1, r.x + (x + 0.5) * r.w / kFacts.screen.width, r.y + (y + 0.5) * r.h / kFacts.screen.height);
      await fingers.lift(1);
    };
    const screens = () => game.count("Start Main Switch");
    // The page loaded afresh, run a frame at a time, the intro ended by a
    // tap; why it cannot be touched when it cannot ("" when it can).
    const load = async (reload) => {
      game = new Game(page);
      if (reload) await page.reload({ waitUntil: "load", timeout: kWait });
      else await page.goto(url, { waitUntil: "load", timeout: kWait });
      await game.log("Succesfully Loaded font");
      const why = await touchless(page);
      if (why) return why;
      if (reload) padCodes += await page.evaluate(() => window.pvPadCodes || 0);
      await watchPad();
      s = new Stepper(game, fingers);
      await s.hold();
      await s.step(3);
      if (screens() < 2) await s.nextScreen(() => tap(kAnywhere));
      check(`${reload ? "after a reload " : ""}a tap on the intro goes on to the title`, screens() === 2 ? "" :
        `${screens()} screens started`);
      return "";
    };
    // Frames run until the log has `text` `times` times.
    const until = async (text, times, frames = 400) => {
      for (let i = 0; i < frames && game.count(text) < times; i++) await s.step();
      return game.count(text) >= times ? "" : `no "${text}" x${times} after ${frames} frames`;
    };

    const why = await load(false);
    if (why) {
      cannotCheck("a game by taps on the picture alone", why);
      return;
    }
    await s.nextScreen(() => tap(kTitleRow(0)));  // New Game
    check("a tap on New Game opens the story", screens() === 3 ? "" : `${screens()} screens started`);
    await tap(kAnywhere);
    await s.step(3);
    await s.nextScreen(() => tap(kAnywhere));
    check("two taps read the story's two pages and go on to the walk", screens() === 4 ? "" :
      `${screens()} screens started`);

    await tap(kRightBuilding);
    check("a tap on room 1's building walks there and enters it", await until("Game Started 6", 1));

    for (const step of touchPlan) await playTouchStep(s, step);
    check("room 1 is cleared by touch on the board, turned by taps and mirrored by a second finger",
      await until("Game Ended", 1, 30));

    const before = screens();
    await s.step(3);
    await tap(kAnywhere);
    check("a tap on the stage clear goes on to the walk after room 1",
      await until("Start Main Switch", before + 2, 100));
    await s.step(3);
    await tap(kRightBuilding);
    check("a tap on room 2's building walks there, past the fairy's gift, and enters it",
      (await until("Game Started 6", 2, 600)) || (game.count("File load Success:./levels/level2.lev") ? "" :
        "room 2 was not loaded"));

    await load(true);
    await s.nextScreen(() => tap(kTitleRow(kWithProgress("password"))));
    for (const letter of "LUNA") {
      await tap(kLetter(letter));
      await s.step(2);
    }
    check("a password typed by taps on its letters (LUNA) goes on after room 1",
      await until("Getlevel : 1", 1, 20));

    await load(true);
    await s.nextScreen(() => tap(kTitleRow(kWithProgress("options"))));
    await tap(kOptionsLine(0));  // sound off
    await s.step(2);
    await tap(kOptionsLine(1));  // music off
    await s.step(2);
    await tap(kVolumeDown);
    await s.step(2);
    await s.nextScreen(() => tap(kOffTheLines));
    const kept = () => page.evaluate(() => localStorage.getItem("pentavale-settings") || "");
    for (let i = 0; i < 20 && !/Volume=120/.test(await kept()); i++) await s.step();
    const settings = await kept();
    check("taps on the options' lines switch the sound and the music off and step the volume down, " +
      "a tap beside them goes back", /SoundOn=0/.test(settings) && /MusicOn=0/.test(settings) &&
      /Volume=120/.test(settings) && screens() === 4 ? "" : `kept ${JSON.stringify(settings)}, ${screens()} screens`);

    const rooms = game.count("Game Started 6");
    await s.nextScreen(() => tap(kTitleRow(kWithProgress("moreRooms"))));
    await tap(kTodaysRoom);
    check("a tap on More Rooms' room of the day makes it and plays it", await until("Game Started 6", rooms + 1, 600));
    padCodes += await page.evaluate(() => window.pvPadCodes);
    check("the drawn pad was never touched, and the page had no error", padCodes ? `${padCodes} pad inputs` :
      game.errors.join("; "));
  }, { touch: true });
}

run("touch journey", main);
