'use strict';
// The Flash 9 player in the emulator as a viewer uses it: the HTML5 page's
// Flash fallback (the generic player loading the configuration, the skin
// and the pictures as files), and the Flash 9 output's own movie. Every
// movie runs on a clock the test advances (page_clock.js), its picture read
// from the emulator's canvas.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { runFixture, openMovie, drag, click, settleOnClock, slotColour, slotShown, distance, movieShot, budget } = require('./flash_harness');

const onClock = (out, first, run) => openMovie(out, 'movie.html', first, run, undefined, { clock: true });

// The HTML5 page preferring its Flash fallback, with the default skin; 36
// columns. Written once for the tests that only read it.
function fallbackPage(fresh) {
  if (fresh || !fallbackPage.out) fallbackPage.out = path.join(runFixture(path.join('tests', 'app', 'flash_fallback_fixture')), 'out');
  return fallbackPage.out;
}

test('HTML5 page falls back to the generic Flash player, which a drag turns', async () => {
  await onClock(fallbackPage(), 0, async ({ page, box, clock, waitForColour, shot }) => {
    await drag(page, box, 160, 120, -60, 0, clock);
    const turned = await waitForColour((c) => distance(c, slotColour(0)) > 24 && slotShown(c) >= 0);
    await shot('flash-fallback-turned');
    assert.ok(distance(turned, slotColour(0)) > 24 && slotShown(turned) >= 0, `another view shown: ${turned}`);
  });
});

// The skin comes from the page's skin.xml: a click on the rotate-right
// button (60 px left of the movie's centre, 34 px above its bottom) turns
// the view one column back, to the last. The button turns on while held:
// pressed and released at the same page time, it turns one view.
test('HTML5 page Flash fallback plays its skin: rotate right clicked turns one view', async () => {
  await onClock(fallbackPage(), 0, async ({ page, box, clock, waitForColour, shot }) => {
    await click(page, box.x + box.width / 2 - 60, box.y + box.height - 34, clock);
    const turned = await waitForColour((c) => distance(c, slotColour(0)) > 24 && slotShown(c) >= 0);
    await shot('flash-fallback-skin');
    assert.ok(distance(turned, slotColour(35)) <= 24, `the skin's button turned the object one view: ${turned}`);
  });
});

// The Flash 9 output with zoom up to 4 and point and polygon hotspots; its
// start view is column 22, whose white bar is near the middle.
function viewerMovie() {
  if (!viewerMovie.out) viewerMovie.out = path.join(runFixture(path.join('tests', 'publish', 'flash', 'flash9_viewer_fixture')), 'out');
  return viewerMovie.out;
}

// Width in pixels of the white bar on row y around x0 (its width is 4 at zoom 1).
async function barWidth(page, box, x0, y = 120) {
  const shot = await movieShot(page, box);
  let width = 0;
  for (let x = Math.max(0, x0 - 60); x < x0 + 60; x++) {
    if (distance(shot.pixel(x, y), [255, 255, 255]) <= 60) width++;
  }
  return width;
}

// Lets the page's time go on in steps of 100 ms until done accepts the
// bar's width, for at most 20 s of it; returns the last width.
async function waitForBar(page, box, clock, done, x0 = 160) {
  let width = 0;
  await clock.until(async () => (width = await barWidth(page, box, x0)), done, 'bar width', { step: 100 }).catch(() => {});
  return width;
}

// Rows below the pointer (x, y of the movie), within the picture, with the
// label's white background at its left end.
async function labelRows(page, box, mouse) {
  const shot = await movieShot(page, box);
  let rows = 0;
  for (let y = mouse.y; y < Math.min(mouse.y + 80, 240); y++) {
    let white = false;
    for (let x = mouse.x + 16; x < mouse.x + 36 && !white; x++) white = distance(shot.pixel(x, y), [255, 255, 255]) <= 24;
    if (white) rows++;
  }
  return rows;
}

// Each kind of hotspot shows its title (a line-break tag: two lines) beside
// the pointer and opens its link when clicked; a point hotspot is drawn as a
// white disc.
for (const [kind, x, y] of [['point', 220, 50], ['polygon', 230, 160]]) {
  test(`Flash 9 ${kind} hotspot shows its title and opens its link`, async () => {
    await onClock(viewerMovie(), 22, async ({ page, box, clock, colourAt, shot }) => {
      if (kind === 'point') {
        const disc = await colourAt(x, y);
        assert.ok(distance(disc, [255, 255, 255]) <= 48, `a marker is drawn at the point: ${disc}`);
      }
      await clock.mouse.move(box.x + x - 10, box.y + y - 10);
      await clock.advance(20);
      await clock.mouse.move(box.x + x, box.y + y);
      let rows = 0;
      await clock.until(async () => (rows = await labelRows(page, box, { x, y })), (n) => n >= 28, 'title', { step: 100 })
        .catch(() => {});
      await shot(`flash9-${kind}-title`);
      assert.ok(rows >= 28, `the ${kind} hotspot's title shows on two lines: ${rows} rows high`);

      await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
      const popup = page.context().waitForEvent('page', { timeout: 0 });
      await click(page, box.x + x, box.y + y, clock);
      const opened = await settleOnClock(clock, popup, `the ${kind} hotspot's link opens`);
      assert.strictEqual(opened.url().replace(/\?$/, ''), `https://example.com/${kind}`);
    });
  });
}

