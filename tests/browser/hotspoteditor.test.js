'use strict';
// Hotspots made in the hotspot editor and published as HTML5 fire in the
// player where they were painted and drawn.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./player_harness');
const { screenshotPath } = require('./screenshots');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

const loaded = (page) => page.waitForFunction(
  () => typeof player === 'object' && player && player.getPercentLoaded() === 1, null, { timeout: 20000 });

// Every file under root, by URL path.
function filesOf(root, prefix = '') {
  const files = new Map();
  for (const entry of fs.readdirSync(path.join(root, prefix), { withFileTypes: true })) {
    const name = path.posix.join(prefix, entry.name);
    if (entry.isDirectory())
      for (const [k, v] of filesOf(root, name)) files.set(k, v);
    else
      files.set('/' + name, fs.readFileSync(path.join(root, name)));
  }
  return files;
}

test('a painted area and a drawn polygon fire their URLs at their places', async () => {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is set by CTest');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spinforge-hotspots-'));
  const server = { close: async () => {} };
  try {
    const fixture = path.join(build, 'tests', 'hotspots', 'hotspot_editor_fixture');
    execFileSync(fixture, [folder], {
      stdio: ['ignore', 'ignore', 'pipe'],
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', HOME: folder, XDG_CONFIG_HOME: path.join(folder, 'config'), XDG_DATA_HOME: path.join(folder, 'data') },
    });
    const files = filesOf(path.join(folder, 'out'));
    assert.ok(files.has('/images/hs_0_0_0.png'), 'hotspot index picture written');
    files.set('/target.html', '<!DOCTYPE html><title>target</title><p>target</p>');
    Object.assign(server, await h.startServer(files));

    const page = await browser.page({ viewport: { width: 640, height: 480 } });
    await h.keepPlayerHandle(page);
    await page.goto(server.url + '/movie.html');
    await loaded(page);
    // Picture 160 x 120: the area is the rectangle (80,30)-(140,90), the
    // polygon (10,10)-(60,50). A point outside both fires nothing.
    const outside = await h.pagePoint(page, 0.45, 0.9);
    await h.noteClicks(page);
    await page.mouse.click(...outside);
    const { fired, navigations } = await h.clicksHandled(page);
    assert.deepStrictEqual({ fired, navigations }, { fired: [], navigations: [] }, 'nothing fired outside');
    assert.ok(page.url().endsWith('/movie.html'), 'nothing fired outside: ' + page.url());

    const inArea = await h.pagePoint(page, 110 / 160, 60 / 120);
    await page.mouse.move(...inArea, { steps: 3 });
    await page.waitForFunction(() => player.hotspot && player.hotspot.id === '1');
    // The title reaches the player as text, escaped for the skin.
    assert.strictEqual(await page.evaluate(() => player.hotspot.title), 'Lid &quot;&lt;b&gt;&quot; &amp; co');
    await page.screenshot({ path: screenshotPath('hotspoteditor-area') });
    await page.mouse.click(...inArea);
    await page.waitForURL(/target\.html\?from=area$/);

    await page.goto(server.url + '/movie.html');
    await loaded(page);
    const inPoly = await h.pagePoint(page, 35 / 160, 30 / 120);
    await page.mouse.move(...inPoly, { steps: 3 });
    await page.waitForFunction(() => player.hotspot && player.hotspot.id === 'Poly01');
    await page.mouse.click(...inPoly);
    await page.waitForURL(/target\.html\?from=poly$/);
    assert.deepStrictEqual(page.sfErrors, []);
    await page.context().close();
  } finally {
    await server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
