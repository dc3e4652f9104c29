// A room played by touch on a phone, and kept: a second finger sent as one,
// two blocks moved by the bot's
// taps and drags, the page's Undo control tapped back to the room's start
// (and once more, which changes nothing), a block moved again, and the page
// reloaded mid-room: Continue on the title goes back into the room as it was.
// Real touch events in chromium and Firefox; WebKitGTK's driver has none.
//
//   node room_touch_test.js --page DIR --touch-plan TOUCH.txt
//
// TOUCH.txt is the bot's touch plan for room 1 (pv_bot_plan --touch 1).
"use strict";
const { kWait, args, Game, check, cannotCheck, withPage, run } = require("./harness");
const { openPhone, Fingers, rectOf, Stepper, tapIntoRoom1, readTouchPlan, playTouchStep } = require("./touch");

const kUndo = 19;  // the undo button's number: the pad's Undo control sends it

// The room in progress as the game keeps it, in the page's files.
const keptRoom = (page) => page.evaluate(() => {
  try { return FS.readFile("/room.dat", { encoding: "utf8" }); } catch (e) { return ""; }
});
const rowsOf = (text) => text.split("\n").filter((l) => l.startsWith("Row=")).join("\n");
const movesIn = (text) => text.split("\n").filter((l) => l.startsWith("Move=")).length;

async function main() {
  const a = args(["page", "touch-plan"], "node room_touch_test.js --page DIR --touch-plan TOUCH.txt");
  const plan = readTouchPlan(a["touch-plan"]);
  await withPage(a.page, async ({ browser, url }) => {
    const phone = await openPhone(browser, url);
    const { page, cdp, why } = phone;
    let game = phone.game;
    if (why) {
      cannotCheck("a room by touch, its undo and a reload mid-room", why);
      return;
    }
    const fingers = new Fingers(page, cdp);
    let s = new Stepper(game, fingers);
    await s.hold();
    if (game.count("Start Main Switch") < 2) await s.nextScreen(() => s.tap("A"));  // the intro
    await tapIntoRoom1(s, 0);
    await s.step(3);
    const start = await keptRoom(page);
    check("entering room 1 keeps it as it starts", movesIn(start) === 0 && rowsOf(start) ? "" : `room.dat: ${start}`);

    // A second finger on the picture reaches the game marked as one (bit 26:
    // it mirrors a held block).
    const [c1, c2] = [await s.cell(0, 0), await s.cell(19, 0)];
    await fingers.put(1, c1.x, c1.y);
    await fingers.put(2, c2.x, c2.y);
    const queued = await page.evaluate(() => Module.pvInput.slice());
    await fingers.lift(2);
    await fingers.lift(1);
    await s.step();
    const second = queued.filter((code) => code >> 28).map((code) => (code >> 26) & 1);
    check("a second finger on the picture is sent as a second finger",
      JSON.stringify(second) === "[0,1]" ? "" : `the page gave ${JSON.stringify(queued)}`);

    // The plan played by touch until `moves` moves are kept.
    let next = 0;
    const playUntil = async (moves) => {
      while (movesIn(await keptRoom(page)) < moves) {
        if (next >= plan.length) throw new Error(`the plan ended before ${moves} moves`);
        await playTouchStep(s, plan[next++]);
      }
    };
    await playUntil(2);
    const afterTwo = await keptRoom(page);
    check("two blocks moved by taps and drags are kept after each move",
      movesIn(afterTwo) === 2 && rowsOf(afterTwo) !== rowsOf(start) ? "" : afterTwo);

    // Undo by touch: a tap on the pad's Undo control.
    const undoControl = await rectOf(page, `[data-b="${kUndo}"][aria-label="Undo"]`);
    check("the pad shows its Undo control in a room", undoControl && undoControl.shown ? "" :
      `the Undo control is ${undoControl ? "hidden" : "missing"}`);
    const undo = async () => {
      await s.tap("Undo", 3);
      await s.step(2);
    };
    const counts = [];
    for (let i = 0; i < 3; i++) {
      await undo();
      counts.push(movesIn(await keptRoom(page)));
    }
    const undone = await keptRoom(page);
    check("undo takes the moves back one at a time to the room's start, and no further",
      JSON.stringify(counts) === "[1,0,0]" && rowsOf(undone) === rowsOf(start) ? "" :
        `moves left ${counts}, ${rowsOf(undone) === rowsOf(start) ? "at" : "not at"} the start`);

    // One move again, then the page reloaded mid-room.
    next = 0;
    await playUntil(1);
    const before = await keptRoom(page);
    await s.step(2);
    const stored = await page.evaluate(() => localStorage.getItem("pentavale-room"));
    check("the move is in the browser's storage by the next frame", stored === before ? "" : `stored: ${stored}`);
    await s.free();
    game = new Game(page);
    await page.reload({ waitUntil: "load", timeout: kWait });
    await game.log("Succesfully Loaded font");
    await game.frames(2);
    s = new Stepper(game, fingers);
    await s.hold();
    if (game.count("Start Main Switch") < 2) await s.nextScreen(() => s.tap("A"));  // the intro
    await s.nextScreen(() => s.tap("A"));  // Continue, the title's first entry
    await s.step(3);
    const again = await keptRoom(page);
    check("after a reload Continue goes back into the room as it was",
      game.count("Game Started 6") === 1 && rowsOf(again) === rowsOf(before) && movesIn(again) === 1 ? "" :
        `rooms started ${game.count("Game Started 6")}, room.dat: ${again}`);
    await s.free();
  }, { touch: true });
}

run("room by touch", main);
