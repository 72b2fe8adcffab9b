// The browser game driven as a player drives it, checked frame by frame against the simulator: each
// step's picture is the one the desktop's renderer draws for the state read off the page before it.
import { mkdirSync, writeFileSync } from 'node:fs';
import { DecodePng, EncodePng } from './png.mjs';
import { Differences, GameOverPicture, PlayMask, ReadState, ScoreLabel } from './scene.mjs';
import { LastState, Simulate, StateScript } from './simulator.mjs';
import { Probe, WaitFor } from './browser.mjs';

// Every frame the page drew since the last call, as pictures with rows from the top; the page
// forgets them.
export async function TakeFrames(page) {
  const frames = await page.evaluate(() => {
    const probe = window.__quenvel2Probe;
    const taken = probe.captures.splice(0);
    return taken.map(({ width, height, pixels, time }) => {
      let text = '';
      for (let i = 0; i < pixels.length; i += 0x8000) {
        text += String.fromCharCode(...pixels.subarray(i, i + 0x8000));
      }
      return { width, height, time, data: btoa(text) };
    });
  });
  return frames.map(({ width, height, time, data }) => {
    const bottomUp = Buffer.from(data, 'base64');
    const rgba = new Uint8Array(bottomUp.length);
    const stride = width * 4;
    for (let y = 0; y < height; ++y) {
      rgba.set(bottomUp.subarray((height - 1 - y) * stride, (height - y) * stride), y * stride);
    }
    return { width, height, rgba, time };
  });
}

// Keeps the page's frames as they come and knows the last one.
export class FrameLog {
  constructor(page) {
    this.page = page;
    this.last = null;
  }

  // The frames drawn since the last call (the last of them also kept as this.last).
  async Take() {
    const frames = await TakeFrames(this.page);
    if (frames.length > 0) {
      this.last = frames[frames.length - 1];
    }
    return frames;
  }

  // Waits until the last frame drawn is `reference` outside `skip`'s areas; on failure the two
  // pictures are written to the working folder, named after `what`.
  async WaitForPicture(what, reference, skip) {
    try {
      await WaitFor(what, async () => {
        await this.Take();
        return this.last && Differences(this.last, reference, skip).count === 0;
      });
    } catch (error) {
      const diff = this.last ? Differences(this.last, reference, skip) : { count: 'all', samples: [] };
      SavePictures(what, { web: this.last, reference });
      throw new Error(`${error.message}; ${diff.count} pixels differ: ${diff.samples.join('; ')}`);
    }
  }
}

export function SavePictures(what, pictures) {
  const folder = 'web-pictures';
  mkdirSync(folder, { recursive: true });
  for (const [name, picture] of Object.entries(pictures)) {
    if (picture) {
      writeFileSync(`${folder}/${what.replace(/[^a-z0-9]+/gi, '-')}-${name}.png`, EncodePng(picture));
    }
  }
}

// The simulator's picture after `steps` (script lines of frames) from `state`, its printed state
// after them, and what may differ from it: grid lines, the labels and the tiles' digits (the
// game-over picture never).
export function Predict(state, steps) {
  const script = [...StateScript(state), ...steps];
  const frame = script.filter((line) => /^(\+|at )/.test(line)).length;
  const { text, frames } = Simulate(script, [frame]);
  const picture = frames.get(frame);
  const after = LastState(text);
  // The game-over screen hides some tiles under its picture: they are the state's.
  const tiles = { title: [], gameover: state.tiles }[after.state] ?? ReadState(picture).tiles;
  const mask = PlayMask(tiles);
  const skip = (x, y) => after.state !== 'title' && mask(x, y) &&
    !(after.state === 'gameover' && x >= GameOverPicture.x && x < GameOverPicture.x + GameOverPicture.width &&
      y >= GameOverPicture.y && y < GameOverPicture.y + GameOverPicture.height);
  return { picture, after, skip, tiles };
}

// The score label's pixels, to see that the score changed.
export function ScorePixels(frame) {
  const rows = [];
  for (let y = ScoreLabel.y; y < ScoreLabel.y + ScoreLabel.height; ++y) {
    const start = (y * frame.width + ScoreLabel.x) * 4;
    rows.push(Buffer.from(frame.rgba.subarray(start, start + ScoreLabel.width * 4)).toString('base64'));
  }
  return rows.join('');
}

// An action of the game (left, right, space, escape) held down and let go by some input: keys,
// touch, a pad. `input` has its page and async Down(action) and Up(action). The action is let go
// once the game has drawn the frame its press asks for, so that a pad's press is heard by a poll.
export async function Tap(input, action) {
  const drawn = await Probe(input.page, 'frames');
  await input.Down(action);
  await WaitFor(`the frame of ${action} pressed`, async () => (await Probe(input.page, 'frames')) > drawn);
  await input.Up(action);
}

