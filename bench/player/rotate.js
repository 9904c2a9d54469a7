#!/usr/bin/env node
// A rotate button of the default skin held in each player (the HTML5
// player, the Flash 9 output, the HTML5 page's Flash fallback) on the real
// clock: columns turned a second, from the page's own times of the press
// and the release, with the time the page stood still (timers or frames
// more than 100 ms late) left out and shown. With --busy the page is kept
// busy 20 ms of every 30 while the button is held. The machine's load
// average is printed: a busy machine makes the emulator's frames come late,
// and a frame-counting player then turns slower. The tests check the same
// speeds exactly on a clock they advance (tests/browser/players_rotate.test.js).
//
//   node bench/player/rotate.js [--build build] [--speed 1] [--seconds 3] [--busy]
'use strict';
const os = require('node:os');
const path = require('node:path');

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
process.env.SPINFORGE_BUILD_DIR = path.resolve(option('--build', 'build'));
const speed = Number(option('--speed', 1));
const seconds = Number(option('--seconds', 3));
const busy = args.includes('--busy');

const { movie, PLAYERS } = require('../../tests/browser/players_harness');
const { cleanUp } = require('../../tests/browser/flash_harness');

const COLUMNS = 36;
const CATCH_UP_MS = 100;

// Runs in the page: the times of presses and releases, the stretches in
// which timers (setTimeout) and frames (requestAnimationFrame) came later
// than catchUp, and sfBusy(on).
function watchPage(catchUp) {
  let busyTimer = 0;
  window.sfBusy = (on) => {
    clearInterval(busyTimer);
    if (on) busyTimer = setInterval(() => { for (const end = performance.now() + 20; performance.now() < end;); }, 30);
  };
  window.sfPresses = [];
  addEventListener('pointerdown', () => window.sfPresses.push({ down: performance.now() }), true);
  addEventListener('pointerup', () => { window.sfPresses[window.sfPresses.length - 1].up = performance.now(); }, true);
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

const forward = (a, b) => (((b - a) % COLUMNS) + COLUMNS) % COLUMNS;

async function measure({ page, button, column }) {
  const at = await button('Rotate left');
  await page.mouse.move(at.x, at.y);
  await page.evaluate((on) => window.sfBusy(on), busy);
  // Read from before the press to after the release: every column turned
  // while held is counted.
  let turned = 0, last = await column();
  const read = async () => {
    const now = await column();
    if (Number.isNaN(now)) return;
    turned += forward(last, now);
    last = now;
  };
  await page.mouse.down();
  const held = () => page.evaluate(() => performance.now() - window.sfPresses[window.sfPresses.length - 1].down);
  while (await held() < seconds * 1000) await read();
  await page.mouse.up();
  await read();
  await page.evaluate(() => window.sfBusy(false));
  const { press, stalls } = await page.evaluate(() => ({ press: window.sfPresses[window.sfPresses.length - 1], stalls: window.sfStalls }));
  const still = (kind) => stalls[kind].reduce((sum, [a, b]) => sum + Math.max(0, Math.min(b, press.up) - Math.max(a, press.down) - CATCH_UP_MS), 0);
  return { turned, held: press.up - press.down, still: Math.max(still('timer'), still('frame')) };
}

(async () => {
  try {
    console.log(`speed ${speed} (${10 * speed} columns a second), held ${seconds} s${busy ? ', busy page' : ''}, load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
    for (const [player, open] of PLAYERS) {
      await open(movie(speed), async (m) => {
        const { turned, held, still } = await measure(m);
        const rate = turned / ((held - still) / 1000);
        console.log(`${player.padEnd(14)} ${turned.toFixed(1).padStart(5)} columns in ${held.toFixed(0)} ms (${still.toFixed(0)} ms still): ${rate.toFixed(2)} a second`);
      }, { head: WATCH, clock: false });
    }
  } finally {
    await cleanUp();
  }
})().catch((e) => { console.error(e); process.exitCode = 1; });
