'use strict';
// The Flash 8 player plays what its writer stores, as the HTML5 player does
// for the same settings: swapped drag axes, the control types, automatic
// rotation, zoom, the loading screen and hotspot titles. The movie is the
// fixture's 36 x 3 project (320 x 240 pictures, an area hotspot with a
// title in the left half); screenshots are compared with slot colours.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { writeOutput, serve, withMoviePage, withPage, drag, movieShot, saveEmulatorCanvas, distance, slotColour } = require('./flash_harness');
const { serveMovie, makeFrames } = require('./player_harness');
const { pageClock } = require('./page_clock');
const { screenshotPath } = require('./screenshots');

const COLUMNS = 36;
const TOLERANCE = 24;
const slot = (column, row) => row * COLUMNS + column;

// Opens the Flash 8 movie written with the settings (elements of the output
// item, and a "control" element for the project) on a clock the test
// advances (page_clock.js) and waits for its start view; run gets the page,
// the movie's box, the clock, shot() (a decoded screenshot in movie
// coordinates) and waitFor(test, what, ms) advancing the page's time in
// steps of 100 ms until test accepts a screenshot, for at most ms of it.
async function withMovie(settings, startSlot, run, { serveWith, size } = {}) {
  await withMoviePage(writeOutput(8, settings, size), 'movie.html', async ({ page, box, clock }) => {
    const shot = () => movieShot(page, box);
    const waitFor = async (accept, what, ms = 15000) => {
      let verdict;
      try {
        return await clock.until(shot, (s) => {
          verdict = accept(s);
          return verdict === true;
        }, what, { step: 100, limit: ms });
      } catch (e) {
        await saveEmulatorCanvas(page, screenshotPath(`flash8-${what.replace(/\W+/g, '-')}`));
        const seen = verdict !== false && verdict !== undefined ? verdict : (await shot()).pixel(PROBE.x, PROBE.y);
        assert.fail(`${what}: last seen ${seen}`);
      }
    };
    const move = async (x, y) => clock.mouse.move(box.x + x, box.y + y);
    if (startSlot >= 0) await waitFor((s) => shows(s, startSlot), `start view ${startSlot}`);
    await run({ page, box, clock, shot, waitFor, move, down: () => clock.mouse.down(), up: () => clock.mouse.up() });
  }, serveWith, { clock: true });
}

// The probe: right of every slot's white bar.
const PROBE = { x: 250, y: 60 };
const shows = (s, i) => distance(s.pixel(PROBE.x, PROBE.y), slotColour(i)) <= TOLERANCE;
// The column of the row whose colour is nearest the probe's, or -1.
function columnShown(s, row) {
  const seen = s.pixel(PROBE.x, PROBE.y);
  let best = -1;
  for (let c = 0; c < COLUMNS; c++) {
    const d = distance(seen, slotColour(slot(c, row)));
    if (d <= TOLERANCE && (best < 0 || d < distance(seen, slotColour(slot(best, row))))) best = c;
  }
  return best;
}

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

// Automatic rotation turns the object without any input (speed 1: three
// columns a second; the fastest speeds share one stored delay); ping-pong
// turns back at the last column instead of going on to the first.
const turns = (columns) => new Set(columns).size >= 4 || `columns ${columns}`;
for (const [mode, settings, done] of [
  ['rotate', '', turns],
  ['rotate at speed 20', '<autoplayspeed>20</autoplayspeed>', turns],
  ['pingpong', '', (columns) => {
    // Row 0's colours nearly repeat (column 23 reads as 0, 27 as 4, 35 as
    // 12), so a turn back is three steps down among the high columns, which
    // a rotation that wraps never shows.
    for (let i = 3; i < columns.length; i++) {
      const run = columns.slice(i - 3, i + 1);
      if (run.every((c, k) => c >= 20 && (k === 0 || (c < run[k - 1] && c >= run[k - 1] - 4)))) return true;
    }
    return `columns ${columns}`;
  }],
]) {
  test(`Flash 8 auto play ${mode} turns the object without input`, async () => {
    await withMovie(`<autoplay>${mode.split(' ')[0]}</autoplay>${settings}`, -1, async ({ waitFor }) => {
      const columns = [];
      await waitFor((s) => {
        const c = columnShown(s, 0);
        if (c >= 0 && c !== columns[columns.length - 1]) columns.push(c);
        return done(columns);
      }, `auto play ${mode}`, 30000);
    });
  });
}

