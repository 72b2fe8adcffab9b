// The scene as it shows on a 640x480 picture, rows from the top: the layout of scene/renderer.cpp,
// the tile colors of scene/tile_palette.cpp, the areas where the browser's own text or lines may
// differ, and the game's state read back off a picture.
export const Width = 640;
export const Height = 480;
const GridLeft = 170;
const GridTop = Height - 390;
const CellSize = 30;
const Columns = 10;
const Rows = 10;
// The hanging piece's three rows above the board.
export const PieceTopRow = -3;

// Fill colors of the values 1 to 5, in the classic palette and in the clear one; the pictures are
// read in TileFills, the classic ones unless UseTileFills chose the others.
export const ClassicFills = [null, [255, 0, 0], [0, 170, 0], [0, 0, 136], [255, 170, 0], [0, 170, 136]];
export const ClearFills = [null, [165, 0, 38], [234, 236, 204], [54, 75, 154], [253, 179, 102], [110, 166, 205]];
export let TileFills = ClassicFills;
export function UseTileFills(fills) {
  TileFills = fills;
}
const White = [255, 255, 255];
// The fills of tiles that steady marks show in negative: a digit's near black and near white.
const NegativeFills = [[0, 0, 1], [254, 254, 254]];
function IsNegative(color) {
  return NegativeFills.some((fill) => Same(fill, color));
}

// The 28x28 inside of the cell that a tile's quad covers.
export function CellInside(row, col) {
  return {
    x: GridLeft + 1 + CellSize * col,
    y: GridTop + 1 + CellSize * row,
    width: CellSize - 2,
    height: CellSize - 2,
  };
}

// Where a tile's digit may lie: the desktop's glyphs fill x 7..19, y 5..22 of the inside; three
// pixels more on every side for the browser's rasterizer.
export function GlyphArea(row, col) {
  const inside = CellInside(row, col);
  return { x: inside.x + 4, y: inside.y + 2, width: 20, height: 24 };
}

// The labels drawn from text (scene coordinates turned upside down).
export const ScoreLabel = { x: 170, y: Height - 16, width: 128, height: 16 };
export const MessageLabel = { x: 192, y: Height - 208, width: 256, height: 16 };
// The best score's label under the game-over message, with `[game] best = on`.
export const BestLabel = { x: 192, y: Height - 192, width: 256, height: 16 };
export const GameOverPicture = { x: 192, y: Height - 272, width: 256, height: 64 };
export const TitlePicture = { x: 192, y: Height - 304, width: 256, height: 128 };

export function Pixel(frame, x, y) {
  const at = (y * frame.width + x) * 4;
  return [frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]];
}

function Same(a, b) {
  return a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
}

