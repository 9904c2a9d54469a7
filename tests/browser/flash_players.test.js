'use strict';
// The Flash 9 and Flash 8 outputs of a 36 x 3 project with an area hotspot
// and the default skin play in the emulator: the page embeds the movie, the
// first view is shown, a drag turns the object, a click on the hotspot opens
// its link, the skin's rotate buttons turn it while held, the hotspot's
// title shows as HTML text, and no script error occurs. The movies run on a
// clock the test advances (page_clock.js), their pictures read from the
// emulator's canvas.
const test = require('node:test');
const assert = require('node:assert');
const { writeOutput, openMovie, drag, click, settleOnClock, movieShot, distance, slotColour, slotShown } = require('./flash_harness');

// Opens the movie's page; run(movie) gets the page, the movie's box, its
// clock and a reader of the colour right of the slot's white bar, above the
// skin's controls.
async function withMovie(version, variant, run) {
  await openMovie(writeOutput(version, variant), 'movie.html', 0, run, undefined, { clock: true });
}

for (const [version, variant] of [[9, ''], [9, 'tiles'], [8, '']]) {
  test(`Flash ${version} output ${variant ? 'with ' + variant + ' ' : ''}plays and turns`, async () => {
    await withMovie(version, variant, async ({ page, box, clock, waitForColour, shot }) => {
      await drag(page, box, 160, 120, -60, 0, clock);
      const turned = await waitForColour((c) => distance(c, slotColour(0)) > 24 && slotShown(c) >= 0);
      await shot(`flash${version}${variant}-turned`);
      assert.ok(distance(turned, slotColour(0)) > 24, `the drag turned the object: ${turned}`);
      assert.ok(slotShown(turned) >= 0, `another view shown: ${turned}`);

      // A click on the area hotspot (the left half of every picture) opens its link.
      await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
      const popup = page.context().waitForEvent('page', { timeout: 0 });
      await click(page, box.x + 60, box.y + 60, clock);
      const opened = await settleOnClock(clock, popup, 'the hotspot\'s link opens');
      assert.strictEqual(opened.url().replace(/\?$/, ''), 'https://example.com/left');
    });
  });
}

// The default skin's rotate buttons act while held ("pressed"): the object
// keeps turning through the views until the button is released.
// dx: the button's centre from the centre of the movie, 34 px above its bottom.
// The movie runs on the real clock here: a held button, pressed from within
// a paused page, was not always seen by the emulator.
for (const [button, dx] of [['rotate left', -100], ['rotate right', -60]]) {
  test(`Flash 9 skin button ${button} held keeps turning the object`, async () => {
    await openMovie(writeOutput(9, ''), 'movie.html', 0, async ({ page, box, waitForColour, shot }) => {
      await page.mouse.move(box.x + box.width / 2 + dx, box.y + box.height - 34);
      await page.mouse.down();
      const views = new Set();
      const last = await waitForColour((c) => {
        if (distance(c, slotColour(0)) > 24 && slotShown(c) >= 0) views.add(slotShown(c));
        return views.size >= 2;
      });
      await page.mouse.up();
      await shot(`flash9-held-${button.replace(' ', '')}`);
      assert.ok(views.size >= 2, `holding ${button} shows one view after another: ${[...views]}, last ${last}`);
    });
  });
}

// A hotspot title is HTML text: its line-break tag starts a second line
// instead of showing as written on one.
test('Flash 9 hotspot title shows its markup as HTML text', async () => {
  await withMovie(9, '', async ({ page, box, clock, shot }) => {
    const mouse = { x: 60, y: 60 };
    await clock.mouse.move(box.x + mouse.x - 10, box.y + mouse.y - 10);
    await clock.advance(20);
    await clock.mouse.move(box.x + mouse.x, box.y + mouse.y);
    // Rows below the pointer with some of the label's white background at its left end.
    const labelRows = async () => {
      const png = await movieShot(page, box);
      let rows = 0;
      for (let y = mouse.y; y < mouse.y + 80; y++) {
        let white = false;
        for (let x = mouse.x + 10; x < mouse.x + 30 && !white; x++) white = distance(png.pixel(x, y), [255, 255, 255]) <= 24;
        if (white) rows++;
      }
      return rows;
    };
    let rows = 0;
    await clock.until(async () => (rows = await labelRows()), (n) => n >= 28, 'title', { step: 100 }).catch(() => {});
    await shot('flash9-title');
    assert.ok(rows >= 28, `the label holds two lines of text: ${rows} rows high`);
  });
});

// Dragging the Flash 8 movie up goes to the next rows (down to the previous
// ones, as the preview turns): one window height spans all three rows, and
// the start row is the first.
for (const [dy, row] of [[100, 1], [180, 2]]) {
  test(`Flash 8 drag up by ${dy} px shows row ${row}`, async () => {
    await withMovie(8, '', async ({ page, box, clock, waitForColour, shot }) => {
      await drag(page, box, 160, 210, 0, -dy, clock);
      const expected = slotColour(row * 36);
      const shown = await waitForColour((c) => distance(c, expected) <= 24);
      await shot(`flash8-row${row}`);
      assert.ok(distance(shown, expected) <= 24, `row ${row} shown: ${shown} vs ${expected}`);
    });
  });
}
