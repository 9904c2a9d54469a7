'use strict';
// The Flash 9 and Flash 8 outputs of a 36 x 3 project with an area hotspot
// and the default skin play in the emulator: the page embeds the movie, the
// first view is shown, a drag turns the object, a click on the hotspot opens
// its link, the skin's rotate buttons turn it while held, the hotspot's
// title shows as HTML text, and no script error occurs.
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

// Opens the movie's page; run(movie) gets the page, the movie's box and a
// reader of the colour right of the slot's white bar, above the skin's controls.
async function withMovie(version, variant, run) {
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
    const probe = { x: Math.round(box.x + 250), y: Math.round(box.y + 60) };
    const colourAt = async () => decodePng(await page.screenshot()).pixel(probe.x, probe.y);
    // Polls until the probe shows a colour accepted by done; returns the last one.
    const waitForColour = async (done) => {
      let seen = null;
      for (let i = 0; i < 100 && !(seen && done(seen)); i++) {
        await page.waitForTimeout(200);
        seen = await colourAt();
      }
      return seen;
    };
    const first = await waitForColour((c) => distance(c, slotColour(0)) <= 24);
    await page.screenshot({ path: path.join(os.tmpdir(), `spinforge-flash${version}${variant}-first.png`) });
    assert.ok(distance(first, slotColour(0)) <= 24, `first view shown: ${first} vs ${slotColour(0)}`);
    await run({ page, box, colourAt, waitForColour });
    assert.deepStrictEqual(problems, []);
  } finally {
    await browser.close();
    server.close();
  }
}

// The slot whose picture the colour shows, or -1.
function slotShown(colour) {
  return [...Array(36).keys()].findIndex((i) => distance(colour, slotColour(i)) <= 24);
}

for (const [version, variant] of [[9, ''], [9, 'tiles'], [8, '']]) {
  test(`Flash ${version} output ${variant ? 'with ' + variant + ' ' : ''}plays and turns`, async () => {
    await withMovie(version, variant, async ({ page, box, colourAt }) => {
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
      assert.ok(slotShown(turned) >= 0, `another view shown: ${turned}`);

      // A click on the area hotspot (the left half of every picture) opens its link.
      await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
      const popup = page.context().waitForEvent('page', { timeout: 10000 });
      await page.mouse.click(box.x + 60, box.y + 60);
      assert.strictEqual((await popup).url().replace(/\?$/, ''), 'https://example.com/left');
    });
  });
}

// The default skin's rotate buttons act while held ("pressed"): the object
// keeps turning through the views until the button is released.
// dx: the button's centre from the centre of the movie, 34 px above its bottom.
for (const [button, dx] of [['rotate left', -100], ['rotate right', -60]]) {
  test(`Flash 9 skin button ${button} held keeps turning the object`, async () => {
    await withMovie(9, '', async ({ page, box, waitForColour }) => {
      await page.mouse.move(box.x + box.width / 2 + dx, box.y + box.height - 34);
      await page.mouse.down();
      const views = new Set();
      const last = await waitForColour((c) => {
        if (distance(c, slotColour(0)) > 24 && slotShown(c) >= 0) views.add(slotShown(c));
        return views.size >= 2;
      });
      await page.mouse.up();
      await page.screenshot({ path: path.join(os.tmpdir(), `spinforge-flash9-held-${button.replace(' ', '')}.png`) });
      assert.ok(views.size >= 2, `holding ${button} shows one view after another: ${[...views]}, last ${last}`);
    });
  });
}

// A hotspot title is HTML text: its line-break tag starts a second line
// instead of showing as written on one.
test('Flash 9 hotspot title shows its markup as HTML text', async () => {
  await withMovie(9, '', async ({ page, box }) => {
    const mouse = { x: Math.round(box.x + 60), y: Math.round(box.y + 60) };
    await page.mouse.move(mouse.x - 10, mouse.y - 10);
    await page.mouse.move(mouse.x, mouse.y);
    // Rows below the pointer with some of the label's white background at its left end.
    const labelRows = async () => {
      const shot = decodePng(await page.screenshot());
      let rows = 0;
      for (let y = mouse.y; y < mouse.y + 80; y++) {
        let white = false;
        for (let x = mouse.x + 10; x < mouse.x + 30 && !white; x++) white = distance(shot.pixel(x, y), [255, 255, 255]) <= 24;
        if (white) rows++;
      }
      return rows;
    };
    let rows = 0;
    for (let i = 0; i < 50 && rows < 28; i++) {
      await page.waitForTimeout(200);
      rows = await labelRows();
    }
    await page.screenshot({ path: path.join(os.tmpdir(), 'spinforge-flash9-title.png') });
    assert.ok(rows >= 28, `the label holds two lines of text: ${rows} rows high`);
  });
});

// Dragging the Flash 8 movie down changes the row: one window height spans
// all three rows, and the start row is the first.
for (const [dy, row] of [[100, 1], [180, 2]]) {
  test(`Flash 8 drag down by ${dy} px shows row ${row}`, async () => {
    await withMovie(8, '', async ({ page, box, waitForColour }) => {
      await page.mouse.move(box.x + 160, box.y + 30);
      await page.mouse.down();
      for (let y = 10; y <= dy; y += 10) await page.mouse.move(box.x + 160, box.y + 30 + y);
      await page.mouse.up();
      const expected = slotColour(row * 36);
      const shown = await waitForColour((c) => distance(c, expected) <= 24);
      await page.screenshot({ path: path.join(os.tmpdir(), `spinforge-flash8-row${row}.png`) });
      assert.ok(distance(shown, expected) <= 24, `row ${row} shown: ${shown} vs ${expected}`);
    });
  });
}
