'use strict';
// The published page on a touch screen: every skin button works by touch as
// by mouse (taps, held buttons repeating), a short press turns at least one
// view, play/stop shows its state, and vertical swipes scroll the page over
// a movie that has nothing to tilt. A hotspot marker answers a first tap by
// showing its hotspot, a second one as a click.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');
const { generatedSkin, publishedForTests, servePage, skinButton } = require('./page_harness');
const { screenshotPath } = require('./screenshots');
const { pageClock } = require('./page_clock');

// 4 columns x 2 rows, zoom allowed up to 2.
const { folder, browser } = publishedForTests(test, '', '1600x1200');

const PHONES = [[390, 844], [844, 390]];

async function openPage(server, viewport, touch = true) {
  const page = await browser.page({ viewport, deviceScaleFactor: 3, hasTouch: touch, isMobile: touch });
  await h.keepPlayerHandle(page);
  const clock = await pageClock(page);
  await page.goto(`${server.url}/movie.html`);
  await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0);
  const cdp = await page.context().newCDPSession(page);
  const touchAt = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return { page, touchAt, clock };
}

const view = (page) => page.evaluate(() => ({
  pan: player.getPan(), column: player.getCurrentColumn(), zoom: player.getZoom(), rotating: player.isAutorotating(),
}));

// Lifts the finger and waits until the player has ended the skin press
// (it holds a press until the skin's timer has seen it released), so the
// next press starts with no other button held.
const lift = async (page, touchAt) => {
  await touchAt('touchEnd', []);
  await page.waitForFunction(() => !player.skinPress);
};

// Columns between |a| and |b| of 4, signed, the short way round.
const columnsTurned = (a, b) => ((b - a + 6) % 4) - 2;

test('skin buttons work by touch: taps, holds and play/stop with its state', async (t) => {
  const server = await servePage(folder);
  for (const [width, height] of PHONES) {
    await t.test(`${width} x ${height}`, async () => {
      const { page, touchAt } = await openPage(server, { width, height });
      // Every tap on a rotate button turns exactly one view, each its way.
      for (const [name, step] of [['Rotate left', 1], ['Rotate right', -1]]) {
        const b = await skinButton(page, name);
        for (let i = 0; i < 5; i++) {
          const before = await view(page);
          await page.touchscreen.tap(b.x, b.y);
          const after = await h.until(page, () => view(page), (v) => v.column !== before.column, `${name} tap ${i + 1} turns`);
          assert.strictEqual(columnsTurned(before.column, after.column), step, `${name} tap ${i + 1}`);
        }
      }
      // A held button repeats until the finger lifts.
      const left = await skinButton(page, 'Rotate left');
      const start = await view(page);
      await touchAt('touchStart', [{ x: left.x, y: left.y }]);
      await h.until(page, () => view(page), (v) => ((v.pan - start.pan + 360) % 360) >= 30, 'a held rotate button keeps turning');
      await lift(page, touchAt);
      const zoomIn = await skinButton(page, 'Zoom in');
      const zoomOut = await skinButton(page, 'Zoom out');
      await touchAt('touchStart', [{ x: zoomIn.x, y: zoomIn.y }]);
      await h.until(page, () => view(page), (v) => v.zoom >= 1.1, 'a held zoom in button keeps zooming');
      await lift(page, touchAt);
      await touchAt('touchStart', [{ x: zoomOut.x, y: zoomOut.y }]);
      await h.until(page, () => view(page), (v) => v.zoom === 1, 'a held zoom out button zooms out to the smallest zoom');
      await lift(page, touchAt);
      await page.touchscreen.tap(zoomIn.x, zoomIn.y);
      await h.until(page, () => view(page), (v) => v.zoom > 1, 'a tap on zoom in zooms in');

      // Play/stop: its state shows to screen readers and to the eye.
      const play = await skinButton(page, 'Start or stop rotation');
      const pressed = () => page.evaluate(() => document.querySelector('.sf-skin [aria-label="Start or stop rotation"]').getAttribute('aria-pressed'));
      const clip = { x: play.box.x - 4, y: play.box.y - 4, width: play.box.width + 8, height: play.box.height + 8 };
      await h.until(page, pressed, (p) => p === 'false', 'play/stop reads as not pressed');
      const off = await page.screenshot({ clip });
      await page.touchscreen.tap(play.x, play.y);
      await h.until(page, pressed, (p) => p === 'true', 'play/stop reads as pressed while the object turns');
      assert.strictEqual((await view(page)).rotating, true);
      await h.frames(page, 2);
      assert.ok(!off.equals(await page.screenshot({ clip })), 'play/stop looks different while the object turns');
      await page.touchscreen.tap(play.x, play.y);
      await h.until(page, pressed, (p) => p === 'false', 'play/stop reads as not pressed once stopped');
      assert.strictEqual((await view(page)).rotating, false);

      const full = await skinButton(page, 'Full screen');
      await page.touchscreen.tap(full.x, full.y);
      await page.waitForFunction(() => player.isFullscreen());
      await page.screenshot({ path: screenshotPath(`page-touch-${width}x${height}`) });
      await page.evaluate(() => player.exitFullscreen());
      await page.waitForFunction(() => !player.isFullscreen());
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
    });
  }
  await server.close();
});

