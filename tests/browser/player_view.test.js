'use strict';
// The object player turns, tilts and zooms an output as its configuration says.
const test = require('node:test');
const assert = require('node:assert');
const h = require('./player_harness');
const { screenshotPath } = require('./screenshots');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

// The picture fills the 320 x 240 player at the page's top-left corner.
const MID = [160, 120];

async function open(options = {}, pageOptions = {}) {
  const m = await h.openMovie(browser, options, pageOptions);
  const start = options.config && options.config.start ? options.config.start : {};
  await h.waitColour(m.page, ...MID, h.frameColour(start.column || 0, start.row || 0, options.columns || 8), { screenshot: false });
  return m;
}

const state = (page) => page.evaluate(() => ({
  column: player.getCurrentColumn(), row: player.getCurrentRow(), zoom: player.getZoom(),
  fov: player.getFov(), pan: player.getPan(), auto: player.isAutorotating(),
}));

test('dragging turns through the columns as the control flags say', async (t) => {
  const cases = [
    // name, control, start column, drag [dx, dy], expected column
    ['drag left turns forward', {}, 0, [-80, 0], 2],
    ['drag right wraps to the last columns', {}, 0, [80, 0], 6],
    ['without wrap the first column is the end', { wrapx: 0 }, 0, [80, 0], 0],
    ['without wrap the last column is the end', { wrapx: 0 }, 6, [-200, 0], 7],
    ['reversed', { revx: 1 }, 0, [80, 0], 2],
    ['swapped axes: a vertical drag turns', { swapxy: 1 }, 0, [0, -80], 2],
    ['twice the sensitivity', { sensitivity: 20 }, 0, [-40, 0], 2],
    ['locked mouse', { lockedmouse: 1 }, 0, [80, 0], 0],
  ];
  for (const [name, control, column, [dx, dy], expected] of cases) {
    await t.test(name, async () => {
      const m = await open({ config: { control, start: { column } } });
      await h.drag(m.page, [160, 120], [160 + dx, 120 + dy]);
      assert.strictEqual((await state(m.page)).column, expected);
      await h.waitColour(m.page, ...MID, h.frameColour(expected, 0, 8));
      await m.done();
    });
  }
});

test('the joystick turns while held, the absolute controller follows the pointer', async (t) => {
  await t.test('joystick', async () => {
    const m = await open({ config: { control: { controller: 2 } } });
    await m.page.mouse.move(160, 120);
    await m.page.mouse.down();
    // Held left of the press point: on to the next columns.
    await m.page.mouse.move(100, 120, { steps: 3 });
    const held = (await state(m.page)).pan;
    await h.until(m.page, () => state(m.page), (s) => s.pan > held + 20, 'keeps turning while the pointer rests');
    await m.page.mouse.up();
    const released = (await state(m.page)).pan;
    await h.frames(m.page, 12);
    assert.strictEqual((await state(m.page)).pan, released);
    await m.done();
  });
  await t.test('absolute', async () => {
    const m = await open({ rows: 2, config: { control: { controller: 3 } } });
    // The columns go up from the right edge, the rows from the bottom.
    await m.page.mouse.click(200, 60);
    const s = await state(m.page);
    assert.deepStrictEqual([s.column, s.row], [3, 1]);
    await h.waitColour(m.page, ...MID, h.frameColour(3, 1, 8));
    await m.done();
  });
});

test('a vertical drag tilts through the rows; the screenshot shows the frame', async () => {
  const m = await open({ rows: 3 });
  await h.drag(m.page, [160, 140], [160, 40]);
  assert.strictEqual((await state(m.page)).row, 1);
  await h.waitColour(m.page, ...MID, h.frameColour(0, 1, 8));
  await h.drag(m.page, [140, 220], [100, 40]);
  await h.waitColour(m.page, ...MID, h.frameColour(1, 2, 8));
  await m.page.screenshot({ path: screenshotPath('player-view-tilted') });
  await m.done();
});

test('inertia follows the mass setting', async (t) => {
  for (const [mass, keepsTurning] of [[1, true], [0, false]]) {
    await t.test(`simulatemass ${mass}`, async () => {
      const m = await open({ columns: 36, config: { control: { simulatemass: mass } } });
      // A quick flick, timed in the page so that a busy machine cannot slow
      // it; the pan is read in the same task as the release, before any
      // inertia frame can run.
      const releasedPan = await m.page.evaluate(async () => {
        const v = document.querySelector('.sf-viewer');
        const ev = (type, x) => v.dispatchEvent(new PointerEvent(type, { pointerId: 5, clientX: x, clientY: 120, bubbles: true, buttons: 1, pointerType: 'mouse', isPrimary: true }));
        ev('pointerdown', 250);
        for (let x = 230; x >= 150; x -= 20) {
          await new Promise((r) => setTimeout(r, 8));
          ev('pointermove', x);
        }
        ev('pointerup', 150);
        return player.getPan();
      });
      const released = { pan: releasedPan };
      let later;
      if (keepsTurning) {
        later = await h.until(m.page, () => state(m.page), (s) => s.pan !== released.pan, 'keeps turning after the flick');
      } else {
        await h.frames(m.page, 24);
        later = await state(m.page);
      }
      assert.strictEqual(later.pan !== released.pan, keepsTurning, `${released.pan} -> ${later.pan}`);
      await m.done();
    });
  }
});

