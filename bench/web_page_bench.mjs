// The browser game's figures for the benchmark table: what its page transfers (html, js and wasm,
// each gzipped as a static host would send it) and the time from navigation to its first title
// frame against the bare WebGL page, each in headless Chromium on a fresh context.
// Usage: node web_page_bench.mjs WEB_BUILD RUNS   prints "transfer_kb N", "game_ms N", "bare_ms N"
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { LaunchBrowser, OpenPage, Probe, WaitFor } from '../tests/web/lib/browser.mjs';
import { ServeFolder } from '../tests/web/lib/server.mjs';

const [webBuild, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const bytes = ['index.html', 'quenvel2.js', 'quenvel2.wasm']
  .reduce((sum, name) => sum + gzipSync(readFileSync(join(webBuild, name))).length, 0);
console.log(`transfer_kb ${(bytes / 1024).toFixed(1)}`);

const game = await ServeFolder(webBuild);
const bare = await ServeFolder(dirname(fileURLToPath(import.meta.url)));
const browser = await LaunchBrowser();
// The first frame's time after a navigation of a new context: nothing cached, and the page's
// time origin is the navigation's start.
async function FirstFrameMs(url) {
  const page = await OpenPage(browser, url);
  const ms = await WaitFor(`the first frame of ${url}`, () => Probe(page, 'firstFrameMs'));
  if (page.problems.length > 0) {
    throw new Error(`${url}: ${page.problems.join('; ')}`);
  }
  await page.context().close();
  return ms;
}
// Alternated, so that a slower stretch of the machine weighs on both alike; the medians count.
const times = { game: [], bare: [] };
for (let run = 0; run < runs; ++run) {
  times.game.push(await FirstFrameMs(game.url));
  times.bare.push(await FirstFrameMs(`${bare.url}web_bare_page.html`));
}
for (const [name, list] of Object.entries(times)) {
  list.sort((a, b) => a - b);
  console.log(`${name}_ms ${list[Math.floor(list.length / 2)].toFixed(1)}`);
}
await browser.close();
await game.close();
await bare.close();
