'use strict';
// The QuickTime VR page plays its embedded sound in the browser's own audio
// element, and asks for no file the export did not write.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('./launch');
const { startServer } = require('./player_harness');

// Writes the page with a three-second tone under a name that needs encoding;
// returns the files of its "out" folder by address.
function writePage(title) {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is set by CTest');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spinforge-qtvr-'));
  const sound = path.join(folder, 'tune #1.mp3');
  execFileSync('ffmpeg', ['-hide_banner', '-loglevel', 'error', '-f', 'lavfi', '-i', 'sine=frequency=440:duration=3',
    '-c:a', 'libmp3lame', '-b:a', '64k', sound]);
  execFileSync(path.join(build, 'tests', 'publish', 'qtvr_page_fixture'), [folder, sound, title], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', HOME: folder, XDG_DATA_HOME: path.join(folder, 'data'),
      XDG_CONFIG_HOME: path.join(folder, 'config') },
  });
  const out = path.join(folder, 'out');
  const files = new Map(fs.readdirSync(out).map((name) => ['/' + name, fs.readFileSync(path.join(out, name))]));
  fs.rmSync(folder, { recursive: true, force: true });
  return files;
}

test('the page plays its sound in an audio element', async () => {
  const title = 'Caf\u00e9 "tune" <b>';
  const files = writePage(title);
  assert.ok(files.has('/tune #1.mp3'), 'the sound is written beside the page');
  assert.ok(![...files.keys()].some((name) => name.endsWith('.swf')), 'no Flash movie is needed');

  const server = await startServer(files);
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (err) => problems.push(err.message));
    await page.goto(server.url + '/movie.html', { waitUntil: 'load' });

    const audio = page.locator('figure.sound audio');
    assert.strictEqual(await audio.count(), 1);
    assert.strictEqual(await page.textContent('figure.sound figcaption'), title);
    assert.strictEqual(await audio.getAttribute('title'), title);
    assert.strictEqual(await audio.evaluate((a) => a.controls), true);
    // The sound loads: its length is known and nothing went wrong.
    await page.waitForFunction(() => document.querySelector('audio').readyState >= 2, null, { timeout: 10000 });
    const loaded = await audio.evaluate((a) => ({ duration: a.duration, error: a.error && a.error.code }));
    assert.strictEqual(loaded.error, null);
    assert.ok(Math.abs(loaded.duration - 3) < 0.2, `duration ${loaded.duration}`);

    // It plays: by itself where the browser allows, else from its control.
    if (await audio.evaluate((a) => a.paused)) await audio.evaluate((a) => a.play());
    await page.waitForFunction(() => document.querySelector('audio').currentTime > 0.3, null, { timeout: 10000 });

    assert.deepStrictEqual(problems, []);
    const missing = server.log.filter((entry) => entry.status !== 200 && entry.url !== '/favicon.ico');
    assert.deepStrictEqual(missing.map((entry) => entry.url), []);
    assert.ok(server.requested(/^\/tune #1\.mp3$/).length >= 1, 'the sound was fetched');
  } finally {
    await browser.close();
    await server.close();
  }
});
