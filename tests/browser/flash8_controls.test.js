'use strict';
// The Flash 8 player turns the view as the HTML5 player does for the same
// control settings: drags (swapped axes too), the absolute controller, the
// joystick, the keys and the buttons of the controller movie. Screenshots
// are compared with slot colours (flash8_harness.js).
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { serve, withPage, drag } = require('./flash_harness');
const { serveMovie, makeFrames } = require('./player_harness');
const { pageClock } = require('./page_clock');
const { slot, shows, columnShown, withMovie } = require('./flash8_harness');

// One window width turns once round (36 columns), one window height spans
// the three rows; a drag to the right goes to lower columns, a drag down to
// lower rows, and swapping exchanges the axes.
const SWAP = '<control><swapverticalhorizontal>1</swapverticalhorizontal></control>';
for (const [name, settings, dx, dy, expected] of [
  ['drag right turns to lower columns', '', 100, 0, slot(25, 0)],
  ['swapped: drag left changes the row', SWAP, -100, 0, slot(0, 1)],
  ['swapped: drag down turns the columns', SWAP, 0, 90, slot(26, 0)],
]) {
  test(`Flash 8 ${name}`, async () => {
    await withMovie(settings, slot(0, 0), async ({ page, box, clock, waitFor }) => {
      await drag(page, box, 100, 60, dx, dy, clock);
      await waitFor((s) => shows(s, expected), `${name}: slot ${expected}`);
    });
  });
}

// The absolute controller: a press picks the column and row under the
// pointer, the columns going up from the right edge and the rows from the
// bottom (three quarters across: column 9; five sixths down: row 0).
test('Flash 8 absolute control shows the view under the pointer', async () => {
  await withMovie('<control><type>absolute</type></control>', slot(0, 0), async ({ page, waitFor, move, down, up }) => {
    await move(240, 200);
    await down();
    await waitFor((s) => shows(s, slot(9, 0)), 'absolute: slot 9');
    await up();
  });
});

// The joystick turns as fast as the HTML5 player's: the pointer held 40 px
// left of the press point (right of the hotspot) turns a 320 px wide view
// of 36 columns on by 9 columns a second in both: 9 columns in a second of
// the page's time from the move, within one (colours unique near column 0).
async function joystickTurn(clock, press, column) {
  await clock.mouse.move(press.x, press.y);
  await clock.mouse.down();
  // The emulator takes the press with the next frame.
  await clock.advance(100);
  assert.strictEqual(await column(), 0, 'the press alone does not turn');
  await clock.mouse.move(press.x - 40, press.y);
  const from = await column();
  await clock.advance(1000);
  const turned = await column() - from;
  await clock.mouse.up();
  return turned;
}
test('Flash 8 joystick turns as fast as the HTML5 player\'s', async () => {
  const html5 = await withPage(async (page) => {
    const clock = await pageClock(page, { inPage: true });
    const server = await serveMovie(page, {
      columns: 36, pictures: await makeFrames(page, { columns: 36, width: 320, height: 240 }),
      config: { input: { width: 320, height: 240 }, control: { controller: 2 } },
    });
    try {
      await page.goto(`${server.url}/index.html`);
      await page.waitForFunction(() => player.getPercentLoaded() === 1);
      await clock.stop();
      return await joystickTurn(clock, { x: 240, y: 60 }, () => page.evaluate(() => player.getCurrentColumn()));
    } finally {
      await server.close();
    }
  });
  assert.ok(Math.abs(html5 - 9) <= 1, `HTML5 turns ${html5} columns in a second`);
  await withMovie('<control><type>joystick</type></control>', slot(0, 0), async ({ clock, box, shot }) => {
    const flash = await joystickTurn(clock, { x: box.x + 240, y: box.y + 60 }, async () => columnShown(await shot(), 0));
    assert.ok(Math.abs(flash - html5) <= 1, `Flash 8 turns ${flash} columns in a second, HTML5 ${html5}`);
  });
});

// Keys step like the HTML5 player's: the left arrow to the next column, the
// up arrow to the next row, Home back to the start view (after a click on
// the movie gives it the keys); with swapped axes the left arrow goes to the
// next row, the up arrow to the next column. Each key is followed by the
// slot it shows.
for (const [settings, steps] of [
  ['', [['ArrowLeft', slot(1, 0)]]], ['', [['ArrowUp', slot(0, 1)]]], ['', [['ArrowUp', slot(0, 1)], ['Home', slot(0, 0)]]],
  [SWAP, [['ArrowLeft', slot(0, 1)]]], [SWAP, [['ArrowUp', slot(1, 0)]]],
]) {
  const keys = steps.map(([key]) => key).join(' ');
  test(`Flash 8 keys ${keys}${settings ? ' (swapped)' : ''} show slot ${steps[steps.length - 1][1]}`, async () => {
    await withMovie(settings, slot(0, 0), async ({ clock, waitFor, move, down, up }) => {
      await move(280, 200);
      await down();
      await up();
      for (const [key, expected] of steps) {
        await clock.keyboard.press(key);
        await waitFor((s) => shows(s, expected), `key ${key}: slot ${expected}`);
      }
    });
  });
}

// The controller movie the output names sits at its anchor (bottom right:
// 222 x 26 pixels at 98, 214) and turns the view as the keys do; a press on
// it is no drag of the view.
test('Flash 8 controller buttons turn the view', async () => {
  const settings = '<controllerfile>controller.swf</controllerfile><controlleranchor>8</controlleranchor>';
  const withController = (root) => {
    fs.copyFileSync(path.join(process.env.SPINFORGE_SOURCE_DIR, 'resources', 'Flash8Controller', 'controller.swf'),
      path.join(root, 'controller.swf'));
    return serve(root);
  };
  await withMovie(settings, slot(0, 0), async ({ page, waitFor, move, down, up }) => {
    // The buttons' dark squares are darker than any picture.
    await waitFor((s) => s.pixel(100, 216).every((c) => c < 90) || `corner ${s.pixel(100, 216)}`, 'controller shown');
    for (const [button, expected] of [[0, slot(1, 0)], [2, slot(1, 1)], [1, slot(0, 1)]]) {
      await move(98 + 28 * button + 13, 227);
      await down();
      await up();
      await waitFor((s) => shows(s, expected), `controller button ${button}: slot ${expected}`);
    }
  }, { serveWith: withController });
});