// Longest run of white pixels across the probe's row: the slot's bar, 4 px
// wide at zoom 1.
function barWidth(s) {
  let best = 0, run = 0;
  for (let x = 0; x < 320; x++) {
    run = distance(s.pixel(x, PROBE.y), [255, 255, 255]) <= 40 ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

// Zoom as the settings allow it: the wheel and the + key zoom in up to
// twice the fitting size, and a default zoom of 2 starts zoomed in. Column
// 20's bar (x 140, 4 px) then is about twice as wide.
const ZOOM = '<allowzoom>1</allowzoom><zoommax>2</zoommax><control><startcolumn>20</startcolumn></control>';
for (const [name, settings, act] of [
  ['the wheel zooms in', ZOOM, async (page, move, first, clock) => { await move(160, 120); await clock.mouse.wheel(0, -100); }],
  ['the + key zooms in', ZOOM, async (page, move, first, clock) => {
    if (first) { await move(280, 200); await clock.mouse.down(); await clock.mouse.up(); }
    await clock.keyboard.press('+');
  }],
  ['a default zoom of 2 starts zoomed in', ZOOM + '<zoomdefault>2</zoomdefault>', async () => {}],
]) {
  test(`Flash 8 zoom: ${name}`, async () => {
    await withMovie(settings, slot(20, 0), async ({ page, clock, shot, move }) => {
      let width = 0;
      for (let i = 0; i < 40 && width < 6; i++) {
        await act(page, move, i === 0, clock);
        await clock.advance(100);
        width = barWidth(await shot());
      }
      assert.ok(width >= 6 && width <= 10, `the bar is about twice as wide: ${width} px`);
    });
  });
}

// The picture keeps its shape, fitted into the 640 x 480 window and centred
// as the HTML5 player shows it: 480 x 327 and 400 x 225 pictures fill the
// window's width, 240 x 320 ones its height. The picture's extent is read
// across and down the window's middle lines, on the white background
// (column 20's white bar lies off both).
for (const [size, width, height] of [['480x327', 640, 436], ['400x225', 640, 360], ['240x320', 360, 480]]) {
  test(`Flash 8 shows ${size} pictures in their shape`, async () => {
    const coloured = (c) => distance(c, [255, 255, 255]) > 60;
    const extent = (length, at) => {
      let first = -1, last = -1;
      for (let i = 0; i < length; i++) {
        if (coloured(at(i))) {
          if (first < 0) first = i;
          last = i;
        }
      }
      return { first, size: first < 0 ? 0 : last - first + 1 };
    };
    await withMovie('<control><startcolumn>20</startcolumn></control>', -1, async ({ waitFor }) => {
      await waitFor((s) => {
        const across = extent(640, (x) => s.pixel(x, 240));
        const down = extent(480, (y) => s.pixel(320, y));
        const fits = Math.abs(across.size - width) <= 2 && Math.abs(down.size - height) <= 2
          && Math.abs(across.first - (640 - width) / 2) <= 2 && Math.abs(down.first - (480 - height) / 2) <= 2;
        return fits || `${across.size} x ${down.size} at ${across.first}, ${down.first}`;
      }, `${size} pictures shown ${width} x ${height} in the middle`);
    }, { size });
  });
}

// Zoomed in, a drag moves the enlarged picture with the pointer instead of
// turning: column 20's bar (x 120 at zoom 2) follows a drag of 60 px.
function barLeft(s) {
  for (let x = 0; x < 320; x++) if (distance(s.pixel(x, PROBE.y), [255, 255, 255]) <= 40) return x;
  return -1;
}
test('Flash 8 zoomed in, a drag moves the picture', async () => {
  await withMovie(ZOOM + '<zoomdefault>2</zoomdefault>', slot(20, 0), async ({ page, box, clock, shot, waitFor }) => {
    const before = barLeft(await shot());
    await drag(page, box, 100, 150, 60, 0, clock);
    await waitFor((s) => (Math.abs(barLeft(s) - (before + 60)) <= 3 && shows(s, slot(20, 0))) || `bar at ${barLeft(s)}, was ${before}`,
      'zoomed drag');
  });
});

// The title of the area hotspot under the pointer shows in a white label
// of 180 x 20 pixels beside it.
test('Flash 8 hotspot title shows on hover', async () => {
  await withMovie('', slot(0, 0), async ({ waitFor, move }) => {
    await move(50, 50);
    await move(60, 60);
    await waitFor((s) => {
      let white = 0;
      for (let y = 50; y < 110; y++) for (let x = 50; x < 290; x++) if (distance(s.pixel(x, y), [255, 255, 255]) <= 24) white++;
      return white >= 2500 || `${white} white pixels`;
    }, 'hotspot title');
  });
});

// The loading screen shows while frames are missing: the movie is cut
// after its first views, so the player never gets past loading. The bar
// (default colours, at 10, 30) and the loading picture (slot 5's, at
// 200, 100) are drawn.
test('Flash 8 loading screen shows before the pictures', async () => {
  const fs = require('node:fs');
  const http = require('node:http');
  const serveCut = async (out) => {
    const movie = path.join(out, 'movie.swf');
    const data = fs.readFileSync(movie);
    fs.writeFileSync(movie, data.subarray(0, Math.floor(data.length / 4)));
    return serve(out);
  };
  const settings = '<loading><enabled>1</enabled><image><filename>pictures/p5.jpg</filename><left>200</left><top>100</top></image></loading>';
  await withMovie(settings, -1, async ({ waitFor }) => {
    await waitFor((s) => {
      const back = s.pixel(185, 35), picture = s.pixel(250, 150);
      return (back[2] > 150 && back[0] < 160 && distance(picture, slotColour(5)) <= TOLERANCE) || `bar ${back}, picture ${picture}`;
    }, 'loading screen');
  }, { serveWith: serveCut });
});
