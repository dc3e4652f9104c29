// Two tabs of the game open at once in one browser, sharing its storage:
// each save reaches the storage as it is made, and a tab's save first takes
// in what the other kept meanwhile, so the music switched off in one tab and
// the volume turned down in the other are both kept.
//
//   node two_tabs_test.js --page DIR
"use strict";
const { kWait, args, Game, check, withPage, run } = require("./harness");

// The settings as the browser's storage holds them.
const stored = (game) => game.page.evaluate(() => localStorage.getItem("pentavale-settings") || "");

// A new tab of the game, in front, at its title.
async function openTab(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.bringToFront();
  const game = new Game(page);
  await page.goto(url, { waitUntil: "load", timeout: kWait });
  await game.log("Succesfully Loaded font");
  await game.nextScreen(() => page.keyboard.press("Enter"));  // skips the intro
  return game;
}

async function main() {
  const a = args(["page"], "node two_tabs_test.js --page DIR");
  await withPage(a.page, async ({ browser, url }) => {
    const first = await openTab(browser, url);
    // Hidden behind the second tab, the first saves its settings.
    const second = await openTab(browser, url);
    await second.until("the first tab's settings in the storage", async () => (await stored(second)) !== "");

    // The second tab switches the music off on the options screen (the
    // title's third entry) and leaves it, which saves.
    await second.key("ArrowDown");
    await second.key("ArrowDown");
    await second.nextScreen(() => second.page.keyboard.press("Enter"));
    await second.key("ArrowDown");
    await second.key("a");
    await second.nextScreen(() => second.page.keyboard.press("b"));
    await second.until("the music off in the storage", async () => /MusicOn=0/.test(await stored(second)));
    const off = await stored(second);
    check("a tab's save is in the browser's storage as it is made",
      off === "SoundOn=1\nMusicOn=0\nVolume=128\n" ? "" : `the storage holds ${JSON.stringify(off)}`);

    // The first tab, in front again, turns the volume down on its title;
    // hidden again, it saves over what the second kept.
    await first.page.bringToFront();
    await first.frames(2);
    await first.key("-");
    await first.key("-");
    await second.page.bringToFront();
    await second.until("the first tab's volume in the storage", async () => /Volume=112/.test(await stored(second)));
    const both = await stored(second);
    check("each tab keeps what the other saved: the music off from one, the volume from the other",
      both === "SoundOn=1\nMusicOn=0\nVolume=112\n" ? "" : `the storage holds ${JSON.stringify(both)}`);
    check("neither tab had a page error", first.errors.concat(second.errors).join("; "));
  });
}

run("two tabs", main);
