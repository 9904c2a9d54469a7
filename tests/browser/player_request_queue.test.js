'use strict';
// Pictures and tiles share one queue with at most six requests on their
// way: a big tiled movie loads whole, what the viewer turns or zooms to
// goes first, and a failed request is tried again before it counts.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

const COLUMNS = 24, ROWS = 12;

// A 24 x 12 movie of 1600 x 1200 pictures as level tiles of 256 (levels
// 1600, 800 and 400 wide): in the 320 x 240 player each view is the 400
// level's four tiles. Every tile is the same grey square.
async function tiledMovie(page, options = {}) {
  const tile = await h.drawPicture(page, { width: 256, height: 256, background: [90, 90, 90] });
  const files = new Map();
  const levels = [[7, 5], [4, 3], [2, 2]];
  for (let c = 0; c < COLUMNS * ROWS; c++) {
    levels.forEach(([across, down], r) => {
      for (let y = 0; y < down; y++) for (let x = 0; x < across; x++) files.set(`/tiles/c${c}_l${r}_${y}_${x}.png`, tile);
    });
  }
  return h.serveMovie(page, {
    columns: COLUMNS, rows: ROWS, pictures: new Map(), extra: files,
    config: {
      input: { width: 1600, height: 1200, leveltilesize: 256, levelbias: 0.4, overlap: 0, leveltileurl: 'tiles/c%c_l%r_%y_%x.png' },
      levels: [{ width: 1600 }, { width: 800 }, { width: 400 }], zoom: { max: 4 },
    },
    ...options,
  });
}

