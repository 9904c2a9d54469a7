'use strict';
// A published page of level tiles shows the start view from its tiles
// before the player's scripts have arrived, where the player's first frame
// will be, and the player takes those tiles instead of fetching them again.
// A view whose tile the server never gives shows that its picture is
// missing, and the loading bar says the load is not whole.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const h = require('./player_harness');
const { folderFiles, publishedForTests, skinButton } = require('./page_harness');
const { screenshotPath } = require('./screenshots');

// 4 columns x 2 rows of 1600 x 1200 pictures as tiles of 512 at three levels.
const { folder, browser } = publishedForTests(test, '', '1600x1200',
  '<leveltileenabled>1</leveltileenabled><leveltilesize>512</leveltilesize>'
  + '<leveltile><width>1600</width></leveltile><leveltile><width>800</width></leveltile><leveltile><width>400</width></leveltile>');

const LEVELS = [[1600, 1200], [800, 600], [400, 300]];

// The output with the start view's tiles redrawn, each level's tiles in
// colours of their own (their one-pixel overlap black), so that a tile out
// of place shows.
async function servedOutput(page, options) {
  const files = folderFiles(path.join(folder, 'out'));
  for (const [l, [width, height]] of LEVELS.entries()) {
    for (let y = 0; y * 512 < height; y++) {
      for (let x = 0; x * 512 < width; x++) {
        const w = Math.min(512, width - x * 512), hgt = Math.min(512, height - y * 512);
        files.set(`/tiles/c0_l${l}_${y}_${x}.jpg`, await h.drawPicture(page, {
          width: w + 2, height: hgt + 2, background: [0, 0, 0], cells: [[1, 1, w, hgt, [40 + 150 * x, 40 + 150 * y, 120 + 40 * l]]],
        }));
      }
    }
  }
  return h.startServer(files, options);
}

// Points across the view (fractions), the poster against the first frame:
// inside each tile of the 800 level, and a few pixels from its seams.
const POINTS = [[0.3, 0.4], [0.8, 0.4], [0.3, 0.93], [0.8, 0.93], [0.63, 0.5], [0.65, 0.5], [0.3, 0.84], [0.3, 0.87], [0.05, 0.05], [0.95, 0.97]];

async function viewPoints(page) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('container');
    const p = c.querySelector('.sf-poster > div, .sf-viewer canvas');
    return p.getBoundingClientRect().toJSON();
  });
  return POINTS.map(([fx, fy]) => [Math.round(box.x + fx * box.width), Math.round(box.y + fy * box.height)]);
}

test('the start view shows from its tiles before the scripts, where the first frame will be', async (t) => {
  for (const [width, height, deviceScaleFactor] of [[1280, 800, 1], [390, 844, 3]]) {
    await t.test(`${width} x ${height}`, async () => {
      const viewport = { viewport: { width, height }, deviceScaleFactor };
      // The player script held back: only the page's own poster can show the movie.
      const page = await browser.page(viewport);
      const held = await servedOutput(page, { delay: (url) => (/spinforge_player\.js$/.test(url) ? 60000 : 0) });
      await page.goto(`${held.url}/movie.html`, { waitUntil: 'commit' });
      await page.waitForFunction(() => {
        const imgs = [...document.querySelectorAll('#container .sf-poster img')];
        return imgs.length > 0 && imgs.every((i) => i.complete && i.naturalWidth > 0);
      });
      const poster = await h.pixelsAt(page, await viewPoints(page));
      const posterTiles = await page.evaluate(() => [...document.querySelectorAll('.sf-poster img')].map((i) => new URL(i.src).pathname));
      await page.context().close();
      await held.close();

      const shown = await browser.page(viewport);
      const server = await servedOutput(shown);
      await h.keepPlayerHandle(shown);
      await shown.goto(`${server.url}/movie.html`);
      await shown.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0 && !document.querySelector('.sf-poster'));
      const frame = await h.pixelsAt(shown, await viewPoints(shown));
      poster.forEach((px, i) => assert.ok(h.close(px, frame[i], 24), `at ${POINTS[i]}: poster ${px}, first frame ${frame[i]}`));
      // The player drew the start view from the poster's level and fetched none of its tiles again.
      const drawn = await shown.evaluate(() => {
        const level = player.baseLevel, n = player.levelTiles(level), urls = [];
        for (let y = 0; y < n[1]; y++) for (let x = 0; x < n[0]; x++) urls.push(new URL(player.tileUrl(player.startIndex(), level, x, y)).pathname);
        return urls;
      });
      assert.deepStrictEqual(drawn.slice().sort(), posterTiles.slice().sort());
      for (const tile of posterTiles) assert.strictEqual(server.log.filter((e) => e.url === tile).length, 1, `${tile} is fetched once`);
      assert.deepStrictEqual(shown.sfErrors, []);
      await shown.context().close();
      await server.close();
    });
  }
});

