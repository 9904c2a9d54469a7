'use strict';
// The Flash 9 player in the emulator as a viewer uses it: the HTML5 page's
// Flash fallback (the generic player loading the configuration, the skin
// and the pictures as files), and the Flash 9 output's own movie.
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { runFixture, openMovie, drag, slotColour, slotShown, distance } = require('./flash_harness');

// The HTML5 page preferring its Flash fallback, with the default skin; 36 columns.
function fallbackPage() {
  return path.join(runFixture(path.join('tests', 'app', 'flash_fallback_fixture')), 'out');
}

test('HTML5 page falls back to the generic Flash player, which a drag turns', async () => {
  await openMovie(fallbackPage(), 'movie.html', 0, async ({ page, box, waitForColour, shot }) => {
    await drag(page, box, 160, 120, -60, 0);
    const turned = await waitForColour((c) => distance(c, slotColour(0)) > 24 && slotShown(c) >= 0);
    await shot('flash-fallback-turned');
    assert.ok(distance(turned, slotColour(0)) > 24 && slotShown(turned) >= 0, `another view shown: ${turned}`);
  });
});

// The skin comes from the page's skin.xml: the rotate-right button (40 px
// left of the movie's centre, 34 px above its bottom) turns the view.
test('HTML5 page Flash fallback plays its skin: rotate right clicked turns one view', async () => {
  await openMovie(fallbackPage(), 'movie.html', 0, async ({ page, box, waitForColour, shot }) => {
    await page.mouse.click(box.x + box.width / 2 - 60, box.y + box.height - 34);
    const turned = await waitForColour((c) => distance(c, slotColour(0)) > 24 && slotShown(c) >= 0);
    await shot('flash-fallback-skin');
    assert.ok(slotShown(turned) > 0, `the skin's button turned the object: ${turned}`);
  });
});
