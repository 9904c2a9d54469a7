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

test('page clock grants exact time to a page slower than its stall period', async () => {
  // A timer every 10 ms of page time counts its runs, each waiting for an
  // answer held back 100 ms of real time.
  const page = '<!DOCTYPE html><html><body><script>window.runs = 0; setInterval(() => {'
    + ' const r = new XMLHttpRequest(); r.open("GET", "/slow", false); r.send(); window.runs++; }, 10);</script></body></html>';
  const server = await startServer(new Map([['/index.html', page], ['/slow', 'x']]), { delay: (url) => (url === '/slow' ? 100 : 0) });
  const browser = await launchBrowser();
  try {
    const tab = await browser.newPage();
    const clock = await pageClock(tab, { stallMs: 50 });
    await tab.goto(`${server.url}/index.html`);
    await clock.stop();
    const read = () => tab.evaluate(() => ({ time: performance.now(), runs: window.runs }));
    const start = await read();
    for (const passed of [100, 200, 300]) {
      await clock.advance(100);
      const now = await read();
      assert.ok(Math.abs(now.time - start.time - passed) < 1, `${passed} ms passed: ${now.time - start.time}`);
      assert.ok(Math.abs(now.runs - start.runs - passed / 10) <= 1, `the timer ran every 10 ms of ${passed}: ${now.runs - start.runs} times`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
});
