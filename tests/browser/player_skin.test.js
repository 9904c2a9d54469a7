'use strict';
// A generated skin runs on the player: texts with placeholders, buttons,
// hooks; the player's calls exist before any configuration.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const h = require('./player_harness');
const { screenshotPath } = require('./screenshots');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

const text = (page, id) => page.evaluate((id) => skin[`_${id}`].textContent, id);

test('the skin shows loading progress, texts with placeholders and drives the player', async () => {
  const m = await h.openMovie(browser, {
    skin: true, config: { userdata: { title: 'Vase' } },
    hold: (url) => /img_0_0_[4-7]/.test(url),
  });
  // Half the pictures are held back until the skin has shown the progress.
  // Text and bar are read in one task: the other pictures may arrive
  // between two reads.
  const partial = await (await m.page.waitForFunction(() => {
    const width = Math.round(skin._bar.getBoundingClientRect().width);
    return /^Loading [1-9]\d?%$/.test(skin._loading.textContent) && width > 0 ? width : 0;
  })).jsonValue();
  assert.ok(partial < 100, `loading bar ${partial}`);
  m.server.release();
  const bar = () => m.page.evaluate(() => Math.round(skin._bar.getBoundingClientRect().width));
  await m.page.waitForFunction(() => skin._loading.style.visibility === 'hidden');
  assert.strictEqual(await m.page.evaluate(() => player.getPercentLoaded()), 1);
  await m.page.waitForFunction(() => skin._loading.textContent === 'Loading 100%');
  assert.strictEqual(await bar(), 100);
  assert.strictEqual(await text(m.page, 'title'), 'Title: Vase ()');
  assert.strictEqual(await m.page.evaluate(() => skin._title.bwViewerInits), 1);
  // Margins: the picture area leaves 30 px at the bottom for the skin's bar.
  assert.deepStrictEqual(await m.page.evaluate(() => {
    const r = document.querySelector('.sf-viewer').getBoundingClientRect();
    return [r.width, r.height];
  }), [320, 210]);
  // The bottom-anchored buttons were placed by the size hook.
  const left = await m.page.evaluate(() => skin._left.getBoundingClientRect().toJSON());
  assert.deepStrictEqual([left.x, left.y], [4, 212]);

  // Holding the "left" button turns through the pressed action's changePanLog.
  await m.page.mouse.move(20, 224);
  await m.page.mouse.down();
  await m.page.waitForFunction(() => player.getCurrentColumn() >= 1);
  await m.page.mouse.up();
  const col = await m.page.evaluate(() => player.getCurrentColumn());
  await h.waitColour(m.page, 160, 105, h.frameColour(col, 0, 8));
  await m.page.screenshot({ path: screenshotPath('player-skin') });

  await m.page.mouse.click(60, 224);
  assert.strictEqual(await m.page.evaluate(() => player.isAutorotating()), true);
  await m.page.mouse.click(60, 224);
  assert.strictEqual(await m.page.evaluate(() => player.isAutorotating()), false);

  await m.page.evaluate(() => player.enterFullscreen());
  await m.page.waitForFunction(() => skin._title.bwFullscreen === true);
  await m.page.evaluate(() => player.exitFullscreen());
  await m.page.waitForFunction(() => skin._title.bwFullscreen === false);
  await m.done();
});

test('texts from the configuration reach the page as text, never as markup', async () => {
  const title = '<img src=x onerror="window.hacked=1"> & co';
  const m = await h.openMovie(browser, { skin: true, config: { userdata: { title } } });
  await m.page.waitForFunction(() => skin._title.textContent.indexOf('Title: <img') === 0);
  assert.strictEqual(await text(m.page, 'title'), `Title: ${title} ()`);
  assert.strictEqual(await m.page.evaluate(() => document.querySelectorAll('#container img').length), 0);
  assert.strictEqual(await m.page.getAttribute('#container', 'aria-label'), ' & co');
  await h.frames(m.page, 6);
  assert.strictEqual(await m.page.evaluate(() => window.hacked), undefined);
  await m.done();
});

