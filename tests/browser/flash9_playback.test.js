'use strict';
// The Flash 9 player plays what its writer stores as the HTML5 player does:
// the automatic rotation's ping-pong, once-only and delay settings, the
// display settings (stage scaling, smoothing, context menu) and skin node
// markers. Screenshots are compared with the test projects' slot colours
// (36 columns, 320 x 240 pictures). The movies run on a clock the test
// advances (page_clock.js), their pictures read from the emulator's canvas;
// only the context menu, drawn by the page, is used on the real one.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {
  writeOutput, fallback, square, openMovie, click, budget, slotColour, distance, movieShot,
} = require('./flash_harness');

const onClock = (out, first, run, serveWith) => openMovie(out, 'movie.html', first, run, serveWith, { clock: true });

const TOLERANCE = 24;
const near = (colour, slot) => distance(colour, slotColour(slot)) <= TOLERANCE;

// The column among the candidates whose colour is nearest the one seen, or -1.
function columnOf(colour, candidates) {
  let best = -1;
  for (const c of candidates) {
    if (near(colour, c) && (best < 0 || distance(colour, slotColour(c)) < distance(colour, slotColour(best)))) best = c;
  }
  return best;
}

// Columns 0 to 35; near a column c, the colour of c +- 23 repeats, so
// sequences are read among a few neighbours only.
const range = (from, to) => [...Array(to - from + 1).keys()].map((i) => from + i);

// Reads the probe every 100 ms of the page's time until done(columns)
// accepts the columns seen so far (each change of the view once), for at
// most the given rounds of waitForColour (20 s of page time each); returns
// them.
async function watchColumns(waitForColour, candidates, done, columns = [], rounds = 3) {
  for (let round = 0; round < rounds && !done(columns); round++) {
    await waitForColour((colour) => {
      const c = columnOf(colour, candidates);
      if (c >= 0 && c !== columns[columns.length - 1]) columns.push(c);
      return done(columns);
    });
  }
  return columns;
}

// Ping-pong turns back at the last column; once-only makes one full turn
// and stops where it began (Space then starts a rotation that goes on);
// a rotation the viewer stopped with a click goes on by itself after the
// delay.
const AUTO = [
  ['ping-pong turns back at the last column',
    '<autoplay>pingpong</autoplay><autoplayspeed>0.3</autoplayspeed><control><startcolumn>33</startcolumn></control>',
    async ({ waitForColour }) => {
      const seen = await watchColumns(waitForColour, range(30, 35), (columns) => columns.join(',').includes('35,34,33,32'));
      assert.ok(seen.join(',').includes('35,34,33,32'), `back down from 35: ${seen}`);
    }],
  ['once-only makes one turn and stops',
    '<autoplay>rotateonce</autoplay><autoplayspeed>0.6</autoplayspeed><control><startcolumn>15</startcolumn></control>',
    async ({ page, box, clock, waitForColour }) => {
      // Columns 13 to 22 have no near twin: the turn ends when 15 shows again.
      const turn = await watchColumns(waitForColour, range(0, 35), (columns) => columns.length >= 3 && columns[columns.length - 1] === 15);
      assert.ok(turn.length >= 3 && turn[turn.length - 1] === 15, `one turn back to 15: ${turn}`);
      // The bottom margin takes the keys without touching the view.
      await click(page, box.x + 8, box.y + box.height - 8, clock);
      await clock.keyboard.press(' ');
      const again = await watchColumns(waitForColour, range(13, 22), (columns) => new Set(columns).size >= 4, [15]);
      assert.ok(new Set(again).size >= 4, `stopped, then Space turns it on: ${again}`);
    }],
  ['rotation stopped by a click goes on after the delay',
    '<autoplay>rotate</autoplay><autoplayspeed>3</autoplayspeed><autoplaydelay>1</autoplaydelay><control><startcolumn>15</startcolumn></control>',
    async ({ page, box, clock, colourAt, waitForColour }) => {
      const before = await watchColumns(waitForColour, range(0, 35), (columns) => columns.length >= 3);
      assert.ok(before.length >= 3, `turning: ${before}`);
      // Speed 3 turns 9 columns a second: stopped, the view stays for half
      // the delay of the page's time, then turns on.
      await click(page, box.x + 250, box.y + 60, clock);
      await clock.advance(100);
      const stopped = columnOf(await colourAt(), range(0, 35));
      await clock.advance(500);
      assert.strictEqual(columnOf(await colourAt(), range(0, 35)), stopped, 'the click stopped the rotation');
      const after = await watchColumns(waitForColour, range(0, 35), (columns) => columns.length >= 4, [stopped], 1);
      assert.ok(after.length >= 4, `turning again after the delay: ${after}`);
    }],
];
// Each is watched from the movie's start, as the rotation may begin before
// the first view is seen.
for (const [name, settings, run] of AUTO) {
  test(`Flash 9 automatic rotation: ${name}`, async () => {
    await onClock(writeOutput(9, settings), -1, run);
  });
}

