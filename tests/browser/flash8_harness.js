'use strict';
// Helpers of the Flash 8 player's browser tests: the movie of the fixture's
// 36 x 3 project (320 x 240 pictures, an area hotspot with a title in the
// left half) on a clock the test advances, and the probe that reads which
// slot it shows.
const assert = require('node:assert');
const { writeOutput, withMoviePage, movieShot, saveEmulatorCanvas, distance, slotColour } = require('./flash_harness');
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

module.exports = { COLUMNS, TOLERANCE, slot, PROBE, shows, columnShown, withMovie };
