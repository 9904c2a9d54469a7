'use strict';
// The main road as a user meets it: a folder of turntable pictures exported
// in batch mode through the sample template project, on a machine where the
// program never ran and no display exists, then the page opened in Chromium
// and turned with the mouse, the keys and the skin's buttons. The skin's
// buttons are held on the page's clock, advanced by the test
// (page_clock.js): a button held for a given time of the page's turns as far
// on any machine, however busy.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { drag } = require('./player_harness');
const { screenshotPath } = require('./screenshots');
const {
  SAMPLE, COLUMNS, ROWS, START, pictureFolder, templateVariant, runBatch, openOutput, waitFrame, settle, view, turn,
  turnByDragAndKeys,
} = require('./mainroad_harness');

// Centre of the skin element with |id| in page coordinates.
async function skinButton(page, id) {
  const box = await page.evaluate((id) => {
    const e = skin[`_${id}`];
    return e ? e.getBoundingClientRect().toJSON() : null;
  }, id);
  assert.ok(box && box.width > 0, `skin button ${id} is shown`);
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
}

const HOLD_MS = 400;

// Holds the mouse on |at| while the page's time goes on: for |ms| of it, or
// until |done| holds in the page.
async function hold(page, clock, at, { ms, done }) {
  await clock.mouse.move(at[0], at[1]);
  await clock.mouse.down();
  try {
    if (done) await clock.until(() => page.evaluate(done), Boolean, `held until ${done}`);
    else await clock.advance(ms);
  } finally {
    await clock.mouse.up();
  }
}

test('pictures exported in batch play in the browser: start view, drag, keys, rows, skin buttons', async () => {
  const folder = pictureFolder('sample-box');
  const { code, stderr } = await runBatch(folder, SAMPLE);
  assert.strictEqual(code, 0, `batch export failed:\n${stderr}`);
  const out = path.join(folder, 'output');
  for (const name of ['sample-box.sfgr', 'output/sample-box.xml', 'output/index.html', 'output/spinforge_player.js', 'output/skin.js'])
    assert.ok(fs.existsSync(path.join(folder, name)), `${name} written`);
  const images = fs.readdirSync(path.join(out, 'images')).filter((f) => /^img_0_\d_\d+\.jpg$/.test(f));
  assert.strictEqual(images.length, COLUMNS * ROWS);
  const xml = fs.readFileSync(path.join(out, 'sample-box.xml'), 'utf8');
  assert.match(xml, /<vrobject[\s>]/);
  assert.match(xml, /columns="36"/);

  const { server, page, clock, problems, close } = await openOutput(out);
  try {
    // Every picture of the skin's control bar has arrived and decoded.
    await page.waitForFunction(() => {
      const images = [...player.divSkin.querySelectorAll('img')];
      return images.length > 0 && images.every((i) => i.complete && i.naturalWidth > 0);
    });

    // The start view, and the middle of the picture in the start picture's colour.
    await waitFrame(page, clock, START.column, START.row);
    const { centre } = await page.evaluate(() => sfView());
    const expected = await page.evaluate(({ column, row }) => sfFrame(column, row).centre, START);
    assert.ok(centre.every((v, i) => Math.abs(v - expected[i]) <= 12), `centre ${centre}, start picture ${expected}`);
    await page.screenshot({ path: screenshotPath('mainroad-start') });

    // A horizontal drag turns to another column of the same row.
    const rect = await page.evaluate(() => player.divViewer.getBoundingClientRect().toJSON());
    const mid = [Math.round(rect.x + rect.width / 2), Math.round(rect.y + rect.height / 2)];
    await drag(page, mid, [mid[0] + 120, mid[1]]);
    await page.waitForFunction((column) => player.getCurrentColumn() !== column, START.column);
    await settle(page, clock);
    let at = await view(page);
    assert.strictEqual(at.row, START.row);
    await waitFrame(page, clock, at.column, at.row);
    await page.screenshot({ path: screenshotPath('mainroad-dragged') });

    // Arrow keys turn by one column each way.
    await page.focus('[role="application"]');
    await page.keyboard.press('ArrowLeft');
    await waitFrame(page, clock, (at.column + 1) % COLUMNS, at.row);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await waitFrame(page, clock, (at.column + COLUMNS - 1) % COLUMNS, at.row);

    // A vertical drag changes the row.
    at = await view(page);
    await drag(page, mid, [mid[0], mid[1] + 150]);
    await page.waitForFunction((row) => player.getCurrentRow() !== row, at.row);
    await settle(page, clock);
    const moved = await view(page);
    await waitFrame(page, clock, moved.column, moved.row);

    // The skin's control bar: the rotate buttons turn either way while
    // held, the zoom buttons zoom in and back out. From here the page runs
    // on its clock: held for HOLD_MS of the page's time, a rotate button
    // turns short of half a turn, so the turn reads the way it went.
    await clock.stop();
    const rotate = async (id) => {
      await hold(page, clock, await skinButton(page, id), { ms: HOLD_MS });
      await settle(page, clock);
      const now = await view(page);
      await waitFrame(page, clock, now.column, now.row);
      return now;
    };
    const turned = await rotate('rotate_right');
    const back = await rotate('rotate_left');
    assert.ok(turn(moved.column, turned.column) * turn(turned.column, back.column) < 0,
      `the rotate buttons turn opposite ways: ${moved.column} -> ${turned.column} -> ${back.column}`);
    await hold(page, clock, await skinButton(page, 'zoom_in'), { done: () => player.getZoom() >= 1.5 });
    await clock.screenshot({ path: screenshotPath('mainroad-zoomed') });
    await hold(page, clock, await skinButton(page, 'zoom_out'), { done: () => player.getZoom() <= 1 });

    assert.deepStrictEqual(problems, []);
    assert.deepStrictEqual(server.missing, []);
  } finally {
    await close();
  }
});

