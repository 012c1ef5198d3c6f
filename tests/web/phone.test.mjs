// The built page on a phone with touch, held upright and turned: the mission
// starts from the Demo scene's Start mission button, the pause button pauses and Resume resumes, one finger holds the
// stick while others fire and pick a form, each seen taking effect in the
// game; then the page is loaded again with the network off and the game
// still starts from the service worker's copy. Saves a screenshot of each
// orientation to build-web/phone-*.png.
//
//   node tests/web/phone.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { chromiumOrSkip, launchChromium, pageFolder } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const chromiumPath = chromiumOrSkip('the page');

let server;
let browser;

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await launchChromium(chromiumPath);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const kGenerous = { timeout: 60000, polling: 100 };

// One phone: a browser context with touch, the mission page open and started.
async function openPhone(viewport) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  const { port } = server.address();
  // lock=0: the emulated phone keeps the size it was given.
  await page.goto(`http://127.0.0.1:${port}/index.html?scene=Demo&lock=0`);
  await page.evaluate(() => window.mechshift.ready);
  await page.locator('#start').tap();
  const ask = (question) => page.evaluate((q) => window.mechshift.ask(q), question);
  const until = (question, check) =>
    page.waitForFunction(([q, c]) => new Function('v', 'return ' + c)(window.mechshift.ask(q)), [question, check],
      kGenerous);
  // The centre of a UI element, in CSS pixels of the page.
  const centre = async (objectPath) => {
    const rect = await page.evaluate((p) => window.mechshift.rect(p), objectPath);
    assert.ok(rect && rect.width > 0, `${objectPath} has no place on the screen`);
    const box = await page.locator('#canvas').boundingBox();
    return { x: box.x + rect.x + rect.width / 2, y: box.y + rect.y + rect.height / 2 };
  };
  const cdp = await context.newCDPSession(page);
  // Every finger on the glass, by id.
  const fingers = new Map();
  // Chromium takes a touchStart or touchMove listing every finger down, and a touchEnd listing the one that lifts.
  const touch = async (type, id, point) => {
    if (type === 'touchEnd') fingers.delete(id);
    else fingers.set(id, point);
    const touchPoints = type === 'touchEnd' ? [{ id, x: point.x, y: point.y }]
      : [...fingers.entries()].map(([fid, p]) => ({ id: fid, x: p.x, y: p.y }));
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  };
  return { context, page, errors, ask, until, centre, touch };
}

async function playMission(phone, name) {
  const { page, errors, ask, until, centre, touch } = phone;
  const tap = async (objectPath) => {
    const at = await centre(objectPath);
    await page.touchscreen.tap(at.x, at.y);
  };
  await until('scene', "v === 'Demo'");
  await tap('/Canvas/Missions/StartMission');
  await until('scene', "v === 'Main_Scene'");
  await until('active /InstructionCanvas/InstructionPanel/Continue', 'v === true');
  await tap('/InstructionCanvas/InstructionPanel/Continue');
  await until('active /HUD/Pause_Btn', 'v === true');

  // Pause and resume with taps.
  await tap('/HUD/Pause_Btn');
  await until('active /PauseCanvas/Pause_panel', 'v === true');
  assert.ok((await ask('timescale')) < 0.01, 'the game clock stops while paused');
  await tap('/PauseCanvas/Pause_panel/Resume');
  await until('active /PauseCanvas/Pause_panel', 'v === false');
  await until('timescale', 'v === 1');
  // Resuming shows an interstitial; it closes itself after its countdown.
  await until('exists /AdOverlay', 'v === false');

  // One finger holds the stick forward for the rest of the test.
  const stick = await centre('/MobileInput/Joystick/Base');
  const start = await ask('pos #Player');
  await touch('touchStart', 1, stick);
  await touch('touchMove', 1, { x: stick.x, y: stick.y - 40 });
  await until('field /MobileInput/Joystick Joystick.y', 'v > 0.5');

  // A second finger holds fire, then lifts.
  const fire = await centre('/MobileInput/FireButton');
  await touch('touchStart', 2, fire);
  await until('field /MobileInput/FireButton TouchButton.held', 'v === true');
  assert.ok((await ask('field /MobileInput/Joystick Joystick.y')) > 0.5, 'the stick stays held while firing');
  await touch('touchEnd', 2, fire);
  await until('field /MobileInput/FireButton TouchButton.held', 'v === false');

  // The robot walked while the stick was held.
  await page.waitForFunction(([from]) => {
    const [x, , z] = window.mechshift.ask('pos #Player');
    return Math.hypot(x - from[0], z - from[2]) > 0.5;
  }, [start], kGenerous);

  await page.screenshot({ path: path.join(pageFolder, `phone-${name}.png`) });

  // A third finger taps the car button: the robot turns into the car, the stick still held.
  const car = await centre('/Forms/Arcanvas/PlayerBtns/Robot_Button_1');
  await touch('touchStart', 3, car);
  await touch('touchEnd', 3, car);
  await until('shared Transformation.vehicleNumber', 'v === 1');
  assert.ok((await ask('field /MobileInput/Joystick Joystick.y')) > 0.5, 'the stick stays held while transforming');
  await touch('touchEnd', 1, { x: stick.x, y: stick.y - 40 });
  await until('field /MobileInput/Joystick Joystick.y', 'v === 0');
  assert.deepEqual(errors, []);
}

for (const [name, viewport] of [['portrait', { width: 390, height: 844 }], ['landscape', { width: 844, height: 390 }]]) {
  test(`on a ${name} phone: pause, resume, and the stick held while firing and transforming`, async () => {
    const phone = await openPhone(viewport);
    try {
      await playMission(phone, name);
    } finally {
      await phone.context.close();
    }
  });
}

test('with the network off, the page loads from its offline copy and the game starts', async () => {
  const phone = await openPhone({ width: 844, height: 390 });
  const { context, page, until } = phone;
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const cache = await caches.open('mechshift-game');
      return (await cache.keys()).length >= 10;
    }, null, kGenerous);
    await context.setOffline(true);
    await page.reload();
    await page.evaluate(() => window.mechshift.ready);
    await page.locator('#start').tap();
    await until('scene', "v === 'Demo'");
    const frames = await page.evaluate(() => window.mechshift.frames());
    await page.waitForFunction((f) => window.mechshift.frames() > f + 5, frames, kGenerous);
    assert.deepEqual(phone.errors, []);
  } finally {
    await context.close();
  }
});
