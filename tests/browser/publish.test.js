'use strict';
// A page written by the HTML5 output loads its player script, skin script and
// configuration in Chromium without errors.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { launchBrowser } = require('./launch');
const { keepPlayerHandle } = require('./player_harness');
const { publishFixture } = require('./page_harness');
const { screenshotPath } = require('./screenshots');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.xml': 'text/xml', '.jpg': 'image/jpeg', '.png': 'image/png', '.svg': 'image/svg+xml' };

// Serves the files of root; records every request and its status.
function serve(root, requests) {
  const server = http.createServer((req, res) => {
    if (req.url === '/favicon.ico') { res.writeHead(204); res.end(); return; }
    const name = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = path.join(root, name);
    fs.readFile(file, (err, data) => {
      requests.push({ url: req.url, status: err ? 404 : 200 });
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}


test('published page loads player, skin and configuration', async () => {
  const folder = publishFixture();
  const out = path.join(folder, 'out');
  for (const name of ['movie.html', 'spinforge_player.js', 'skin.js', 'object.xml'])
    assert.ok(fs.existsSync(path.join(out, name)), name + ' written');

  const requests = [];
  const server = await serve(out, requests);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('console', (msg) => { if (msg.type() === 'error') problems.push(msg.text()); });
    page.on('pageerror', (err) => problems.push(err.message));
    await keepPlayerHandle(page);
    const base = `http://127.0.0.1:${server.address().port}/`;
    await page.goto(base + 'movie.html', { waitUntil: 'load' });
    // The page has run its scripts and the player has loaded the movie.
    await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1);

    assert.deepStrictEqual(problems, []);
    for (const name of ['spinforge_player.js', 'skin.js'])
      assert.ok(requests.some((r) => r.url === '/' + name && r.status === 200), name + ' loaded');
    assert.strictEqual(await page.evaluate(() => typeof spinforgePlayer), 'function');
    assert.strictEqual(await page.evaluate(() => typeof spinforgeSkin), 'function');
    // User data reaches the page as text: tags are removed from the title,
    // other texts are shown as written and never run.
    assert.strictEqual(await page.title(), 'Vase "M\u00fcller" & \'co\'');
    assert.strictEqual(await page.textContent('h1'), await page.title());
    assert.strictEqual(await page.getAttribute('#container', 'aria-label'), await page.title());
    assert.strictEqual(await page.textContent('table.userdata td:nth-child(2)'),
      '</script><script>window.injected = 1;</script> \u00e9');
    assert.strictEqual(await page.evaluate(() => window.injected), undefined);

    // The configuration the page names is served and well-formed.
    const root = await page.evaluate(async () => {
      const text = await (await fetch('object.xml')).text();
      const doc = new DOMParser().parseFromString(text, 'text/xml');
      return doc.getElementsByTagName('parsererror').length ? 'parse error' : doc.documentElement.tagName;
    });
    assert.strictEqual(root, 'vrobject');
    await page.screenshot({ path: screenshotPath('publish-page') });
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('a project named with "#", "?" and "%" publishes a page that plays', async () => {
  const name = 'Vase #2? 50% off';
  const folder = publishFixture(name);
  const out = path.join(folder, 'out');
  for (const file of [`${name}.html`, `${name}.xml`, `${name} pictures/img_0_0_0.jpg`])
    assert.ok(fs.existsSync(path.join(out, file)), file + ' written');
  assert.ok(fs.readdirSync(path.join(out, `${name} skin`)).length > 0, 'skin images written');

  const requests = [];
  const server = await serve(out, requests);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (err) => problems.push(err.message));
    await keepPlayerHandle(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/${encodeURIComponent(name)}.html`);
    await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1);
    assert.strictEqual(await page.textContent('.sf-message'), '');
    await page.waitForFunction(() => [...document.querySelectorAll('.sf-skin img')].every((i) => i.complete));
    const skinImages = await page.evaluate(() => [...document.querySelectorAll('.sf-skin img')].map((i) => i.naturalWidth));
    assert.ok(skinImages.length > 0 && skinImages.every((w) => w > 0), `skin images ${skinImages}`);
    assert.deepStrictEqual(requests.filter((r) => r.status !== 200), []);
    assert.ok(requests.some((r) => r.url === `/${encodeURIComponent(name)}.xml`), 'the configuration is fetched by its encoded name');
    assert.deepStrictEqual(problems, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