test('arrow keys turn and tilt by one step unless the keyboard is locked', async (t) => {
  const cases = [
    ['ArrowLeft', 0, [1, 0]], ['ArrowRight', 0, [7, 0]], ['ArrowUp', 0, [0, 1]],
    ['ArrowDown', 0, [0, 0]], ['ArrowLeft', 1, [0, 0]],
  ];
  for (const [key, locked, [column, row]] of cases) {
    await t.test(`${key} locked=${locked}`, async () => {
      const m = await open({ rows: 2, config: { control: { lockedkeyboard: locked } } });
      await m.page.focus('#container');
      await m.page.keyboard.press(key);
      const s = await state(m.page);
      assert.deepStrictEqual([s.column, s.row], [column, row]);
      await h.waitColour(m.page, ...MID, h.frameColour(column, row, 8));
      await m.done();
    });
  }
});

test('the wheel zooms within the limits and not at all when locked', async (t) => {
  await t.test('limits', async () => {
    const m = await open({ config: { zoom: { min: 1, default: 1, max: 2.5 } } });
    await m.page.mouse.move(160, 120);
    for (let i = 0; i < 20; i++) await m.page.mouse.wheel(0, -200);
    let s = await h.until(m.page, () => state(m.page), (v) => v.zoom >= 2.5, 'zooms in to the limit');
    assert.strictEqual(s.zoom, 2.5);
    assert.strictEqual(s.fov, 36);
    for (let i = 0; i < 20; i++) await m.page.mouse.wheel(0, 200);
    s = await h.until(m.page, () => state(m.page), (v) => v.zoom <= 1, 'zooms out to the limit');
    assert.strictEqual(s.zoom, 1);
    await m.done();
  });
  await t.test('locked', async () => {
    const m = await open({ config: { zoom: { max: 3 }, control: { lockedwheel: 1 } } });
    await m.page.mouse.move(160, 120);
    await m.page.mouse.wheel(0, -500);
    await h.frames(m.page, 6);
    assert.strictEqual((await state(m.page)).zoom, 1);
    await m.done();
  });
});

test('touch: one finger turns, two fingers pinch-zoom', async () => {
  const m = await open({ config: { zoom: { max: 3 } } }, { hasTouch: true });
  const cdp = await m.page.context().newCDPSession(m.page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
  });
  await touch('touchStart', [[120, 120]]);
  for (let x = 130; x <= 200; x += 10) await touch('touchMove', [[x, 120]]);
  await touch('touchEnd', []);
  assert.strictEqual((await state(m.page)).column, 6);

  await touch('touchStart', [[140, 120], [180, 120]]);
  for (let d = 30; d <= 90; d += 10) await touch('touchMove', [[160 - d, 120], [160 + d, 120]]);
  await touch('touchEnd', []);
  const s = await state(m.page);
  assert.ok(s.zoom > 2 && s.zoom <= 3, `zoom ${s.zoom}`);
  assert.strictEqual(s.column, 6);
  await m.done();
});

