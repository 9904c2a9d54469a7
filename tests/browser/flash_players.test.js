'use strict';
// The Flash 9 and Flash 8 outputs of a 36 x 3 project with an area hotspot
// and the default skin play in the emulator: the page embeds the movie, the
// first view is shown, a drag turns the object, a click on the hotspot opens
// its link and no script error occurs.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const os = require('node:os');
const { launchBrowser } = require('./launch');
const { writeOutput, serve, decodePng, distance } = require('./flash_harness');
const { frames } = require('./player_harness');

// Colour of the fixture's picture of slot i (hue i * 47, saturation 200, value 180).
function slotColour(i) {
  const h = ((i * 47) % 360) / 60, s = 200 / 255, v = 180;
  const c = v * s, x = c * (1 - Math.abs((h % 2) - 1)), m = v - c;
  const rgb = [[c, x, 0], [x, c, 0], [0, c, x], [0, x, c], [x, 0, c], [c, 0, x]][Math.floor(h) % 6];
  return rgb.map((value) => Math.round(value + m));
}

for (const [version, variant] of [[9, ''], [9, 'tiles'], [8, '']]) {
  test(`Flash ${version} output ${variant ? 'with ' + variant + ' ' : ''}plays and turns`, async () => {
    const out = writeOutput(version, variant);
    const server = await serve(out);
    const browser = await launchBrowser();
    try {
      const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
      const problems = [];
      page.on('console', (msg) => { if (msg.type() === 'error') problems.push(msg.text()); });
      page.on('pageerror', (err) => problems.push(err.message));
      await page.goto(`http://127.0.0.1:${server.address().port}/movie.html`, { waitUntil: 'load' });
      const player = page.locator('ruffle-object, ruffle-embed, ruffle-player').first();
      await player.waitFor({ timeout: 20000 });
      const box = await player.boundingBox();
      assert.ok(box && box.width >= 300, 'the movie is embedded at its size');

      // A point right of the slot's white bar, above the skin's controls.
      const probe = { x: Math.round(box.x + 250), y: Math.round(box.y + 60) };
      const colourAt = async () => {
        const shot = decodePng(await page.screenshot());
        return shot.pixel(probe.x, probe.y);
      };
      let first = null;
      for (let i = 0; i < 100 && !(first && distance(first, slotColour(0)) <= 24); i++) {
        await page.waitForTimeout(200);
        first = await colourAt();
      }
      await page.screenshot({ path: path.join(os.tmpdir(), `spinforge-flash${version}${variant}-first.png`) });
      assert.ok(distance(first, slotColour(0)) <= 24, `first view shown: ${first} vs ${slotColour(0)}`);

      await page.mouse.move(box.x + 160, box.y + 120);
      await page.mouse.down();
      for (let dx = 10; dx <= 60; dx += 10) {
        await page.mouse.move(box.x + 160 - dx, box.y + 120);
        await frames(page, 3);
      }
      await page.mouse.up();
      let turned = await colourAt();
      for (let i = 0; i < 100 && distance(turned, slotColour(0)) <= 24; i++) {
        await frames(page, 3);
        turned = await colourAt();
      }
      await page.screenshot({ path: path.join(os.tmpdir(), `spinforge-flash${version}${variant}-turned.png`) });
      assert.ok(distance(turned, slotColour(0)) > 24, `the drag turned the object: ${turned}`);
      assert.ok([...Array(36).keys()].some((i) => distance(turned, slotColour(i)) <= 24), `another view shown: ${turned}`);

      // A click on the area hotspot (the left half of every picture) opens its link.
      await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
      const popup = page.context().waitForEvent('page', { timeout: 10000 });
      await page.mouse.click(box.x + 60, box.y + 60);
      assert.strictEqual((await popup).url().replace(/\?$/, ''), 'https://example.com/left');
      assert.deepStrictEqual(problems, []);
    } finally {
      await browser.close();
      server.close();
    }
  });
}