// These run on the page's clock: a press lasts only the page time the
// test grants, however slow the machine.
test('a short mouse click on a rotate button turns one view', async () => {
  const server = await servePage(folder);
  const { page, clock } = await openPage(server, { width: 1280, height: 800 }, false);
  await clock.stop();
  for (const [name, step] of [['Rotate left', 1], ['Rotate right', -1]]) {
    const b = await skinButton(page, name);
    const before = await view(page);
    await clock.mouse.move(b.x, b.y);
    await clock.mouse.down();
    // Released as soon as the button has turned the object a little.
    await clock.until(() => view(page), (v) => v.pan !== before.pan, `${name} turns while held`, { step: 5 });
    await clock.mouse.up();
    const after = await clock.until(() => view(page), (v) => v.column !== before.column && v.pan % 90 === 0,
      `${name} click rests on the next view`);
    assert.strictEqual(columnsTurned(before.column, after.column), step, name);
  }
  await page.context().close();
  await server.close();
});

// A page with the player above content taller than the window.
function tallPage() {
  return h.pageHtml({ size: [360, 270] }).replace('</body>', '<div style="height:3000px"></div></body>');
}

// A press whose release the page sees 50 ms after its start, by the
// events' own time stamps, however late a busy machine delivers them.
async function shortPress(page, way, at, name) {
  const cdp = await page.context().newCDPSession(page);
  const start = Date.now() / 1000;
  const stamped = [start, start + 0.05];
  if (way === 'tap') {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }], timestamp: stamped[0] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [], timestamp: stamped[1] });
  }
  if (way === 'click') {
    await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: at.x, y: at.y, timestamp: stamped[0] });
    for (const [type, timestamp] of [['mousePressed', stamped[0]], ['mouseReleased', stamped[1]]])
      await cdp.send('Input.dispatchMouseEvent', { type, x: at.x, y: at.y, button: 'left', clickCount: 1, timestamp });
  }
  if (way === 'Enter') {
    await page.evaluate((name) => document.querySelector(`.sf-skin [aria-label="${name}"]`).focus(), name);
    const key = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 };
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key, timestamp: stamped[0] });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key, timestamp: stamped[1] });
  }
  await cdp.detach();
}

test('a tap, a click or Enter on a zoom button zooms one step', async (t) => {
  const server = await servePage(folder);
  for (const way of ['tap', 'click', 'Enter']) {
    await t.test(way, async () => {
      const { page } = await openPage(server, { width: 390, height: 844 }, way === 'tap');
      const press = async (name) => {
        await shortPress(page, way, await skinButton(page, name), name);
        await page.waitForFunction(() => !player.skinPress);
        return (await view(page)).zoom;
      };
      // One step is x1.25, up to the limit of 2 and back down to 1.
      const seen = [];
      for (let i = 0; i < 4; i++) seen.push(await press('Zoom in'));
      for (let i = 0; i < 4; i++) seen.push(await press('Zoom out'));
      const steps = [1.25, 1.5625, 1.953125, 2, 1.6, 1.28, 1.024, 1];
      seen.forEach((zoom, i) => assert.ok(Math.abs(zoom - steps[i]) < 1e-6, `press ${i + 1}: zoom ${zoom}, expected ${steps[i]} (${seen.join(', ')})`));
      await page.context().close();
    });
  }
  await server.close();
});

test('vertical swipes scroll the page over a movie of one row, and tilt one of more', async (t) => {
  for (const rows of [1, 2]) {
    await t.test(`${rows} row(s)`, async () => {
      const page = await browser.page({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
      const server = await h.serveMovie(page, { rows, html: tallPage() });
      await page.goto(`${server.url}/index.html`);
      await h.waitColour(page, 180, 135, h.frameColour(0, 0, 8));
      const cdp = await page.context().newCDPSession(page);
      const swipe = async (from, to) => {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from[0], y: from[1] }] });
        for (let i = 1; i <= 10; i++) {
          const p = { x: from[0] + (to[0] - from[0]) * i / 10, y: from[1] + (to[1] - from[1]) * i / 10 };
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
        }
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await h.frames(page, 4);
      };
      const state = () => page.evaluate(() => ({ scroll: Math.round(scrollY), pan: player.getPan(), tilt: player.getTilt() }));
      // Up over one row the page scrolls down; over two the view goes to
      // the next row.
      await swipe([180, 230], [180, 30]);
      if (rows === 1) {
        const s = await h.until(page, state, (v) => v.scroll > 0, 'the page scrolls');
        assert.strictEqual(s.pan, 0, 'a vertical swipe does not turn');
        // The fling ends before the page goes back to the top.
        let last = -1;
        await h.until(page, async () => { const now = (await state()).scroll; const still = now === last; last = now; await h.frames(page, 3); return still; },
          (still) => still, 'the page comes to rest');
        await page.evaluate(() => window.scrollTo(0, 0));
        await h.until(page, state, (v) => v.scroll === 0, 'back at the top');
      } else {
        const s = await h.until(page, state, (v) => v.tilt !== 0, 'a vertical swipe tilts');
        assert.strictEqual(s.scroll, 0, 'the page stays');
      }
      await swipe([60, 130], [300, 130]);
      const s = await h.until(page, state, (v) => v.pan !== 0, 'a sideways swipe turns');
      assert.strictEqual(s.scroll, 0, 'a sideways swipe does not scroll');
      await page.context().close();
      await server.close();
    });
  }
});

