'use strict';
// Area, point and polygon hotspots show, highlight and fire their URL or the
// skin's proxy.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');
const { screenshotPath } = require('./screenshots');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

const TARGET = new Map([['/target.html', '<!DOCTYPE html><title>target</title><p>target</p>']]);

// Index masks of a 4-column movie: hotspot 7 covers x 0.5..0.8, y 0.33..0.67
// of column 0; the other columns have none.
async function areaMasks(page) {
  const files = new Map(TARGET);
  for (let c = 0; c < 4; c++) {
    files.set(`/images/hs_0_0_${c}.png`, await h.drawPicture(page, {
      width: 200, height: 150, background: [0, 0, 0], cells: c === 0 ? [[100, 50, 60, 50, [7, 112, 7]]] : [],
    }));
  }
  return files;
}

async function open(options, pageOptions = {}) {
  const page0 = await browser.page();
  const extra = options.areas ? await areaMasks(page0) : TARGET;
  await page0.context().close();
  const m = await h.openMovie(browser, { columns: 4, extra, ...options }, pageOptions);
  await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
  await h.waitColour(m.page, 160, 120, h.frameColour(0, 0, 4), { screenshot: false });
  return m;
}

const label = (page) => page.evaluate(() => {
  const l = document.querySelector('.sf-label');
  return l.style.display === 'none' ? null : l.textContent;
});
const labelShows = (page, title) => page.waitForFunction((t) => {
  const l = document.querySelector('.sf-label');
  return l.style.display !== 'none' && l.textContent === t;
}, title);

test('area hotspots show their title, highlight, call the skin proxy and open the URL', async () => {
  const m = await open({
    areas: true, skin: true,
    config: {
      qthotspots: { enabled: 1, reuse: 8 }, polystyle: { backgroundcolor: '0xff0000', backgroundalpha: 0.5 },
      areaHotspots: '    <hotspot id="7" title="Handle &lt;b&gt;" url="target.html" target="_self"/>',
    },
  });
  const inside = await h.pagePoint(m.page, 0.65, 0.5);
  const outside = await h.pagePoint(m.page, 0.2, 0.8);
  const plain = await h.pixelAt(m.page, ...inside);
  await m.page.mouse.move(...outside);
  await m.page.mouse.move(...inside, { steps: 3 });
  await m.page.waitForFunction(() => document.querySelector('.sf-label').style.display !== 'none');
  assert.strictEqual(await label(m.page), 'Handle <b>');
  const lit = await h.pixelAt(m.page, ...inside);
  assert.ok(lit[0] > plain[0] + 60, `highlight ${plain} -> ${lit}`);
  assert.ok(h.close(await h.pixelAt(m.page, ...outside), h.frameColour(0, 0, 4)), 'only the area is lit');
  // The skin's proxy hides its "left" button while a hotspot is under the pointer.
  assert.strictEqual(await m.page.evaluate(() => skin._left.style.visibility), 'hidden');
  assert.strictEqual(await m.page.evaluate(() => player.hotspot.title), 'Handle &lt;b&gt;');
  await m.page.screenshot({ path: screenshotPath('player-hotspot-area') });

  await m.page.mouse.move(...outside, { steps: 3 });
  assert.strictEqual(await label(m.page), null);
  assert.strictEqual(await m.page.evaluate(() => skin._left.style.visibility), 'inherit');

  await m.page.mouse.click(...inside);
  await m.page.waitForURL(/target\.html$/);
  assert.strictEqual(m.server.log.filter((e) => e.url === '/target.html').length, 1);
  await m.done();
});

test('the skin proxy fires for a hotspot without a URL, and turning leaves the area', async () => {
  const m = await open({
    areas: true, skin: true,
    config: { qthotspots: { enabled: 1 }, areaHotspots: '    <hotspot id="7" title="Lid" url="" target=""/>' },
  });
  const inside = await h.pagePoint(m.page, 0.65, 0.5);
  await m.page.mouse.click(...inside);
  await m.page.waitForFunction(() => skin._title.bwProxyClicks === 1);
  await m.page.focus('#container');
  await m.page.keyboard.press('ArrowLeft');
  await m.page.mouse.move(inside[0] + 1, inside[1]);
  await m.page.waitForFunction(() => player.hotspot === player.emptyHotspot);
  assert.ok(m.page.url().endsWith('/index.html'));
  await m.done();
});