// Where |selector|'s element is on the page (its centre and box), null while
// it is not shown.
function shownAt(page, selector) {
  return page.evaluate((selector) => {
    const e = document.querySelector(selector), r = e.getBoundingClientRect();
    if (!r.width || !r.height || getComputedStyle(e).visibility !== 'visible') return null;
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width };
  }, selector);
}

const inWindow = (page, box) => page.evaluate((b) => b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight, box);

test('a view whose picture cannot be had shows its sign, on a phone held either way, and the bar stays short', async (t) => {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    await t.test(`${width} x ${height}`, async () => {
      const page = await browser.page({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await h.keepPlayerHandle(page);
      // One tile of view 1 (column 1 of 4, row 0), at every level, is refused
      // however often it is asked for: the view fails after its retries.
      const server = await servedOutput(page, { answer: (url) => (/^\/tiles\/c1_l\d_0_0\.jpg$/.test(url) ? 503 : 0) });
      await page.goto(`${server.url}/movie.html`);
      await page.waitForFunction(() => window.player && player.frames.length === 8 && player.frames.every((f) => f.status >= 2), null, { timeout: 60000 });
      // The skin's images count too: all but the one view loaded.
      const [statuses, percent, skinImages] = await page.evaluate(() => [player.frames.map((f) => f.status).join(''), player.getPercentLoaded(), player.checkLoaded.length]);
      assert.deepStrictEqual([statuses, percent], ['23222222', (7 + skinImages) / (8 + skinImages)]);
      assert.ok(server.requested(/\/tiles\/c1_l\d_0_0\.jpg$/).length >= 4, 'the refused tile was asked for again');
      // The skin's own loading bar went with bwLoaded; the player's stays at
      // the share loaded, in sight.
      await page.waitForFunction(() => skin._loadingbar.style.visibility === 'hidden');
      const bar = await h.until(page, () => shownAt(page, '.sf-progress'), (b) => b, 'the player\'s bar is shown');
      const view = await shownAt(page, '.sf-viewer');
      await h.until(page, () => shownAt(page, '.sf-progress'), (b) => Math.abs(b.width / view.width - percent) < 0.01, 'the bar at the share loaded');
      assert.ok(await inWindow(page, bar), `the bar is in the window: ${JSON.stringify(bar)}`);
      assert.ok(await page.evaluate(() => document.querySelector('.sf-progress').classList.contains('sf-incomplete')));
      assert.strictEqual(await shownAt(page, '.sf-missing'), null, 'no sign on the start view');

      // A tap on "Rotate left" turns to view 1: its sign, on the view's own background.
      const left = await skinButton(page, 'Rotate left');
      await page.touchscreen.tap(left.x, left.y);
      await h.until(page, () => page.evaluate(() => player.getCurrentColumn()), (c) => c === 1, 'turned to view 1');
      const sign = await h.until(page, () => shownAt(page, '.sf-missing'), (b) => b, 'the missing picture\'s sign is shown');
      assert.ok(Math.abs(sign.x - view.x) <= 1 && Math.abs(sign.y - view.y) <= 1, `the sign in the middle of the view: ${JSON.stringify(sign)}`);
      assert.ok(await inWindow(page, sign), 'the sign is in the window');
      const background = await page.evaluate(() => getComputedStyle(player.divViewer).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
      const [mark, beside] = await h.pixelsAt(page, [[Math.round(sign.x), Math.round(sign.y)], [Math.round(view.left + view.width / 8), Math.round(view.y)]]);
      assert.ok(h.close(mark, [255, 68, 51], 40), `the sign is drawn: ${mark}`);
      assert.ok(h.close(beside, background, 8), `beside the sign the view's background ${background}, not another view: ${beside}`);
      await page.screenshot({ path: screenshotPath(`page-missing-picture-${width}x${height}`) });

      await page.touchscreen.tap(left.x, left.y);
      await h.until(page, () => page.evaluate(() => [player.getCurrentColumn(), player.shown]), ([c, shown]) => c === 2 && shown === 2, 'view 2 drawn');
      assert.strictEqual(await shownAt(page, '.sf-missing'), null, 'no sign on a view that has its picture');
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    });
  }
});
