// Headless Chromium for the tests: Debian's browser launched by playwright-core (no browser of its
// own), pages with the probe, their console errors gathered, and waits for a state.
import { existsSync, readFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

export const SkipCode = 77;
const timeFactor = Number(process.env.QUENVEL2_TEST_TIME_FACTOR ?? 3);
if (!Number.isInteger(timeFactor) || timeFactor < 1) {
  throw new Error(`QUENVEL2_TEST_TIME_FACTOR is '${process.env.QUENVEL2_TEST_TIME_FACTOR}', ` +
    'not a whole number from 1 up');
}

// A deadline of `ms` on a quiet machine, scaled like every other wait of the tests.
export function Scaled(ms) {
  return ms * timeFactor;
}

export function Skip(reason) {
  console.log(`skipped: ${reason}`);
  process.exit(SkipCode);
}

export function FindChromium() {
  const candidates = ['/usr/bin/chromium'];
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    candidates.push(join(folder, 'chromium'));
  }
  return candidates.find((path) => existsSync(path));
}

// The browser game's folder (WEB_BUILD, from the cache variable QUENVEL2_WEB_BUILD); the test skips
// when it or the browser is missing.
export function WebBuildOrSkip() {
  const folder = process.env.WEB_BUILD;
  if (!folder || !['index.html', 'quenvel2.js', 'quenvel2.wasm'].every((f) => existsSync(join(folder, f)))) {
    Skip(`no browser build in '${folder ?? ''}' (make web)`);
  }
  if (!FindChromium()) {
    Skip('no chromium (Debian package chromium)');
  }
  return folder;
}

export async function LaunchBrowser() {
  const args = ['--headless', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic'];
  // Chromium refuses its sandbox to root, as CI runs.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return chromium.launch({ executablePath: FindChromium(), headless: true, args });
}

const probeScript = readFileSync(new URL('./page_probe.js', import.meta.url), 'utf8');

// A page of its own context, 640x480 CSS pixels at one device pixel to the CSS pixel unless told,
// with the probe installed and every console error and uncaught exception kept in page.problems.
export async function OpenPage(browser, url, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 640, height: 480 },
    deviceScaleFactor: 1,
    hasTouch: options.hasTouch ?? false,
  });
  await context.addInitScript(probeScript);
  const page = await context.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      page.problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  if (url) {
    await page.goto(url);
  }
  return page;
}

// Fails with `what` unless `check` (async, returning a truthy value, which is returned) holds
// within `ms` (scaled); checks again as soon as each try ends.
export async function WaitFor(what, check, ms = 5000) {
  const end = Date.now() + Scaled(ms);
  let last;
  for (;;) {
    try {
      const value = await check();
      if (value) {
        return value;
      }
    } catch (error) {
      last = error;
    }
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ''}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

export function Probe(page, field) {
  return page.evaluate((name) => window.__quenvel2Probe[name], field);
}

// Runs the named checks in order (each an async function), prints each verdict and ends the
// process: 0 when all passed and no page told an error, 1 otherwise.
export async function RunChecks(checks, pages) {
  let failed = 0;
  for (const [name, check] of checks) {
    const started = Date.now();
    try {
      await check();
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${error.stack ?? error}`);
    }
  }
  for (const page of pages()) {
    for (const problem of page.problems) {
      ++failed;
      console.log(`FAIL ${page.url()}: ${problem}`);
    }
  }
  console.log(`${checks.length} checks, ${failed} failures`);
  return failed === 0 ? 0 : 1;
}
