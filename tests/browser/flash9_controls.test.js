'use strict';
// The Flash 9 player turns and moves the view as the HTML5 player does for
// the control settings its writer stores: swapped drag axes, the joystick
// and absolute controllers, inertia after a flick, and a drag that moves
// the zoomed-in picture. The movie is the fixture's 36 x 3 project (320 x
// 240 pictures, default skin); screenshots are compared with slot colours.
const test = require('node:test');
const assert = require('node:assert');
const { writeOutput, openMovie, drag, distance, slotColour, movieShot } = require('./flash_harness');

const COLUMNS = 36;
const TOLERANCE = 24;
const slot = (column, row) => row * COLUMNS + column;
const NO_MASS = '<masssimulation>0</masssimulation>';
const shows = (colour, i) => distance(colour, slotColour(i)) <= TOLERANCE;

// The column of row 0 whose colour is nearest the given one, or -1.
function columnShown(colour) {
  let best = -1;
  for (let c = 0; c < COLUMNS; c++) {
    const d = distance(colour, slotColour(c));
    if (d <= TOLERANCE && (best < 0 || d < distance(colour, slotColour(best)))) best = c;
  }
  return best;
}

// Every movie runs on a clock the test advances (page_clock.js).
const onClock = (out, first, run) => openMovie(out, 'movie.html', first, run, undefined, { clock: true });

// Reads read (the probe's colour, say) every 100 ms of the page's time,
// handing each value to look until it returns true, for at most ms of it;
// fails with what look returned last.
async function watch(clock, read, look, what, ms = 15000) {
  let verdict;
  await clock.until(read, (seen) => (verdict = look(seen)) === true, what, { step: 100, limit: ms })
    .catch(() => assert.fail(`${what}: ${verdict}`));
}

// Swapped axes: a drag to the left goes to the next row (a window height
// spans the three rows), a drag down back through the columns (a window
// width turns once round).
const SWAP = '<control><swapverticalhorizontal>1</swapverticalhorizontal></control>';
for (const [name, dx, dy, expected] of [
  ['drag left changes the row', -100, 0, slot(0, 1)],
  ['drag down turns the columns', 0, 90, slot(26, 0)],
]) {
  test(`Flash 9 swapped axes: ${name}`, async () => {
    await onClock(writeOutput(9, SWAP + NO_MASS), slot(0, 0), async ({ page, box, clock, waitForColour, shot }) => {
      await drag(page, box, 100, 60, dx, dy, clock);
      const seen = await waitForColour((c) => shows(c, expected));
      await shot(`flash9-swap-${dx}-${dy}`);
      assert.ok(shows(seen, expected), `slot ${expected} shown: ${seen} vs ${slotColour(expected)}`);
    });
  });
}

// Swapped axes, the keys alike: the left arrow goes to the next row, the
// up arrow to the next column (after a click gives the movie the keys).
for (const [key, expected] of [['ArrowLeft', slot(0, 1)], ['ArrowUp', slot(1, 0)]]) {
  test(`Flash 9 swapped axes: ${key} shows slot ${expected}`, async () => {
    await onClock(writeOutput(9, SWAP + NO_MASS), slot(0, 0), async ({ page, box, clock, waitForColour }) => {
      await drag(page, box, 100, 60, 0, 0, clock);
      await clock.keyboard.press(key);
      const seen = await waitForColour((c) => shows(c, expected));
      assert.ok(shows(seen, expected), `slot ${expected} shown: ${seen} vs ${slotColour(expected)}`);
    });
  });
}