// A point hotspot on column 0; without a skin id it takes the hotspot skin's
// fallback template, "plain", whose click hides its title.
const POINT = `    <hotspot id="p1" skinid="" reuse="0" title="Spout" url="target.html" target="">
      <location column="0" row="0" state="0" x="0.25" y="0.5"/>
    </hotspot>`;

test('a hotspot marker shows its hotspot on a first tap and does what a click does on a second', async (t) => {
  const skin = generatedSkin('hotspot');
  const ways = [['skin marker', 'tap', PHONES[0]], ['skin marker', 'tap', PHONES[1]], ['skin marker', 'click', PHONES[0]],
    ['plain marker', 'tap', PHONES[0]], ['plain marker', 'tap', PHONES[1]]];
  for (const [marker, way, [width, height]] of ways) {
    await t.test(`${marker}, ${way}, ${width} x ${height}`, async () => {
      const touch = way === 'tap';
      const page = await browser.page({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: touch, isMobile: touch });
      const extra = new Map([['/target.html', '<!DOCTYPE html><title>target</title><p>target</p>']]);
      const skinned = marker === 'skin marker';
      if (skinned) for (const [name, body] of skin) extra.set(name, body);
      const server = await h.serveMovie(page, { columns: 4, extra, config: { hotspots: POINT }, html: h.pageHtml({ skin: skinned }) });
      await page.goto(`${server.url}/index.html`);
      await page.waitForFunction(() => player.getPercentLoaded() === 1 && player.shown >= 0);
      const at = await (await page.waitForFunction(() => {
        const m = document.querySelector('.sf-hotspots .bwskin_hotspot .bwskin, .sf-point');
        const r = m && getComputedStyle(m).visibility === 'visible' && m.getBoundingClientRect();
        return r && r.width > 0 ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
      })).jsonValue();
      await page.evaluate(() => {
        window.proxied = [];
        if (!skin) return;
        const proxy = skin.hotspotProxyClick;
        skin.hotspotProxyClick = function (id) { window.proxied.push(id); return proxy.call(this, id); };
      });
      const pan = await page.evaluate(() => player.getPan());
      const hotspot = () => page.evaluate(() => player.hotspot.id);
      if (touch) {
        const cdp = await page.context().newCDPSession(page);
        const tap = async () => {
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
          // A finger on the marker is over it, as the mouse is before a click.
          if (skinned) await h.until(page, hotspot, (id) => id === 'p1', 'the held marker is the current hotspot');
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        };
        // The first tap shows the hotspot's label and clicks nothing.
        await tap();
        const label = () => page.evaluate(() => {
          const l = document.querySelector('.sf-label');
          return l.style.display === 'none' ? null : l.textContent;
        });
        await h.until(page, label, (text) => text === 'Spout', 'the first tap shows the label');
        await h.frames(page, 2);
        assert.deepStrictEqual(await page.evaluate(() => window.proxied), []);
        assert.ok(page.url().endsWith('/index.html'), 'the first tap opens nothing');
        await tap();
      } else {
        await page.mouse.click(at.x, at.y);
      }
      if (!skinned) {
        await page.waitForURL(/target\.html$/);
      } else {
        const seen = () => page.evaluate(() => ({
          proxied: window.proxied,
          title: [...document.querySelectorAll('.sf-hotspots .bwskin')].find((e) => e.bwId === 'title').style.visibility,
          pan: player.getPan(),
        }));
        await h.until(page, seen, (s) => s.proxied.length > 0, 'the skin hears of the click');
        await h.frames(page, 2);
        assert.deepStrictEqual(await seen(), { proxied: ['p1'], title: 'hidden', pan });
        if (touch) await h.until(page, hotspot, (id) => id === '', 'a lifted finger leaves the marker');
      }
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    });
  }
});
