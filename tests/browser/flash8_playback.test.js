'use strict';
// The Flash 8 player plays what its writer stores, as the HTML5 player does
// for the same settings: automatic rotation, zoom, the pictures' shape,
// hotspot titles and the loading screen. Screenshots are compared with slot
// colours (flash8_harness.js).
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { serve, drag, distance, slotColour } = require('./flash_harness');
const { TOLERANCE, slot, PROBE, shows, columnShown, withMovie } = require('./flash8_harness');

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
