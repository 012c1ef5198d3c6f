// The built page in headless Chromium, as a phone player meets it: the page
// loads, a tap on the start overlay starts the game, a tap on the Demo
// scene's Play button adds to the counter it shows. Saves a screenshot to
// build-web/test-screenshot.png.
//
//   node tests/web/page.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import { existsSync, accessSync, constants } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageFolder = process.env.MECHSHIFT_WEB_OUT ?? path.join(here, '..', '..', 'build-web');
const kSkip = 77;

// The browser: $MECHSHIFT_CHROMIUM, else the first Chromium on PATH.
function findChromium() {
  if (process.env.MECHSHIFT_CHROMIUM) return process.env.MECHSHIFT_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.log('SKIPPED: no chromium on PATH (scripts/install-deps installs it); the page was not tested');
  process.exit(kSkip);
}
if (!existsSync(path.join(pageFolder, 'mechshift.wasm'))) {
  console.error(`no page in ${pageFolder}: run scripts/build-web first`);
  process.exit(1);
}

const { chromium } = await import('playwright-core');

let server;
let browser;
let page;
const pageErrors = [];
const consoleLines = [];

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [
      // WebGL 2 in software, on machines without a GPU.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-gpu',
      // Nothing but the page's own server is reachable here.
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  page = await context.newPage();
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  page.on('console', (message) => consoleLines.push(message.text()));
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/index.html?scene=Demo`);
  await page.evaluate(() => window.mechshift.ready);
});

after(async () => {
  if (page) await page.screenshot({ path: path.join(pageFolder, 'test-screenshot.png') }).catch(() => {});
  await browser?.close();
  server?.close();
  if (pageErrors.length) console.log('page errors:\n' + pageErrors.join('\n'));
});

// Game state through the page's hooks.
const ask = (what, ...args) => page.evaluate(([w, a]) => window.mechshift[w](...a), [what, args]);

async function waitForFrames(count) {
  const start = await ask('frames');
  await page.waitForFunction((target) => window.mechshift.frames() >= target, start + count);
}

async function tapObject(objectPath) {
  const rect = await ask('rect', objectPath);
  assert.ok(rect && rect.width > 0 && rect.height > 0, `${objectPath} has no place on the screen: ${JSON.stringify(rect)}`);
  const canvasBox = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(canvasBox.x + rect.x + rect.width / 2, canvasBox.y + rect.y + rect.height / 2);
}

test('the page starts the Demo scene behind a tap-to-start overlay', async () => {
  assert.equal(await page.locator('#start').isVisible(), true);
  await page.locator('#start').tap();
  assert.equal(await page.locator('#overlay').isVisible(), false);
  assert.equal(await page.evaluate(() => window.mechshift.started), true);
  await waitForFrames(5);
  assert.equal(await ask('scene'), 'Demo');
  assert.equal(await ask('text', '/Canvas/Counter'), '0');
});

test('tapping the Play button adds to the counter', async () => {
  for (const expected of ['1', '2']) {
    await tapObject('/Canvas/PlayButton');
    await page
      .waitForFunction((want) => window.mechshift.text('/Canvas/Counter') === want, expected, { timeout: 5000 })
      .catch(() => {});
    assert.equal(await ask('text', '/Canvas/Counter'), expected);
  }
});

test('the page ran without script errors', async () => {
  await waitForFrames(10);
  assert.deepEqual(pageErrors, []);
  assert.equal(await ask('logContains', 'cannot draw'), false, consoleLines.join('\n'));
});
