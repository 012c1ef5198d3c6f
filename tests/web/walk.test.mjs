// A fresh install tapped through in headless Chromium on a phone-sized
// page, from the start screen into the first mission and back home: the
// menu's intro bar and music toggle, the daily and more-games panels, the
// shop (a video pays for a robot, the next one is refused), the map with only
// level 1 open, the help window before the mission, the robot walked and
// firing by touch, and Home from the pause panel. Winning a mission and the
// map after it are walked headless (scenario walk_fresh_install).
//
//   node tests/web/walk.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { chromiumOrSkip, launchChromium, pageFolder } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const chromiumPath = chromiumOrSkip('the walk');

let server;
let browser;
let page;
const pageErrors = [];

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await launchChromium(chromiumPath);
  // A fresh context: an empty localStorage is a fresh install.
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  page = await context.newPage();
  cdp = await context.newCDPSession(page);
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  const { port } = server.address();
  // Every frame is a thirtieth of a second of game time, as on a phone at 30 frames a second:
  // the game plays the same frames however loaded the machine is, only slower.
  await page.goto(`http://127.0.0.1:${port}/index.html?step=${1 / 30}`);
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

// Waits until `what`(args) gives `want`, then checks it. The waits are in real time and
// generous: a loaded machine draws the game's frames slower.
async function until(want, what, ...args) {
  await page
    .waitForFunction(([w, a, v]) => window.mechshift[w](...a) === v, [what, args, want], { timeout: 60000 })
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

// Fingers held on the glass, by id, through Chromium's touch events: a
// touchStart or touchMove lists every finger down, a touchEnd the one that lifts.
const fingers = new Map();
let cdp;
async function touch(type, id, point) {
  if (type === 'touchEnd') fingers.delete(id);
  else fingers.set(id, point);
  const touchPoints = type === 'touchEnd' ? [{ id, x: point.x, y: point.y }]
    : [...fingers.entries()].map(([fid, p]) => ({ id: fid, x: p.x, y: p.y }));
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
}

// The centre of a UI element, in CSS pixels of the page.
async function centre(objectPath) {
  const rect = await ask('rect', objectPath);
  assert.ok(rect && rect.width > 0, `${objectPath} has no place on the screen`);
  const canvas = await page.locator('#canvas').boundingBox();
  return { x: canvas.x + rect.x + rect.width / 2, y: canvas.y + rect.y + rect.height / 2 };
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

test('in the mission the stick walks the robot and FIRE shoots, by touch', async () => {
  // The opening cut scene is skipped, and the briefing's Continue waits for its last letter.
  await tap('/CutSceneCanvas/SkipBtn');
  await until(false, 'active', '/CutScenes/CutScene1');
  await page.waitForFunction(() => window.mechshift.active('/InstructionCanvas/InstructionPanel/Continue'), null,
    { timeout: 90000 });
  await tap('/InstructionCanvas/InstructionPanel/Continue');
  await until(true, 'active', '/MobileInput/Joystick');

  const stick = await centre('/MobileInput/Joystick/Base');
  const fire = await centre('/MobileInput/FireButton');
  const start = await ask('ask', 'pos #Player');
  await touch('touchStart', 1, stick);
  await touch('touchMove', 1, { x: stick.x, y: stick.y - 40 });
  await page.waitForFunction(([from]) => {
    const [x, , z] = window.mechshift.ask('pos #Player');
    return Math.hypot(x - from[0], z - from[2]) > 1;
  }, [start], { timeout: 60000 });
  await touch('touchStart', 2, fire);
  await until(true, 'ask', 'field /MobileInput/FireButton TouchButton.held');
  await touch('touchEnd', 2, fire);
  await touch('touchEnd', 1, stick);
  await until(false, 'ask', 'field /MobileInput/FireButton TouchButton.held');
  assert.equal(await ask('key', 'Level1'), 0);
});

test('Home on the pause panel leads back to the menu, and the mission paid nothing', async () => {
  await tap('/HUD/Pause_Btn');
  await until(true, 'active', '/PauseCanvas/Pause_panel');
  await tap('/PauseCanvas/Pause_panel/Home');
  await until('MainMenu', 'scene');
  await until('0', 'text', '/MenuCanvas/Coins/Amount');
  assert.equal(await ask('key', 'Level1'), 0);
  assert.equal(await ask('active', '/MenuCanvas/MainButtons'), true);
});

test('the walk ran without script errors', async () => {
  assert.deepEqual(pageErrors, []);
  assert.equal(await ask('logContains', 'cannot draw'), false);
});
