// Makes the README's pictures of the page on a phone, upright and on its
// side, in a room with a block taken up by a tap. Run by hand:
//
//   node phone_shots.js --page DIR --out DIR --facts BUILD/facts.json
//
// writes phone-portrait.png and phone-landscape.png, two pixels to a CSS
// pixel (the phone has three).
"use strict";
const path = require("path");
const { kWait, args, serve, Game, launch, run } = require("./harness");
const { kPhone, Fingers, Stepper, tapIntoRoom1 } = require("./touch");

async function main() {
  const a = args(["page", "out"], "node phone_shots.js --page DIR --out DIR --facts BUILD/facts.json");
  const server = await serve(path.resolve(a.page));
  const { browser, done } = await launch();
  try {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await page.setViewport(kPhone);
    const game = new Game(page);
    await page.goto(`http://localhost:${server.address().port}/`, { waitUntil: "load", timeout: kWait });
    await game.log("Succesfully Loaded font");
    const s = new Stepper(game, new Fingers(page, cdp));
    await s.hold();
    if (game.count("Start Main Switch") < 2) await s.nextScreen(() => s.tap("A"));
    await tapIntoRoom1(s, 0);
    // The red block of room 1 taken up and carried toward the area.
    const from = await s.cell(8, 1), to = await s.cell(9, 4);
    await s.fingers.put(1, from.x, from.y);
    await s.step();
    await s.fingers.slide(1, to.x, to.y);
    await s.step(3);
    const shot = (name, view) => page.screenshot({ path: path.join(a.out, name),
      clip: { x: 0, y: 0, width: view.width, height: view.height, scale: 2 / 3 } });
    await shot("phone-portrait.png", kPhone);
    const turned = { ...kPhone, width: kPhone.height, height: kPhone.width };
    await page.setViewport(turned);
    await s.step(3);
    await shot("phone-landscape.png", turned);
    await s.fingers.lift(1);
  } finally {
    await done();
    server.close();
  }
}

run("phone pictures", main);
