// The browser game's other inputs, each playing a short game checked against the simulator's
// pictures: touch zones (with other keys bound) and the Escape button, a pad (D-pad and A, stick
// and Start, Back) through a navigator.getGamepads stand-in, and keys bound by the settings
// panel's text; a bad settings line shows its problem line; F1's help, taken from the browser, and
// Escape back from it; the clear tiles and the steady marks that the panel's text chooses, drawn as
// the desktop draws them with the same settings.
import { LaunchBrowser, OpenPage, RunChecks, WaitFor, WebBuildOrSkip } from './lib/browser.mjs';
import { ServeFolder } from './lib/server.mjs';
import {
  ApplySettings, CheckedDrop, CheckedMove, CheckedStart, ChooseRightMoves, FrameLog, KeyInput, PlayShortGame, Tap,
  TitlePicture,
} from './lib/game.mjs';
import { ClassicFills, ClearFills, Pixel, ReadState, UseTileFills } from './lib/scene.mjs';
import { Simulate, UseSettings } from './lib/simulator.mjs';

const server = await ServeFolder(WebBuildOrSkip());
const browser = await LaunchBrowser();
const title = TitlePicture();
const pages = [];

// Each game on a page of its own, closed after it: the pads are heard only by the focused page.
async function OpenGame(options) {
  await Promise.all(pages.map((page) => page.close()));
  const page = await OpenPage(browser, server.url, options);
  pages.push(page);
  const log = new FrameLog(page);
  await log.WaitForPicture('the title', title, () => false);
  return log;
}

// A finger held on a point of the page while the action is down: the left, middle and right thirds
// of the scene, the Escape button for Escape.
async function TouchInput(page) {
  const session = await page.context().newCDPSession(page);
  const button = await page.locator('[data-key="Escape"]').boundingBox();
  const points = {
    left: { x: 100, y: 240 }, space: { x: 320, y: 240 }, right: { x: 540, y: 240 },
    escape: { x: button.x + button.width / 2, y: button.y + button.height / 2 },
  };
  return {
    page,
    Down: (action) => session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [points[action]] }),
    Up: () => session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

// One pad of the standard mapping in the stand-in: each action a button, or the stick's axis 0.
const padLayouts = {
  'D-pad, A and Back': { left: { button: 14 }, right: { button: 15 }, space: { button: 0 }, escape: { button: 8 } },
  'stick, Start and Back': { left: { axis: -1 }, right: { axis: 1 }, space: { button: 9 }, escape: { button: 8 } },
};
async function PadInput(page, layout) {
  await page.evaluate(() => {
    window.__quenvel2Probe.pads = [{ buttons: new Array(17).fill(false), axes: [0, 0, 0, 0] }];
    const event = new Event('gamepadconnected');
    event.gamepad = navigator.getGamepads()[0];
    window.dispatchEvent(event);
  });
  const Hold = (action, down) => page.evaluate(({ control, down: isDown }) => {
    const pad = window.__quenvel2Probe.pads[0];
    if (control.button !== undefined) {
      pad.buttons[control.button] = isDown;
    } else {
      pad.axes[0] = isDown ? control.axis : 0;
    }
  }, { control: layout[action], down });
  return { page, Down: (action) => Hold(action, true), Up: (action) => Hold(action, false) };
}

// The help as the desktop draws it: the how-to-play picture in the middle of the scene. The page's
// JPEG decoder rounds otherwise than the desktop's, so its pixels there may be a little off.
const help = Simulate(['at 1000 f1'], [1]).frames.get(1);
const HelpArea = { left: 64, top: 112, right: 576, bottom: 368 };
const JpegRounding = 32;
function HelpRounding(log) {
  return (x, y) => x >= HelpArea.left && x < HelpArea.right && y >= HelpArea.top && y < HelpArea.bottom &&
    Pixel(log.last, x, y).every((value, channel) => Math.abs(value - Pixel(help, x, y)[channel]) <= JpegRounding);
}

const status = await RunChecks([
  ['touch zones play whatever keys are bound, the Escape button ends the game', async () => {
    const log = await OpenGame({ hasTouch: true });
    // The zones hold actions, not keys: with neither arrow nor Space bound they still play.
    await ApplySettings(log, '[keys]\nleft = A\nright = D\ndrop = Enter\n', title);
    await PlayShortGame(log, await TouchInput(log.page), 'touch', title);
  }],
  ...Object.entries(padLayouts).map(([name, layout]) => [`a pad plays: ${name}`, async () => {
    const log = await OpenGame();
    await PlayShortGame(log, await PadInput(log.page, layout), name, title);
  }]),
  ['settings binding A and D move with A and D; a bad line shows its problem line', async () => {
    const log = await OpenGame();
    await ApplySettings(log, '[keys]\nleft = A\nright = D\n', title);
    await PlayShortGame(log, KeyInput(log.page, { left: 'KeyA', right: 'KeyD', space: 'Space', escape: 'Escape' }),
      'A and D', title);
    await ApplySettings(log, '[keys]\nleft = A\nright = No Such Key\n', title);
    await WaitFor('the problem line', async () =>
      /^settings\.ini:3: /m.test(await log.page.textContent('#settings-problems')));
  }],
  ['F1 and the page\'s ? button show the help, the browser none of its own; Escape goes back', async () => {
    const log = await OpenGame();
    await log.page.evaluate(() => {
      window.__f1Taken = [];
      window.addEventListener('keydown', (event) => event.code === 'F1' && window.__f1Taken.push(event.defaultPrevented));
    });
    const keys = KeyInput(log.page, { help: 'F1', escape: 'Escape' });
    await Tap(keys, 'help');
    await log.WaitForPicture('the help', help, HelpRounding(log));
    const taken = await log.page.evaluate(() => window.__f1Taken);
    if (taken.length !== 1 || !taken[0]) {
      throw new Error(`F1's keydown was not taken from the browser: ${JSON.stringify(taken)}`);
    }
    await Tap(keys, 'escape');
    await log.WaitForPicture('the title after Escape on the help', title, () => false);
    await Tap(keys, 'help');
    await log.WaitForPicture('the help again', help, HelpRounding(log));
    await Tap(keys, 'escape');
    await log.WaitForPicture('the title after the help again', title, () => false);
    await log.page.click('[data-key="F1"]');
    await log.WaitForPicture('the help from the page\'s button', help, HelpRounding(log));
  }],
  ['tiles = clear and blink = steady: drops until one scores, every frame the desktop\'s', async () => {
    const log = await OpenGame();
    const settings = '[display]\ntiles = clear\nblink = steady\n';
    await ApplySettings(log, settings, title);
    UseTileFills(ClearFills);
    UseSettings(settings);
    try {
      const keys = KeyInput(log.page, { left: 'ArrowLeft', right: 'ArrowRight', space: 'Space', escape: 'Escape' });
      await CheckedStart(log, keys);
      let scored = false;
      for (let round = 0; round < 10 && !scored; ++round) {
        const moves = ChooseRightMoves(ReadState(log.last), round);
        for (let i = 0; i < moves; ++i) {
          await CheckedMove(log, keys, 'right', `clear tiles: drop ${round} move ${i}`);
        }
        scored = (await CheckedDrop(log, keys, `clear tiles: drop ${round}`)).after.score > 0;
      }
      if (!scored) {
        throw new Error('ten drops with clear tiles, and none scored');
      }
    } finally {
      UseTileFills(ClassicFills);
      UseSettings(null);
    }
  }],
], () => pages);

await browser.close();
await server.close();
process.exit(status);