// The absolute controller: the press shows the view under the pointer, the
// columns going up from the right edge and the rows from the bottom (three
// quarters across: column 9; three quarters down, above the skin's control
// bar: row 0), and so does the pointer moved while held (an eighth across,
// half way down: column 31 of row 1).
test('Flash 9 absolute controller shows the view under the pointer', async () => {
  await onClock(writeOutput(9, '<control><type>absolute</type></control>'), slot(0, 0),
    async ({ box, clock, waitForColour }) => {
      await clock.mouse.move(box.x + 240, box.y + 180);
      await clock.mouse.down();
      let seen = await waitForColour((c) => shows(c, slot(9, 0)));
      assert.ok(shows(seen, slot(9, 0)), `pressed: slot ${slot(9, 0)} shown: ${seen}`);
      await clock.mouse.move(box.x + 160, box.y + 150);
      await clock.advance(20);
      await clock.mouse.move(box.x + 40, box.y + 120);
      seen = await waitForColour((c) => shows(c, slot(31, 1)));
      await clock.mouse.up();
      assert.ok(shows(seen, slot(31, 1)), `moved: slot ${slot(31, 1)} shown: ${seen}`);
    });
});

// The joystick: the pointer held still beside the press point keeps
// turning the object, and stops when released.
test('Flash 9 joystick keeps turning while the pointer is held aside', async () => {
  await onClock(writeOutput(9, '<control><type>joystick</type></control>'), slot(0, 0),
    async ({ box, clock, colourAt }) => {
      await clock.mouse.move(box.x + 160, box.y + 60);
      await clock.mouse.down();
      await clock.advance(20);
      await clock.mouse.move(box.x + 170, box.y + 60);
      await clock.advance(20);
      await clock.mouse.move(box.x + 220, box.y + 60);
      const columns = new Set();
      await watch(clock, colourAt, (c) => {
        if (columnShown(c) >= 0) columns.add(columnShown(c));
        return columns.size >= 4 || `columns ${[...columns]}`;
      }, 'the held joystick turns');
      await clock.mouse.up();
      await clock.advance(200);
      const stopped = columnShown(await colourAt());
      await clock.advance(1000);
      assert.strictEqual(columnShown(await colourAt()), stopped, 'released, the joystick stops');
    });
});

// Inertia: after a flick the object turns on by itself, slower and slower,
// and comes to rest. The flick is sent from within the page on its clock
// (ten moves of 10 px to the left, 20 ms of page time apart, released at
// once, turning on to the next columns): the
// player measures the speed from the times it sees the moves at. The drag
// alone turns 11.25 columns (8.9 px a column); the glide then turns about
// 20 more, most in the first 250 ms, all within two seconds.
//
// The page reads the view on every frame it draws, from the emulator's
// canvas: the column whose white bar (4 pixels wide, 7 pixels on per
// column) row 0's picture shows on line 60, with the page's time. A glide
// turns more than a column in some frames: the steps count the columns
// passed.
function recordColumns() {
  window.sfColumns = [];
  const movie = document.querySelector('ruffle-object, ruffle-embed, ruffle-player');
  const read = () => {
    const canvas = movie.shadowRoot && movie.shadowRoot.querySelector('canvas');
    const context = canvas && canvas.clientWidth > 0 ? canvas.getContext('2d') : null;
    if (context) {
      const scale = canvas.width / canvas.clientWidth;
      const line = context.getImageData(0, Math.round(60 * scale), canvas.width, 1).data;
      const white = (x) => line.slice(4 * Math.round(x * scale), 4 * Math.round(x * scale) + 3).every((v) => v >= 195);
      let column = -1;
      for (let x = 0; x + 8 < 320 && column < 0; x++) if (white(x)) column = white(x + 8) ? NaN : Math.round(x / 7);
      const last = window.sfColumns[window.sfColumns.length - 1];
      if (column >= 0 && !(last && last.column === column)) window.sfColumns.push({ column, time: performance.now() });
    }
    requestAnimationFrame(read);
  };
  requestAnimationFrame(read);
}
test('Flash 9 inertia: a flick keeps turning, then slows to a stop', async () => {
  await onClock(writeOutput(9, ''), slot(0, 0), async ({ page, box, clock }) => {
    await page.evaluate(recordColumns);
    const x = box.x + 160, y = box.y + 60;
    await clock.pointer('pointerdown', x, y, 1);
    for (let i = 1; i <= 10; i++) {
      await clock.advance(20);
      await clock.pointer('pointermove', x - 10 * i, y, 1);
    }
    await clock.pointer('pointerup', x - 100, y, 0);
    const released = await page.evaluate(() => performance.now());
    await clock.advance(4000);
    const shown = await page.evaluate(() => window.sfColumns);
    // Columns passed in each quarter second after the release, then in the
    // rest of the four seconds.
    const steps = [0, 0, 0, 0, 0];
    for (let i = 1; i < shown.length; i++) {
      const after = shown[i].time - released;
      if (after > 0) steps[Math.min(4, Math.floor(after / 250))] += (shown[i].column - shown[i - 1].column + COLUMNS) % COLUMNS;
    }
    const seen = `columns passed a quarter second after the release ${steps.slice(0, 4).join(', ')}, later ${steps[4]};`
      + ` shown (ms after the release) ${shown.map((c) => `${c.column} (${Math.round(c.time - released)})`).join(' ')}`;
    const glide = steps.reduce((a, b) => a + b);
    assert.ok(glide >= 10 && glide <= 30, `the flick glides on about 20 columns: ${seen}`);
    assert.ok(steps[0] > steps[1] && steps[1] > steps[2] && steps[2] >= steps[3], `the glide slows down: ${seen}`);
    const last = shown[shown.length - 1].time - released;
    assert.ok(last < 2000, `the glide stops within two seconds: ${seen}`);
  });
});

