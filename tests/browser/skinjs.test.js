'use strict';
// Generated skin.js files parse, and run in a page with a stand-in player
// without an error or an alert: the fixture skins, skins full of hostile
// texts and the default skin, whose elements must sit at their anchors.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchBrowser } = require('./launch');
const { frames } = require('./player_harness');

const ORIGIN = 'http://skin.test/';
const PAGE = fs.readFileSync(path.join(__dirname, 'skinjs-page.html'), 'utf8');

function writeSkins() {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is not set');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'skinjs-'));
  execFileSync(path.join(build, 'tests', 'skin', 'js', 'skinjs_writer'), [out],
               { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return out;
}

// Files written by the generator, relative to the skin folder.
function listFiles(folder, prefix = '') {
  return fs.readdirSync(path.join(folder, prefix), { withFileTypes: true }).flatMap((entry) => {
    const name = path.join(prefix, entry.name);
    return entry.isDirectory() ? listFiles(folder, name) : [name];
  });
}

const TYPES = { '.js': 'text/javascript', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml' };

function decodedPath(url) {
  try {
    return decodeURIComponent(url.pathname.slice(1));
  } catch (e) {
    return null;
  }
}

const TRANSPARENT_PNG = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==',
  'base64');

// Loads the skin of folder into the stand-in page and works every handler.
// Returns the problems seen, the addresses that had no file, and the page.
async function runSkin(browser, folder) {
  const page = await browser.newPage();
  const problems = [];
  const missing = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('dialog', async (d) => { problems.push(`dialog: ${d.message()}`); await d.dismiss(); });
  await page.route('**/*', async (route) => {
    const url = new URL(route.request().url());
    if (url.origin + '/' === ORIGIN) {
      const relative = decodedPath(url);
      if (relative === 'index.html')
        return route.fulfill({ contentType: 'text/html', body: PAGE });
      const file = relative === null ? '' : path.join(folder, relative);
      if (file.startsWith(folder + path.sep) && fs.existsSync(file)) {
        return route.fulfill({ contentType: TYPES[path.extname(file)] || 'application/octet-stream',
                               body: fs.readFileSync(file) });
      }
    }
    missing.push(route.request().url());
    return route.fulfill({ contentType: 'image/png', body: TRANSPARENT_PNG });
  });
  await page.goto(ORIGIN + 'index.html');
  await page.evaluate(() => window.exerciseSkin());
  await page.waitForFunction(() => [...document.images].every((i) => i.complete));
  // Drawn twice since: what the handlers left queued has run.
  await frames(page);
  return { page, problems, missing };
}

const out = writeSkins();
const cases = fs.readdirSync(out).sort();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser.close();
  fs.rmSync(out, { recursive: true, force: true });
});

test('every generated skin.js parses', () => {
  assert.ok(cases.includes('default') && cases.includes('hostile0') && cases.includes('actions'));
  for (const name of cases)
    execFileSync(process.execPath, ['--check', path.join(out, name, 'skin.js')]);
});

test('every skin runs in the page without an error', async () => {
  for (const name of cases) {
    const folder = path.join(out, name);
    const { page, problems, missing } = await runSkin(browser, folder);
    assert.deepStrictEqual(problems, [], name);
    // Every image the generator wrote is found where the script asks for it.
    const written = listFiles(folder).filter((f) => f !== 'skin.js');
    const asked = await page.evaluate(() => window.requestedImages());
    for (const file of written) {
      const url = new URL(file.split(path.sep).join('/'), ORIGIN).href;
      assert.ok(!missing.includes(url), `${name}: ${file} not served`);
    }
    for (const url of asked.filter((u) => u.startsWith(ORIGIN + 'images/')))
      assert.ok(!missing.includes(url), `${name}: ${url} not written`);
    await page.close();
  }
});

test('button pictures load from an image folder whose name holds quotes, "#", "?" and "%"', async () => {
  for (const name of cases.filter((c) => c.startsWith('hostile'))) {
    const { page, problems } = await runSkin(browser, path.join(out, name));
    assert.deepStrictEqual(problems, [], name);
    // The stand-in for a missing file is 1 pixel wide, the button's picture 8.
    const widths = await page.evaluate(() => [...document.querySelectorAll('img.bwskin_button')].map((i) => i.naturalWidth));
    assert.ok(widths.length > 0 && widths.every((w) => w === 8), `${name}: ${widths}`);
    await page.close();
  }
});

test('the default skin places its elements by their anchors', async () => {
  const { page, problems } = await runSkin(browser, path.join(out, 'default'));
  assert.deepStrictEqual(problems, []);
  const placed = await page.evaluate(() => {
    const byId = {};
    for (const e of document.querySelectorAll('#skin *')) {
      if (typeof e.bwId === 'string')
        byId[e.bwId] = { left: e.style.left, top: e.style.top, parent: e.parentNode.bwId };
    }
    const images = [...document.querySelectorAll('#skin img')];
    return { byId, loaded: images.filter((i) => i.naturalWidth > 0).length, images: images.length };
  });
  // A 640 x 480 player: the bar is anchored bottom centre in the skin's
  // bottom margin, the loading bar in the centre, the buttons middle left in
  // the 48 pixel high bar.
  assert.deepStrictEqual(placed.byId.controlbar, { left: '196px', top: '428px', parent: undefined });
  assert.deepStrictEqual(placed.byId.loadingbar, { left: '220px', top: '220px', parent: undefined });
  ['Rotate left', 'Rotate right', 'Start or stop rotation', 'Zoom in', 'Zoom out', 'Full screen'].forEach((id, i) => {
    assert.deepStrictEqual(placed.byId[id], { left: `${8 + i * 40}px`, top: '8px', parent: 'controlbar' }, id);
  });
  assert.ok(placed.images >= 7);
  assert.strictEqual(placed.loaded, placed.images);
});

test('the default skin\'s buttons are named for screen readers and tooltips by their ids', async () => {
  const { page, problems } = await runSkin(browser, path.join(out, 'default'));
  assert.deepStrictEqual(problems, []);
  const named = await page.evaluate(() => [...document.querySelectorAll('#skin [role="button"]')]
    .map((e) => [e.getAttribute('aria-label'), e.getAttribute('title')]));
  assert.deepStrictEqual(named.map(([label]) => label).sort(),
    ['Full screen', 'Rotate left', 'Rotate right', 'Start or stop rotation', 'Zoom in', 'Zoom out']);
  assert.ok(named.every(([label, title]) => label === title));
});

test('element searches and texts set by actions work in the page', async () => {
  const { page, problems } = await runSkin(browser, path.join(out, 'actions'));
  assert.deepStrictEqual(problems, []);
  const seen = await page.evaluate(() => {
    const ids = (list) => list.map((e) => e.bwId).sort();
    const caption = skinElements().find((e) => e.bwId === 'caption');
    return {
      exact: ids(skin.findElements('actor', false)),
      partial: ids(skin.findElements('act', true)),
      pattern: ids(skin.findElements('(act|oth).*', true)),
      invalid: ids(skin.findElements('(', true)),
      captionText: caption.bwTextDiv.innerHTML,
      textDivKept: caption.firstChild === caption.bwTextDiv,
    };
  });
  assert.deepStrictEqual(seen, {
    exact: ['actor'], partial: [], pattern: ['actor', 'other'], invalid: [],
    captionText: 'Pan 12.5', textDivKept: true,
  });
});