const POINT = `    <hotspot id="p1" skinid="" reuse="0" title="Spout &amp; lid" url="target.html" target="">
      <location column="0" row="0" state="0" x="0.25" y="0.5"/>
      <location column="2" row="0" state="0" x="0.75" y="0.25"/>
    </hotspot>`;

test('point hotspots sit at their position per column and open their URL', async (t) => {
  await t.test('plain marker', async () => {
    const m = await open({ config: { hotspots: POINT } });
    const marker = async () => m.page.evaluate(() => {
      const el = document.querySelector('.sf-point');
      const r = el.getBoundingClientRect();
      return { visible: getComputedStyle(el).visibility === 'visible', x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };
    });
    assert.deepStrictEqual(await marker(), { visible: true, x: 80, y: 120 });
    await m.page.focus('#container');
    await m.page.keyboard.press('ArrowLeft');
    await m.page.waitForFunction(() => getComputedStyle(document.querySelector('.sf-point')).visibility === 'hidden');
    await m.page.keyboard.press('ArrowLeft');
    await m.page.waitForFunction(() => getComputedStyle(document.querySelector('.sf-point')).visibility === 'visible');
    assert.deepStrictEqual(await marker(), { visible: true, x: 240, y: 60 });
    await m.page.mouse.move(240, 60);
    assert.strictEqual(await label(m.page), 'Spout & lid');
    await m.page.mouse.click(240, 60);
    await m.page.waitForURL(/target\.html$/);
    await m.done();
  });
  await t.test('skin template', async () => {
    const m = await open({ skin: true, config: { hotspots: POINT } });
    const where = await h.pagePoint(m.page, 0.25, 0.5);
    const box = await m.page.evaluate(() => {
      const el = document.querySelector('.sf-hotspots .bwskin_hotspot');
      const r = el.getBoundingClientRect();
      return { x: Math.round(r.left), y: Math.round(r.top), text: el.textContent };
    });
    assert.deepStrictEqual(box, { x: where[0], y: where[1], text: 'Spout & lid' });
    await m.page.mouse.move(where[0], where[1] + 1);
    await m.page.waitForFunction(() => player.hotspot.id === 'p1');
    // Tab reaches the marker after the player; Enter and Space press it,
    // and Space does not also start the rotation.
    await m.page.evaluate(() => {
      window.clicked = [];
      skin.hotspotProxyClick = (id) => window.clicked.push(id);
    });
    await m.page.focus('#container');
    await m.page.keyboard.press('Tab');
    assert.strictEqual(await m.page.evaluate(() => document.activeElement.classList.contains('bwskin_hotspot')), true);
    for (const [count, key] of [[1, 'Enter'], [2, 'Space']]) {
      await m.page.keyboard.press(key);
      await m.page.waitForFunction((n) => window.clicked.length === n && window.clicked[n - 1] === 'p1', count);
      assert.strictEqual(await m.page.evaluate(() => player.isAutorotating()), false, key);
    }
    await m.done();
  });
});

const POLYGON = `    <polyhotspot id="g1" title="Handle" url="target.html" target="" reuse="1">
      <polygon column="0" row="0" state="0" vertices="0.6,0.1;0.9,0.1;0.9,0.4;0.6,0.4"/>
    </polyhotspot>`;

test('polygon hotspots are drawn as the mode says and fire on click', async (t) => {
  const cases = [
    // mode, drawn before hover, drawn while hovered
    [1, true, true],
    [0, false, false],
    [2, false, true],
  ];
  for (const [mode, drawn, drawnHovered] of cases) {
    await t.test(`mode ${mode}`, async () => {
      const m = await open({ config: { hotspots: POLYGON, polystyle: { mode, backgroundcolor: '0xffff00', backgroundalpha: 0.6 } } });
      const inside = await h.pagePoint(m.page, 0.75, 0.25);
      const frame = h.frameColour(0, 0, 4);
      const tinted = async () => !h.close(await h.pixelAt(m.page, ...inside), frame, 20);
      await m.page.mouse.move(10, 230);
      assert.strictEqual(await tinted(), drawn);
      await m.page.mouse.move(...inside, { steps: 2 });
      assert.strictEqual(await label(m.page), 'Handle');
      await h.frames(m.page);
      assert.strictEqual(await tinted(), drawnHovered);
      // Reused across columns: the same polygon in column 1.
      await m.page.focus('#container');
      await m.page.keyboard.press('ArrowLeft');
      await m.page.mouse.move(inside[0], inside[1] + 1);
      await m.page.mouse.click(inside[0], inside[1] + 1);
      await m.page.waitForURL(/target\.html$/);
      await m.done();
    });
  }
});

