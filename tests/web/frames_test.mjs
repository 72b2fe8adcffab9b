// The browser game played with the keyboard, every frame against the desktop's renderer (the
// simulator's pictures): the title exactly, play, moves and their wrap, drops, each blink phase,
// the collapse and the game-over screen outside grid lines and text, every value's digit, a group
// that scores, Escape ending a game and Escape on the title keeping the page on it.
import { DecodePng } from './lib/png.mjs';
import { CheckDigits, Differences, ReadState } from './lib/scene.mjs';
import { LaunchBrowser, OpenPage, RunChecks, WaitFor, WebBuildOrSkip } from './lib/browser.mjs';
import { ServeFolder } from './lib/server.mjs';
import {
  CheckedDrop, CheckedMove, CheckedStart, ChooseRightMoves, FrameLog, Predict, ScorePixels, Tap, TitlePicture,
} from './lib/game.mjs';

const server = await ServeFolder(WebBuildOrSkip());
const browser = await LaunchBrowser();
const page = await OpenPage(browser, server.url);
const log = new FrameLog(page);
const codes = { left: 'ArrowLeft', right: 'ArrowRight', space: 'Space', escape: 'Escape' };
const keyboard = {
  page,
  Down: (action) => page.keyboard.down(codes[action]),
  Up: (action) => page.keyboard.up(codes[action]),
};
const title = TitlePicture();
const digitsSeen = new Set();
let scoreAtStart;

const status = await RunChecks([
  ['the title is the desktop\'s, pixel for pixel, drawn and on the screen', async () => {
    await log.WaitForPicture('the title', title, () => false);
    // The buttons beside the scene may lie over the canvas.
    const hidden = await page.addStyleTag({ content: '[data-key] { visibility: hidden; }' });
    const shot = DecodePng(await page.locator('canvas#game').screenshot());
    await hidden.evaluate((style) => style.remove());
    const diff = Differences(shot, title);
    if (diff.count > 0) {
      throw new Error(`the screenshot differs from the drawn title in ${diff.count} pixels: ` +
        diff.samples.join('; '));
    }
  }],
  ['Space starts a game: the empty board and a piece', async () => {
    const { picture, tiles } = await CheckedStart(log, keyboard);
    CheckDigits(log.last, picture, tiles, digitsSeen);
    scoreAtStart = ScorePixels(log.last);
  }],
  ['Left from the start wraps to the right end, Right wraps back', async () => {
    await CheckedMove(log, keyboard, 'left', 'Left wrapped');
    await CheckedMove(log, keyboard, 'right', 'Right wrapped');
  }],
  ['drops in varied columns until a group blinks, collapses and scores; every digit shows', async () => {
    let cleared = false;
    const phases = new Set();
    const allSeen = () => cleared && ['hidden', 'shown', 'collapse'].every((phase) => phases.has(phase)) &&
      digitsSeen.size === 5;
    for (let round = 0; round < 20 && !allSeen(); ++round) {
      const moves = ChooseRightMoves(ReadState(log.last), round);
      for (let i = 0; i < moves; ++i) {
        const { picture, tiles } = await CheckedMove(log, keyboard, 'right', `drop ${round} move ${i}`);
        CheckDigits(log.last, picture, tiles, digitsSeen);
      }
      const drop = await CheckedDrop(log, keyboard, `drop ${round}`);
      drop.phases.forEach((phase) => phases.add(phase));
      CheckDigits(log.last, drop.picture, ReadState(drop.picture).tiles, digitsSeen);
      cleared ||= drop.after.score > 0;
      console.log(`  drop ${round}: ${moves} moves right, phases ${[...drop.phases]}, score ${drop.after.score}`);
      if (drop.after.state !== 'playing') {
        throw new Error(`drop ${round} ended the game`);
      }
    }
    if (!allSeen()) {
      throw new Error(`after 20 drops: a group cleared ${cleared}, phases ${[...phases]}, digits ${[...digitsSeen]}`);
    }
    await WaitFor('the score label changed', async () => ScorePixels(log.last) !== scoreAtStart);
  }],
  ['Escape ends the game: the game-over screen, its picture exact', async () => {
    const { picture, skip } = Predict(ReadState(log.last), ['+16 escape', '+16']);
    await Tap(keyboard, 'escape');
    await log.WaitForPicture('game over', picture, skip);
  }],
  ['Escape on the game-over screen goes to the title; Escape there keeps it and Space still starts', async () => {
    await Tap(keyboard, 'escape');
    await log.WaitForPicture('the title again', title, () => false);
    await Tap(keyboard, 'escape');
    await Tap(keyboard, 'space');
    await WaitFor('a frame of play after Escape on the title', async () => (await log.Take()) && log.last &&
      Differences(log.last, title).count > 0 && ReadState(log.last));
  }],
], () => [page]);

await browser.close();
await server.close();
process.exit(status);