// A template whose skin file is missing: the run fails by the missing skin,
// and the output is written without one. Its page loads no skin script and
// plays, turned by a drag and the keys on the page's clock.
test('pictures exported with a skin file that is missing play without a skin', async () => {
  const folder = pictureFolder('bare-box');
  const template = templateVariant(folder, [['<skinfile>default.bwsk</skinfile>', '<skinfile>no-such-skin.bwsk</skinfile>']]);
  const { code, stderr } = await runBatch(folder, template);
  assert.strictEqual(code, 1, `the missing skin fails the run:\n${stderr}`);
  assert.match(stderr, /Skin not found/);
  const out = path.join(folder, 'output');
  for (const name of ['index.html', 'bare-box.xml', 'spinforge_player.js'])
    assert.ok(fs.existsSync(path.join(out, name)), `${name} written`);
  assert.ok(!fs.existsSync(path.join(out, 'skin.js')), 'no skin script written');

  const { server, page, clock, problems, close } = await openOutput(out);
  try {
    await turnByDragAndKeys(page, clock, 'mainroad-without-skin');

    assert.deepStrictEqual(problems, []);
    assert.deepStrictEqual(server.missing, []);
  } finally {
    await close();
  }
});

// The page beside the project file, its configuration (embedded in the
// page) in a folder below: the player finds the pictures beside the
// configuration, as it does for a configuration it fetches.
test('an embedded configuration in a folder below the page plays', async () => {
  const folder = pictureFolder('lower-box');
  const template = templateVariant(folder, [
    ['<filename>output/$n.xml</filename>', '<filename>output/$n_out.xml</filename>'],
    ['<filename>output/index.html</filename>', '<filename>index.html</filename>'],
    ['<template>normal.bwt</template>', '<template>normal.bwt</template><values><value id="jsxml">true</value></values>'],
  ]);
  const { code, stderr } = await runBatch(folder, template);
  assert.strictEqual(code, 0, `batch export failed:\n${stderr}`);
  for (const name of ['lower-box.sfgr', 'index.html', 'spinforge_player.js', 'skin.js', 'output/lower-box_out.xml', 'output/images/img_0_1_0.jpg'])
    assert.ok(fs.existsSync(path.join(folder, name)), `${name} written`);
  const html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  assert.match(html, /readConfigString\(/);
  assert.doesNotMatch(html, /readConfigUrl\(/);

  const { server, page, clock, problems, close } = await openOutput(folder, 'output/images');
  try {
    await turnByDragAndKeys(page, clock, 'mainroad-embedded-below');

    assert.deepStrictEqual(problems, []);
    assert.deepStrictEqual(server.missing, []);
  } finally {
    await close();
  }
});

test('a template with a script error fails the export with its message', async () => {
  const folder = pictureFolder('broken');
  const broken = path.join(path.dirname(folder), 'broken.bwt');
  fs.writeFileSync(broken, '<?bws\nvar a = 1;\nnoSuchFunction(a);\n?>\n<html></html>\n');
  const template = templateVariant(folder, [['<template>normal.bwt</template>', `<template>${broken}</template>`]]);
  const { code, stderr } = await runBatch(folder, template);
  assert.notStrictEqual(code, 0, 'the export reports failure');
  assert.match(stderr, /Template Error/);
  assert.match(stderr, /noSuchFunction/);
  assert.ok(!fs.existsSync(path.join(folder, 'output', 'index.html')), 'no page written');
});
