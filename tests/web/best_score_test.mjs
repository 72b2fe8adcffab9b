// The browser game's best score: `[game] best = on` stored by the settings panel; a game ended by
// Escape shows the best score's label on the game-over screen, `New best: 0` and then, a second
// game, the narrower `Best: 0`, and stores the localStorage item quenvel2:best-score as "0" and a
// newline; a bad stored value, and a storage too full to store it, each give one problem line on
// the page and on the console, and the game goes on.
import { LaunchBrowser, OpenPage, RunChecks, WaitFor, WebBuildOrSkip } from './lib/browser.mjs';
import { ServeFolder } from './lib/server.mjs';
import { ApplySettings, CheckedStart, FrameLog, KeyInput, Predict, Tap, TitlePicture } from './lib/game.mjs';
import { BestLabel, InkIn, Inside, ReadState } from './lib/scene.mjs';

const server = await ServeFolder(WebBuildOrSkip());
const browser = await LaunchBrowser();
const title = TitlePicture();
const pages = [];
const bestItem = 'quenvel2:best-score';
const settingsText = '[game]\nbest = on\n';

// Each page keeps the console's warnings in page.warnings.
async function OpenGame() {
  const page = await OpenPage(browser, server.url);
  pages.push(page);
  page.warnings = [];
  page.on('console', (message) => message.type() === 'warning' && page.warnings.push(message.text()));
  const log = new FrameLog(page);
  await log.WaitForPicture('the title', title, () => false);
  return log;
}

const Stored = (page, item) => page.evaluate((name) => localStorage.getItem(name), item);

// From the title, a game started and ended by Escape: the game-over screen as the simulator draws
// it outside its best score's label, whose ink is returned.
async function GameToGameOver(log, input, what) {
  await CheckedStart(log, input);
  const gameOver = Predict(ReadState(log.last), ['+16 escape', '+16']);
  await Tap(input, 'escape');
  await log.WaitForPicture(`${what}: game over`, gameOver.picture,
    (x, y) => gameOver.skip(x, y) || Inside(BestLabel, x, y));
  return InkIn(log.last, BestLabel);
}

async function ExpectStoredZero(page, what) {
  const stored = await Stored(page, bestItem);
  if (stored !== '0\n') {
    throw new Error(`${what}: ${bestItem} holds ${JSON.stringify(stored)}, not "0\\n"`);
  }
}

// The page's warning line is one line naming the item and telling `what`, also on the console.
async function ExpectOneProblemLine(page, what) {
  const warning = await WaitFor('the problem line', async () => page.textContent('#warning'));
  if (warning.includes('\n') || !warning.startsWith(`${bestItem}: `) || !warning.includes(what)) {
    throw new Error(`the page's warning is not one line naming ${bestItem} that tells '${what}': ${warning}`);
  }
  if (!page.warnings.includes(warning)) {
    throw new Error(`the console's warnings do not hold the line: ${page.warnings.join(' | ')}`);
  }
}

const keys = (page) => KeyInput(page, { left: 'ArrowLeft', right: 'ArrowRight', space: 'Space', escape: 'Escape' });

const status = await RunChecks([
  ['best = on in the settings panel: New best, then Best, the score stored', async () => {
    const log = await OpenGame();
    await ApplySettings(log, settingsText, title);
    if (await log.page.inputValue('textarea#settings') !== settingsText ||
        await Stored(log.page, 'quenvel2:settings.ini') !== settingsText) {
      throw new Error('the settings panel did not keep best = on');
    }
    const input = keys(log.page);
    const newBest = await GameToGameOver(log, input, 'the first game');
    await ExpectStoredZero(log.page, 'after the first game');
    await Tap(input, 'escape');
    await log.WaitForPicture('the title after the first game', title, () => false);
    const best = await GameToGameOver(log, input, 'the second game');
    if (!(newBest > 20 && best > 20 && best < newBest)) {
      throw new Error(`the labels' ink: ${newBest} pixels after the first game, ${best} after the ` +
        'second; New best: 0 should be the wider');
    }
    await ExpectStoredZero(log.page, 'after the second game');
  }],
  ['a bad stored best score: one problem line on the page, the game goes on and stores its own', async () => {
    const log = await OpenGame();
    await log.page.evaluate(({ item, text }) => {
      localStorage.setItem('quenvel2:settings.ini', text);
      localStorage.setItem(item, 'abc');
    }, { item: bestItem, text: settingsText });
    await log.page.reload();
    await log.WaitForPicture('the title with the bad best score', title, () => false);
    await ExpectOneProblemLine(log.page, 'is not a best score');
    const ink = await GameToGameOver(log, keys(log.page), 'the game after the bad best score');
    if (ink <= 20) {
      throw new Error('the game-over screen shows no best score\'s label');
    }
    await ExpectStoredZero(log.page, 'after the game');
  }],
  ['a full storage: one problem line, the label from memory, nothing stored', async () => {
    const log = await OpenGame();
    await ApplySettings(log, settingsText, title);
    // Filled to the last character the browser allows, so that no new item fits.
    await log.page.evaluate(() => {
      let filler = 'x'.repeat(1 << 20);
      for (let count = 0; filler.length > 0; ++count) {
        try {
          localStorage.setItem(`filler ${count}`, filler);
        } catch {
          filler = filler.slice(0, filler.length >> 1);
        }
      }
    });
    const ink = await GameToGameOver(log, keys(log.page), 'the game on a full storage');
    await ExpectOneProblemLine(log.page, 'cannot be written: No space left on device');
    if (ink <= 20 || await Stored(log.page, bestItem) !== null) {
      throw new Error(`on a full storage the label has ${ink} pixels of ink and ${bestItem} holds ` +
        `${JSON.stringify(await Stored(log.page, bestItem))}`);
    }
  }],
], () => pages);

await browser.close();
await server.close();
process.exit(status);
