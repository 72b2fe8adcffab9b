// The browser game draws nothing while its picture stays: no WebGL draw call over 3 s on the title
// or with a piece hanging, and the browser on the idle title uses about the CPU time of one
// showing a blank page over the same span. (That the blink's phases and the collapse are still
// drawn, the frames test sees: it checks every frame the page draws.)
import { LaunchBrowser, OpenPage, Probe, RunChecks, WebBuildOrSkip } from './lib/browser.mjs';
import { ServeFolder } from './lib/server.mjs';
import { ChildPids, TreeCpuMs } from './lib/process_cpu.mjs';
import { CheckedStart, FrameLog, TitlePicture } from './lib/game.mjs';

// The measured span: a length of time that is the check itself, not a wait for a state.
const SpanMs = 3000;
// The game's browser may use half as much again as the blank page's, and this much more in any
// case: on a quiet machine both use some tens of milliseconds over the span, and one scheduler
// tick more or less of either is no frame.
const CpuFactor = 1.5;
const CpuFloorMs = 60;

const server = await ServeFolder(WebBuildOrSkip());
// Each browser with the process it started as, to add up its processes' CPU time.
async function LaunchWatchedBrowser() {
  const before = ChildPids();
  const browser = await LaunchBrowser();
  browser.pid = [...ChildPids()].find((pid) => !before.has(pid));
  return browser;
}
const gameBrowser = await LaunchWatchedBrowser();
const blankBrowser = await LaunchWatchedBrowser();
const page = await OpenPage(gameBrowser, server.url);
const blank = await OpenPage(blankBrowser, 'about:blank');
const log = new FrameLog(page);
const codes = { space: 'Space' };
const keyboard = {
  page,
  Down: (action) => page.keyboard.down(codes[action]),
  Up: (action) => page.keyboard.up(codes[action]),
};

// The draw calls over the span, and the CPU time of each browser over the same span.
async function MeasureSpan() {
  const drawCalls = await Probe(page, 'drawCalls');
  const start = [TreeCpuMs(gameBrowser.pid), TreeCpuMs(blankBrowser.pid)];
  await new Promise((resolve) => setTimeout(resolve, SpanMs));
  const end = [TreeCpuMs(gameBrowser.pid), TreeCpuMs(blankBrowser.pid)];
  return {
    drawCalls: (await Probe(page, 'drawCalls')) - drawCalls,
    gameCpuMs: end[0] - start[0],
    blankCpuMs: end[1] - start[1],
  };
}

const status = await RunChecks([
  ['the idle title: no draw call over 3 s, CPU within 1.5x of a blank page\'s', async () => {
    await log.WaitForPicture('the title', TitlePicture(), () => false);
    const span = await MeasureSpan();
    console.log(`  title: ${span.drawCalls} draw calls, CPU ${span.gameCpuMs} ms against the blank ` +
      `page's ${span.blankCpuMs} ms`);
    if (span.drawCalls !== 0) {
      throw new Error(`${span.drawCalls} draw calls over ${SpanMs} ms of the title`);
    }
    if (span.gameCpuMs > CpuFactor * span.blankCpuMs + CpuFloorMs) {
      throw new Error(`the idle title took ${span.gameCpuMs} ms of CPU over ${SpanMs} ms, a blank ` +
        `page ${span.blankCpuMs} ms`);
    }
  }],
  ['a piece hanging: no draw call over 3 s', async () => {
    await CheckedStart(log, keyboard);
    await page.keyboard.up('Space');
    const span = await MeasureSpan();
    if (span.drawCalls !== 0) {
      throw new Error(`${span.drawCalls} draw calls over ${SpanMs} ms with a piece hanging`);
    }
  }],
], () => [page, blank]);

await gameBrowser.close();
await blankBrowser.close();
await server.close();
process.exit(status);
