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
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('./launch');
const { drag, frames, keepPlayerHandle } = require('./player_harness');
const { screenshotPath } = require('./screenshots');
const { budget } = require('./flash_harness');
const { pageClock, FRAME_MS } = require('./page_clock');

const BUILD = process.env.SPINFORGE_BUILD_DIR;
const SOURCE = process.env.SPINFORGE_SOURCE_DIR || path.join(__dirname, '..', '..');
const EXE = BUILD && path.join(BUILD, 'src', 'app', 'spinforge');
const PICTURES = BUILD && path.join(BUILD, 'sample', 'pictures');
const SAMPLE = path.join(SOURCE, 'resources', 'sample', 'sample.sfgr');
const COLUMNS = 36;
const ROWS = 3;
const START = { column: 0, row: 1 };

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'spinforge-mainroad-'));
let browser;
test.before(async () => {
  assert.ok(BUILD, 'SPINFORGE_BUILD_DIR is set by CTest');
  assert.ok(fs.existsSync(path.join(PICTURES, '.rendered')), 'the sample pictures are rendered');
  browser = await launchBrowser();
});
test.after(async () => {
  if (browser) await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// A folder named |name| holding copies of the rendered sample pictures.
function pictureFolder(name) {
  const folder = path.join(fs.mkdtempSync(path.join(scratch, 'job-')), name);
  fs.mkdirSync(folder);
  const pictures = fs.readdirSync(PICTURES).filter((f) => f.endsWith('.jpg'));
  assert.strictEqual(pictures.length, COLUMNS * ROWS);
  for (const f of pictures) fs.copyFileSync(path.join(PICTURES, f), path.join(folder, f));
  return folder;
}

// The sample template with |replace| pairs applied, written next to |folder|.
function templateVariant(folder, replace) {
  let text = fs.readFileSync(SAMPLE, 'utf8');
  for (const [from, to] of replace) {
    assert.ok(text.includes(from), `the sample template holds ${from}`);
    text = text.replace(from, to);
  }
  const file = path.join(path.dirname(folder), 'template.sfgr');
  fs.writeFileSync(file, text);
  return file;
}

// The program's environment in an empty home of its own, without a display.
function programEnvironment() {
  const home = fs.mkdtempSync(path.join(scratch, 'home-'));
  const runtime = path.join(home, 'runtime');
  fs.mkdirSync(runtime, { mode: 0o700 });
  const env = {
    ...process.env, HOME: home, XDG_RUNTIME_DIR: runtime,
    XDG_CONFIG_HOME: path.join(home, '.config'), XDG_DATA_HOME: path.join(home, '.local', 'share'),
    XDG_CACHE_HOME: path.join(home, '.cache'), XDG_STATE_HOME: path.join(home, '.local', 'state'),
  };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XDG_CONFIG_DIRS', 'XDG_DATA_DIRS']) delete env[name];
  return env;
}

// Runs the batch export of |folder| through |template| with an empty home and
// no display: batch mode has to find its platform and built-in files alone.
function runBatch(folder, template) {
  const env = programEnvironment();
  return new Promise((resolve, reject) => {
    const child = spawn(EXE, ['-x', '--createprojectfile', folder, '-t', template], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    child.on('error', reject);
    child.on('close', (code) => resolve({ code, stderr }));
  });
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.xml': 'text/xml', '.jpg': 'image/jpeg', '.png': 'image/png', '.svg': 'image/svg+xml' };

// Serves the files below |root| on 127.0.0.1 and lists the requests that
// found nothing.
function serveFolder(root) {
  const missing = [];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, path.normalize(name));
    if (name === '/favicon.ico') { res.writeHead(204); res.end(); return; }
    if (!file.startsWith(root + path.sep)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, data) => {
      if (err) { missing.push(name); res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  server.unref();
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}`, missing,
    close: () => new Promise((r) => { server.close(r); server.closeAllConnections(); }),
  })));
}

// Page side: every frame and the player's view are reduced to a coarse grid
// of mean colours; a view is identified as the frame whose grid is nearest.
// Frames come from the exported picture files, decoded by the browser.
function installFrameMatcher(page, imagePath) {
  return page.evaluate(async ({ imagePath, columns, rows }) => {
    const GW = 16, GH = 12;
    const grid = (data, width, x0, y0, w, h) => {
      const out = new Float64Array(GW * GH * 3);
      for (let gy = 0; gy < GH; gy++) for (let gx = 0; gx < GW; gx++) {
        const xa = x0 + Math.floor(gx * w / GW), xb = x0 + Math.floor((gx + 1) * w / GW);
        const ya = y0 + Math.floor(gy * h / GH), yb = y0 + Math.floor((gy + 1) * h / GH);
        let r = 0, g = 0, b = 0, n = 0;
        for (let y = ya; y < yb; y++) for (let x = xa; x < xb; x++) {
          const i = 4 * (y * width + x);
          r += data[i]; g += data[i + 1]; b += data[i + 2]; n++;
        }
        out.set([r / n, g / n, b / n], 3 * (gy * GW + gx));
      }
      return out;
    };
    const pixels = (source, w, h) => {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const g = c.getContext('2d');
      g.drawImage(source, 0, 0);
      return g.getImageData(0, 0, w, h).data;
    };
    const frames = [];
    await Promise.all(Array.from({ length: columns * rows }, async (_, i) => {
      const column = i % columns, row = Math.floor(i / columns);
      const bmp = await createImageBitmap(await (await fetch(`${imagePath}/img_0_${row}_${column}.jpg`)).blob());
      const data = pixels(bmp, bmp.width, bmp.height);
      // The middle tenth of the picture: its mean is the dominant colour there.
      const centre = grid(data, bmp.width, Math.round(bmp.width * 0.45), Math.round(bmp.height * 0.45),
        Math.round(bmp.width * 0.1), Math.round(bmp.height * 0.1)).slice(0, 3);
      frames[i] = { column, row, grid: grid(data, bmp.width, 0, 0, bmp.width, bmp.height), centre: Array.from(centre) };
    }));
    const distance = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0) / a.length;
    window.sfView = () => {
      const canvas = document.querySelector('.sf-viewer canvas');
      const r = player.pictureRect();
      const [x, y, w, h] = [r.x, r.y, r.w, r.h].map(Math.round);
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const g = grid(data, canvas.width, x, y, w, h);
      const centre = Array.from(grid(data, canvas.width, Math.round(x + w * 0.45), Math.round(y + h * 0.45),
        Math.round(w * 0.1), Math.round(h * 0.1)).slice(0, 3));
      let best = null;
      for (const f of frames) {
        const d = distance(g, f.grid);
        if (!best || d < best.distance) best = { column: f.column, row: f.row, distance: d };
      }
      return { ...best, centre };
    };
    window.sfFrame = (column, row) => frames[row * columns + column];
  }, { imagePath, columns: COLUMNS, rows: ROWS });
}

// Opens the page at |url| on a page clock (still running): once its scripts
// have run without errors, the player has loaded the movie and the frame
// matcher knows its pictures (in |imagePath|, relative to the page).
// |problems| collects the page's errors from then on, |failed| the addresses
// it asked for in vain; close() ends it all.
async function openPage(url, imagePath) {
  const context = await browser.newContext({ viewport: { width: 900, height: 800 } });
  try {
    const page = await context.newPage();
    const problems = [];
    const failed = [];
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('response', (r) => { if (r.status() >= 400) failed.push(r.url()); });
    page.on('requestfailed', (r) => failed.push(r.url()));
    await keepPlayerHandle(page);
    const clock = await pageClock(page);
    await page.goto(url);
    assert.deepStrictEqual(problems, [], 'the page runs its scripts without errors');
    await page.waitForFunction(() => typeof player === 'object' && player && player.getPercentLoaded() === 1, null, { timeout: budget(20000) });
    await installFrameMatcher(page, imagePath);
    return { page, clock, problems, failed, close: () => context.close() };
  } catch (e) {
    await context.close();
    throw e;
  }
}

// Opens index.html of the output folder |out|, served on 127.0.0.1, as
// openPage does; |server.missing| lists the files asked for in vain.
async function openOutput(out, imagePath = 'images') {
  const server = await serveFolder(out);
  try {
    const opened = await openPage(`${server.url}/index.html`, imagePath);
    return { ...opened, server, close: async () => { await opened.close(); await server.close(); } };
  } catch (e) {
    await server.close();
    throw e;
  }
}

// Waits until |shown(arg)| holds in the page: on the page's clock once it is
// stopped, else on the real one.
function waitIn(page, clock, shown, arg, what) {
  if (clock.stopped) return clock.until(() => page.evaluate(shown, arg), Boolean, what);
  return page.waitForFunction(shown, arg, { timeout: budget(10000), polling: 50 });
}

// Waits until the player shows the picture of (column, row): the player's
// own view and the drawn pixels must both say so.
async function waitFrame(page, clock, column, row) {
  try {
    await waitIn(page, clock, ({ column, row }) => {
      if (player.getCurrentColumn() !== column || player.getCurrentRow() !== row) return false;
      const v = sfView();
      return v.column === column && v.row === row && v.distance < 8;
    }, { column, row }, `frame ${column}/${row} shown`);
  } catch (e) {
    const state = await page.evaluate(() => ({ column: player.getCurrentColumn(), row: player.getCurrentRow(), view: sfView() }));
    throw new Error(`expected frame ${column}/${row}, player at ${state.column}/${state.row} showing ${JSON.stringify(state.view)}`);
  }
}

// Waits until the player has nothing left moving the view (no drag,
// inertia, rotation, move or skin press under way) and has drawn where it
// rests.
async function settle(page, clock) {
  await waitIn(page, clock, () => !player.drag && !player.velocity.pan && !player.velocity.tilt
    && !player.autorotate.on && !player.move && !player.skinPress, null, 'the view comes to rest');
  if (clock.stopped) await clock.advance(2 * FRAME_MS);
  else await frames(page);
}

const view = (page) => page.evaluate(() => ({ column: player.getCurrentColumn(), row: player.getCurrentRow() }));

// Columns turned from |a| to |b| the short way round, signed.
const turn = (a, b) => ((b - a + COLUMNS * 1.5) % COLUMNS) - COLUMNS / 2;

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

// On the page's clock, stopped here: the start view shows, a drag to the
// right (sent from within the page) turns to another column of the same
// row, and the arrow keys turn by one column each way; then a screenshot
// named |shot|.
async function turnByDragAndKeys(page, clock, shot) {
  await clock.stop();
  await waitFrame(page, clock, START.column, START.row);

  const rect = await page.evaluate(() => player.divViewer.getBoundingClientRect().toJSON());
  const mid = [Math.round(rect.x + rect.width / 2), Math.round(rect.y + rect.height / 2)];
  await clock.pageMouse.move(mid[0], mid[1]);
  await clock.pageMouse.down();
  await clock.pageMouse.move(mid[0] + 160, mid[1]);
  await clock.pageMouse.up();
  await settle(page, clock);
  const at = await view(page);
  assert.strictEqual(at.row, START.row);
  assert.notStrictEqual(at.column, START.column, 'the drag turns the movie');
  await waitFrame(page, clock, at.column, at.row);

  await page.focus('[role="application"]');
  await clock.act(() => page.keyboard.press('ArrowLeft'));
  await waitFrame(page, clock, (at.column + 1) % COLUMNS, at.row);
  await clock.act(() => page.keyboard.press('ArrowRight'));
  await clock.act(() => page.keyboard.press('ArrowRight'));
  await waitFrame(page, clock, (at.column + COLUMNS - 1) % COLUMNS, at.row);
  await clock.screenshot({ path: screenshotPath(shot) });
}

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

// Opens the package file |file| in the program, as a double click does: the
// program serves it and hands its page's address to the desktop, here to a
// stand-in that writes it down. Returns that address and stop().
async function servePackage(file) {
  const bin = fs.mkdtempSync(path.join(scratch, 'desktop-'));
  const opened = path.join(bin, 'opened');
  fs.writeFileSync(path.join(bin, 'xdg-open'), '#!/bin/sh\nprintf %s "$1" > "$OPENED.part" && mv "$OPENED.part" "$OPENED"\n', { mode: 0o755 });
  const env = { ...programEnvironment(), QT_QPA_PLATFORM: 'offscreen', PATH: `${bin}:${process.env.PATH}`, OPENED: opened };
  const child = spawn(EXE, [file], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const ended = new Promise((resolve) => child.on('close', resolve));
  const stop = async () => { if (child.exitCode === null && child.signalCode === null) child.kill(); await ended; };
  try {
    const started = Date.now();
    while (!fs.existsSync(opened)) {
      assert.ok(child.exitCode === null, `the program ended before serving the package:\n${stderr}`);
      assert.ok(Date.now() - started < budget(30000), `the program serves no package:\n${stderr}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return { url: fs.readFileSync(opened, 'utf8'), stop };
  } catch (e) {
    await stop();
    throw e;
  }
}

// Plays the page |opened| (openPage): the skin's pictures, when there is a
// skin, arrive; a drag and the keys turn the movie; nothing is missing.
async function playPackage(opened, skin, shot) {
  const { page, clock, problems, failed } = opened;
  if (skin) {
    await page.waitForFunction(() => {
      const images = [...player.divSkin.querySelectorAll('img')];
      return images.length > 0 && images.every((i) => i.complete && i.naturalWidth > 0);
    }, null, { timeout: budget(10000) });
  }
  await turnByDragAndKeys(page, clock, shot);
  assert.deepStrictEqual(problems, []);
  assert.deepStrictEqual(failed, []);
}

// Wherever the package is written, beside the project, in the folder of its
// configuration, below or beside that folder, it holds its files where the
// player asks for them: served by the program's package page, and unpacked
// beside that page, the movie plays with its skin.
for (const [name, page, skin] of [
  ['beside the project', '$n.bwpkg', true],
  ["in the configuration's folder", 'output/$n.bwpkg', true],
  ["below the configuration's folder", 'output/pk/$n.bwpkg', true],
  ["beside the configuration's folder", 'packages/$n.bwpkg', true],
  ["beside the configuration's folder, without a skin", 'packages/$n.bwpkg', false],
]) {
  test(`a package written ${name} plays, served and unpacked`, async () => {
    const folder = pictureFolder('boxed');
    const replace = [
      ['<filename>output/index.html</filename>', `<filename>${page}</filename>`],
      ['<template>normal.bwt</template>', '<template>bwpkg.bwt</template>'],
    ];
    if (!skin) replace.push(['<skinfile>default.bwsk</skinfile>', '<skinfile></skinfile>']);
    const { code, stderr } = await runBatch(folder, templateVariant(folder, replace));
    assert.strictEqual(code, 0, `batch export failed:\n${stderr}`);
    const file = path.join(folder, page.replace('$n', 'boxed'));
    execFileSync('python3', ['-m', 'zipfile', '-t', file]);
    const names = execFileSync('python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', file],
      { encoding: 'utf8' }).split('\n').filter((n) => n && !n.endsWith('/'));
    const expected = ['info.txt', 'object.xml', 'preview.jpg', 'spinforge_player.js', 'spinforge_player.swf', 'images/img_0_1_0.jpg'];
    if (skin) expected.push('skin.js', 'skin.xml', 'images/controlbar.png');
    assert.deepStrictEqual(expected.filter((member) => !names.includes(member)), [], 'members missing');
    assert.strictEqual(names.includes('skin.js'), skin);
    assert.deepStrictEqual(names.filter((n) => !/^(images\/)?[^/]+$/.test(n)), [], 'every member at the root or in images/');

    const shot = `mainroad-package-${page.replace(/[/$.]/g, '_')}${skin ? '' : '-bare'}`;
    const served = await servePackage(file);
    let packagePage;
    try {
      const opened = await openPage(served.url, 'images');
      try {
        await playPackage(opened, skin, `${shot}-served`);
        packagePage = await (await opened.page.request.get(served.url)).text();
      } finally {
        await opened.close();
      }
    } finally {
      await served.stop();
    }

    const unpacked = path.join(path.dirname(folder), 'unpacked');
    execFileSync('python3', ['-m', 'zipfile', '-e', file, unpacked]);
    fs.writeFileSync(path.join(unpacked, 'index.html'), packagePage);
    const opened = await openOutput(unpacked);
    try {
      await playPackage(opened, skin, `${shot}-unpacked`);
      assert.deepStrictEqual(opened.server.missing, []);
    } finally {
      await opened.close();
    }
  });
}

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
