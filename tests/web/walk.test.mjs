// A fresh install tapped through in headless Chromium on a phone-sized
// page, from the start screen to the first mission: the menu's intro bar and
// music toggle, the daily and more-games panels, the shop (a video pays for a
// robot, the next one is refused), the map with only level 1 open, and the
// help window before the mission.
//
//   node tests/web/walk.test.mjs      (after scripts/build-web)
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
  console.log('SKIPPED: no chromium on PATH (scripts/install-deps installs it); the walk was not tested');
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

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
           '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  // A fresh context: an empty localStorage is a fresh install.
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  page = await context.newPage();
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await page.evaluate(() => window.mechshift.ready);
  await page.locator('#start').tap();
});

after(async () => {
  if (page) await page.screenshot({ path: path.join(pageFolder, 'walk-screenshot.png') }).catch(() => {});
  await browser?.close();
  server?.close();
  if (pageErrors.length) console.log('page errors:\n' + pageErrors.join('\n'));
});

const ask = (what, ...args) => page.evaluate(([w, a]) => window.mechshift[w](...a), [what, args]);

// Waits until `what`(args) gives `want` (the game runs in real time), then checks it.
async function until(want, what, ...args) {
  await page
    .waitForFunction(([w, a, v]) => window.mechshift[w](...a) === v, [what, args, want], { timeout: 20000 })
    .catch(() => {});
  assert.equal(await ask(what, ...args), want, `${what} ${args.join(' ')}`);
}

// A finger tap in the middle of a UI element; it must be on screen and at least 48 CSS pixels each way.
async function tap(objectPath) {
  await until(false, 'active', 'AdOverlay');  // an ad on screen takes every touch until it closes
  await until(true, 'active', objectPath);
  const rect = await ask('rect', objectPath);
  assert.ok(rect && rect.width >= 48 && rect.height >= 48, `${objectPath} is no touch target: ${JSON.stringify(rect)}`);
  const canvas = await page.locator('#canvas').boundingBox();
  assert.ok(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= canvas.width + 0.5 &&
            rect.y + rect.height <= canvas.height + 0.5, `${objectPath} leaves the screen: ${JSON.stringify(rect)}`);
  await page.touchscreen.tap(canvas.x + rect.x + rect.width / 2, canvas.y + rect.y + rect.height / 2);
}

test('the menu plays its intro bar, then music goes off and on', async () => {
  await until('MainMenu', 'scene');
  await until(false, 'active', '/MenuCanvas/BackgroundImage');
  await tap('/MenuCanvas/MakeProfilePanel/Box/Close');
  await until(false, 'active', '/MenuCanvas/MakeProfilePanel');
  await tap('/MenuCanvas/VolumeOn');
  await until(1, 'key', 'SoundVal');
  await tap('/MenuCanvas/VolumeOff');
  await until(2, 'key', 'SoundVal');
});

test('the daily and more-games panels open and close by taps', async () => {
  const daily = '/MenuCanvas/DailyRewardPnl';
  const list = `${daily}/Box/RewardList/DailyRewardsPanel`;
  await tap('/MenuCanvas/DailyButton');
  await until(true, 'active', `${daily}/Box/Content/DailyRewardPanel/Panel/TimerButton`);
  await tap(`${list}/Open`);
  await until(true, 'active', `${list}/RewardsCanvas`);
  await until('+100', 'text', `${list}/RewardsCanvas/Amount`);
  await tap(`${list}/RewardsCanvas/Close`);
  await until(false, 'active', `${list}/RewardsCanvas`);
  await tap(`${daily}/Box/Close`);
  await until(false, 'active', daily);
  await tap('/MenuCanvas/PromoButton');
  await until(true, 'active', '/MenuCanvas/CPPanel/Box/Offline/OfflinePromo/CPButton');
  await tap('/MenuCanvas/CPPanel/Box/Close');
  await until(false, 'active', '/MenuCanvas/CPPanel');
  assert.equal(await ask('key', 'Score'), 0);
});

test('the shop sells a robot for the coins of a video and refuses the next', async () => {
  await tap('/MenuCanvas/MainButtons/Play');
  await until('InappPurchase', 'scene');
  await until('EQUIPPED', 'text', '/ShopCanvas/Price');
  await tap('/ShopCanvas/Right');
  await until('500', 'text', '/ShopCanvas/Price');
  await tap('/ShopCanvas/BuyButton');
  await tap('/ShopCanvas/Buy_canvas/Box/Watch');
  await until(500, 'key', 'Score');
  await until(false, 'active', 'AdOverlay');
  await tap('/ShopCanvas/BuyButton');
  await until(1, 'key', 'itemFalcon');
  await until(0, 'key', 'Score');
  await tap('/ShopCanvas/Right');
  await until('3000', 'text', '/ShopCanvas/Price');
  await tap('/ShopCanvas/BuyButton');
  await until(true, 'active', '/ShopCanvas/Buy_canvas');
  assert.equal(await ask('key', 'itemHornet'), 0);
  await tap('/ShopCanvas/Buy_canvas/Box/Close');
  await tap('/ShopCanvas/Left');
  await tap('/ShopCanvas/PlayButton');
  await until(1, 'key', 'CurrentItemInPlay');
});

test('the map opens level 1 only, and the help window holds the first mission', async () => {
  await until('LevelManager', 'scene');
  await until(false, 'active', '/MapCanvas/Section1/Level1/Lock');
  assert.equal(await ask('active', '/MapCanvas/Section1/Level2/Lock'), true);
  await tap('/MapCanvas/Section1/Level1');
  await until('LevelLoading', 'scene');
  await until(true, 'active', '/LoadingCanvas/TutorialWindow');
  await tap('/LoadingCanvas/TutorialWindow/Box/Skip');
  await until('Main_Scene', 'scene');
  assert.equal(await ask('key', 'Tutorial'), 1);
  assert.equal(await ask('key', 'CurrentLevel'), 1);
});

test('the walk ran without script errors', async () => {
  assert.deepEqual(pageErrors, []);
  assert.equal(await ask('logContains', 'cannot draw'), false);
});