export function Inside(rect, x, y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// How many pixels of `rect` are not white: a label's ink.
export function InkIn(frame, rect) {
  let ink = 0;
  for (let y = rect.y; y < rect.y + rect.height; ++y) {
    for (let x = rect.x; x < rect.x + rect.width; ++x) {
      ink += Pixel(frame, x, y).some((channel) => channel < 200) ? 1 : 0;
    }
  }
  return ink;
}

// Grid lines are aliased in WebGL and smoothed by Mesa: a line at L may touch L-1 to L+1.
function OnGridLine(x, y) {
  const nearLine = (v, first) => v >= first - 1 && v <= first + CellSize * Columns + 1 &&
    ((v - first + 1) % CellSize) <= 2;
  const acrossGrid = (v, first) => v >= first - 1 && v <= first + CellSize * Rows + 1;
  return (nearLine(x, GridLeft) && acrossGrid(y, GridTop)) || (nearLine(y, GridTop) && acrossGrid(x, GridLeft));
}

// The value 1 to 5 whose fill `color` is, 0 for white and for a marked tile in negative (read as
// the blink's hidden phase is), -1 for anything else.
function ValueOfColor(color) {
  if (Same(color, White) || IsNegative(color)) {
    return 0;
  }
  const value = TileFills.findIndex((fill) => fill && Same(fill, color));
  return value > 0 ? value : -1;
}

// A cell's value read at two corners of its inside, away from the digit; null when they disagree
// or show no fill of the palette.
function CellValue(frame, row, col) {
  const inside = CellInside(row, col);
  const a = ValueOfColor(Pixel(frame, inside.x + 2, inside.y + 2));
  const b = ValueOfColor(Pixel(frame, inside.x + inside.width - 3, inside.y + inside.height - 3));
  return a === b && a >= 0 ? a : null;
}

// The blocks of the hanging piece in the simulator's words ('2L 5D 3D at 1'): the order that links
// each block to the next (Left, Right or Down, never back the way it came), block 0 on the top row.
function PieceWords(tiles) {
  const linkOf = (from, to) => (to.row === from.row && to.col === from.col - 1 ? 'L'
    : to.row === from.row && to.col === from.col + 1 ? 'R'
      : to.row === from.row + 1 && to.col === from.col ? 'D' : null);
  for (const first of tiles) {
    for (const second of tiles) {
      const third = tiles.find((tile) => tile !== first && tile !== second);
      const links = [linkOf(first, second), linkOf(second, third)];
      if (first.row !== PieceTopRow || second === first || !third || links.includes(null) ||
          ['LR', 'RL'].includes(links.join(''))) {
        continue;
      }
      return `${first.value}${links[0]} ${second.value}${links[1]} ${third.value}D at ${first.col}`;
    }
  }
  return null;
}

// The board (ten rows of ten digits, top row first) and the hanging piece read off a picture of
// play; throws when a cell shows something that is no tile, or the piece is no piece. `glyphs`
// are the cells that show a digit: the tiles and the marked tiles in negative.
export function ReadState(frame) {
  const board = [];
  const negative = [];
  for (let row = 0; row < Rows; ++row) {
    let digits = '';
    for (let col = 0; col < Columns; ++col) {
      const value = CellValue(frame, row, col);
      if (value === null) {
        throw new Error(`cell row ${row} column ${col} shows no tile color`);
      }
      const inside = CellInside(row, col);
      if (IsNegative(Pixel(frame, inside.x + 2, inside.y + 2))) {
        negative.push({ row, col });
      }
      digits += value;
    }
    board.push(digits);
  }
  const tiles = [];
  for (let row = PieceTopRow; row < 0; ++row) {
    for (let col = 0; col < Columns; ++col) {
      const value = CellValue(frame, row, col);
      if (value === null) {
        throw new Error(`piece row ${row} column ${col} shows no tile color`);
      }
      if (value > 0) {
        tiles.push({ row, col, value });
      }
    }
  }
  const piece = tiles.length === 3 ? PieceWords(tiles) : null;
  if (!piece) {
    throw new Error(`the hanging piece is no piece of three linked tiles: ${JSON.stringify(tiles)}`);
  }
  board.forEach((digits, row) => [...digits].forEach((digit, col) => {
    if (digit !== '0') {
      tiles.push({ row, col, value: Number(digit) });
    }
  }));
  return { board, piece, tiles, glyphs: [...tiles, ...negative] };
}

// The pixels where `frame` differs from `reference` outside the areas `skip(x, y)` allows to
// differ; at most `most` of them as 'x,y web r,g,b reference r,g,b'.
export function Differences(frame, reference, skip = () => false, most = 8) {
  if (frame.width !== reference.width || frame.height !== reference.height) {
    const sizes = `size ${frame.width}x${frame.height} against ${reference.width}x${reference.height}`;
    return { count: 1, samples: [sizes] };
  }
  let count = 0;
  const samples = [];
  for (let y = 0; y < frame.height; ++y) {
    for (let x = 0; x < frame.width; ++x) {
      const a = Pixel(frame, x, y);
      const b = Pixel(reference, x, y);
      if (!Same(a, b) && !skip(x, y)) {
        if (++count <= most) {
          samples.push(`${x},${y} web ${a} reference ${b}`);
        }
      }
    }
  }
  return { count, samples };
}

// What may differ on a picture of play or game over: grid lines, the text labels and the digits of
// the tiles (board and piece) the picture shows.
export function PlayMask(tiles) {
  const areas = [...tiles.map(({ row, col }) => GlyphArea(row, col)), ScoreLabel, MessageLabel];
  return (x, y) => OnGridLine(x, y) || areas.some((rect) => Inside(rect, x, y));
}

// The digit's pixels in a tile's glyph area: those away from the tile's fill.
function InkOf(frame, row, col, value) {
  const area = GlyphArea(row, col);
  const fill = TileFills[value];
  const ink = [];
  for (let y = area.y; y < area.y + area.height; ++y) {
    for (let x = area.x; x < area.x + area.width; ++x) {
      const p = Pixel(frame, x, y);
      ink.push(Math.abs(p[0] - fill[0]) + Math.abs(p[1] - fill[1]) + Math.abs(p[2] - fill[2]) > 96);
    }
  }
  return ink;
}

// The digit each tile of `frame` shows, by the nearest of the desktop's digits (from tiles of
// `reference`, which shows the same tiles): an error for a tile with no digit or another value's.
export function CheckDigits(frame, reference, tiles, seen = new Set()) {
  const desktopInk = new Map();
  for (const tile of tiles) {
    desktopInk.set(tile.value, InkOf(reference, tile.row, tile.col, tile.value));
  }
  for (const tile of tiles) {
    const ink = InkOf(frame, tile.row, tile.col, tile.value);
    const inked = ink.filter(Boolean).length;
    if (inked < 20) {
      throw new Error(`the tile ${tile.value} at row ${tile.row} column ${tile.col} shows no digit ` +
        `(${inked} dark pixels)`);
    }
    let nearest = 0;
    let nearestDistance = Infinity;
    for (const [value, desktop] of desktopInk) {
      const distance = desktop.reduce((sum, on, i) => sum + (on !== ink[i] ? 1 : 0), 0);
      if (distance < nearestDistance) {
        nearest = value;
        nearestDistance = distance;
      }
    }
    if (nearest !== tile.value) {
      throw new Error(`the tile ${tile.value} at row ${tile.row} column ${tile.col} shows a digit nearer ${nearest}`);
    }
    seen.add(tile.value);
  }
  return seen;
}
