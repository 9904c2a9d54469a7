'use strict';
// The published page by keyboard alone: Tab reaches the player and then
// every skin button, each shows where the focus is, Enter and Space press
// them (held, they repeat), and the player's description names every key.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');
const { publishedForTests, servePage, skinButton } = require('./page_harness');

// 4 columns x 2 rows, zoom allowed up to 2.
const { folder, browser } = publishedForTests(test, '', '1600x1200');
let server;
test.before(async () => { server = await servePage(folder); });
test.after(() => server.close());

async function openPage() {
  const page = await browser.page({ viewport: { width: 1280, height: 800 } });
  await h.keepPlayerHandle(page);
  await page.goto(`${server.url}/movie.html`);
  await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0);
  return page;
}

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.id === 'container' ? 'player' : e.getAttribute('aria-label') || e.tagName;
});
const view = (page) => page.evaluate(() => ({
  pan: player.getPan(), column: player.getCurrentColumn(), zoom: player.getZoom(), rotating: player.isAutorotating(),
}));
const BUTTONS = ['Rotate left', 'Rotate right', 'Start or stop rotation', 'Zoom in', 'Zoom out', 'Full screen'];

test('Tab goes from the player through every skin button, each with a visible focus ring', async () => {
  const page = await openPage();
  const order = [];
  for (let i = 0; i < 1 + BUTTONS.length; i++) {
    await page.keyboard.press('Tab');
    order.push(await focused(page));
  }
  assert.deepStrictEqual(order, ['player', ...BUTTONS]);
  // The ring around the focused button differs from the same place unfocused.
  const b = await skinButton(page, 'Full screen');
  const clip = { x: b.box.x - 6, y: b.box.y - 6, width: b.box.width + 12, height: b.box.height + 12 };
  const ring = await h.pixelsAt(page, [[b.box.x - 2, b.y], [b.box.x + b.box.width / 2, b.box.y - 2]]);
  const withFocus = await page.screenshot({ clip });
  await page.evaluate(() => document.activeElement.blur());
  await h.frames(page, 2);
  const without = await h.pixelsAt(page, [[b.box.x - 2, b.y], [b.box.x + b.box.width / 2, b.box.y - 2]]);
  assert.ok(!withFocus.equals(await page.screenshot({ clip })), 'the focused button looks different');
  ring.forEach((px, i) => assert.ok(!h.close(px, without[i], 40), `ring pixel ${px} against ${without[i]}`));
  await page.context().close();
});

test('Enter and Space press the focused button; held, it repeats', async () => {
  const page = await openPage();
  const focus = async (name) => {
    await page.evaluate((name) => document.querySelector(`.sf-skin [aria-label="${name}"]`).focus(), name);
    assert.strictEqual(await focused(page), name);
  };
  // One press, one view: left adds to the column, right takes from it.
  await focus('Rotate left');
  for (const key of ['Enter', 'Space']) {
    const before = await view(page);
    await page.keyboard.press(key);
    const after = await h.until(page, () => view(page), (v) => v.column !== before.column, `${key} turns a view`);
    assert.strictEqual(after.column, (before.column + 1) % 4, key);
  }
  await focus('Rotate right');
  const before = await view(page);
  await page.keyboard.down('Enter');
  await h.until(page, () => view(page), (v) => ((before.pan - v.pan + 360) % 360) >= 30, 'a held Enter keeps turning');
  await page.keyboard.up('Enter');

  // Space on a button presses it and does not reach the player (where it
  // would start the rotation).
  await focus('Zoom in');
  await page.keyboard.press('Space');
  await h.until(page, () => view(page), (v) => v.zoom > 1, 'Space zooms in');
  assert.strictEqual((await view(page)).rotating, false);

  await focus('Start or stop rotation');
  const pressed = () => page.evaluate(() => document.activeElement.getAttribute('aria-pressed'));
  await page.keyboard.press('Enter');
  await h.until(page, pressed, (p) => p === 'true', 'Enter starts the rotation');
  assert.strictEqual((await view(page)).rotating, true);
  await page.keyboard.press('Space');
  await h.until(page, pressed, (p) => p === 'false', 'Space stops it');
  assert.strictEqual((await view(page)).rotating, false);
  assert.strictEqual(await page.evaluate(() => window.scrollY), 0, 'Space does not scroll the page');
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
});

test('the player\'s description names every key it answers', async () => {
  const page = await openPage();
  const help = await page.evaluate(() => document.getElementById(document.getElementById('container').getAttribute('aria-describedby')).textContent);
  for (const key of ['arrow', 'Plus', 'minus', 'Home', 'Space', 'F ', 'Escape', 'Tab', 'Enter'])
    assert.ok(help.includes(key), `"${key}" in: ${help}`);
  // And the keys do what it says.
  await page.focus('#container');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => player.isAutorotating());
  await page.keyboard.press('Space');
  await page.waitForFunction(() => !player.isAutorotating());
  await page.keyboard.press('f');
  await page.waitForFunction(() => player.isFullscreen());
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !player.isFullscreen());
  await page.context().close();
});