// The page's keyboard as an input: `codes` names each action's KeyboardEvent.code.
export function KeyInput(page, codes) {
  return {
    page,
    Down: (action) => page.keyboard.down(codes[action]),
    Up: (action) => page.keyboard.up(codes[action]),
  };
}

// Waits for the next frame after `before` frames were drawn and returns the frames.
export async function NextFrames(log, before) {
  await WaitFor('a new frame', async () => (await Probe(log.page, 'frames')) > before);
  return log.Take();
}

// One move of the piece by `input`, checked against the simulator's picture of it.
export async function CheckedMove(log, input, action, what) {
  const state = ReadState(log.last);
  const predicted = Predict(state, [`+16 ${action}`, '+16']);
  await Tap(input, action);
  await log.WaitForPicture(what, predicted.picture, predicted.skip);
  return predicted;
}

// How many Right moves (the wrap brings the piece round) before this drop: one of those whose drop
// clears a group, taken in turn by the round, else the one that leaves the board lowest, so that
// the game goes on.
export function ChooseRightMoves(state, round) {
  const clearing = [];
  let lowest = 0;
  let lowestTop = -1;
  for (let moves = 0; moves < 10; ++moves) {
    const steps = [];
    for (let i = 0; i < moves; ++i) {
      steps.push('+16 right', '+16');
    }
    const after = LastState(Simulate([...StateScript(state), ...steps, '+16 space']).text);
    // The first row from the top that holds a tile.
    const top = after.board.findIndex((row) => row !== '0000000000');
    if (after.clearing && after.state === 'playing') {
      clearing.push(moves);
    } else if (after.state === 'playing' && (top < 0 ? 10 : top) > lowestTop) {
      lowest = moves;
      lowestTop = top < 0 ? 10 : top;
    }
  }
  return clearing.length > 0 ? clearing[round % clearing.length] : lowest;
}

// The pictures of a drop's blink, collapse and any chain after it, from the state of the frame
// before the drop and the piece that hangs after it: [{ picture, skip, phase }] in order, phase
// 'hidden', 'shown' or 'settled'.
export function PredictDrop(before, newPiece) {
  const steps = ['+16 space', `piece ${newPiece}`, '+16'];
  for (let i = 0; i < 70; ++i) {
    steps.push('+100');
  }
  const script = [...StateScript(before), ...steps];
  const { text } = Simulate(script);
  const frameTexts = text.split(/^frame /m).slice(1);
  const firstFrame = script.filter((line) => /^(\+|at )/.test(line)).length - 70;
  const wanted = [];
  const seen = new Set();
  frameTexts.forEach((frameText, index) => {
    const number = index + 1;
    if (number < firstFrame) {
      return;
    }
    const lines = frameText.split('\n').map((line) => line.trim());
    const [, tick] = lines[0].match(/ at (\d+)/);
    const status = lines[1].split(' ');
    const clearing = status[5] === 'yes';
    const start = Number(status[7]) - 1000;
    const phase = !clearing ? 'settled' : Math.floor((Number(tick) - start) / 200) % 2 ? 'shown' : 'hidden';
    const key = `${phase} ${lines.filter((line) => /^[0-5]{10} /.test(line)).join(' ')}`;
    if (!seen.has(key)) {
      seen.add(key);
      wanted.push({ number, phase });
    }
  });
  const { frames } = Simulate(script, wanted.map(({ number }) => number));
  const after = LastState(text);
  // The last blink's deadline, from the drop.
  const dropTick = Number(frameTexts[firstFrame - 2].match(/ at (\d+)/)[1]);
  const deadlines = frameTexts.slice(firstFrame - 2).filter((frameText) => / clearing yes /.test(frameText))
    .map((frameText) => Number(frameText.match(/ deadline (\d+)/)[1]));
  return {
    after,
    settleMs: deadlines.length > 0 ? Math.max(...deadlines) - dropTick : 0,
    pictures: wanted.map(({ number, phase }) => {
      const picture = frames.get(number);
      return { picture, phase, skip: PlayMask(ReadState(picture).glyphs) };
    }),
  };
}

// How long after a frame's tick its first draw call may come on a busy machine.
const SettleGraceMs = 50;