test('only http, https, mailto and relative links are followed', async (t) => {
  for (const url of ['javascript:window.hacked=1', 'data:text/html,<script>window.hacked=1</script>', ' JavaScript:window.hacked=1']) {
    await t.test(url, async () => {
      const m = await open({
        config: { hotspots: POLYGON.replace('url="target.html"', `url="${url.replace(/</g, '&lt;').replace(/>/g, '&gt;')}"`) },
      });
      const inside = await h.pagePoint(m.page, 0.75, 0.25);
      await h.noteClicks(m.page);
      await m.page.mouse.click(...inside);
      const { fired, navigations } = await h.clicksHandled(m.page);
      assert.deepStrictEqual(fired, ['g1'], 'the player fired the hotspot');
      assert.deepStrictEqual(navigations, [], 'no navigation begun');
      assert.ok(m.page.url().endsWith('/index.html'));
      assert.strictEqual(await m.page.evaluate(() => window.hacked), undefined);
      await m.done();
    });
  }
});

// The three kinds of hotspot a mouse can open, each alone in a movie.
const KINDS = [
  ['point', { config: { hotspots: POINT } }, 'Spout & lid', [0.25, 0.5]],
  ['polygon', { config: { hotspots: POLYGON } }, 'Handle', [0.75, 0.25]],
  ['area', { areas: true, config: { qthotspots: { enabled: 1 }, areaHotspots: '    <hotspot id="7" title="Lid" url="target.html" target=""/>' } }, 'Lid', [0.65, 0.5]],
];

// A screen reader hears a hotspot's title without its markup, as it hears
// the movie's own name; a line break parts the words around it.
test('hotspot links are named by their title without its markup', async (t) => {
  const marked = 'Front &lt;i&gt;wheel&lt;/i&gt;';
  const cases = [
    ['point', { config: { hotspots: POINT.replace('Spout &amp; lid', marked) } }],
    ['polygon', { config: { hotspots: POLYGON.replace('Handle', marked) } }],
    ['area', { areas: true, config: { qthotspots: { enabled: 1 }, areaHotspots: `    <hotspot id="7" title="${marked}" url="target.html" target=""/>` } }],
    ['point, title only markup', { config: { hotspots: POINT.replace('Spout &amp; lid', '&lt;b&gt;&lt;/b&gt;') } }, 'target.html'],
    ['point, a line break between the words', { config: { hotspots: POINT.replace('Spout &amp; lid', 'Front&lt;br/&gt;&lt;i&gt;wheel&lt;/i&gt;') } }],
    ['polygon, a line break with blanks around it', { config: { hotspots: POLYGON.replace('Handle', 'Front &lt;BR&gt; wheel') } }],
  ];
  for (const [kind, options, name = 'Front wheel'] of cases) {
    await t.test(kind, async () => {
      const m = await open(options);
      const names = await m.page.evaluate(() => [...player.divHotspots.querySelectorAll('[role=link]')].map((e) => e.getAttribute('aria-label')));
      assert.deepStrictEqual(names, [name]);
      await m.done();
    });
  }
});

const YELLOW = [255, 191, 71];

// Notes in the page's session (which outlives the page) whether the
// rotation was switched.
const noteRotationSwitch = (page) => page.evaluate(() => {
  const toggle = player.toggleAutorotate;
  player.toggleAutorotate = function (...args) {
    sessionStorage.setItem('rotationSwitched', '1');
    return toggle.apply(this, args);
  };
});

