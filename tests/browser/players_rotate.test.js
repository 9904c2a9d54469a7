'use strict';
// One movie with the default skin, its rotate buttons set to one speed,
// played by the HTML5 player, the Flash 9 output and the HTML5 page's Flash
// fallback (the generic player): a rotate button held turns as many columns
// a second in each (speed s: s degrees per 10 ms, 10 s columns a second of
// 36), a click turns exactly one view in each, and every player turns the
// way the viewing-parameter preview of the application does (its arrow
// keys for the buttons, its drags for a drag).
//
// The pages run on a clock the test advances (page_clock.js): a button is
// held for a given time of the page's, so the columns turned in it are the
// same on any machine, however busy.
const test = require('node:test');
const assert = require('node:assert');
const { movie, PLAYERS } = require('./players_harness');
const { screenshotPath } = require('./screenshots');
const { previewRule, columnsBetween } = require('./preview_rule');

const COLUMNS = 36;

// The preview's column after each control from column 0 of the movie's
// one row, without reverse or swap flags; as a way: 1 the next column.
const PREVIEW = previewRule({ columns: COLUMNS, rows: 1, column: 0, row: 0 })
  .find((rule) => !rule.revx && !rule.revy && !rule.swapxy).views;
const previewWay = (control) => Math.sign(columnsBetween(0, PREVIEW[control][0], COLUMNS));
const LEFT = previewWay('ArrowLeft'), RIGHT = previewWay('ArrowRight');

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
for (const [speed, name, sign, late] of [[1, 'Rotate left', LEFT, 0], [0.5, 'Rotate right', RIGHT, 20]]) {
  test(`${name} held at speed ${speed} turns as fast in every player${late ? ', with late timers too' : ''}`, async () => {
    const expected = 10 * speed;
    const seen = [];
    for (const [player, open] of PLAYERS) {
      await open(movie(speed), async (m) => {
        const { turned, held } = await hold(m, name, sign, 30000 / expected, late);
        seen.push({ turned, held, text: `${player}: ${turned.toFixed(1)} columns in ${held.toFixed(0)} ms of the page's time` });
        await m.clock.screenshot({ path: screenshotPath(`players-held-${player.replace(' ', '')}`) });
      }, { head: WATCH });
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
          for (const [name, sign] of [['Rotate left', LEFT], ['Rotate right', RIGHT]]) {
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
        await clock.screenshot({ path: screenshotPath(`players-click-${player.replace(' ', '')}`) });
      });
    });
  }
});

// A drag across an eighth of the movie, the pointer resting before the
// release (no glide), turns each player the way the preview's drag that
// way turns it.
test('a drag turns every player the way the preview does', async (t) => {
  for (const [player, open] of PLAYERS) {
    await t.test(player, async () => {
      await open(movie(1), async (m) => {
        const { clock, button } = m;
        // Half way up the movie, between the middle and the skin's buttons.
        const below = await button('Rotate left');
        for (const [control, dx] of [['drag right', 40], ['drag left', -40]]) {
          const from = Math.round(await resting(m));
          const at = { x: below.x + 100, y: below.y - 80 };
          await clock.mouse.move(at.x, at.y);
          await clock.mouse.down();
          await clock.advance(20);
          await clock.mouse.move(at.x + dx / 2, at.y);
          await clock.advance(20);
          await clock.mouse.move(at.x + dx, at.y);
          await clock.advance(300);
          await clock.mouse.up();
          const to = Math.round(await resting(m));
          assert.strictEqual(Math.sign(columnsBetween(from, to, COLUMNS)), previewWay(control),
            `${player} ${control}: column ${from} to ${to}`);
        }
      });
    });
  }
});
