// The built page in headless Chromium, as a phone player meets it: the page
// loads, a tap on the start overlay starts the game, a tap on the Demo
// scene's Play button adds to the counter it shows. Saves a screenshot to
// build-web/test-screenshot.png.
//
//   node tests/web/page.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { chromiumOrSkip, launchChromium, pageFolder } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const chromiumPath = chromiumOrSkip('the page');

let server;
let browser;
let page;
const pageErrors = [];
const consoleLines = [];

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await launchChromium(chromiumPath);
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
