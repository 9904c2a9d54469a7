'use strict';
// The player turns a movie as the viewing-parameter preview of the
// application does (preview_rule.js), for every combination of the reverse
// and swap flags: keys, skin buttons and absolute presses show the view the
// preview shows, drags and a sideways wheel turn and tilt the same way.
//
// On screen, every control turns the bundled sample (a box with numbered,
// coloured faces) the same way: a drag to the right, the → key, the default
// skin's "rotate right" button and a sideways wheel to the left show the
// previous column; a drag down and ↓ the previous row. A series taken the
// other way round with the reverse flags set turns the same way on screen.
//
// The skin's rotate buttons are held on a page of their own whose time the
// test advances (page_clock.js), pressed from within the page: held for a
// given time of the page's, they turn as far on any machine, however busy.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const h = require('./player_harness');
const { pageClock } = require('./page_clock');
const { previewRule, columnsBetween } = require('./preview_rule');
const { screenshotPath } = require('./screenshots');

const BUILD = process.env.SPINFORGE_BUILD_DIR;
const PICTURES = BUILD && path.join(BUILD, 'sample', 'pictures');
const COLUMNS = 36, ROWS = 3;
const FRONT = [214, 64, 52];   // face "1"
const LID = [230, 230, 225];

const browser = h.withBrowser();
let skinFolder;
test.before(async () => {
  assert.ok(BUILD, 'SPINFORGE_BUILD_DIR is set by CTest');
  assert.ok(fs.existsSync(path.join(PICTURES, '.rendered')), 'the sample pictures are rendered');
  skinFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'sf-direction-'));
  execFileSync(path.join(BUILD, 'tests', 'skin', 'js', 'skinjs_writer'), [skinFolder],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  await browser.start();
});
test.after(async () => {
  await browser.stop();
  if (skinFolder) fs.rmSync(skinFolder, { recursive: true, force: true });
});

// The files of the default skin, added to |files| by address.
function addDefaultSkin(files) {
  const add = (dir, prefix) => fs.readdirSync(dir, { withFileTypes: true }).forEach((e) => {
    if (e.isDirectory()) add(path.join(dir, e.name), `${prefix}${e.name}/`);
    else files.set(`/${prefix}${e.name}`, fs.readFileSync(path.join(dir, e.name)));
  });
  add(path.join(skinFolder, 'default'), '');
}

// The sample with the default skin; |reversed| serves the columns and rows
// in the opposite order (a turntable turning the other way, the camera going
// down) and sets the reverse flags. With |clock| the page's time stands
// still from its first view on, advanced by the test.
async function openSample(reversed, { clock: onClock = false } = {}) {
  const page = await browser.page({ viewport: { width: 800, height: 600 } });
  const clock = onClock ? await pageClock(page) : undefined;
  const files = new Map();
  for (let r = 0; r < ROWS; r++) {
    for (let c = 0; c < COLUMNS; c++) {
      const from = reversed ? [(COLUMNS - c) % COLUMNS, ROWS - 1 - r] : [c, r];
      const name = `sample_r${from[1]}_c${String(from[0]).padStart(2, '0')}.jpg`;
      files.set(`/pictures/img_0_${r}_${c}.jpg`, fs.readFileSync(path.join(PICTURES, name)));
    }
  }
  addDefaultSkin(files);
  const flag = reversed ? 1 : 0;
  files.set('/object.xml', h.configXml({
    input: { columns: COLUMNS, rows: ROWS, windowwidth: 640, windowheight: 480, width: 640, height: 480, fileextension: 'jpg', imagepath: 'pictures' },
    control: { revx: flag, revy: flag, wrapx: 1 }, start: { column: 0, row: 1 }, zoom: { min: 1, default: 1, max: 2 },
    viewer: { backgroundcolor: '0xf6f6f4' },
  }));
  files.set('/spinforge_player.js', fs.readFileSync(h.PLAYER));
  files.set('/index.html', h.pageHtml({ skin: true, size: [640, 480] }));
  return loaded(page, await h.startServer(files), clock);
}

// The page of |server| once every picture is in, its clock (if any)
// stopped; done() checks that no script error happened and closes both.
async function loaded(page, server, clock) {
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => player.getPercentLoaded() === 1, null, { timeout: 30000 });
  if (clock) await clock.stop();
  return {
    page, clock,
    async done() {
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    },
  };
}

