'use strict';
// The page clock lets exactly the page time it grants pass on a page slower
// than the clock's stall period: each advance ends when its own time has
// passed, never on the end of time granted before it, and a page still
// running is not taken for one waiting on the network. The stall period is
// short here so that this happens on any machine.
const test = require('node:test');
const assert = require('node:assert');
const { startServer } = require('./player_harness');
const { launchBrowser } = require('./launch');
const { pageClock } = require('./page_clock');

// Serves html (and files, more paths) with the server's options, opens it
// on a page with a clock of a 50 ms stall period, stops that clock and runs
// run(page, clock).
async function onClock(html, files, options, run) {
  const server = await startServer(new Map([['/index.html', html], ...files]), options);
  const browser = await launchBrowser();
  try {
    const tab = await browser.newPage();
    const clock = await pageClock(tab, { stallMs: 50 });
    await tab.goto(`${server.url}/index.html`);
    await clock.stop();
    await run(tab, clock);
  } finally {
    await browser.close();
    await server.close();
  }
}

test('page clock grants exact time to a page slower than its stall period', async () => {
  // A timer every 10 ms of page time counts its runs, each waiting for an
  // answer held back 100 ms of real time.
  const page = '<!DOCTYPE html><html><body><script>window.runs = 0; setInterval(() => {'
    + ' const r = new XMLHttpRequest(); r.open("GET", "/slow", false); r.send(); window.runs++; }, 10);</script></body></html>';
  await onClock(page, [['/slow', 'x']], { delay: (url) => (url === '/slow' ? 100 : 0) }, async (tab, clock) => {
    const read = () => tab.evaluate(() => ({ time: performance.now(), runs: window.runs }));
    const start = await read();
    for (const passed of [100, 200, 300]) {
      await clock.advance(100);
      const now = await read();
      assert.ok(Math.abs(now.time - start.time - passed) < 1, `${passed} ms passed: ${now.time - start.time}`);
      assert.ok(Math.abs(now.runs - start.runs - passed / 10) <= 1, `the timer ran every 10 ms of ${passed}: ${now.runs - start.runs} times`);
    }
  });
});

test('page clock lets granted time pass past a request never answered', async () => {
  // 99 ms into a grant of 99.5 the page asks for what never comes: the
  // rest of the grant passes without it, and the next grant is its own.
  const page = '<!DOCTYPE html><html><body><script>window.ask = () => setTimeout(() => fetch("/held"), 99);</script></body></html>';
  await onClock(page, [['/held', 'x']], { hold: (url) => url === '/held' }, async (tab, clock) => {
    const now = () => tab.evaluate(() => performance.now());
    const start = await now();
    await tab.evaluate(() => window.ask());
    for (const [grant, passed] of [[99.5, 99.5], [100, 199.5]]) {
      await clock.advance(grant);
      assert.ok(Math.abs(await now() - start - passed) < 0.2, `${passed} ms passed: ${await now() - start}`);
    }
  });
});
