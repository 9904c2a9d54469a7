'use strict';
// One movie with the default skin, its rotate buttons set to one speed,
// played by the HTML5 player, the Flash 9 output and the HTML5 page's Flash
// fallback (the generic player): a rotate button held turns as many columns
// a second in each (speed s: s degrees per 10 ms, 10 s columns a second of
// 36), and a click turns exactly one view in each.
//
// Rates are measured in the page: the columns turned between the press and
// the release as the page saw them. A late timer or frame catches up at most
// 100 ms, so the time the page stood still beyond that is left out.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { runFixture, serve, withPage, withMoviePage, decodePng, distance, budget } = require('./flash_harness');
const { keepPlayerHandle, frames } = require('./player_harness');
const { skinButton } = require('./page_harness');
const { screenshotPath } = require('./screenshots');

const COLUMNS = 36;
const CATCH_UP_MS = 100;

// The movie with the rotate buttons at speed: the fixture's folder.
const movies = new Map();
function movie(speed) {
  if (!movies.has(speed)) movies.set(speed, runFixture(path.join('tests', 'app', 'players_fixture'), [String(speed)]));
  return movies.get(speed);
}

// Runs in the page: the times of presses and releases, the stretches in
// which the page's timers (setTimeout) and frames (requestAnimationFrame)
// came later than catchUp, and sfBusy(on), which keeps the page busy 20 ms
// of every 30 while on, so that timers and frames come late.
function watchPage(catchUp) {
  let busy = 0;
  window.sfBusy = (on) => {
    clearInterval(busy);
    if (on) busy = setInterval(() => { for (const end = performance.now() + 20; performance.now() < end;); }, 30);
  };
  window.sfPresses = [];
  addEventListener('pointerdown', () => window.sfPresses.push({ down: performance.now() }), true);
  addEventListener('pointerup', () => {
    const p = window.sfPresses[window.sfPresses.length - 1];
    if (p && p.up === undefined) p.up = performance.now();
  }, true);
  window.sfStalls = { timer: [], frame: [] };
  const watch = (kind, next) => {
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      if (now - last > catchUp) window.sfStalls[kind].push([last, now]);
      last = now;
      next(tick);
    };
    next(tick);
  };
  watch('timer', (f) => setTimeout(f, 10));
  watch('frame', (f) => requestAnimationFrame(f));
}
const WATCH = `<script>(${watchPage})(${CATCH_UP_MS});</script>`;

// Each player opens the movie at its start view and runs run({ page, button,
// column, stall }): button(name) is the middle of the skin button of that
// name, column() the view as a (fractional) column or NaN when none is seen,
// stall the kind of the page's stalls that hold the player up ('timer' or
// 'frame').

// The HTML5 page (no Flash in the browser): the view is the player's pan.
async function html5(folder, run) {
  await withPage(async (page) => {
    const server = await serve(path.join(folder, 'out'), { emulator: false, head: WATCH });
    try {
      await keepPlayerHandle(page);
      await page.goto(`http://127.0.0.1:${server.address().port}/movie.html`);
      await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0,
        null, { timeout: budget(20000) });
      await run({
        page, stall: 'timer',
        button: (name) => skinButton(page, name),
        column: () => page.evaluate(() => player.pan / player.columnStep()),
      });
    } finally {
      server.close();
    }
  });
}

// A Flash movie of the folder below the fixture's (the default skin's
// buttons are 100 and 60 pixels left of the middle, 34 above the bottom):
// the view is the column whose white bar (4 pixels wide, 7 pixels on per
// column) its picture shows on row 60. Until the emulator draws the movie
// the row is the page's own white, which shows no bar.
function flash(below) {
  return async (folder, run) => {
    const out = path.join(folder, below);
    await withMoviePage(out, 'movie.html', async ({ page, box }) => {
      const column = async () => {
        const strip = decodePng(await page.screenshot({ clip: { x: box.x, y: box.y + 60, width: 320, height: 1 } }));
        const white = (x) => distance(strip.pixel(x, 0), [255, 255, 255]) <= 60;
        for (let x = 0; x + 8 < 320; x++) {
          if (white(x)) return white(x + 8) ? NaN : Math.round(x / 7);
        }
        return NaN;
      };
      const offsets = { 'Rotate left': -100, 'Rotate right': -60 };
      const button = (name) => ({ x: box.x + box.width / 2 + offsets[name], y: box.y + box.height - 34 });
      // The generic player loads the skin's pictures as files, maybe after
      // the view: a button is drawn when its 32 x 32 pixels show its dark
      // disc (a quarter of them) and its white arrow (the control bar behind
      // it has no white).
      const drawn = async (name) => {
        const at = button(name);
        const png = decodePng(await page.screenshot({ clip: { x: at.x - 16, y: at.y - 16, width: 32, height: 32 } }));
        let dark = 0, white = 0;
        for (let y = 0; y < 32; y++) {
          for (let x = 0; x < 32; x++) {
            dark += distance(png.pixel(x, y), [0, 0, 0]) <= 100;
            white += distance(png.pixel(x, y), [255, 255, 255]) <= 60;
          }
        }
        return dark >= 256 && white >= 16;
      };
      const ready = async () => await column() === 0 && await drawn('Rotate left') && await drawn('Rotate right');
      for (const end = Date.now() + budget(20000); !await ready() && Date.now() < end;);
      assert.strictEqual(await column(), 0, 'the movie shows its start view');
      for (const name of Object.keys(offsets)) assert.ok(await drawn(name), `the skin's ${name} button is shown`);
      await run({ page, stall: 'frame', column, button: async (name) => button(name) });
    }, (root) => serve(root, { head: WATCH }));
  };
}