test('every call the skin uses exists and answers before a configuration is read', async () => {
  const page = await browser.page();
  const server = await h.startServer(new Map([
    ['/spinforge_player.js', fs.readFileSync(h.PLAYER)],
    ['/index.html', h.pageHtml({ inline: '' }).replace("player.readConfigString(\"\");", '')],
  ]));
  await page.goto(`${server.url}/index.html`);
  const answers = await page.evaluate(() => {
    const calls = ['changePanLog', 'changeTiltLog', 'changeFovLog', 'openUrl', 'openNext', 'setDefaultView',
      'moveToDefaultView', 'moveTo', 'toggleFullscreen', 'enterFullscreen', 'exitFullscreen', 'startAutorotate',
      'stopAutorotate', 'toggleAutorotate', 'playSound', 'stopSound', 'pauseSound', 'playPauseSound',
      'activateSound', 'setVolume', 'changeVolume', 'changeViewState', 'changeViewMode', 'changePolygonMode',
      'setMargins', 'setViewerSize'];
    const missing = calls.filter((c) => typeof player[c] !== 'function');
    calls.filter((c) => !/Fullscreen|openUrl|openNext|setViewerSize/.test(c)).forEach((c) => player[c]('1', '2'));
    return {
      missing, pan: player.getPan(), panN: player.getPanN(), north: player.getPanNorth(), tilt: player.getTilt(),
      fov: player.getFov(), loaded: player.getPercentLoaded(), title: player.userdata.title, tags: player.userdata.tags,
      hotspot: player.hotspot === player.emptyHotspot && player.hotspot.title === '', mouse: player.mouse,
      skinLayer: player.divSkin instanceof HTMLElement, checkLoaded: Array.isArray(player.checkLoaded),
      errors: window.errors,
    };
  });
  assert.deepStrictEqual(answers, {
    missing: [], pan: 0, panN: 0, north: 0, tilt: 0, fov: 90, loaded: 0, title: '', tags: [], hotspot: true,
    mouse: { x: 0, y: 0 }, skinLayer: true, checkLoaded: true, errors: [],
  });
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

test('an inline configuration plays, and openNext reads another one', async () => {
  const m = await h.openMovie(browser, { skin: true, inline: true });
  await h.waitColour(m.page, 160, 105, h.frameColour(0, 0, 8));
  await m.page.waitForFunction(() => skin._loading.style.visibility === 'hidden');
  m.server.files.set('/next.xml', h.configXml({ input: { columns: 8 }, start: { column: 5 }, userdata: { title: 'Next' } }));
  await m.page.evaluate(() => {
    player.divSkin.bwReLoaded = () => { window.reloaded = true; };
    player.openNext('next.xml', '270/0/90');
  });
  await m.page.waitForFunction(() => window.reloaded === true);
  await h.waitColour(m.page, 160, 105, h.frameColour(6, 0, 8));
  assert.strictEqual(await text(m.page, 'title'), 'Title: Next ()');
  await m.done();
});

test('a right click opens the player menu only while the marker is unreplaced', async (t) => {
  for (const [marker, menu] of [['<<L>>', true], ['<<U>>', false]]) {
    await t.test(marker, async () => {
      const m = await h.openMovie(browser, {});
      m.server.files.set('/spinforge_player.js', fs.readFileSync(h.PLAYER, 'utf8').split('<<L>>').join(marker));
      await m.page.reload();
      await h.waitColour(m.page, 160, 120, h.frameColour(0, 0, 8), { screenshot: false });
      await m.page.evaluate(() => {
        window.addEventListener('contextmenu', (e) => { window.prevented = e.defaultPrevented; });
      });
      await m.page.mouse.click(160, 120, { button: 'right' });
      assert.strictEqual(await m.page.evaluate(() => window.prevented), menu);
      assert.strictEqual(await m.page.locator('.sf-menu').count(), menu ? 1 : 0);
      await m.done();
    });
  }
});

// The skin's loading text sits over the movie while the pictures come in;
// it answers no press, so a drag that starts on it turns the movie, by
// finger (the browser leaves the move to the movie) as by mouse, and the
// wheel over it zooms.
test('a drag or the wheel on a skin element that answers no press reaches the movie', async (t) => {
  const turned = ['turns', () => player.getCurrentColumn(), (c) => c !== 0];
  const CASES = [
    ['touch drag', { hasTouch: true, isMobile: true }, async (page, from) => {
      const cdp = await page.context().newCDPSession(page);
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      await touch('touchStart', [{ x: from[0], y: from[1] }]);
      for (let i = 1; i <= 8; i++) await touch('touchMove', [{ x: from[0] - 15 * i, y: from[1] }]);
      await touch('touchEnd', []);
    }, turned],
    ['mouse drag', {}, (page, from) => h.drag(page, from, [from[0] - 120, from[1]]), turned],
    ['wheel', {}, async (page, from) => {
      await page.mouse.move(from[0], from[1]);
      await page.mouse.wheel(0, -200);
    }, ['zooms', () => player.getZoom(), (z) => z > 1]],
  ];
  for (const [name, pageOptions, act, [what, probe, ok]] of CASES) {
    await t.test(name, async () => {
      const m = await h.openMovie(browser, { skin: true, config: { zoom: { max: 4 } }, hold: (url) => /img_0_0_[4-7]/.test(url) }, pageOptions);
      await m.page.waitForFunction(() => player.shown === 0 && /^Loading/.test(skin._loading.textContent)
        && skin._loading.style.visibility !== 'hidden');
      await m.page.evaluate(() => { window.cancelled = 0; document.addEventListener('pointercancel', () => window.cancelled++, true); });
      const box = await m.page.evaluate(() => skin._loading.getBoundingClientRect().toJSON());
      const from = [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
      assert.ok(await m.page.evaluate(([x, y]) => skin._loading.contains(document.elementFromPoint(x, y)), from), 'the loading text is on top');
      await act(m.page, from);
      await h.until(m.page, () => m.page.evaluate(probe), ok, `the movie ${what}`);
      assert.strictEqual(await m.page.evaluate(() => window.cancelled), 0, 'the browser took no part of the move');
      m.server.release();
      await m.done();
    });
  }
});
