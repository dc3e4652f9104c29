// The page speaks the browser's language: with the browser set to German
// the page's lang, the pad's and the full-screen button's labels and the
// game's label are the German catalog's; with English or a language the
// game lacks, English.
//
//   node page_language_test.js --page DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { kWait, args, check, withPage, run } = require("./harness");

// The page's text `english` as po/<language>.po has it, English for "en".
function catalogText(language, english) {
  if (language === "en") return english;
  const po = fs.readFileSync(path.join(__dirname, "..", "..", "po", `${language}.po`), "utf8");
  const quoted = english.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  const m = new RegExp(`msgctxt "page"\\nmsgid "${quoted}"\\nmsgstr "(.*)"`).exec(po);
  if (!m) throw new Error(`po/${language}.po has no page text "${english}"`);
  return m[1];
}

// The browser's language, and the page's language and catalog it must pick.
const kCases = [
  { browser: "de", page: "de" },
  { browser: "en-US", page: "en" },
  { browser: "xx", page: "en" },
];

async function main() {
  const a = args(["page"], "node page_language_test.js --page DIR");
  for (const c of kCases) {
    await withPage(a.page, async ({ browser, url }) => {
      const page = await browser.newPage();
      await page.goto(url, { waitUntil: "load", timeout: kWait });
      const seen = await page.evaluate(() => {
        const label = (sel) => document.querySelector(sel).getAttribute("aria-label");
        return { asked: navigator.languages.join(), lang: document.documentElement.lang,
          up: label('#dpad [data-cell="1"]'), fullscreen: label("#fullscreen"), canvas: label("#canvas") };
      });
      const want = { lang: c.page, up: catalogText(c.page, "Up"), fullscreen: catalogText(c.page, "Full screen"),
        canvas: catalogText(c.page, "Pentavale, the game") };
      const wrong = Object.keys(want).filter((k) => seen[k] !== want[k]);
      check(`a browser asking for ${c.browser} gets the page in ${c.page}`,
        wrong.length ? `the browser asked for "${seen.asked}"; ` + wrong.map((k) => `${k} "${seen[k]}", not "${want[k]}"`).join(", ") : "");
    }, { lang: c.browser });
  }
}

run("page_language_test", main);