const PLAYERS = [['HTML5', html5], ['Flash 9', flash('flash')], ['generic Flash', flash('out')]];

// Columns from a to b the way sign (1 or -1) turns, in [0, COLUMNS).
const forward = (a, b, sign) => (((b - a) * sign) % COLUMNS + COLUMNS) % COLUMNS;

// Reads column() until it gives the same twice a few frames apart; returns it.
async function resting(page, column) {
  let last = await column();
  for (const end = Date.now() + budget(10000); Date.now() < end;) {
    await frames(page, 4);
    const now = await column();
    if (now === last) return now;
    last = now;
  }
  throw new Error(`the view does not come to rest: ${last}`);
}

// Holds the button for the page's time ms, the page kept busy meanwhile
// when busy; returns the columns turned, the time held in ms and the time of
// it the page stood still beyond the catch-up.
async function hold({ page, button, column, stall }, name, sign, ms, busy) {
  const at = await button(name);
  const from = await resting(page, column);
  await page.mouse.move(at.x, at.y);
  await page.evaluate((on) => window.sfBusy(on), busy);
  await page.mouse.down();
  let turned = 0, last = from;
  const held = () => page.evaluate(() => performance.now() - window.sfPresses[window.sfPresses.length - 1].down);
  while (await held() < ms) {
    const now = await column();
    if (Number.isNaN(now)) continue;
    turned += forward(last, now, sign);
    last = now;
  }
  await page.mouse.up();
  await page.evaluate(() => window.sfBusy(false));
  turned += forward(last, await resting(page, column), sign);
  const { press, stalls } = await page.evaluate(() => ({ press: window.sfPresses[window.sfPresses.length - 1], stalls: window.sfStalls }));
  let still = 0;
  for (const [a, b] of stalls[stall]) still += Math.max(0, Math.min(b, press.up) - Math.max(a, press.down) - CATCH_UP_MS);
  return { turned, held: press.up - press.down, still };
}

// Held long enough for 30 columns: a Flash movie shows whole columns only,
// and its frames come every 33 ms, so the count is within about 3 %. Skin
// code that counts its timer's calls instead of the time turns slower the
// later the calls come: on a busy page by half.
const TOLERANCE = 0.06;
for (const [speed, name, sign, busy] of [[1, 'Rotate left', 1, false], [0.5, 'Rotate right', -1, true]]) {
  test(`${name} held at speed ${speed} turns as fast in every player${busy ? ', on a busy page too' : ''}`, async () => {
    const expected = 10 * speed;
    const seen = [];
    for (const [player, open] of PLAYERS) {
      await open(movie(speed), async (m) => {
        const { turned, held, still } = await hold(m, name, sign, 30000 / expected, busy);
        const rate = turned / ((held - still) / 1000);
        seen.push({ rate, text: `${player}: ${turned.toFixed(1)} columns in ${held.toFixed(0)} ms (${still.toFixed(0)} ms still), ${rate.toFixed(2)} a second` });
        await m.page.screenshot({ path: screenshotPath(`players-held-${player.replace(' ', '')}`) });
      });
    }
    const figures = seen.map((s) => s.text).join('\n');
    console.log(figures);
    for (const { rate } of seen) {
      assert.ok(Math.abs(rate - expected) <= TOLERANCE * expected, `${expected} columns a second in every player:\n${figures}`);
    }
  });
}

// A click, however short, turns one view and rests there: left to the next
// column, right back. So does one held up by a page busy for 50 ms after the
// press: the release may come before the page's next frame or timer.
async function clickHeldUp(page, at) {
  await page.evaluate(() => addEventListener('pointerdown', () => {
    for (const end = performance.now() + 50; performance.now() < end;);
  }, { once: true }));
  const cdp = await page.context().newCDPSession(page);
  const send = (type) => cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1 });
  await Promise.all([send('mousePressed'), send('mouseReleased')]);
  await cdp.detach();
}
const CLICKS = [['click', (page, at) => page.mouse.click(at.x, at.y)], ['click held up', clickHeldUp]];
test('a click on a rotate button turns exactly one view in every player', async (t) => {
  for (const [player, open] of PLAYERS) {
    await t.test(player, async () => {
      await open(movie(1), async ({ page, button, column }) => {
        for (const [kind, click] of CLICKS) {
          for (const [name, sign] of [['Rotate left', 1], ['Rotate right', -1]]) {
            const at = await button(name);
            const from = await resting(page, column);
            await page.mouse.move(at.x, at.y);
            await click(page, at);
            let to = from;
            for (const end = Date.now() + budget(10000); Date.now() < end && Math.round(to) === Math.round(from);) to = await column();
            to = await resting(page, column);
            assert.ok(Math.abs(to - Math.round(to)) < 1e-6, `${player} ${name} ${kind} rests on a view: ${to}`);
            assert.strictEqual(forward(from, Math.round(to), sign), 1, `${player} ${name} ${kind} turns one view: ${from} to ${to}`);
          }
        }
        await page.screenshot({ path: screenshotPath(`players-click-${player.replace(' ', '')}`) });
      });
    });
  }
});
