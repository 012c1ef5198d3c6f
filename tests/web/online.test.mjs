// The browser build's requests against the development server: the page
// reads the promotion feed and its pictures through fetch, the daily claim
// button asks the date service, and a feed address that answers 404 ends in
// the error line with the panels hidden.
//
//   node tests/web/online.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromiumOrSkip, launchChromium, pageFolder } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');

const chromiumPath = chromiumOrSkip('the page');

// The development server on a free port; resolves to its address.
function startDevServer() {
  const child = spawn('python3', [path.join(root, 'tools', 'devserver', 'devserver.py'), '--port', '0', '--with-parent'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /devserver: (http:\/\/[^\s]+)/.exec(seen);
      if (match) resolve({ child, base: match[1] });
    });
    child.on('exit', (code) => reject(new Error(`the development server ended (${code})`)));
  });
}

let server;
let devserver;
let browser;
let context;

before(async () => {
  devserver = await startDevServer();
  server = await serveFolder(pageFolder);
  browser = await launchChromium(chromiumPath);
  context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
});

after(async () => {
  await browser?.close();
  server?.close();
  devserver?.child.kill();
});

// Opens the OnlineDemo scene with the given settings and starts it.
async function open(settings) {
  const page = await context.newPage();
  const { port } = server.address();
  const query = ['scene=OnlineDemo', ...Object.entries(settings).map(([k, v]) => `set=${encodeURIComponent(`${k}=${v}`)}`)];
  await page.goto(`http://127.0.0.1:${port}/index.html?${query.join('&')}`);
  await page.evaluate(() => window.mechshift.ready);
  await page.locator('#start').tap();
  return page;
}

const ask = (page, what, ...args) => page.evaluate(([w, a]) => window.mechshift[w](...a), [what, args]);

async function waitForLog(page, fragment, timeout = 20000) {
  await page.waitForFunction((f) => window.mechshift.logContains(f), fragment, { timeout }).catch(() => {});
  return ask(page, 'logContains', fragment);
}

test('the page reads the feed and its pictures and asks the date service', async () => {
  const page = await open({
    'promo.feed_url': `${devserver.base}/games/getjson`,
    'date.service_url': `${devserver.base}/date`,
  });
  assert.equal(await waitForLog(page, 'promotion feed: 3 promoted games'), true);
  assert.equal(await waitForLog(page, 'promotion feed: 3 full-screen pictures ready'), true);
  const rect = await ask(page, 'rect', '/DailyRewardPanel/Panel/TimerButton');
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + rect.x + rect.width / 2, box.y + rect.y + rect.height / 2);
  assert.equal(await waitForLog(page, '==> Time check complete!'), true);
  assert.equal(await ask(page, 'text', '/DailyRewardPanel/Panel/TimeLabel'), 'NOT READY');
  assert.equal(await ask(page, 'logContains', 'ERROR: '), false);
  await page.close();
});

test('a feed that answers 404 logs the error line', async () => {
  const page = await open({ 'promo.feed_url': `${devserver.base}/games/missing` });
  assert.equal(await waitForLog(page, 'ERROR: '), true);
  assert.equal(await ask(page, 'logContains', 'HTTP 404'), true);
  assert.equal(await ask(page, 'logContains', 'promotion feed: '), false);
  await page.close();
});
