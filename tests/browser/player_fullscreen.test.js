'use strict';
// Full screen fills the area around the view (the skin's margins) with the
// movie's background, not the browser's black.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

test('full screen shows the movie\'s background behind the margins', async (t) => {
  // background colour of the view, colour expected in the bottom margin
  const cases = [['0xffffff', [255, 255, 255]], ['0x20a040', [32, 160, 64]]];
  for (const [backgroundcolor, rgb] of cases) {
    await t.test(backgroundcolor, async () => {
      const m = await h.openMovie(browser, { columns: 4, config: { viewer: { backgroundcolor } } });
      await m.page.waitForFunction(() => player.shown >= 0);
      await m.page.evaluate(() => player.setMargins(0, 0, 0, 40));
      await m.page.focus('#container');
      await m.page.keyboard.press('f');
      await m.page.waitForFunction(() => player.isFullscreen() && document.getElementById('container').clientHeight === 300);
      await h.frames(m.page, 2);
      const margin = await h.pixelsAt(m.page, [[5, 290], [200, 295], [395, 285]]);
      margin.forEach((px) => assert.ok(h.close(px, rgb), `margin pixel ${px}, expected ${rgb}`));
      await m.page.keyboard.press('Escape');
      await m.page.waitForFunction(() => !player.isFullscreen());
      await m.done();
    });
  }
});
