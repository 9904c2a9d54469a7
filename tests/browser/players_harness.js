'use strict';
// One movie with the default skin, its rotate buttons set to one speed
// (the players fixture), opened in each player that plays it: the HTML5
// player, the Flash 9 output and the HTML5 page's Flash fallback (the
// generic player). Used by the rotate tests and the rotate benchmark.
const assert = require('node:assert');
const path = require('node:path');
const { runFixture, serve, withPage, withMoviePage, movieShot, distance, budget } = require('./flash_harness');
const { keepPlayerHandle } = require('./player_harness');
const { skinButton } = require('./page_harness');
const { pageClock } = require('./page_clock');

// The movie with the rotate buttons at speed: the fixture's folder.
const movies = new Map();
function movie(speed) {
  if (!movies.has(speed)) movies.set(speed, runFixture(path.join('tests', 'app', 'players_fixture'), [String(speed)]));
  return movies.get(speed);
}

// Each player opens the movie at its start view with head (HTML) added to
// its page's head and runs run({ page, clock, button, column }): button(name)
// is the middle of the skin button of that name, column() the view as a
// (fractional) column or NaN when none is seen. With clock (the default)
// the page runs on a clock the test advances (page_clock.js), stopped
// before run; without, on the real clock, and clock is undefined.

// The HTML5 page (no Flash in the browser): the view is the player's pan.
async function html5(folder, run, { head = '', clock: onClock = true } = {}) {
  await withPage(async (page) => {
    const server = await serve(path.join(folder, 'out'), { emulator: false, head });
    try {
      await keepPlayerHandle(page);
      const clock = onClock ? await pageClock(page) : undefined;
      await page.goto(`http://127.0.0.1:${server.address().port}/movie.html`);
      await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0,
        null, { timeout: budget(20000) });
      if (clock) await clock.stop();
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
  return async (folder, run, { head = '', clock: onClock = true } = {}) => {
    const out = path.join(folder, below);
    await withMoviePage(out, 'movie.html', async ({ page, box, clock }) => {
      // Read from the emulator's canvas on either clock: a reading taking
      // as long as a screenshot may miss a whole turn.
      const column = async () => {
        const shot = await movieShot(page, box, true);
        const white = (x) => distance(shot.pixel(x, 60), [255, 255, 255]) <= 60;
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
        const shot = await movieShot(page, box);
        let dark = 0, white = 0;
        for (let y = 0; y < 32; y++) {
          for (let x = 0; x < 32; x++) {
            const colour = shot.pixel(at.x - box.x - 16 + x, at.y - box.y - 16 + y);
            dark += distance(colour, [0, 0, 0]) <= 100;
            white += distance(colour, [255, 255, 255]) <= 60;
          }
        }
        return dark >= 256 && white >= 16;
      };
      const ready = async () => await column() === 0 && await drawn('Rotate left') && await drawn('Rotate right');
      if (clock) await clock.until(ready, Boolean, 'the movie shows its start view and its buttons');
      else for (const end = Date.now() + budget(20000); !await ready() && Date.now() < end;);
      assert.ok(await ready(), 'the movie shows its start view and its buttons');
      await run({ page, clock, column, button: async (name) => button(name) });
    }, (root) => serve(root, { head }), { clock: onClock });
  };
}

const PLAYERS = [['HTML5', html5], ['Flash 9', flash('flash')], ['generic Flash', flash('out')]];

module.exports = { movie, PLAYERS };
