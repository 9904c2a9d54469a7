'use strict';
// A skin built from scratch in the skin editor (saved, reloaded and turned
// into skin.js by tests/skineditor/window/skineditor_publisher) runs in a
// page with a stand-in player: no errors, every element in its place.
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchBrowser } = require('./launch');

const ORIGIN = 'http://skineditor.test/';
const PAGE = fs.readFileSync(path.join(__dirname, 'skinjs-page.html'), 'utf8');
const TYPES = { '.js': 'text/javascript', '.png': 'image/png', '.jpg': 'image/jpeg' };

function publish() {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is not set');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'skineditor-'));
  execFileSync(path.join(build, 'tests', 'skineditor', 'window', 'skineditor_publisher'), [out],
               { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return out;
}

const out = publish();
let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser.close();
  fs.rmSync(out, { recursive: true, force: true });
});

test('the skin.js of an editor-built skin parses', () => {
  execFileSync(process.execPath, ['--check', path.join(out, 'skin.js')]);
});

test('the editor-built skin runs and places its elements', async () => {
  const page = await browser.newPage();
  const problems = [];
  const missing = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('dialog', async (d) => { problems.push(`dialog: ${d.message()}`); await d.dismiss(); });
  await page.route('**/*', async (route) => {
    const url = new URL(route.request().url());
    const relative = decodeURIComponent(url.pathname.slice(1));
    if (url.origin + '/' === ORIGIN && relative === 'index.html')
      return route.fulfill({ contentType: 'text/html', body: PAGE });
    const file = path.join(out, relative);
    if (url.origin + '/' === ORIGIN && file.startsWith(out + path.sep) && fs.existsSync(file))
      return route.fulfill({ contentType: TYPES[path.extname(file)] || 'application/octet-stream',
                             body: fs.readFileSync(file) });
    missing.push(url.href);
    return route.fulfill({ status: 404, body: '' });
  });
  await page.goto(ORIGIN + 'index.html');
  await page.evaluate(() => window.exerciseSkin());
  await page.waitForFunction(() => [...document.images].every((i) => i.complete));
  assert.deepStrictEqual(problems, []);
  assert.deepStrictEqual(missing, []);

  const placed = await page.evaluate(() => {
    const byId = {};
    for (const e of document.querySelectorAll('#skin *')) {
      if (typeof e.bwId === 'string')
        byId[e.bwId] = { left: e.style.left, top: e.style.top, parent: e.parentNode.bwId,
                         text: e.bwTextDiv ? e.bwTextDiv.textContent : undefined };
    }
    const images = [...document.querySelectorAll('#skin img')];
    return { byId, images: images.length, loaded: images.filter((i) => i.naturalWidth > 0).length };
  });
  const ids = Object.keys(placed.byId);
  for (const id of ['default loading bar', 'loading text', 'loading bar', 'Rectangle 1', 'Text 1', 'Image 1', 'Image 2'])
    assert.ok(ids.includes(id), `${id} missing from ${ids}`);
  assert.strictEqual(placed.byId['loading text'].parent, 'default loading bar');
  assert.strictEqual(placed.byId['loading bar'].parent, 'default loading bar');
  assert.deepStrictEqual([placed.byId['Rectangle 1'].left, placed.byId['Rectangle 1'].top], ['20px', '400px']);
  assert.strictEqual(placed.byId['Text 1'].text, 'Turn me');
  assert.ok(placed.images >= 2);
  assert.strictEqual(placed.loaded, placed.images);
  await page.close();
});
