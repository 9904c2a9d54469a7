// Pages written by the HTML5 output: the page fixture's output served on
// 127.0.0.1, the skin's buttons found by their names.
'use strict';
const { execFileSync } = require('node:child_process');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, withBrowser } = require('./player_harness');

// Runs the page fixture with |args| after the folder (a project name, a
// picture size "WxH"); returns the folder, which holds the output in out/.
function publishFixture(...args) {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is set by CTest');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spinforge-publish-'));
  const fixture = path.join(build, 'tests', 'publish', 'html5', 'publish_page_fixture');
  execFileSync(fixture, [folder, ...args], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', HOME: folder, XDG_DATA_HOME: path.join(folder, 'data'), XDG_CONFIG_HOME: path.join(folder, 'config') } });
  return folder;
}

// The page fixture's output (run with |args|) and a browser for the tests of
// |test|'s file, made before them and removed after them.
function publishedForTests(test, ...args) {
  const folder = publishFixture(...args);
  const browser = withBrowser();
  test.before(() => browser.start());
  test.after(async () => {
    await browser.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  });
  return { folder, browser };
}

// Every file below |root|, keyed by its address path.
function folderFiles(root, files = new Map(), prefix = '') {
  for (const e of fs.readdirSync(path.join(root, prefix), { withFileTypes: true })) {
    const name = path.posix.join(prefix, e.name);
    if (e.isDirectory()) folderFiles(root, files, name);
    else files.set(`/${name}`, fs.readFileSync(path.join(root, name)));
  }
  return files;
}

// Serves the output of a page fixture run; |options| as startServer takes them.
function servePage(folder, options) {
  return startServer(folderFiles(path.join(folder, 'out')), options);
}

// Centre and box of the skin button named |name|, in page coordinates.
async function skinButton(page, name) {
  const box = await page.evaluate((name) => {
    const e = [...document.querySelectorAll('.sf-skin [role=button]')].find((b) => b.getAttribute('aria-label') === name);
    return e ? e.getBoundingClientRect().toJSON() : null;
  }, name);
  assert.ok(box && box.width > 0, `skin button ${name} is shown`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
}

module.exports = { publishFixture, publishedForTests, folderFiles, servePage, skinButton };
