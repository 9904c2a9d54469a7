'use strict';
// The HTML5 page's Flash fallback plays an HTML5 output written as level
// tiles: it puts each view together from the tiles, lays a finer level's
// tiles over a zoomed-in view, and drops the least recently drawn finer
// tiles beyond its memory bound. Screenshots are compared with the test
// projects' slot colours (36 columns). The movies run on a clock the test
// advances (page_clock.js), their pictures read from the emulator's canvas.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { fallback, openMovie, countingServe, click, slotColour, distance, movieShot } = require('./flash_harness');

const onClock = (out, first, run, serveWith) => openMovie(out, 'movie.html', first, run, serveWith, { clock: true });

const TOLERANCE = 24;
const near = (colour, slot) => distance(colour, slotColour(slot)) <= TOLERANCE;
const range = (from, to) => [...Array(to - from + 1).keys()].map((i) => from + i);

// An HTML5 output written as level tiles (320 and 160 wide, tiles of 128):
// the fallback puts each view together from the tiles and turns with the
// keys.
test('Flash 9 fallback plays an HTML5 output written as level tiles', async () => {
  const out = fallback('<leveltileenabled>1</leveltileenabled><leveltilesize>128</leveltilesize>'
    + '<leveltile><width>320</width></leveltile><leveltile><width>160</width></leveltile>');
  assert.ok(!fs.existsSync(path.join(out, 'images', 'img_0_0_0.jpg')), 'no plain pictures are written');
  await onClock(out, 0, async ({ page, box, clock, waitForColour, shot }) => {
    // A tile's edge (x 128) and the second row of tiles (y 200) show the picture too.
    const lower = await waitForColour((c) => near(c, 0), 140, 200);
    assert.ok(near(lower, 0), `the lower tiles are in place: ${lower}`);
    await click(page, box.x + 250, box.y + 60, clock);
    await clock.keyboard.press('ArrowLeft');
    const shown = await waitForColour((c) => near(c, 1));
    await shot('flash9-fallback-tiles');
    assert.ok(near(shown, 1), `the next view is put together: ${shown}`);
  });
});

// Zoomed in, the tiles of a finer level lie over the view: with a level
// bias of 0.9 the views come from the 80 wide level, where column 1's white
// bar (x 7 to 10) is blurred into its neighbours; zoomed in at the bar, the
// 320 wide level's tiles show it white again.
test('Flash 9 fallback fetches finer level tiles when zoomed in', async () => {
  const out = fallback('<leveltileenabled>1</leveltileenabled><leveltilesize>128</leveltilesize><levelswitchbias>0.9</levelswitchbias>'
    + '<allowzoom>1</allowzoom><zoommax>4</zoommax><leveltile><width>320</width></leveltile><leveltile><width>80</width></leveltile>');
  await onClock(out, 0, async ({ page, box, clock, waitForColour, shot }) => {
    const white = async () => {
      const png = await movieShot(page, box);
      return range(0, 40).filter((x) => distance(png.pixel(x, 120), [255, 255, 255]) <= 40).length;
    };
    await click(page, box.x + 250, box.y + 60, clock);
    await clock.keyboard.press('ArrowLeft');
    await waitForColour((c) => near(c, 1));
    assert.strictEqual(await white(), 0, 'the coarse level blurs the bar');
    await clock.mouse.move(box.x + 9, box.y + 120);
    for (let i = 0; i < 6; i++) await clock.mouse.wheel(0, -100);
    let seen = 0;
    await clock.until(async () => (seen = await white()), (n) => n >= 8, 'finer tiles', { step: 100 }).catch(() => {});
    await shot('flash9-fallback-finer-tiles');
    assert.ok(seen >= 8, `the finer tiles show the bar white: ${seen} pixels`);
  });
});

// The finer tiles are bounded by "levelmembmp" (16 MB), the least recently
// drawn going first: with 1280 x 960 pictures cut in tiles of 1024, each
// zoomed-in view lays one tile of about 4 MB over its left part. After five
// more columns the first one's tile was dropped: coming back fetches it again
// and shows its bar white.
test('Flash 9 fallback drops the least recently drawn finer tiles beyond its memory bound', async () => {
  const out = fallback('<leveltileenabled>1</leveltileenabled><leveltilesize>1024</leveltilesize><levelswitchbias>0.6</levelswitchbias>'
    + '<levelmembmp>16</levelmembmp><allowzoom>1</allowzoom><zoommax>4</zoommax>'
    + '<leveltile><width>1280</width></leveltile><leveltile><width>160</width></leveltile>', '', '1280x960');
  const counts = new Map();
  const tiles = () => [...counts.keys()].filter((name) => name.endsWith('.jpg'));
  await onClock(out, 0, async ({ page, box, clock, waitForColour, shot }) => {
    // The white pixels along the middle row of the view's left part.
    const white = async () => {
      const png = await movieShot(page, box);
      return range(0, 80).filter((x) => distance(png.pixel(x, 120), [255, 255, 255]) <= 40);
    };
    // Turns to column c and waits for its picture with the bar sharp.
    const visit = async (key, c) => {
      if (key) await clock.keyboard.press(key);
      const colour = await waitForColour((seen) => near(seen, c));
      assert.ok(near(colour, c), `column ${c} shown: ${colour}`);
      let seen = [];
      await clock.until(async () => (seen = await white()), (bar) => bar.length >= 2, 'finer tile', { step: 100 }).catch(() => {});
      assert.ok(seen.length >= 2, `column ${c}'s finer tile shows its bar white: ${seen}`);
    };
    await click(page, box.x + 250, box.y + 60, clock);
    await clock.keyboard.press('ArrowLeft');
    await waitForColour((c) => near(c, 1));
    const coarse = new Set(tiles());
    await clock.mouse.move(box.x + 1, box.y + 120);
    for (let i = 0; i < 6; i++) await clock.mouse.wheel(0, -100);
    await visit('', 1);
    const first = tiles().filter((name) => !coarse.has(name));
    assert.ok(first.length >= 1, `column 1's finer tiles are fetched: ${first}`);
    for (let c = 2; c <= 6; c++) await visit('ArrowLeft', c);
    for (let c = 5; c >= 1; c--) await visit('ArrowRight', c);
    await shot('flash9-fallback-memory-bound');
    assert.deepStrictEqual(first.map((name) => counts.get(name)), first.map(() => 2),
      `column 1's finer tiles are fetched again: ${first.map((name) => `${name} ${counts.get(name)}`)}`);
  }, countingServe(counts));
});