// Drops the piece with `input` and checks every frame the page draws until the board settles
// against the simulator's pictures (a frame drawn again unchanged, as a key's release may ask, is
// its picture again); returns the phases seen (hidden, shown, collapse) and the state after.
export async function CheckedDrop(log, input, what) {
  await log.Take();
  const beforeFrame = log.last;
  const before = ReadState(beforeFrame);
  await input.Down('space');
  // The drop's frame is also the one its press asks for.
  let frames = [];
  await WaitFor(`${what}: the dropped piece`, async () => {
    frames.push(...await log.Take());
    const first = frames.findIndex((frame) => Differences(frame, beforeFrame).count > 0);
    frames = first < 0 ? [] : frames.slice(first);
    return frames.length > 0;
  });
  await input.Up('space');
  const { after, pictures, settleMs } = PredictDrop(before, ReadState(frames[0]).piece);
  // The rules dropped the piece before its first frame was drawn, so they have settled by then:
  // every frame from then on is the last picture (a millisecond more for the ticks' rounding, and
  // a grace for a busy machine that stops the page between a frame's tick and its first draw).
  // Before, a frame is any of the pictures: when the cleared tiles had nothing above them, a
  // hidden phase looks like the collapse.
  const settled = frames[0].time + settleMs + 1 + SettleGraceMs;
  const lastIndex = pictures.length - 1;
  const collapseShows = pictures.every(({ picture, phase }, i) => i === lastIndex || phase === 'settled' ||
    Differences(pictures[lastIndex].picture, picture, pictures[lastIndex].skip).count > 0);
  const phases = new Set();
  let at = 0;
  const Match = (frame) => {
    for (let i = frame.time >= settled ? lastIndex : 0; i < pictures.length; ++i) {
      if (Differences(frame, pictures[i].picture, pictures[i].skip).count === 0) {
        at = i;
        phases.add(i === lastIndex && settleMs > 0 ? (collapseShows ? 'collapse' : 'hidden') : pictures[i].phase);
        return true;
      }
    }
    return false;
  };
  for (let pending = frames; ; pending = await log.Take()) {
    for (const frame of pending) {
      if (!Match(frame)) {
        const expected = frame.time >= settled ? pictures[lastIndex] : pictures[at];
        const shot = DecodePng(await log.page.locator('canvas#game').screenshot());
        SavePictures(what, { before: beforeFrame, web: frame, expected: expected.picture, screen: shot });
        const diff = Differences(frame, expected.picture, expected.skip);
        const sinceDrop = Math.round(frame.time - frames[0].time);
        throw new Error(`${what}: a frame is none of the simulator's next pictures (${diff.count} ` +
          `pixels differ from the ${expected.phase} one, ${sinceDrop} ms after the drop's first frame: ` +
          `${diff.samples.join('; ')})`);
      }
    }
    // Once the rules have settled, the last frame drawn must be (or look like) the last picture.
    const now = await log.page.evaluate(() => performance.now());
    const { picture, skip } = pictures[lastIndex];
    if (now >= settled && Differences(log.last, picture, skip).count === 0) {
      break;
    }
    await WaitFor(`${what}: the frame after the ${pictures[at].phase} one`, () => log.page.evaluate(
      (end) => window.__quenvel2Probe.captures.length > 0 || (performance.now() >= end && end > 0),
      now >= settled ? 0 : settled));
  }
  if (pictures[lastIndex].phase !== 'settled') {
    throw new Error(`${what}: the simulator's board never settled`);
  }
  return { phases, after, picture: pictures[lastIndex].picture };
}

// The title as the desktop draws it.
export function TitlePicture() {
  return Simulate(['at 1000'], [1]).frames.get(1);
}

// Space by `input` on the title starts a game: the empty board and a piece, as the simulator draws
// them. Returns the simulator's picture and tiles.
export async function CheckedStart(log, input) {
  await Tap(input, 'space');
  await WaitFor('a frame of play', async () => (await log.Take()) && log.last &&
    ReadState(log.last).board.every((row) => row === '0000000000'));
  const predicted = Predict(ReadState(log.last), ['+16']);
  await log.WaitForPicture('the start', predicted.picture, predicted.skip);
  return predicted;
}

// A short game by `input`: Space starts, Left wraps, Right wraps back, Space drops (checked to the
// collapse), Escape ends the game and Escape again goes to the title.
export async function PlayShortGame(log, input, name, title) {
  await CheckedStart(log, input);
  await CheckedMove(log, input, 'left', `${name}: Left wrapped`);
  await CheckedMove(log, input, 'right', `${name}: Right wrapped back`);
  await CheckedDrop(log, input, `${name}: the drop`);
  const gameOver = Predict(ReadState(log.last), ['+16 escape', '+16']);
  await Tap(input, 'escape');
  await log.WaitForPicture(`${name}: game over`, gameOver.picture, gameOver.skip);
  await Tap(input, 'escape');
  await log.WaitForPicture(`${name}: the title`, title, () => false);
}

// Stores the settings text through the panel; the page starts again at the title with it.
export async function ApplySettings(log, text, title) {
  await log.page.fill('textarea#settings', text);
  await log.page.click('button#apply-settings');
  await log.page.waitForLoadState('load');
  await log.WaitForPicture('the title with the settings', title, () => false);
}