// The page embeds the 320 x 296 movie (240 picture, 56 skin) 640 wide: the
// stage scaling decides where the start picture (column 0) lies. "Exact
// Fit" stretches it over the width, "Show All" centres it unstretched, and
// "With Window" widens the view, which the picture fills when scaled to
// the larger side.
for (const [scaling, extra, x, picture] of [
  ['exact', '', 600, true],
  ['showall', '', 100, false],
  ['stage', '<imagescaling>max</imagescaling>', 600, true],
]) {
  test(`Flash 9 stage scaling ${scaling}: ${picture ? 'picture' : 'background'} at x ${x} of a 640 wide page`, async () => {
    const out = writeOutput(9, `<scaling>${scaling}</scaling>${extra}`);
    const page = path.join(out, 'movie.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('"320", "296"', '"640", "296"'));
    await onClock(out, 0, async ({ colourAt, shot }) => {
      const seen = await colourAt(x, 100);
      await shot(`flash9-scaling-${scaling}`);
      assert.strictEqual(near(seen, 0), picture, `at (${x}, 100): ${seen}`);
      if (!picture) assert.ok(distance(seen, [255, 255, 255]) <= TOLERANCE, `the background shows: ${seen}`);
    });
  });
}

// Without smoothing a picture zoomed 4 times shows blocks of 4 x 4 equal
// pixels: along a row through column 22's bar no colour holds for less
// than 3 pixels, where smoothing blends the edges pixel by pixel.
test('Flash 9 without smoothing shows a zoomed picture in blocks', async () => {
  const out = writeOutput(9, '<bitmapsmoothing>0</bitmapsmoothing><allowzoom>1</allowzoom><zoommax>4</zoommax><zoomdefault>4</zoomdefault>'
    + '<control><startcolumn>22</startcolumn></control>');
  await onClock(out, 22, async ({ page, box, shot }) => {
    await shot('flash9-no-smoothing');
    const png = await movieShot(page, box);
    const runs = [];
    let run = 1;
    for (let x = 101; x < 220; x++) {
      const same = distance(png.pixel(x, 120), png.pixel(x - 1, 120)) <= 2;
      if (same) run++;
      else { runs.push(run); run = 1; }
    }
    const inner = runs.slice(1);
    assert.ok(inner.length >= 4, `the row crosses blocks of colour: ${inner}`);
    assert.ok(inner.every((n) => n >= 3), `every colour holds for a block: ${inner}`);
  });
});

// The context menu holds the full-screen item and the movie's own link,
// which opens its address.
test('Flash 9 context menu holds full screen and the custom link', async () => {
  const out = writeOutput(9, '<fullscreencontext>1</fullscreencontext><custommenutext>Visit the maker</custommenutext>'
    + '<custommenulink>https://example.com/menu</custommenulink>');
  await openMovie(out, 'movie.html', 0, async ({ page, box, shot }) => {
    await page.mouse.click(box.x + 250, box.y + 60, { button: 'right' });
    const item = page.getByText('Visit the maker', { exact: true });
    await item.waitFor({ timeout: budget(10000) });
    await shot('flash9-context-menu');
    assert.ok(await page.getByText('Full screen', { exact: true }).isVisible(), 'the full-screen item is there');
    await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
    const popup = page.context().waitForEvent('page', { timeout: budget(10000) });
    await item.click();
    assert.strictEqual((await popup).url().replace(/\?$/, ''), 'https://example.com/menu');
  });
});

// A node marker shows a copy of its normal look at its place (the black
// square, hidden where it is defined); its active look (red) stays hidden.
test('Flash 9 skin node marker shows its normal look', async () => {
  const out = fallback('', `${square('look', 0, 0, '0x000000', 0)}</element>${square('lit', 0, 0, '0xff0000', 0)}</element>`
    + '<element x="100" y="150" anchor="0" width="5" height="5" id="marker" visible="1" type="marker" nodeid="{node1}">'
    + `<active>\n${square('lit', 0, 0, '0xff0000', 0)}</element>\n</active>\n<normal>\n${square('look', 0, 0, '0x000000', 0)}</element>\n</normal>\n</element>`);
  await onClock(out, 0, async ({ colourAt, shot }) => {
    await shot('flash9-marker');
    const seen = await colourAt(110, 160);
    assert.ok(distance(seen, [0, 0, 0]) <= 40, `the marker's normal look is shown: ${seen}`);
  });
});