// Zoomed in, a drag moves the enlarged picture instead of turning: column
// 20's white bar (x 120 at zoom 2) follows a drag of 60 px while the view
// stays at column 20. "automovemode" off takes Shift for this.
async function barLeft(page, box) {
  const png = await movieShot(page, box);
  for (let x = 0; x < 320; x++) if (distance(png.pixel(x, 60), [255, 255, 255]) <= 40) return x;
  return -1;
}
const ZOOMED = '<allowzoom>1</allowzoom><zoommax>2</zoommax><zoomdefault>2</zoomdefault><control><startcolumn>20</startcolumn></control>';
for (const [name, settings, shift] of [
  ['a drag', ZOOMED, false],
  ['with "automovemode" off, a Shift drag', ZOOMED + '<automovemode>0</automovemode>', true],
]) {
  test(`Flash 9 zoomed in, ${name} moves the picture`, async () => {
    await onClock(writeOutput(9, settings), slot(20, 0), async ({ page, box, clock, colourAt }) => {
      const before = await barLeft(page, box);
      assert.ok(Math.abs(before - 120) <= 3, `the zoomed bar starts at 120: ${before}`);
      // The emulator takes Shift from the keys it is given: a click on the
      // right half (no hotspot there) gives it them.
      if (shift) {
        await clock.mouse.move(box.x + 250, box.y + 60);
        await clock.mouse.down();
        await clock.mouse.up();
        await clock.keyboard.down('Shift');
        await clock.advance(50);
      }
      await drag(page, box, 100, 150, 60, 0, clock);
      if (shift) await clock.keyboard.up('Shift');
      await watch(clock, () => barLeft(page, box), (bar) => Math.abs(bar - (before + 60)) <= 3 || `bar at ${bar}, was ${before}`,
        'the bar follows the drag');
      const seen = await colourAt();
      assert.ok(shows(seen, slot(20, 0)), `the view stays at column 20: ${seen}`);
    });
  });
}

// "lockedmouse": a drag leaves the view where it is; the keys still turn it
// (the left arrow to the next column).
test('Flash 9 locked mouse: a drag does not turn, the keys do', async () => {
  await onClock(writeOutput(9, '<locked>1</locked>'), slot(0, 0), async ({ page, box, clock, waitForColour }) => {
    await drag(page, box, 200, 60, 100, 0, clock);
    await clock.keyboard.press('ArrowLeft');
    const seen = await waitForColour((c) => shows(c, slot(1, 0)));
    assert.ok(shows(seen, slot(1, 0)), `only the key turned: slot 1 shown: ${seen} vs ${slotColour(1)}`);
  });
});