// Where the front face is and how much lid shows, read from the canvas once
// the frame of the current column and row is drawn.
async function look({ page, clock }) {
  const drawn = () => player.shown === player.currentIndex() && !player.isAutorotating();
  if (clock) await clock.until(() => page.evaluate(drawn), Boolean, 'the view is drawn');
  else await page.waitForFunction(drawn, null, { polling: 20 });
  return page.evaluate(([front, lid]) => {
    const c = document.querySelector('.sf-viewer canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const near = (i, rgb, tol) => rgb.every((v, k) => Math.abs(d[i + k] - v) <= tol);
    let sum = 0, count = 0, lidCount = 0;
    for (let i = 0; i < d.length; i += 4) {
      if (near(i, front, 24)) { sum += (i / 4) % c.width; count++; }
      if (near(i, lid, 4)) lidCount++;
    }
    return { frontX: count ? sum / count / c.width : -1, lid: lidCount, column: player.getCurrentColumn(), row: player.getCurrentRow() };
  }, [FRONT, LID]);
}

async function viewerCentre(page) {
  const r = await page.evaluate(() => player.divViewer.getBoundingClientRect().toJSON());
  return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
}

// Presses the skin button |id| for |ms| of the page's time from within the
// page, with the events a mouse press gives (pointer, then mouse): a real
// press reaches a page whose time stands still only with a drawing, which
// a loaded machine may hold back for minutes. Returns once the player has
// ended the press, after the skin's timer has seen it released.
async function pressSkinButton({ page, clock }, id, ms) {
  const send = (types, buttons) => page.evaluate(([id, types, buttons]) => {
    const el = skin[`_${id}`], r = el.getBoundingClientRect();
    const init = { clientX: r.x + r.width / 2, clientY: r.y + r.height / 2, button: 0, buttons, bubbles: true, cancelable: true, composed: true };
    for (const type of types) {
      el.dispatchEvent(type.startsWith('pointer')
        ? new PointerEvent(type, { ...init, pointerId: 1, pointerType: 'mouse', isPrimary: true })
        : new MouseEvent(type, init));
    }
    return r.width;
  }, [id, types, buttons]);
  assert.ok(await send(['pointerover', 'mouseover', 'pointerdown', 'mousedown'], 1) > 0, `the skin shows ${id}`);
  await clock.advance(ms);
  await send(['pointerup', 'mouseup'], 0);
  await clock.until(() => page.evaluate(() => !player.skinPress), Boolean, `the press of ${id} ends`);
}

// Held longer than a click, short of half a turn.
const HOLD_MS = 400;
const holdSkinButton = (m, id) => pressSkinButton(m, id, HOLD_MS);

// name, control, +1: the front face moves right (the next column), -1: left.
const TURNS = [
  ['drag right', async ({ page }) => { const m = await viewerCentre(page); await h.drag(page, m, [m[0] + 30, m[1]]); }, -1],
  ['drag left', async ({ page }) => { const m = await viewerCentre(page); await h.drag(page, m, [m[0] - 30, m[1]]); }, 1],
  ['← key', ({ page }) => page.keyboard.press('ArrowLeft'), 1],
  ['→ key', ({ page }) => page.keyboard.press('ArrowRight'), -1],
  ['sideways wheel to the left', async ({ page }) => { await page.mouse.move(...await viewerCentre(page)); await page.mouse.wheel(-40, 0); }, -1],
  ['sideways wheel to the right', async ({ page }) => { await page.mouse.move(...await viewerCentre(page)); await page.mouse.wheel(40, 0); }, 1],
];

// Held on the page's clock.
const HELD_TURNS = [
  ['skin "rotate left" button', (m) => holdSkinButton(m, 'rotate_left'), 1],
  ['skin "rotate right" button', (m) => holdSkinButton(m, 'rotate_right'), -1],
];

// name, control, +1: more lid shows (the camera goes up, the next row).
const TILTS = [
  ['drag down', async ({ page }) => { const m = await viewerCentre(page); await h.drag(page, m, [m[0], m[1] + 100]); }, -1],
  ['drag up', async ({ page }) => { const m = await viewerCentre(page); await h.drag(page, m, [m[0], m[1] - 100]); }, 1],
  ['↑ key', ({ page }) => page.keyboard.press('ArrowUp'), 1],
  ['↓ key', ({ page }) => page.keyboard.press('ArrowDown'), -1],
  ['"tiltup" (changeTiltLog(1))', ({ page }) => page.evaluate(() => player.changeTiltLog(10, true)), 1],
];

// The view at the start: column 0 of the middle row, the front face in the
// middle.
async function startView(m) {
  await m.page.focus('#container');
  const start = await look(m);
  assert.deepStrictEqual([start.column, start.row], [0, 1]);
  assert.ok(Math.abs(start.frontX - 0.5) < 0.05, `the front face is in the middle at the start: ${start.frontX}`);
  return start;
}

// The subtest |name|: |act| from the start view, then |check| of the view
// it leaves.
function fromStart(t, m, name, act, check) {
  return t.test(name, async () => {
    await m.page.evaluate(() => player.setDefaultView());
    await act(m);
    check(await look(m));
  });
}

async function checkTurns(t, m, start, turns) {
  for (const [name, act, expected] of turns) {
    await fromStart(t, m, name, act, (after) => {
      assert.notStrictEqual(after.column, 0, `${name} turns`);
      assert.strictEqual(after.row, 1);
      assert.strictEqual(Math.sign(after.frontX - start.frontX), expected,
        `${name}: front face from ${start.frontX.toFixed(3)} to ${after.frontX.toFixed(3)} (column ${after.column})`);
    });
  }
}

for (const reversed of [false, true]) {
  test(`every control turns the same way on screen${reversed ? ', reversed series with revx and revy' : ''}`, async (t) => {
    const m = await openSample(reversed);
    const start = await startView(m);
    await checkTurns(t, m, start, TURNS);
    for (const [name, act, expected] of TILTS) {
      await fromStart(t, m, name, act, (after) => {
        assert.notStrictEqual(after.row, 1, `${name} tilts`);
        assert.strictEqual(Math.sign(after.lid - start.lid), expected, `${name}: lid pixels from ${start.lid} to ${after.lid} (row ${after.row})`);
      });
    }
    await m.done();
    const held = await openSample(reversed, { clock: true });
    await checkTurns(t, held, await startView(held), HELD_TURNS);
    await held.done();
  });
}

// A movie of flat-coloured frames with the default skin, the reverse and
// swap flags of |rule|, on the page's clock (stopped once it has loaded).
const GRID = { columns: 12, rows: 3, column: 5, row: 1 };
async function openGrid(rule) {
  const page = await browser.page({ viewport: { width: 800, height: 600 } });
  const clock = await pageClock(page);
  const extra = new Map();
  addDefaultSkin(extra);
  const flag = (on) => (on ? 1 : 0);
  const server = await h.serveMovie(page, {
    columns: GRID.columns, rows: GRID.rows, extra, html: h.pageHtml({ skin: true, size: [640, 480] }),
    config: {
      input: { windowwidth: 640, windowheight: 480 }, start: { column: GRID.column, row: GRID.row },
      control: { revx: flag(rule.revx), revy: flag(rule.revy), swapxy: flag(rule.swapxy), wrapx: 1, wrapy: 0 },
    },
  });
  const m = await loaded(page, server, clock);
  await page.focus('#container');
  return m;
}

// The column and row shown once the view has come to rest and is drawn.
async function shownView({ page, clock }) {
  await clock.until(() => page.evaluate(() => player.shown === player.currentIndex() && !player.drag && !player.skinPress),
    Boolean, 'the view is drawn');
  return page.evaluate(() => [player.getCurrentColumn(), player.getCurrentRow()]);
}

// Drags, wheel turns and presses on the view are sent from within the page
// (the first tests send them through the browser).
async function dragBy({ page, clock }, dx, dy) {
  const [x, y] = await viewerCentre(page);
  await clock.pageMouse.move(x, y);
  await clock.pageMouse.down();
  await clock.pageMouse.move(x + dx, y + dy);
  await clock.pageMouse.up();
}

async function wheelBy({ page, clock }, dx) {
  await clock.pageMouse.move(...await viewerCentre(page));
  await clock.pageMouse.wheel(dx, 0);
}

// A press at a fraction of the view in absolute control.
async function pressAt({ page, clock }, fx, fy) {
  const r = await page.evaluate(() => { player.changeViewMode(3); return player.divViewer.getBoundingClientRect().toJSON(); });
  await clock.pageMouse.move(Math.round(r.x + fx * r.width), Math.round(r.y + fy * r.height));
  await clock.pageMouse.down();
  await clock.pageMouse.up();
  await page.evaluate(() => player.changeViewMode(1));
}

const clickSkinButton = (m, id) => pressSkinButton(m, id, 20);

// name, control, the preview's control it is held to, and how: 'view' the
// same column and row, 'way' the same direction along each axis (a drag
// on the page goes further than the preview's one step).
const key = (name) => ({ page, clock }) => clock.act(() => page.keyboard.press(name));
const AGAINST_PREVIEW = [
  ['drag right', (m) => dragBy(m, 160, 0), 'drag right', 'way'],
  ['drag left', (m) => dragBy(m, -160, 0), 'drag left', 'way'],
  ['drag down', (m) => dragBy(m, 0, 160), 'drag down', 'way'],
  ['drag up', (m) => dragBy(m, 0, -160), 'drag up', 'way'],
  ['sideways wheel to the left', (m) => wheelBy(m, -120), 'drag right', 'way'],
  ['sideways wheel to the right', (m) => wheelBy(m, 120), 'drag left', 'way'],
  ...['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].map((name) => [`${name} key`, key(name), name, 'view']),
  ['skin "rotate left" button', (m) => clickSkinButton(m, 'rotate_left'), 'ArrowLeft', 'view'],
  ['skin "rotate right" button', (m) => clickSkinButton(m, 'rotate_right'), 'ArrowRight', 'view'],
  ['"tiltup"', ({ page }) => page.evaluate(() => player.changeTiltLog(10)), 'ArrowUp', 'view'],
  ['"tiltdown"', ({ page }) => page.evaluate(() => player.changeTiltLog(-10)), 'ArrowDown', 'view'],
  ...[[0.3, 0.2], [0.7, 0.8], [0.1, 0.6]].map(([fx, fy]) => [`absolute press at ${fx},${fy}`, (m) => pressAt(m, fx, fy), `absolute ${fx},${fy}`, 'view']),
];

const way = ([column, row]) => [Math.sign(columnsBetween(GRID.column, column, GRID.columns)), Math.sign(row - GRID.row)];

test('every control turns the movie as the viewing-parameter preview does, for every reverse and swap flag', async (t) => {
  for (const rule of previewRule(GRID)) {
    const flags = ['revx', 'revy', 'swapxy'].filter((f) => rule[f]).join(' + ') || 'no flags';
    await t.test(flags, async () => {
      const m = await openGrid(rule);
      for (const [name, act, previewControl, how] of AGAINST_PREVIEW) {
        await m.page.evaluate(() => player.setDefaultView());
        assert.deepStrictEqual(await shownView(m), [GRID.column, GRID.row]);
        await act(m);
        const seen = await shownView(m), expected = rule.views[previewControl];
        if (how === 'view') assert.deepStrictEqual(seen, expected, `${flags}, ${name}: the preview shows ${expected}`);
        else assert.deepStrictEqual(way(seen), way(expected), `${flags}, ${name}: view ${seen}, the preview's ${previewControl} ${expected}`);
      }
      await m.clock.screenshot({ path: screenshotPath(`direction-${['revx', 'revy', 'swapxy'].map((f) => +rule[f]).join('')}`) });
      await m.done();
    });
  }
});

// One sideways wheel tick (40 px) turns as far to the left as to the right:
// its distance in columns, halves rounded toward zero, and at least one. At
// sensitivity 10 the 320 px view turns 45 degrees per tick.
const TICKS = [
  // columns of the movie, columns a tick turns
  [4, 1],   // half a column
  [12, 1],  // one and a half
  [20, 2],  // two and a half
];

test('a sideways wheel tick turns as many columns either way', async (t) => {
  for (const [columns, turned] of TICKS) {
    await t.test(`${columns} columns`, async () => {
      const page = await browser.page();
      const clock = await pageClock(page);
      const start = columns / 2;
      const m = await loaded(page, await h.serveMovie(page, { columns, config: { start: { column: start } } }), clock);
      for (const [dx, way] of [[-40, -1], [40, 1]]) {
        await page.evaluate(() => player.setDefaultView());
        assert.deepStrictEqual(await shownView(m), [start, 0]);
        await wheelBy(m, dx);
        assert.deepStrictEqual(await shownView(m), [start + way * turned, 0], `a tick of ${dx} px`);
      }
      await m.done();
    });
  }
});