// The arrows turn as in the HTML5 player: left shows the next column, right
// the previous one, up the next row.
for (const [key, slot] of [['ArrowLeft', 23], ['ArrowRight', 21], ['ArrowUp', 36 + 22]]) {
  test(`Flash 9 key ${key} shows slot ${slot}`, async () => {
    await onClock(viewerMovie(), 22, async ({ page, box, clock, waitForColour, shot }) => {
      await click(page, box.x + 250, box.y + 60, clock);
      await clock.keyboard.press(key);
      const shown = await waitForColour((c) => distance(c, slotColour(slot)) <= 24);
      await shot(`flash9-key-${key}`);
      assert.ok(distance(shown, slotColour(slot)) <= 24, `slot ${slot} shown: ${shown} vs ${slotColour(slot)}`);
    });
  });
}

test('Flash 9 keys + and - zoom in and out', async () => {
  await onClock(viewerMovie(), 22, async ({ page, box, clock, shot }) => {
    assert.ok(Math.abs(await barWidth(page, box, 160) - 4) <= 2, 'the bar is 4 pixels wide at zoom 1');
    await click(page, box.x + 250, box.y + 60, clock);
    for (let i = 0; i < 3; i++) await clock.keyboard.press('+');
    const zoomed = await waitForBar(page, box, clock, (w) => w >= 7);
    await shot('flash9-key-zoomed');
    assert.ok(zoomed >= 7, `+ zoomed in: the bar is ${zoomed} pixels wide`);
    for (let i = 0; i < 3; i++) await clock.keyboard.press('-');
    const back = await waitForBar(page, box, clock, (w) => w <= 5);
    assert.ok(back <= 5, `- zoomed out again: the bar is ${back} pixels wide`);
  });
});

// The wheel zooms at the pointer: the bar under it widens where it is.
test('Flash 9 mouse wheel zooms in at the pointer', async () => {
  await onClock(viewerMovie(), 22, async ({ page, box, clock, shot }) => {
    await clock.mouse.move(box.x + 156, box.y + 120);
    for (let i = 0; i < 5; i++) await clock.mouse.wheel(0, -100);
    const zoomed = await waitForBar(page, box, clock, (w) => w >= 7, 156);
    await shot('flash9-wheel');
    assert.ok(zoomed >= 7, `the wheel zoomed in around the bar: ${zoomed} pixels wide`);
  });
});

// The default skin's zoom-in button (20 px right of the movie's centre, 34 px
// above its bottom) keeps zooming while held, beyond one step of 1.25.
test('Flash 9 skin button zoom in held keeps zooming', async () => {
  // On the real clock: a held button, pressed from within a paused page, was
  // not always seen by the emulator.
  await openMovie(viewerMovie(), 'movie.html', 22, async ({ page, box, shot }) => {
    await page.mouse.move(box.x + box.width / 2 + 20, box.y + box.height - 34);
    await page.mouse.down();
    let zoomed = await barWidth(page, box, 160);
    for (const end = Date.now() + budget(20000); zoomed < 10 && Date.now() < end;) {
      await page.waitForTimeout(200);
      zoomed = await barWidth(page, box, 160);
    }
    await page.mouse.up();
    await shot('flash9-held-zoom');
    assert.ok(zoomed >= 10, `holding zoom in zoomed past 2: the bar is ${zoomed} pixels wide`);
  });
});

// A drag turns as in the HTML5 player: to the right the previous columns,
// to the left the next, up the next rows (a column per 8.9 pixels, a row
// per 80). Each drag stays on the picture, where the page sends its moves,
// and starts beside the hotspots.
for (const [dx, dy, slot] of [[20, 0, 20], [-20, 0, 24], [0, -100, 36 + 22]]) {
  test(`Flash 9 drag by (${dx}, ${dy}) shows slot ${slot}`, async () => {
    await onClock(viewerMovie(), 22, async ({ page, box, clock, waitForColour }) => {
      await drag(page, box, 250, dy < 0 ? 220 : 60, dx, dy, clock);
      const shown = await waitForColour((c) => distance(c, slotColour(slot)) <= 24);
      assert.ok(distance(shown, slotColour(slot)) <= 24, `slot ${slot} shown: ${shown} vs ${slotColour(slot)}`);
    });
  });
}

// A skin modifier moves its element with the view: a black square moved
// right by the pan in degrees is 10 pixels further right one column on.
test('Flash 9 skin modifier moves its element with the pan', async () => {
  const out = fallbackPage(true);
  fs.writeFileSync(path.join(out, 'skin.xml'), '<skin marginleft="0" marginright="0" margintop="0" marginbottom="0">'
    + '<element x="100" y="200" anchor="0" width="20" height="20" id="square" type="rectangle" backgroundvisible="1" backgroundcolor="0x000000" backgroundalpha="1" borderwidth="0" center="4">'
    + '<modifier src="pan" type="movex" offset="0" factor="1" /></element></skin>');
  await onClock(out, 0, async ({ page, box, clock, colourAt, waitForColour, shot }) => {
    const black = (c) => distance(c, [0, 0, 0]) <= 40;
    assert.ok(black(await colourAt(105, 210)), 'the square is at its place at column 0');
    await click(page, box.x + 250, box.y + 60, clock);
    await clock.keyboard.press('ArrowLeft');
    const moved = await waitForColour(black, 125, 210);
    await shot('flash9-modifier');
    assert.ok(black(moved), `the square moved 10 pixels right: ${moved}`);
    assert.ok(!black(await colourAt(105, 210)), 'its old place shows the picture');
  });
});
