'use strict';
// The unpatched Flash 9 player is the generic player: given the address of
// an XML player configuration it loads it and the pictures it names as
// files, shows the start view and turns when dragged. The movie runs on a
// clock the test advances (page_clock.js), its picture read from the
// emulator's canvas.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { runFixture, withMoviePage, pagePixel, saveEmulatorCanvas, distance } = require('./flash_harness');
const { screenshotPath } = require('./screenshots');

test('generic Flash player loads a configuration by URL', async () => {
  const out = path.join(runFixture(path.join('tests', 'publish', 'html5', 'publish_page_fixture')), 'out');
  // Without inertia: a flick's glide over the four columns could end on the
  // start view again.
  const config = path.join(out, 'object.xml');
  fs.writeFileSync(config, fs.readFileSync(config, 'utf8').replace('simulatemass="1"', 'simulatemass="0"'));
  const source = process.env.SPINFORGE_SOURCE_DIR || path.join(__dirname, '..', '..');
  fs.copyFileSync(path.join(source, 'resources', 'flash', 'object10_empty.swf'), path.join(out, 'player.swf'));
  fs.writeFileSync(path.join(out, 'generic.html'), '<!DOCTYPE html><html><head></head><body style="margin:0">'
    + '<object type="application/x-shockwave-flash" data="player.swf" width="320" height="240">'
    + '<param name="flashvars" value="xml=object.xml"></object></body></html>');

  await withMoviePage(out, 'generic.html', async ({ page, clock }) => {
    const probe = [250, 60];
    const colourAt = () => pagePixel(page, probe[0], probe[1]);
    // The background of an empty stage is white; a picture is not.
    let first = [255, 255, 255];
    await clock.until(async () => (first = await colourAt()), (c) => distance(c, [255, 255, 255]) >= 40, 'first view',
      { step: 100 }).catch(() => {});
    await saveEmulatorCanvas(page, screenshotPath('generic-player'));
    assert.ok(distance(first, [255, 255, 255]) >= 40, `a picture is shown: ${first}`);

    // The configuration's window is 640 wide, a column per 160 of its
    // pixels, drawn at half size: 160 pixels of the page are two columns
    // (a drag of whole columns away from the start view, whichever way).
    await clock.mouse.move(310, 120);
    await clock.mouse.down();
    for (let dx = 40; dx <= 160; dx += 40) {
      await clock.advance(100);
      await clock.mouse.move(310 - dx, 120);
    }
    await clock.advance(100);
    await clock.mouse.up();
    let turned = first;
    await clock.until(async () => (turned = await colourAt()), (c) => distance(c, first) > 24, 'turned', { step: 100, limit: 4000 })
      .catch(() => {});
    assert.ok(distance(turned, first) > 24, `the drag turned the object: ${first} -> ${turned}`);
  }, undefined, { clock: true });
});
