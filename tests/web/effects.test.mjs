// The browser build draws the presentation effects as the native build does:
// the Effects_Check scene (a mirror, a light cone cut by a crate, a building
// shown dark, under a fixed sky) on a 360 x 640 canvas in headless Chromium
// (WebGL 2 on SwiftShader), compared within a tolerance with the picture the
// native build draws of it (tests/game/effects/references/effects_check.png).
// Saves the browser's picture as build-web/effects-check.png.
//
//   node tests/web/effects.test.mjs      (after scripts/build-web)
// Exits 77 (a skip for CTest) when no Chromium is installed.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';

import { chromiumOrSkip, launchChromium, pageFolder } from './browser.mjs';
import { serveFolder } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const reference = path.join(here, '..', 'game', 'effects', 'references', 'effects_check.png');
// A channel may differ by this much; at most this share of the pixels may differ more
// (the two software rasterizers round edges and blends a little differently).
const kTolerance = 16;
const kAllowedShare = 0.02;

// An 8-bit RGB or RGBA PNG (no interlacing) as { width, height, rgba }.
function decodePng(bytes) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('ascii', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'only 8-bit pictures');
      assert.equal(body[12], 0, 'no interlaced pictures');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = (line[x] + predicted) & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; ++i)
    for (let k = 0; k < 3; ++k) rgba[i * 4 + k] = rows[i * channels + k];
  return { width, height, rgba };
}

const chromiumPath = chromiumOrSkip('the page');

let server;
let browser;
let page;
const consoleLines = [];

before(async () => {
  server = await serveFolder(pageFolder);
  browser = await launchChromium(chromiumPath);
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 });
  page = await context.newPage();
  page.on('console', (message) => consoleLines.push(message.text()));
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/index.html?scene=Effects_Check`);
  await page.evaluate(() => window.mechshift.ready);
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('the browser draws the effects scene as the native build does', async () => {
  await page.locator('#start').click();
  const start = await page.evaluate(() => window.mechshift.frames());
  await page.waitForFunction((target) => window.mechshift.frames() >= target, start + 10);
  assert.equal(await page.evaluate(() => window.mechshift.scene()), 'Effects_Check');
  assert.equal(await page.evaluate(() => window.mechshift.logContains('did not build')), false, consoleLines.join('\n'));
  const shot = await page.locator('#canvas').screenshot();
  writeFileSync(path.join(pageFolder, 'effects-check.png'), shot);
  const drawn = decodePng(shot);
  const wanted = decodePng(readFileSync(reference));
  assert.equal(`${drawn.width}x${drawn.height}`, `${wanted.width}x${wanted.height}`);
  let off = 0, worst = 0;
  for (let i = 0; i < drawn.rgba.length; i += 4) {
    let pixel = 0;
    for (let k = 0; k < 3; ++k) pixel = Math.max(pixel, Math.abs(drawn.rgba[i + k] - wanted.rgba[i + k]));
    worst = Math.max(worst, pixel);
    if (pixel > kTolerance) ++off;
  }
  const allowed = Math.floor(kAllowedShare * drawn.width * drawn.height);
  console.log(`${off} of ${drawn.width * drawn.height} pixels differ by more than ${kTolerance}; worst ${worst}`);
  assert.ok(off <= allowed, `${off} pixels differ by more than ${kTolerance} (worst ${worst}, allowed ${allowed})`);
});
