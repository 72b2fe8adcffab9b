// The browser game's other inputs, each playing a short game checked against the simulator's
// pictures: touch zones (with other keys bound) and the Escape button, a pad (D-pad and A, stick
// and Start, Back) through a navigator.getGamepads stand-in, and keys bound by the settings
// panel's text; a bad settings line shows its problem line.
import { LaunchBrowser, OpenPage, RunChecks, WaitFor, WebBuildOrSkip } from './lib/browser.mjs';
import { ServeFolder } from './lib/server.mjs';
import { ApplySettings, FrameLog, KeyInput, PlayShortGame, TitlePicture } from './lib/game.mjs';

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
], () => pages);

await browser.close();
await server.close();
process.exit(status);