test('automatic rotation starts, ping-pongs, runs once and stops on a drag', async (t) => {
  await t.test('start turns without input; a drag stops it', async () => {
    const m = await open({ config: { autorotate: { start: 1, speed: 10, delay: 30 } } });
    await h.waitColour(m.page, ...MID, h.frameColour(2, 0, 8), { screenshot: false });
    assert.ok((await state(m.page)).auto);
    await h.drag(m.page, [160, 120], [150, 120]);
    const after = await state(m.page);
    assert.strictEqual(after.auto, false);
    await h.frames(m.page, 18);
    assert.strictEqual((await state(m.page)).column, after.column);
    await m.done();
  });
  // The rest run on a clock the test advances: the delays and the turns
  // take the same time of the page's on any machine.
  const auto = (page) => page.evaluate(() => player.isAutorotating());
  await t.test('a rotation stopped by the viewer resumes after the delay', async () => {
    const m = await open({ clock: true, config: { autorotate: { start: 1, speed: 3, delay: 0.5 } } });
    await m.clock.until(() => auto(m.page), Boolean, 'the rotation starts');
    await m.page.focus('#container');
    await m.page.keyboard.press('ArrowRight');
    assert.strictEqual((await state(m.page)).auto, false);
    await m.clock.advance(450);
    assert.strictEqual(await auto(m.page), false, 'still stopped before the delay');
    await m.clock.advance(100);
    assert.strictEqual(await auto(m.page), true, 'turning again after the delay');
    await m.done();
  });
  await t.test('ping-pong turns back at the last column', async () => {
    const m = await open({ clock: true, columns: 4, config: { control: { wrapx: 0 }, autorotate: { start: 1, speed: 12, pingpong: 1 } } });
    // Columns in the order shown, recorded in the page on every frame. The
    // rotation may be anywhere when recording starts: eight columns always
    // hold a turn at the last one.
    await m.page.evaluate(() => {
      window.sfShown = [];
      const look = () => {
        const c = player.getCurrentColumn();
        if (window.sfShown[window.sfShown.length - 1] !== c) window.sfShown.push(c);
        requestAnimationFrame(look);
      };
      look();
    });
    const seen = await m.clock.until(() => m.page.evaluate(() => window.sfShown), (shown) => shown.length >= 8, 'eight columns');
    assert.ok(seen.join(',').includes('3,2,1'), seen.join(','));
    await m.done();
  });
  await t.test('only once stops after one turn', async () => {
    const m = await open({ clock: true, columns: 4, config: { autorotate: { start: 0, onlyonce: 1, speed: 30 } } });
    await m.clock.until(() => auto(m.page), (on) => !on, 'the rotation stops', { limit: 3000 });
    assert.strictEqual((await state(m.page)).column, 0);
    // A frame that arrives late carries the turn past its end by more than
    // half a column: it still ends at the start.
    const late = await m.page.evaluate(() => {
      player.beginAutorotate(30, true);
      player.stepAutorotate((360 + 60) / player.autorotate.speed);
      return { column: player.getCurrentColumn(), auto: player.isAutorotating() };
    });
    assert.deepStrictEqual(late, { column: 0, auto: false });
    await m.done();
  });
  await t.test('a viewer who prefers reduced motion gets none', async () => {
    const m = await open({ config: { autorotate: { start: 1, speed: 10 } } }, { reducedMotion: 'reduce' });
    await h.frames(m.page, 18);
    const s = await state(m.page);
    assert.deepStrictEqual([s.auto, s.column], [false, 0]);
    assert.strictEqual(await m.page.evaluate(() => player.transitionsDisabled), true);
    await m.done();
  });
});

test('double-click fills the screen when configured, and again leaves it', async () => {
  const m = await open({ config: { control: { dblclickfullscreen: 1 } } });
  await m.page.mouse.dblclick(160, 120);
  await m.page.waitForFunction(() => player.isFullscreen());
  const box = await m.page.evaluate(() => document.getElementById('container').getBoundingClientRect().toJSON());
  assert.deepStrictEqual([box.width, box.height], [400, 300]);
  const canvas = await m.page.evaluate(() => [document.querySelector('#container canvas').width, document.querySelector('#container canvas').height]);
  assert.deepStrictEqual(canvas, [400, 300]);
  await m.page.mouse.dblclick(160, 120);
  await m.page.waitForFunction(() => !player.isFullscreen());
  await m.done();
});

test('image scaling and background place a 2:1 picture in the 4:3 player', async (t) => {
  const FRAME = h.frameColour(0, 0, 1), BLACK = [0, 0, 0], PAGE = [136, 136, 136];
  const cases = [
    // imagescaling, background, point, colour there
    [1, 1, [160, 20], BLACK], [1, 1, [5, 120], FRAME],
    [2, 1, [160, 20], FRAME],
    [0, 1, [30, 120], BLACK], [0, 1, [70, 160], FRAME],
    [3, 1, [160, 20], BLACK], [4, 1, [160, 20], FRAME],
    [0, 0, [30, 120], PAGE],
  ];
  const page0 = await browser.page();
  const pictures = await h.makeFrames(page0, { columns: 1, width: 200, height: 100 });
  await page0.context().close();
  for (const [imagescaling, background, point, colour] of cases) {
    await t.test(`scaling ${imagescaling} background ${background} at ${point}`, async () => {
      const m = await h.openMovie(browser, { columns: 1, pictures, config: { input: { width: 200, height: 100 }, viewer: { imagescaling, background } } });
      await h.waitColour(m.page, ...MID, FRAME);
      assert.ok(h.close(await h.pixelAt(m.page, ...point), colour), `${await h.pixelAt(m.page, ...point)}`);
      await m.done();
    });
  }
});

// The label is the title without its markup tags, as the page's heading
// shows it.
const LABELS = [
  ['Blue <b>vase</b> <i class="x">1900</i>', 'Blue vase 1900'],
  ['a < b > c', 'a  c'],
  ['Vase 1 < 2', 'Vase 1 < 2'],
  ['<b></b>', 'Object movie'],
];

test('the player is focusable and labelled from the title', async (t) => {
  for (const [title, label] of LABELS) {
    await t.test(title, async () => {
      const m = await open({ config: { userdata: { title } } });
      const a11y = await m.page.evaluate(() => {
        const c = document.getElementById('container');
        return { tabIndex: c.tabIndex, role: c.getAttribute('role'), label: c.getAttribute('aria-label'),
          help: document.getElementById(c.getAttribute('aria-describedby')).textContent };
      });
      assert.deepStrictEqual([a11y.tabIndex, a11y.role, a11y.label], [0, 'application', label]);
      assert.match(a11y.help, /arrow keys/);
      await m.page.keyboard.press('Tab');
      assert.strictEqual(await m.page.evaluate(() => document.activeElement.id), 'container');
      await m.done();
    });
  }
});