test('every hotspot is reached by Tab and opened by Enter or Space, with a focus ring', async (t) => {
  for (const [kind, options, title] of KINDS) {
    for (const key of ['Enter', 'Space']) {
      await t.test(`${kind}, ${key}`, async () => {
        const m = await open(options);
        await m.page.focus('#container');
        // A screen reader finds it as a link named by its title.
        const link = m.page.getByRole('link', { name: title });
        await link.waitFor({ state: 'visible' });
        await m.page.keyboard.press('Tab');
        assert.strictEqual(await m.page.evaluate(() => document.activeElement.getAttribute('aria-label')), title);
        assert.strictEqual(await label(m.page), title);
        const box = await link.boundingBox();
        const ring = [Math.round(box.x - 2), Math.round(box.y + box.height / 2)];
        assert.ok(h.close(await h.pixelAt(m.page, ...ring), YELLOW, 40), `focus ring at ${ring}: ${await h.pixelAt(m.page, ...ring)}`);
        // The key stays with the hotspot: Space does not also start the rotation.
        await noteRotationSwitch(m.page);
        await m.page.keyboard.press(key);
        await m.page.waitForURL(/target\.html$/);
        assert.strictEqual(await m.page.evaluate(() => sessionStorage.getItem('rotationSwitched')), null);
        await m.done();
      });
    }
  }
});

test('a polygon or area hotspot leaving the view gives the focus back to the player', async () => {
  const m = await open({ config: { hotspots: POLYGON.replace('reuse="1"', 'reuse="0"') } });
  await m.page.focus('#container');
  await m.page.keyboard.press('Tab');
  assert.strictEqual(await m.page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Handle');
  await m.page.keyboard.press('ArrowLeft');
  await m.page.waitForFunction(() => document.activeElement.id === 'container' && player.getCurrentColumn() === 1);
  assert.strictEqual(await label(m.page), null);
  await m.done();
});

// A finger on the page: touch events through the DevTools protocol.
async function tapper(page) {
  const cdp = await page.context().newCDPSession(page);
  return async ([x, y]) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
}

// Phone-sized windows held upright and sideways.
const PHONES = [[390, 844], [844, 390]];

test('on touch a first tap shows a hotspot with its label at the finger, a second opens it', async (t) => {
  const cases = KINDS.flatMap((kind) => PHONES.map((phone) => [...kind, phone]));
  for (const [kind, options, title, at, [width, height]] of cases) {
    await t.test(`${kind}, ${width} x ${height}`, async () => {
      const config = { ...options.config, polystyle: { mode: 2, backgroundcolor: '0xffff00', backgroundalpha: 0.6 } };
      const m = await open({ ...options, config }, { hasTouch: true, viewport: { width, height } });
      const tap = await tapper(m.page);
      const inside = await h.pagePoint(m.page, ...at);
      const frame = h.frameColour(0, 0, 4);
      await tap(inside);
      await labelShows(m.page, title);
      assert.strictEqual(await label(m.page), title);
      // The label sits just above the finger (inside the player), not at
      // the player's corner.
      const near = await m.page.evaluate(([x, y]) => {
        const r = document.querySelector('.sf-label').getBoundingClientRect();
        return { across: r.left <= x && x <= r.right, above: y - r.bottom, mouse: [player.mouse.x, player.mouse.y] };
      }, inside);
      assert.ok(near.across && near.above > 0 && near.above <= 40, `label ${JSON.stringify(near)} against the finger at ${inside}`);
      assert.deepStrictEqual(near.mouse, inside);
      await h.frames(m.page, 2);
      assert.ok(!h.close(await h.pixelAt(m.page, ...inside), frame, 20), 'the tapped hotspot is lit');
      assert.ok(m.page.url().endsWith('/index.html'), 'the first tap opens nothing');
      // A tap beside it hides it; tapped again it shows, and a second tap opens it.
      await tap([10, 230]);
      await m.page.waitForFunction(() => player.hotspot === player.emptyHotspot);
      assert.strictEqual(await label(m.page), null);
      await tap(inside);
      await labelShows(m.page, title);
      assert.ok(m.page.url().endsWith('/index.html'));
      await tap(inside);
      await m.page.waitForURL(/target\.html$/);
      await m.done();
    });
  }
});
