// A fresh install tapped through in headless Chromium on a phone-sized
// page, from the start screen to a won first mission and back home: the
// menu's intro bar and music toggle, the daily and more-games panels, the
// shop (a video pays for a robot, the next one is refused), the map with only
// level 1 open, the help window before the mission, level 1 played to victory
// with the on-screen stick and fire button, the map with level 1's stars and
// level 2 open, and the menu's coin balance.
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

// What the steering needs from one frame, asked in one go.
const look = () => page.evaluate(() => {
  const m = window.mechshift;
  return {
    player: m.ask('pos #Player'), camera: m.ask('pos /Robot_Camera'),
    enemies: (m.ask('tagged Enemy') ?? []).filter(([path]) => m.active(path)).map(([path, pos]) => ({ path, pos })),
    won: m.key('Level1') === 1,
    time: m.ask('time'), frame: m.frames(),
  };
});

const flat = (from, to) => ({ x: to[0] - from[0], z: to[2] - from[2] });
const length = (v) => Math.hypot(v.x, v.z);

test('level 1 is won with the stick and the fire button', async () => {
  // The opening cut scene is skipped, and the briefing's Continue waits for its last letter.
  await tap('/CutSceneCanvas/SkipBtn');
  await until(false, 'active', '/CutScenes/CutScene1');
  await page.waitForFunction(() => window.mechshift.active('/InstructionCanvas/InstructionPanel/Continue'), null,
    { timeout: 90000 });
  await tap('/InstructionCanvas/InstructionPanel/Continue');
  await until(true, 'active', '/MobileInput/Joystick');
  assert.equal(await ask('key', 'Level1'), 0);

  const stick = await centre('/MobileInput/Joystick/Base');
  const fire = await centre('/MobileInput/FireButton');
  // CSS pixels for a full push, from a short push on the stick.
  await touch('touchStart', 1, stick);
  await touch('touchMove', 1, { x: stick.x, y: stick.y - 10 });
  await page.waitForFunction(() => window.mechshift.ask('field /MobileInput/Joystick Joystick.y') > 0.05, null,
    { timeout: 15000 });
  const fullPush = 10 / (await ask('ask', 'field /MobileInput/Joystick Joystick.y'));

  let firing = false;
  let sidestepUntil = 0;
  let last = null;
  let sawEnemies = 0;
  // The steering counts in game time: on a loaded machine the page draws fewer,
  // longer frames, and the game's clock then runs slower than the wall's.
  const started = (await look()).time;
  const deadline = started + 120;
  try {
    for (;;) {
      const seen = await look();
      if (seen.won) break;
      assert.ok(seen.time < deadline, `level 1 not won in time; enemies left: ${JSON.stringify(seen.enemies)}`);
      assert.equal(await ask('active', '/MF_Canvas'), false, 'the robot was beaten');
      sawEnemies = Math.max(sawEnemies, seen.enemies.length);
      // The nearest enemy on guard; until the first is released, wait where the robot stands.
      let target = null;
      for (const enemy of seen.enemies) {
        const d = length(flat(seen.player, enemy.pos));
        if (!target || d < target.distance) target = { pos: enemy.pos, distance: d };
      }
      let push = 0;
      let way = { x: 0, z: 1 };
      if (target) {
        way = flat(seen.player, target.pos);
        if (target.distance < 3) {
          way = { x: -way.x, z: -way.z };  // too close for the muzzle: step back
          push = 1;
        } else {
          push = target.distance > 14 ? 1 : 0.2;  // close enough: turn on the spot to face it
        }
        // Walking into a wall (under a metre in a second at full push): step to the side for a moment.
        const now = seen.time;
        if (push < 1 || !last || length(flat(last.at, seen.player)) > 1) last = { at: seen.player, time: now };
        else if (now - last.time > 1) { sidestepUntil = now + 1.2; last = null; }
        if (now < sidestepUntil) { way = { x: way.z, z: -way.x }; push = 1; }
      }
      // The stick pushes relative to the camera's view, which looks from the camera at the robot.
      const view = flat(seen.camera, seen.player);
      const viewYaw = Math.atan2(view.x, view.z);
      const wayYaw = Math.atan2(way.x, way.z);
      const turn = wayYaw - viewYaw;
      const at = { x: stick.x + Math.sin(turn) * push * fullPush, y: stick.y - Math.cos(turn) * push * fullPush };
      await touch('touchMove', 1, at);
      const shoot = !!target && target.distance < 30;
      if (shoot && !firing) await touch('touchStart', 2, fire);
      if (!shoot && firing) await touch('touchEnd', 2, fire);
      firing = shoot;
      // The next look two frames on: the steering acts at the same frames however fast they come.
      await page.waitForFunction((f) => window.mechshift.frames() >= f, seen.frame + 2, { timeout: 60000 });
    }
  } finally {
    if (firing) await touch('touchEnd', 2, fire);
    await touch('touchEnd', 1, stick);
  }
  assert.equal(sawEnemies >= 2, true, 'the enemies were released onto the street');
  await until(true, 'active', '/MC_Canvas');
  assert.equal(await ask('key', 'Stars1') >= 1, true);
  assert.equal(await ask('key', 'Score'), 300);
});

test('Next on the victory panel leads to the map with level 1 won and level 2 open', async () => {
  // Next is revealed 10.5 s after the panel opens, after the stars.
  await page.waitForFunction(() => window.mechshift.active('/MC_Canvas/Panel/Next'), null, { timeout: 60000 });
  const stars = await ask('key', 'Stars1');
  await tap('/MC_Canvas/Panel/Next');
  await until('LevelManager', 'scene');
  await until(false, 'active', '/MapCanvas/Section1/Level2/Lock');
  for (let star = 1; star <= 3; ++star)
    assert.equal(await ask('active', `/MapCanvas/Section1/Level1/Star${star}`), star <= stars, `star ${star}`);
  assert.equal(await ask('active', '/MapCanvas/Section1/Level1/Lock'), false);
  assert.equal(await ask('active', '/MapCanvas/Section1/Level3/Lock'), true);
  assert.equal(await ask('ask', 'field @LevelManager LevelManager.NextLevel'), 2);
  // The next level blinks in its own colour; a won one keeps the map's.
  const colour = async (level) =>
    (await ask('ask', `field /MapCanvas/Section1/Level${level} Image.color`)).map((c) => Math.round(c * 100) / 100);
  assert.deepEqual(await colour(2), [0.95, 0.6, 0.1]);
  assert.deepEqual(await colour(1), [0.22, 0.4, 0.75]);
});

test('home through the shop shows the coins the mission paid', async () => {
  await tap('/MapCanvas/Back');
  await until('InappPurchase', 'scene');
  await tap('/ShopCanvas/Back');
  await until('MainMenu', 'scene');
  await until('300', 'text', '/MenuCanvas/Coins/Amount');
  assert.equal(await ask('active', '/MenuCanvas/BackgroundImage'), false);
  assert.equal(await ask('active', '/MenuCanvas/MainButtons'), true);
});

test('the walk ran without script errors', async () => {
  assert.deepEqual(pageErrors, []);
  assert.equal(await ask('logContains', 'cannot draw'), false);
});