test('a preloading movie of 288 tiled views loads every view, never more than six requests on their way', async () => {
  const page = await browser.page();
  await h.noteRequests(page);
  const server = await tiledMovie(page);
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => player.frames.length && player.frames.every((f) => f.status >= 2), null, { timeout: 300000 });
  const seen = await page.evaluate(() => ({
    failedViews: player.frames.filter((f) => f.status !== 2).length,
    percent: player.getPercentLoaded(),
    asked: window.sfAsked.length,
    most: window.sfMostInFlight,
    failed: window.sfFailed.slice(0, 5),
  }));
  assert.deepStrictEqual(seen, { failedViews: 0, percent: 1, asked: COLUMNS * ROWS * 4, most: 6, failed: [] });
  assert.strictEqual(server.requested(/\/tiles\//).length, COLUMNS * ROWS * 4, 'every tile asked for once');
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

// While the first load is under way (every request after the start view's
// held by the server), the viewer turns or zooms; once the server answers,
// the requests the server sees next are those of the new view.
const FIRST_CASES = [
  ['a turn to the next row: its picture', async (page) => {
    const server = await h.serveMovie(page, { columns: COLUMNS, rows: ROWS, hold: (url) => /\/img_/.test(url) && !/img_0_0_0\./.test(url) });
    return { server, files: /\/img_/, ready: () => player.frames[0].status === 2 };
  }, async (page) => {
    await page.keyboard.press('ArrowUp');
    assert.strictEqual(await page.evaluate(() => player.getCurrentRow()), 1);
  }, (asked) => ({ at: [asked.indexOf('/images/img_0_1_0.png')], slack: 0 })],
  ['four zoom steps: the finer tiles in view', async (page) => {
    const server = await tiledMovie(page, { hold: (url) => /\/tiles\//.test(url) && !/\/c0_l2_/.test(url) });
    return { server, files: /\/tiles\//, ready: () => player.frames[0].status === 2 };
  }, async (page) => {
    for (let i = 0; i < 4; i++) await page.keyboard.press('+');
    assert.ok(await page.evaluate(() => player.getZoom() > 2.4));
  }, (asked) => {
    // The view's tiles come a draw at a time: between two draws the six
    // places may serve the rest of the load.
    const fine = asked.map((u, i) => (/\/c0_l1_/.test(u) ? i : -1)).filter((i) => i >= 0);
    assert.ok(fine.length >= 4, `finer tiles asked for: ${fine.length}`);
    return { at: fine, slack: 6 };
  }],
];

test('a turn or a zoom during the first load is served before the rest of the load', async (t) => {
  for (const [name, serve, act, places] of FIRST_CASES) {
    await t.test(name, async () => {
      const page = await browser.page();
      await h.noteRequests(page);
      const { server, files, ready } = await serve(page);
      await page.goto(`${server.url}/index.html`);
      await page.waitForFunction(ready);
      // The start view is in and six more requests are on their way.
      await h.until(page, () => server.requested(files).length, (n) => n >= 7, 'requests on their way');
      await h.frames(page);
      const before = server.requested(files).length;
      await page.focus('#container');
      await act(page);
      await h.frames(page, 3);
      server.release();
      await page.waitForFunction(() => player.frames.every((f) => f.status >= 2), null, { timeout: 300000 });
      // Its requests are the next the server sees, ahead of the rest.
      const later = server.requested(files).slice(before);
      const { at, slack } = places(later);
      const seen = `new view's requests among the next: ${later.slice(0, at.length + slack + 2).join(', ')}`;
      assert.strictEqual(at[0], 0, seen);
      assert.ok(at[at.length - 1] < at.length + slack, seen);
      assert.ok(await page.evaluate(() => window.sfMostInFlight) <= 6);
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    });
  }
});

// Picture 3 of eight: the server refuses it (busy, 503) the first |refusals|
// times, or does not have it (404).
const RETRY_CASES = [
  ['refused once, then served: loaded', { refusals: 1 }, { status: 2, asked: 2, percent: 1 }],
  ['refused three times, then served: loaded', { refusals: 3 }, { status: 2, asked: 4, percent: 1 }],
  ['refused every time: failed after three more tries', { refusals: Infinity }, { status: 3, asked: 4, percent: 7 / 8 }],
  ['missing: failed, not asked again', { missing: true }, { status: 3, asked: 1, percent: 7 / 8 }],
];

test('a failed request is tried again and counts as loaded only once it is', async (t) => {
  const page0 = await browser.page();
  const frames = await h.makeFrames(page0, { columns: 8 });
  await page0.context().close();
  for (const [name, { refusals = 0, missing = false }, expected] of RETRY_CASES) {
    await t.test(name, async () => {
      const pictures = new Map(frames);
      if (missing) pictures.delete('img_0_0_3.png');
      const m = await h.openMovie(browser, {
        clock: true, pictures,
        answer: (url, n) => (url === '/images/img_0_0_3.png' && n <= refusals ? 503 : 0),
      });
      // On the page's clock: the pauses between tries pass as the test grants time.
      const counted = [];
      const seen = await m.clock.until(() => m.page.evaluate(() => ({
        settled: player.frames.length === 8 && player.frames.every((f) => f.status >= 2),
        status: player.frames.length ? player.frames[3].status : 0,
        percent: player.getPercentLoaded(),
      })), (s) => { counted.push(s); return s.settled; }, 'every picture loaded or failed', { limit: 60000 });
      assert.deepStrictEqual(counted.filter((s) => s.status !== 2 && s.percent === 1), [], 'picture 3 counted before it loaded');
      assert.deepStrictEqual({ status: seen.status, asked: m.server.requested(/img_0_0_3\./).length, percent: seen.percent }, expected);
      assert.strictEqual(await m.page.evaluate(() => player.frames.filter((f) => f.status === 2).length), missing || refusals > 3 ? 7 : 8);
      await m.done();
    });
  }
});

test('a turn while pictures wait to be decoded has its picture decoded next', async () => {
  const page = await browser.page();
  // Decoding on the page (no workers), each decode held until the test
  // lets the next one go (so the canvas is read without a screenshot,
  // which the page would decode too).
  await page.addInitScript(() => {
    window.Worker = undefined;
    window.sfHeldDecodes = [];
    const decode = window.createImageBitmap;
    window.createImageBitmap = function (...args) {
      return new Promise((resolve) => { window.sfHeldDecodes.push(() => resolve(decode.apply(window, args))); });
    };
    window.sfDecodeNext = () => window.sfHeldDecodes.shift()();
  });
  const server = await h.serveMovie(page, {});
  await page.goto(`${server.url}/index.html`);
  // Decodes are let go until the start view's is done (another picture's
  // bytes may come in before its own).
  await h.until(page, () => page.evaluate(() => {
    if (player.frames.length && player.frames[0].status !== 2 && window.sfHeldDecodes.length) window.sfDecodeNext();
    return player.frames.length && player.frames[0].status;
  }), (status) => status === 2, 'the start view decoded', 600000);
  await h.waitColour(page, 160, 120, h.frameColour(0, 0, 8), { screenshot: false });
  // Every other picture is in as bytes; a few are being decoded, the rest wait.
  await page.waitForFunction(() => player.requesting === 0 && player.frames.every((f) => f.status >= 1));
  const decoded = await page.evaluate(() => player.frames.filter((f) => f.status === 2).length);
  const busy = await page.evaluate(() => window.sfHeldDecodes.length);
  assert.ok(busy >= 1 && busy < 7, `decodes under way: ${busy}`);
  await page.focus('#container');
  for (let i = 0; i < 4; i++) await page.keyboard.press('ArrowLeft');
  assert.strictEqual(await page.evaluate(() => player.getCurrentColumn()), 4);
  assert.strictEqual(await page.evaluate(() => player.frames[4].status), 1, 'the view waits to be decoded');
  // The decodes under way end, then one more: the view's picture.
  for (let i = 0; i <= busy; i++) {
    await page.waitForFunction(() => window.sfHeldDecodes.length > 0);
    await page.evaluate(() => window.sfDecodeNext());
  }
  await h.until(page, () => page.evaluate(() => player.frames.map((f) => f.status).join('')), (s) => s[4] === '2', 'the view\'s picture decoded');
  await h.waitColour(page, 160, 120, h.frameColour(4, 0, 8), { screenshot: false });
  assert.strictEqual(await page.evaluate(() => player.frames.filter((f) => f.status === 2).length), decoded + busy + 1);
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});
