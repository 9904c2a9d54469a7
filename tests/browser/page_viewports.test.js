'use strict';
// The published page on phones, tablets and desktops, both ways round: it
// fits the window without scroll bars, keeps the pictures' aspect, shows
// every control of the skin and grows with the window up to the pictures'
// size. Its loading text reads on a light and on a dark player.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');
const { publishedForTests, servePage } = require('./page_harness');
const { screenshotPath } = require('./screenshots');

// Pictures of 1280 x 960 (zoom allowed) in a player configured 640 x 480.
const { folder, browser } = publishedForTests(test, '', '1600x1200');

const touch = { hasTouch: true, isMobile: true };
const VIEWPORTS = [
  [390, 844, 3, touch], [844, 390, 3, touch], [768, 1024, 2, touch], [1024, 768, 2, touch],
  [320, 480, 2, touch], [480, 320, 2, touch], [360, 640, 3, touch], [640, 360, 3, touch],
  [1280, 800, 1, {}], [800, 1280, 1, {}], [2560, 1440, 1, {}], [1440, 2560, 1, {}],
];

test('the page fits every window, keeps the aspect and shows the controls', async (t) => {
  const server = await servePage(folder);
  for (const [width, height, deviceScaleFactor, kind] of VIEWPORTS) {
    await t.test(`${width} x ${height}`, async () => {
      const page = await browser.page({ viewport: { width, height }, deviceScaleFactor, ...kind });
      await h.keepPlayerHandle(page);
      await page.goto(`${server.url}/movie.html`);
      await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1 && player.shown >= 0);
      await h.frames(page, 2);
      const seen = await page.evaluate(() => {
        const doc = document.documentElement, box = document.getElementById('container').getBoundingClientRect();
        const style = getComputedStyle(document.body);
        const inside = (r, o) => r.left >= o.left - 0.5 && r.top >= o.top - 0.5 && r.right <= o.right + 0.5 && r.bottom <= o.bottom + 0.5;
        const screen = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
        const buttons = [...document.querySelectorAll('.sf-skin [role=button]')].map((b) => {
          const r = b.getBoundingClientRect();
          const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return { name: b.getAttribute('aria-label'), shown: inside(r, screen) && inside(r, box) && b.contains(hit) };
        });
        // What the buttons sit on (the control bar) is whole too.
        const under = new Set();
        document.querySelectorAll('.sf-skin [role=button]').forEach((b) => {
          for (let e = b.parentElement; e && e.classList.contains('bwskin'); e = e.parentElement) under.add(e);
        });
        const backs = [...under].filter((e) => !e.classList.contains('bwskin_container')).map((e) => {
          const r = e.getBoundingClientRect();
          return { name: e.bwId, shown: inside(r, screen) && inside(r, box) };
        });
        return {
          scrollbars: [doc.scrollWidth > doc.clientWidth, doc.scrollHeight > doc.clientHeight],
          boxOnScreen: inside(box, screen), box: [box.width, box.height],
          pageBottom: document.body.getBoundingClientRect().bottom + parseFloat(style.marginBottom),
          room: document.body.clientWidth, view: [player.viewWidth, player.viewHeight],
          picture: [player.cfg.width, player.cfg.height], buttons, backs,
          userdataRows: document.querySelectorAll('table.userdata tr').length,
        };
      });
      await page.screenshot({ path: screenshotPath(`page-${width}x${height}`) });
      assert.deepStrictEqual(seen.scrollbars, [false, false], 'no scroll bars');
      assert.ok(seen.boxOnScreen, `player ${seen.box} inside the window`);
      const aspect = seen.view[0] / seen.view[1], pictures = seen.picture[0] / seen.picture[1];
      assert.ok(Math.abs(aspect - pictures) < 0.02, `picture area ${seen.view}, pictures ${seen.picture}: no bands`);
      assert.strictEqual(seen.buttons.length, 6);
      assert.deepStrictEqual(seen.buttons.filter((b) => !b.shown).map((b) => b.name), [], 'controls shown');
      assert.ok(seen.backs.length > 0, 'the buttons sit on a bar');
      assert.deepStrictEqual(seen.backs.filter((b) => !b.shown).map((b) => b.name), [], 'the control bar is whole');
      // As large as fits: the pictures' width, the page's width or the
      // window's height holds it.
      const full = seen.view[0] >= seen.picture[0] - 1 || seen.box[0] >= seen.room - 1 || seen.pageBottom >= height - 2;
      assert.ok(full, `player ${seen.box} could be larger (page width ${seen.room}, page bottom ${seen.pageBottom})`);
      assert.ok(seen.view[0] <= seen.picture[0] + 1, `picture area ${seen.view} not wider than the pictures`);
      assert.strictEqual(seen.userdataRows, 1, 'only the description has text');
      await page.context().close();
    });
  }
  await server.close();
});

test('a large window shows the pictures at their own size', async () => {
  const server = await servePage(folder);
  const page = await browser.page({ viewport: { width: 2560, height: 1440 } });
  await h.keepPlayerHandle(page);
  await page.goto(`${server.url}/movie.html`);
  await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1);
  assert.deepStrictEqual(await page.evaluate(() => [player.viewWidth, player.viewHeight]), [1280, 960]);
  await page.context().close();
  await server.close();
});

// Contrast of the lightest and the darkest tenth of the pixels of |clip|.
async function contrast(page, clip) {
  const png = await page.screenshot({ clip });
  return page.evaluate(async (b64) => {
    const bmp = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const g = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
    g.drawImage(bmp, 0, 0);
    const d = g.getImageData(0, 0, bmp.width, bmp.height).data, lum = [];
    const lin = (v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
    for (let i = 0; i < d.length; i += 4) lum.push(0.2126 * lin(d[i]) + 0.7152 * lin(d[i + 1]) + 0.0722 * lin(d[i + 2]));
    lum.sort((a, b) => a - b);
    const at = (f) => lum[Math.floor(f * (lum.length - 1))];
    return (at(0.95) + 0.05) / (at(0.05) + 0.05);
  }, png.toString('base64'));
}

test('the loading text reads on a light and on a dark player', async (t) => {
  for (const [name, colour] of [['white', '0xffffff'], ['black', '0x000000']]) {
    await t.test(name, async () => {
      // The pictures never come: the loading text stays.
      const server = await servePage(folder, { delay: (url) => (/img_/.test(url) ? 600000 : 0) });
      const xml = server.files.get('/object.xml').toString().replace(/backgroundcolor="0x[0-9a-f]{6}"/, `backgroundcolor="${colour}"`);
      server.files.set('/object.xml', xml);
      const page = await browser.page({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, ...touch });
      await page.goto(`${server.url}/movie.html`, { waitUntil: 'domcontentloaded' });
      const box = await (await page.waitForFunction(() => {
        const text = [...document.querySelectorAll('.sf-skin .bwskin')].find((e) => e.bwId === 'loadingtext');
        const r = text && text.getBoundingClientRect();
        return r && r.width > 0 && document.querySelectorAll('.sf-skin img').length > 0 ? r.toJSON() : null;
      })).jsonValue();
      await h.frames(page, 2);
      const ratio = await contrast(page, { x: box.x, y: box.y, width: box.width, height: box.height });
      await page.screenshot({ path: screenshotPath(`page-loading-${name}`) });
      assert.ok(ratio >= 4.5, `loading text contrast ${ratio.toFixed(2)}`);
      await page.context().close();
      await server.close();
    });
  }
});
