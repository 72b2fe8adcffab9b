// The desktop's reference pictures: the simulator (tools/quenvel2-sim) draws a script's frames with
// the game's own renderer on OSMesa; its printed states say what the rules did.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DecodePng } from './png.mjs';

// The simulator's path, from the test's command line.
export const simulator = process.argv[2];

// The settings text the simulator draws with (its --settings file), none unless UseSettings gave one.
let settingsText = null;
export function UseSettings(text) {
  settingsText = text;
}

// { text, frames } for `script` (lines): the printed output, and the pictures of the frames
// numbered in `pictures` (1 on) by number.
export function Simulate(script, pictures = []) {
  const folder = mkdtempSync(join(tmpdir(), 'quenvel2-web-'));
  try {
    const args = pictures.length > 0 ? ['--png', folder, '--png-frames', pictures.join(','), '-'] : ['-'];
    if (settingsText !== null) {
      writeFileSync(join(folder, 'settings.ini'), settingsText);
      args.unshift('--settings', join(folder, 'settings.ini'));
    }
    const text = execFileSync(simulator, args, { input: `${script.join('\n')}\n`, encoding: 'utf8' });
    const frames = new Map();
    for (const number of pictures) {
      frames.set(number, DecodePng(readFileSync(join(folder, `frame-${String(number).padStart(4, '0')}.png`))));
    }
    return { text, frames };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The lines that put the rules in `state` (read by scene.mjs's ReadState) while playing, after
// StateFrames frames at ticks up to StateTick; the frames after them draw it.
export const StateFrames = 2;
export const StateTick = 1016;
export function StateScript(state, score = 0) {
  return ['at 1000 space', '+16', 'board', ...state.board, `piece ${state.piece}`, `score ${score}`, 'state playing'];
}

// The board and score printed after the last frame of the simulator's output.
export function LastState(text) {
  const frames = text.split(/^frame /m);
  const last = frames[frames.length - 1].split('\n').map((line) => line.trim());
  const status = last[1].split(' ');
  const rows = last.filter((line) => /^[0-5]{10} [*.]{10}$/.test(line));
  return {
    state: status[1],
    score: Number(status[3]),
    clearing: status[5] === 'yes',
    board: rows.map((line) => line.split(' ')[0]),
    marks: rows.map((line) => line.split(' ')[1]),
  };
}
