'use strict';
// One movie with the default skin, its rotate buttons set to one speed,
// played by the HTML5 player, the Flash 9 output and the HTML5 page's Flash
// fallback (the generic player): a rotate button held turns as many columns
// a second in each (speed s: s degrees per 10 ms, 10 s columns a second of
// 36), and a click turns exactly one view in each.
//
// The pages run on a clock the test advances (page_clock.js): a button is
// held for a given time of the page's, so the columns turned in it are the
// same on any machine, however busy.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { runFixture, serve, withPage, withMoviePage, decodePng, distance, budget } = require('./flash_harness');
const { keepPlayerHandle } = require('./player_harness');
const { skinButton } = require('./page_harness');
const { pageClock } = require('./page_clock');
const { screenshotPath } = require('./screenshots');

const COLUMNS = 36;

// The movie with the rotate buttons at speed: the fixture's folder.
const movies = new Map();
function movie(speed) {
  if (!movies.has(speed)) movies.set(speed, runFixture(path.join('tests', 'app', 'players_fixture'), [String(speed)]));
  return movies.get(speed);
}

// Runs in the page: the page's times of presses and releases.
function watchPresses() {
  window.sfPresses = [];
  addEventListener('pointerdown', () => window.sfPresses.push({ down: performance.now() }), true);
  addEventListener('pointerup', () => {
    const p = window.sfPresses[window.sfPresses.length - 1];
    if (p && p.up === undefined) p.up = performance.now();
  }, true);
}
const WATCH = `<script>(${watchPresses})();</script>`;

// Each player opens the movie at its start view, stops the page's clock and
// runs run({ page, clock, button, column }): button(name) is the middle of
// the skin button of that name, column() the view as a (fractional) column
// or NaN when none is seen.

// The HTML5 page (no Flash in the browser): the view is the player's pan.
async function html5(folder, run) {
  await withPage(async (page) => {
    const server = await serve(path.join(folder, 'out'), { emulator: false, head: WATCH });
    try {
      await keepPlayerHandle(page);
      const clock = await pageClock(page);
      await page.goto(`http://127.0.0.1:${server.address().port}/movie.html`);
      await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0,
        null, { timeout: budget(20000) });
      await clock.stop();
      await run({
        page, clock,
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
    await withMoviePage(out, 'movie.html', async ({ page, box, clock }) => {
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
      await clock.until(ready, Boolean, 'the movie shows its start view and its buttons');
      await run({ page, clock, column, button: async (name) => button(name) });
    }, (root) => serve(root, { head: WATCH }), { clock: true });
  };
}

const PLAYERS = [['HTML5', html5], ['Flash 9', flash('flash')], ['generic Flash', flash('out')]];

// Columns from a to b the way sign (1 or -1) turns, in [0, COLUMNS).
const forward = (a, b, sign) => (((b - a) * sign) % COLUMNS + COLUMNS) % COLUMNS;

// Advances the page's time until column() gives the same twice 100 ms
// apart; returns it.
async function resting({ clock, column }) {
  let last = NaN;
  const now = await clock.until(column, (seen) => {
    const still = seen === last;
    last = seen;
    return still;
  }, 'the view comes to rest', { step: 100 });
  return now;
}

// Holds the button for ms of the page's time, the page's timers and frames
// coming late ms late meanwhile; returns the columns turned and the time
// held as the page saw it.
async function hold(m, name, sign, ms, late) {
  const { page, clock, button, column } = m;
  const at = await button(name);
  const from = await resting(m);
  await clock.mouse.move(at.x, at.y);
  await page.evaluate((late) => window.sfLate(late), late);
  await clock.mouse.down();
  // Read every 250 ms, so that a whole turn is counted too.
  let turned = 0, last = from;
  for (let spent = 0; spent < ms; spent += 250) {
    await clock.advance(Math.min(250, ms - spent));
    const now = await column();
    if (Number.isNaN(now)) continue;
    turned += forward(last, now, sign);
    last = now;
  }
  await clock.mouse.up();
  await page.evaluate(() => window.sfLate(0));
  turned += forward(last, await resting(m), sign);
  const press = await page.evaluate(() => window.sfPresses[window.sfPresses.length - 1]);
  return { turned, held: press.up - press.down };
}

// Held for 30 columns: a Flash movie shows whole columns only, and a press
// begins and ends with the next frame or call of the skin's timer, so the
// count is within a column. Skin code that counts its timer's calls instead
// of the time turns slower the later the calls come: with calls 20 ms late,
// by two thirds.
for (const [speed, name, sign, late] of [[1, 'Rotate left', 1, 0], [0.5, 'Rotate right', -1, 20]]) {
  test(`${name} held at speed ${speed} turns as fast in every player${late ? ', with late timers too' : ''}`, async () => {
    const expected = 10 * speed;
    const seen = [];
    for (const [player, open] of PLAYERS) {
      await open(movie(speed), async (m) => {
        const { turned, held } = await hold(m, name, sign, 30000 / expected, late);
        seen.push({ turned, held, text: `${player}: ${turned.toFixed(1)} columns in ${held.toFixed(0)} ms of the page's time` });
        await m.page.screenshot({ path: screenshotPath(`players-held-${player.replace(' ', '')}`) });
      });
    }
    const figures = seen.map((s) => s.text).join('\n');
    for (const { turned, held } of seen) {
      assert.ok(Math.abs(turned - expected * held / 1000) <= 1, `${expected} columns a second in every player:\n${figures}`);
    }
  });
}

// A click, however short, turns one view and rests there: left to the next
// column, right back. So does one whose release comes before the page's
// next frame or timer: pressed and released while the page's time stands
// still.
const CLICKS = [['click', (clock) => clock.advance(20)], ['click held up', async () => {}]];
test('a click on a rotate button turns exactly one view in every player', async (t) => {
  for (const [player, open] of PLAYERS) {
    await t.test(player, async () => {
      await open(movie(1), async (m) => {
        const { page, clock, button } = m;
        for (const [kind, between] of CLICKS) {
          for (const [name, sign] of [['Rotate left', 1], ['Rotate right', -1]]) {
            const at = await button(name);
            const from = await resting(m);
            await clock.mouse.move(at.x, at.y);
            await clock.mouse.down();
            await between(clock);
            await clock.mouse.up();
            const to = await resting(m);
            assert.ok(Math.abs(to - Math.round(to)) < 1e-6, `${player} ${name} ${kind} rests on a view: ${to}`);
            assert.strictEqual(forward(from, Math.round(to), sign), 1, `${player} ${name} ${kind} turns one view: ${from} to ${to}`);
          }
        }
        await page.screenshot({ path: screenshotPath(`players-click-${player.replace(' ', '')}`) });
      });
    });
  }
});
