'use strict';
// What the main-road files share: the sample pictures exported in batch
// mode through the sample template project, on a machine where the program
// never ran and no display exists, and the page opened in Chromium on a page
// clock (page_clock.js), its views told apart by their pictures. Required at
// the top of a test file, it starts one browser for the file and removes
// the file's scratch folder after it.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('./launch');
const { frames, keepPlayerHandle } = require('./player_harness');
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

module.exports = {
  EXE, SAMPLE, COLUMNS, ROWS, START, scratch, pictureFolder, templateVariant, programEnvironment, runBatch,
  openPage, openOutput, waitFrame, settle, view, turn, turnByDragAndKeys,
};
