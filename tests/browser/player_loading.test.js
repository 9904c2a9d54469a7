'use strict';
// The player loads progressively, fetches finer tiles only for a zoomed view
// and survives bad input.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./player_harness');
const { screenshotPath } = require('./screenshots');

const browser = h.withBrowser();
test.before(() => browser.start());
test.after(() => browser.stop());

const MID = [160, 120];

const open = (options) => h.openMovie(browser, options);

// Columns of the pictures requested so far, in the order the server saw them.
const imageOrder = (server) => server.requested(/\/img_/).map((u) => Number(/img_0_0_(\d+)\./.exec(u)[1]));

test('the start view comes first and the viewer turns before the rest arrives', async () => {
  const m = await open({ hold: (url) => /img_0_0_[1-7]\./.test(url) });
  const colours = [0, 1, 2, 3, 4, 5, 6, 7].map((c) => h.frameColour(c, 0, 8));
  await h.waitColour(m.page, ...MID, colours[0]);
  const served = m.server.log.filter((e) => /img_/.test(e.url) && e.sent);
  assert.deepStrictEqual(served.map((e) => e.url), ['/images/img_0_0_0.png'], 'only the start picture is there yet');

  await h.drag(m.page, [200, 120], [120, 120]);
  assert.strictEqual(await m.page.evaluate(() => player.getCurrentColumn()), 2);
  // Until column 2 arrives the last frame stays, whole: never blank, never
  // mixed, however many frames the player draws meanwhile.
  for (let i = 0; i < 6; i++) {
    await h.frames(m.page);
    const seen = await h.pixelsAt(m.page, [[40, 200], [160, 120], [300, 220]]);
    assert.ok(seen.every((s) => h.close(s, colours[0])), `sample ${i}: ${JSON.stringify(seen)} is not frame 0 whole`);
  }
  m.server.release();
  await h.waitColour(m.page, ...MID, colours[2]);
  await m.done();
});

// Records in window.sfIssued the columns of the pictures in the order the
// player hands them to its decoding workers or fetches them itself: on a
// busy machine the network sees them in another order.
function noteIssued(page) {
  return page.addInitScript(() => {
    window.sfIssued = [];
    const note = (what) => {
      const column = /img_0_0_(\d+)\./.exec(JSON.stringify(what));
      if (column) window.sfIssued.push(Number(column[1]));
    };
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function (message, ...rest) { note(message); return post.call(this, message, ...rest); };
    const fetchOriginal = window.fetch;
    window.fetch = function (input, ...rest) { note(String(input && input.url ? input.url : input)); return fetchOriginal.call(this, input, ...rest); };
  });
}

test('loading order: start view, then the preview columns, then the rest', async () => {
  const page = await browser.page();
  await noteIssued(page);
  const server = await h.serveMovie(page, { columns: 32, config: { input: { preview: 4 } } });
  await page.goto(`${server.url}/index.html`);
  const m = { page, server, done: async () => { assert.deepStrictEqual(page.sfErrors, []); await page.context().close(); await server.close(); } };
  await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
  const order = await page.evaluate(() => window.sfIssued);
  assert.strictEqual(order.length, 32);
  assert.strictEqual(order[0], 0);
  // Several fetches at a time: the preview columns go out first, then the
  // rest as slots free. Fetches issued together may reach the network in
  // either order, so a later one may overtake by a place or two.
  const previews = [4, 8, 12, 16, 20, 24, 28];
  assert.ok(previews.every((c) => order.indexOf(c) >= 1 && order.indexOf(c) <= 9), order.join(','));
  await m.done();
});

test('the neighbouring views are asked for with the start view, nearest first', async () => {
  const page = await browser.page();
  await noteIssued(page);
  // The start picture is held back: every other one is asked for meanwhile.
  const server = await h.serveMovie(page, { hold: (url) => /img_0_0_0\./.test(url) });
  const asked = () => server.log.filter((e) => /\/img_/.test(e.url)).map((e) => e.url);
  await page.goto(`${server.url}/index.html`);
  const end = Date.now() + 20000;
  while (asked().length < 8) {
    assert.ok(Date.now() < end, `asked for ${asked().join(', ')} while the start picture is held`);
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.strictEqual(server.log.find((e) => /img_0_0_0\./.test(e.url)).sent, false, 'the start picture is still on its way');
  assert.deepStrictEqual(await page.evaluate(() => window.sfIssued), [0, 1, 7, 2, 6, 3, 5, 4]);
  await page.context().close();
  await server.close();
});

// Grid positions [column, row] of picture addresses.
const positions = (urls) => urls.map((u) => /img_0_(\d+)_(\d+)\./.exec(u)).map((m) => [Number(m[2]), Number(m[1])]);

// The preload goes out nearest the start view first (its row first,
// columns the short way round, the lower on a tie; with "preview" n every
// n-th column of the start row before the rest), six requests at a time.
const PRELOAD_ORDER = [
  ['one row', { columns: 8, config: { start: { column: 2 } } },
    [[2, 0], [1, 0], [3, 0], [0, 0], [4, 0], [5, 0], [7, 0], [6, 0]]],
  ['three rows with preview columns', { columns: 4, rows: 3, config: { input: { preview: 2 }, start: { column: 1, row: 1 } } },
    [[1, 1], [3, 1], [0, 1], [2, 1], [1, 0], [0, 0], [2, 0], [3, 0], [1, 2], [0, 2], [2, 2], [3, 2]]],
];

test('the preload goes out six requests at a time, nearest the start view first', async (t) => {
  for (const [name, movie, order] of PRELOAD_ORDER) {
    await t.test(name, async () => {
      const page = await browser.page();
      await h.noteRequests(page);
      // What was asked for when the player had read its configuration.
      const html = h.pageHtml().replace("player.readConfigUrl(",
        'player.divSkin.bwViewerInit = function () { window.sfAskedAtInit = window.sfAsked.slice(); };\n  player.readConfigUrl(');
      // No picture arrives until released, so none makes room for another.
      const server = await h.serveMovie(page, { ...movie, html, hold: (url) => /\/img_/.test(url) });
      await page.goto(`${server.url}/index.html`);
      await page.waitForFunction(() => window.sfAskedAtInit);
      assert.deepStrictEqual(positions(await page.evaluate(() => window.sfAskedAtInit)), order.slice(0, 6));
      await h.frames(page, 3);
      assert.strictEqual(await page.evaluate(() => window.sfAsked.length), 6, 'no more while six are on their way');
      server.release();
      await page.waitForFunction(() => player.getPercentLoaded() === 1);
      assert.deepStrictEqual(positions(await page.evaluate(() => window.sfAsked)), order);
      assert.strictEqual(await page.evaluate(() => window.sfMostInFlight), 6);
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    });
  }
});

// Decoding that never ends, on the page and in every worker the page starts
// (none when |workers| is false: the player then decodes on the page).
function holdDecoding(page, workers) {
  return page.addInitScript((workers) => {
    window.createImageBitmap = () => new Promise(() => {});
    const PageWorker = window.Worker;
    window.Worker = !workers ? undefined : function (url, options) {
      const held = `self.createImageBitmap = function () { return new Promise(function () {}); };\nimportScripts(${JSON.stringify(url)});`;
      return new PageWorker(URL.createObjectURL(new Blob([held], { type: 'text/javascript' })), options);
    };
  }, workers);
}

test('the pictures are asked for without drawing a blank view first: the canvas is untouched until the start frame', async () => {
  const page = await browser.page();
  // Every call on the player's canvas and every picture asked for, in order.
  await page.addInitScript(() => {
    window.sfSteps = [];
    const context = CanvasRenderingContext2D.prototype;
    for (const name of ['clearRect', 'fillRect', 'drawImage', 'putImageData']) {
      const original = context[name];
      context[name] = function (...args) {
        if (this.canvas.parentNode && this.canvas.parentNode.classList.contains('sf-viewer')) window.sfSteps.push(name);
        return original.apply(this, args);
      };
    }
    const fetchOriginal = window.fetch;
    window.fetch = function (input, ...rest) {
      if (/img_/.test(String(input))) window.sfSteps.push('picture');
      return fetchOriginal.call(this, input, ...rest);
    };
  });
  // The configuration is held while the page draws a few frames.
  const server = await h.serveMovie(page, { hold: (url) => /object\.xml/.test(url) });
  await page.goto(`${server.url}/index.html`);
  await h.until(page, () => server.requested(/object\.xml/).length, (n) => n === 1, 'configuration asked for');
  await h.frames(page, 3);
  assert.deepStrictEqual(await page.evaluate(() => window.sfSteps), [], 'nothing drawn while there is nothing to show');
  server.release();
  await h.waitColour(page, ...MID, h.frameColour(0, 0, 8));
  const steps = await page.evaluate(() => window.sfSteps);
  const firstDrawn = steps.findIndex((s) => s !== 'picture');
  assert.ok(firstDrawn > 0, steps.join(' '));
  assert.strictEqual(steps[firstDrawn], 'drawImage', steps.join(' '));
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

test('a request gives its place to the next once its bytes are in, before they are decoded', async (t) => {
  const page0 = await browser.page();
  const tile = await h.drawPicture(page0, { width: 128, height: 128, background: [200, 40, 128] });
  const half = await h.drawPicture(page0, { width: 128, height: 64, background: [200, 40, 128] });
  await page0.context().close();
  // 16 frames of one level, 256 x 192 in 2 x 2 tiles of 128.
  const tiles = new Map();
  for (let c = 0; c < 16; c++) {
    for (let x = 0; x < 2; x++) { tiles.set(`/tiles/c${c}_0_${x}.png`, tile); tiles.set(`/tiles/c${c}_1_${x}.png`, half); }
  }
  const tiled = {
    columns: 16, pictures: new Map(), extra: tiles,
    config: { input: { width: 256, height: 192, leveltilesize: 128, overlap: 0, leveltileurl: 'tiles/c%c_%y_%x.png' }, levels: [{ width: 256 }] },
  };
  const cases = [
    ['pictures decoded in workers', true, { columns: 24 }, /\/img_/, 24],
    ['pictures decoded on the page', false, { columns: 24 }, /\/img_/, 24],
    ['level tiles', true, tiled, /\/tiles\//, 64],
  ];
  for (const [name, workers, options, files, count] of cases) {
    await t.test(name, async () => {
      const page = await browser.page();
      await holdDecoding(page, workers);
      const server = await h.serveMovie(page, options);
      await page.goto(`${server.url}/index.html`);
      // Every file is asked for, once, though not one has been decoded.
      const asked = await h.until(page, () => server.requested(files), (list) => list.length >= count, 'files asked for while none is decoded');
      assert.strictEqual(new Set(asked).size, asked.length, 'no file asked for twice');
      assert.strictEqual(asked.length, count);
      // Status 1: loading (not decoded, not failed).
      assert.deepStrictEqual(await page.evaluate(() => [...new Set(player.frames.map((f) => f.status))]), [1], 'every frame still loading');
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    });
  }
});

test('the start view and its neighbours are asked for, and the start view drawn, without waiting for the decoding workers', async () => {
  // Workers that never answer: only the page's own loading shows anything.
  // The pictures asked for by the time the first worker is made are noted.
  const page = await browser.page();
  await page.addInitScript(() => {
    let asked = 0;
    const fetchUrl = window.fetch;
    window.fetch = function (url, ...rest) {
      if (/img_/.test(String(url))) asked++;
      return fetchUrl.call(this, url, ...rest);
    };
    window.sfAskedBeforeWorkers = -1;
    window.Worker = function () { if (window.sfAskedBeforeWorkers < 0) window.sfAskedBeforeWorkers = asked; };
    window.Worker.prototype.postMessage = function () {};
  });
  const server = await h.serveMovie(page, {});
  await page.goto(`${server.url}/index.html`);
  await h.waitColour(page, ...MID, h.frameColour(0, 0, 8));
  // The start view is decoded (2); the others, asked for one after the
  // other, wait for the workers (1) once every one is asked for.
  await page.waitForFunction(() => player.frames.every((f) => f.status !== 0));
  assert.deepStrictEqual(await page.evaluate(() => player.frames.map((f) => f.status)), [2, 1, 1, 1, 1, 1, 1, 1]);
  const asked = await page.evaluate(() => window.sfAskedBeforeWorkers);
  assert.ok(asked > 1, `pictures asked for before the workers were made: ${asked}`);
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

test('the pictures are asked for as soon as the configuration is read, before the skin is laid out for it, and once is enough', async () => {
  const page = await browser.page();
  // In order: the configuration asked for, the first picture asked for and
  // each layout of the skin (its size hook), until the first frame is drawn.
  await page.addInitScript(() => {
    window.sfSteps = [];
    const note = (step) => { if (!(window.player && player.firstShown)) window.sfSteps.push(step); };
    const fetchOriginal = window.fetch;
    window.fetch = function (input, ...rest) {
      const url = String(input);
      if (/object\.xml/.test(url)) note('configuration');
      if (/img_/.test(url) && !window.sfSteps.includes('picture')) note('picture');
      return fetchOriginal.call(this, input, ...rest);
    };
    Object.defineProperty(HTMLDivElement.prototype, 'bwUpdateSize', {
      configurable: true,
      get() { return this.sfSizeHook; },
      set(hook) { this.sfSizeHook = function (...args) { note('skin laid out'); window.sfLayouts = (window.sfLayouts || 0) + 1; return hook.apply(this, args); }; },
    });
  });
  const server = await h.serveMovie(page, { skin: true });
  await page.goto(`${server.url}/index.html`);
  await h.waitColour(page, 160, 105, h.frameColour(0, 0, 8));
  assert.deepStrictEqual(await page.evaluate(() => window.sfSteps), ['configuration', 'picture', 'skin laid out']);
  // A real change of size still lays the skin out, once.
  const before = await page.evaluate(() => window.sfLayouts);
  await page.evaluate(() => { document.getElementById('container').style.width = '300px'; });
  await h.until(page, () => page.evaluate(() => window.sfLayouts), (n) => n > before, 'the skin laid out for the new size');
  await h.frames(page, 3);
  assert.strictEqual(await page.evaluate(() => window.sfLayouts), before + 1);
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

test('workers that fail to start leave their pictures to the page, which decodes them all', async () => {
  // Each worker reports an error once it is handed its first picture, as
  // one a page policy refused does: the pictures it held are not lost.
  const page = await browser.page();
  await page.addInitScript(() => {
    window.sfWorkerJobs = 0;
    window.Worker = function () {};
    window.Worker.prototype.postMessage = function (message) {
      if (message.abort || this.failing) return;
      this.failing = true;
      window.sfWorkerJobs++;
      setTimeout(() => this.onerror(new Event('error')), 0);
    };
  });
  const server = await h.serveMovie(page, {});
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => player.getPercentLoaded() === 1);
  assert.ok(await page.evaluate(() => window.sfWorkerJobs) > 0, 'the workers were handed pictures');
  assert.deepStrictEqual(await page.evaluate(() => player.frames.map((f) => f.status)), [2, 2, 2, 2, 2, 2, 2, 2]);
  await h.drag(page, [200, 120], [120, 120]);
  assert.strictEqual(await page.evaluate(() => player.getCurrentColumn()), 2);
  await h.waitColour(page, ...MID, h.frameColour(2, 0, 8));
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

// Waits until the player has drawn its view and has no picture on its way
// or queued: what it fetched by then is all it asks for at this view.
async function loadsDone(page) {
  await h.frames(page);
  await page.waitForFunction(() => player.requesting === 0 && player.queue.length === 0);
}

test('without preloading only the pictures near the view are fetched', async () => {
  const m = await open({ columns: 16, config: { input: { preload: 0 } } });
  await h.waitColour(m.page, ...MID, h.frameColour(0, 0, 16));
  await loadsDone(m.page);
  const first = new Set(imageOrder(m.server));
  assert.ok(first.size <= 5 && first.has(0) && !first.has(8), [...first].join(','));
  await m.page.focus('#container');
  for (let i = 0; i < 6; i++) await m.page.keyboard.press('ArrowLeft');
  await h.waitColour(m.page, ...MID, h.frameColour(6, 0, 16));
  await loadsDone(m.page);
  const later = new Set(imageOrder(m.server));
  assert.ok(later.has(6) && later.has(8) && !later.has(11), [...later].join(','));
  await m.done();
});

// Two frames of 800 x 600 as level tiles: a 200 px level in the frame's colour,
// an 800 px level in a lighter colour, 128 px tiles with overlap.
async function tiledMovie(page) {
  const files = new Map();
  const levels = [{ width: 800, height: 600 }, { width: 200, height: 150 }];
  for (let c = 0; c < 2; c++) {
    for (let l = 0; l < 2; l++) {
      const base = h.frameColour(c, 0, 2);
      const colour = l === 0 ? [base[0], 250, base[2]] : base;
      const { width, height } = levels[l];
      for (let y = 0; y * 128 < height; y++) {
        for (let x = 0; x * 128 < width; x++) {
          const w = Math.min(128, width - x * 128) + 2, hgt = Math.min(128, height - y * 128) + 2;
          files.set(`/tiles/c${c}_l${l}_${y}_${x}.png`, await h.drawPicture(page, { width: w, height: hgt, background: colour }));
        }
      }
    }
  }
  return files;
}

function openTiled(extra, fine = {}) {
  return open({
    columns: 2, pictures: new Map(), extra,
    config: {
      input: { width: 800, height: 600, leveltilesize: 128, levelbias: 0.4, overlap: 1, leveltileurl: 'tiles/c%c_l%r_%y_%x.png' },
      levels: [{ width: 800, ...fine }, { width: 200 }], zoom: { max: 4 },
    },
  });
}

test('zooming in fetches the finer level, only its visible tiles', async () => {
  const page0 = await browser.page();
  const extra = await tiledMovie(page0);
  await page0.context().close();
  // An unreachable tile leaves the coarser picture showing there.
  extra.delete('/tiles/c0_l0_1_2.png');
  const m = await openTiled(extra);
  await h.waitColour(m.page, ...MID, h.frameColour(0, 0, 2));
  await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
  assert.deepStrictEqual(m.server.requested(/_l0_/), [], 'no fine tile at zoom 1');
  assert.strictEqual(m.server.requested(/_l1_/).length, 8);

  await m.page.evaluate(() => { player.divSkin.bwLoadedLevels = () => { window.levelsLoaded = (window.levelsLoaded || 0) + 1; }; });
  await m.page.mouse.move(...MID);
  await m.page.mouse.wheel(0, -1000);
  await m.page.waitForFunction(() => player.getZoom() === 4);
  await h.waitColour(m.page, ...MID, [0, 250, 128]);
  await m.page.waitForFunction(() => window.levelsLoaded === 1);
  const fine = m.server.requested(/_l0_/);
  assert.deepStrictEqual(fine.sort(), ['1_2', '1_3', '2_2', '2_3'].map((t) => `/tiles/c0_l0_${t}.png`));
  assert.ok(h.close(await h.pixelAt(m.page, 20, 10), h.frameColour(0, 0, 2)), 'the missing tile shows the coarse level');
  await m.page.screenshot({ path: screenshotPath('player-loading-zoomed') });
  await m.done();
});

test('a page opened from a file plays its inline configuration', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sf-player-'));
  try {
    const page = await browser.page();
    const pictures = await h.makeFrames(page, { columns: 4 });
    fs.mkdirSync(path.join(dir, 'images'));
    for (const [name, buf] of pictures) fs.writeFileSync(path.join(dir, 'images', name), buf);
    fs.copyFileSync(h.PLAYER, path.join(dir, 'spinforge_player.js'));
    fs.writeFileSync(path.join(dir, 'index.html'), h.pageHtml({ inline: h.configXml({ input: { columns: 4 } }) }));
    await page.goto(`file://${dir}/index.html`);
    await h.waitColour(page, ...MID, h.frameColour(0, 0, 4), { canvas: false });
    await h.drag(page, [200, 120], [120, 120]);
    await h.waitColour(page, ...MID, h.frameColour(1, 0, 4), { canvas: false });
    assert.deepStrictEqual(page.sfErrors, []);
    await page.context().close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a configuration read while another still loads plays at once', async () => {
  // The first configuration's other pictures stay on their way throughout.
  const m = await open({ hold: (url) => /\/images\/img_0_0_[1-7]\./.test(url) });
  await h.waitColour(m.page, ...MID, h.frameColour(0, 0, 8));
  for (const [name, buf] of m.server.files) if (name.startsWith('/images/')) m.server.files.set(name.replace('/images/', '/next/'), buf);
  m.server.files.set('/next.xml', h.configXml({ input: { columns: 8, imagepath: 'next' }, start: { column: 3 } }));
  await m.page.evaluate(() => player.readConfigUrl('next.xml'));
  await h.waitColour(m.page, ...MID, h.frameColour(3, 0, 8));
  await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
  assert.ok(m.server.log.filter((e) => /\/images\//.test(e.url)).every((e) => e.sent === /img_0_0_0\./.test(e.url)),
    'the first configuration\'s pictures were still on their way');
  await m.done();
});

async function fourFrames() {
  const page = await browser.page();
  const pictures = await h.makeFrames(page, { columns: 4 });
  await page.context().close();
  return pictures;
}

test('a level marked for predecoding is fetched at start and zooms without waiting', async () => {
  const page0 = await browser.page();
  const extra = await tiledMovie(page0);
  await page0.context().close();
  const m = await openTiled(extra, { predecode: 1 });
  await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
  const all = 2 * 7 * 5;
  // Every tile of the finer level decoded, none on its way.
  await m.page.waitForFunction((n) => {
    const fine = [...player.tiles.values()].filter((t) => t.level.index === 0);
    return fine.length === n && fine.every((t) => t.status === 'ready') && player.tileFetching === 0;
  }, all);
  await m.page.mouse.move(...MID);
  await m.page.mouse.wheel(0, -1000);
  await h.waitColour(m.page, ...MID, [0, 250, 128]);
  assert.strictEqual(m.server.requested(/_l0_/).length, all, 'no tile fetched twice');
  await m.done();
});

test('preloaded tiles of a finer level wait for the first pass, then come nearest first', async () => {
  const page = await browser.page();
  await page.addInitScript(() => {
    window.sfFetched = [];
    const original = window.fetch;
    window.fetch = function (input, ...rest) {
      window.sfFetched.push(String(input && input.url ? input.url : input));
      return original.call(this, input, ...rest);
    };
  });
  // Six frames: a 200 px level of one tile each and a preloaded 800 px level
  // of four 512 px tiles each.
  const columns = 6, files = new Map();
  for (let c = 0; c < columns; c++) {
    files.set(`/tiles/c${c}_l1_0_0.png`, await h.drawPicture(page, { width: 200, height: 150, background: h.frameColour(c, 0, columns) }));
    for (const [x, y, w, hgt] of [[0, 0, 512, 512], [1, 0, 288, 512], [0, 1, 512, 88], [1, 1, 288, 88]]) {
      files.set(`/tiles/c${c}_l0_${y}_${x}.png`, await h.drawPicture(page, { width: w, height: hgt, background: [0, 250, 128] }));
    }
  }
  const server = await h.serveMovie(page, {
    columns, pictures: new Map(), extra: files,
    config: {
      input: { width: 800, height: 600, leveltilesize: 512, levelbias: 0.4, overlap: 0, leveltileurl: 'tiles/c%c_l%r_%y_%x.png' },
      levels: [{ width: 800, preload: 1 }, { width: 200 }], zoom: { max: 4 },
    },
  });
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction((n) => window.sfFetched.filter((u) => /_l0_/.test(u)).length === n, columns * 4);
  const tiles = (await page.evaluate(() => window.sfFetched)).filter((u) => /tiles\//.test(u))
    .map((u) => /c(\d+)_l(\d)_/.exec(u)).map((m) => ({ column: Number(m[1]), level: Number(m[2]) }));
  const lastBase = tiles.map((t) => t.level).lastIndexOf(1);
  const firstFine = tiles.findIndex((t) => t.level === 0);
  assert.ok(lastBase < firstFine, `base level first: ${JSON.stringify(tiles)}`);
  const distance = (c) => Math.min(c, columns - c);
  const fine = tiles.filter((t) => t.level === 0).map((t) => distance(t.column));
  assert.deepStrictEqual(fine, fine.slice().sort((a, b) => a - b), 'nearest slots first');
  assert.deepStrictEqual(page.sfErrors, []);
  await page.context().close();
  await server.close();
});

test('a configuration without pictures (the skin editor\'s preview) shows the skin over an empty stage, no message', async () => {
  const m = await open({ skin: true, extra: new Map([['/object.xml', '<vrobject></vrobject>']]) });
  await m.page.waitForFunction(() => skin._title.bwViewerInits === 1);
  assert.strictEqual(await m.page.textContent('.sf-message'), '');
  assert.ok(await m.page.evaluate(() => skin._title.getBoundingClientRect().width > 0), 'the skin is shown');
  assert.deepStrictEqual(m.server.requested(/img_/), []);
  // The stage is empty: the viewer's background, no picture.
  assert.ok(h.close(await h.pixelAt(m.page, ...MID), [255, 255, 255]), 'an empty white stage');
  await m.done();
});

// The player's loading bar: its share of the view's width, and whether it
// shows a load that ended short; null while it is not shown.
function progressBar(page) {
  return page.evaluate(() => {
    const bar = document.querySelector('.sf-progress'), view = document.querySelector('.sf-viewer').getBoundingClientRect();
    const r = bar.getBoundingClientRect();
    if (!r.width || getComputedStyle(bar).visibility !== 'visible') return null;
    return { share: r.width / view.width, ended: bar.classList.contains('sf-incomplete') };
  });
}

// The sign of a missing picture: its centre and width on the page, null
// while it is not shown.
function missingSign(page) {
  return page.evaluate(() => {
    const sign = document.querySelector('.sf-missing'), r = sign.getBoundingClientRect();
    if (!r.width || getComputedStyle(sign).visibility !== 'visible') return null;
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, width: r.width, label: sign.getAttribute('aria-label') };
  });
}

test('bad input shows a message or a missing picture\'s sign, and no script error', async (t) => {
  const cases = [
    ['configuration missing', { extra: new Map([['/object.xml', undefined]]) }, /could not be loaded/],
    ['configuration broken', { extra: new Map([['/object.xml', '<vrobject><input columns="2"']]) }, /could not be read/],
    ['not a movie', { extra: new Map([['/object.xml', '<?xml version="1.0"?><html/>']]) }, /could not be read/],
    ['no columns', { extra: new Map([['/object.xml', '<vrobject><input columns="0"/></vrobject>']]) }, /names no pictures/],
    ['every picture missing', { pictures: new Map() }, /pictures of this movie could not be loaded/],
  ];
  for (const [name, options, message] of cases) {
    await t.test(name, async () => {
      const m = await open(options);
      await m.page.waitForFunction((re) => new RegExp(re).test(document.querySelector('.sf-message').textContent), message.source);
      await m.done();
    });
  }
  await t.test('a missing picture with an alias shows the picture it repeats', async () => {
    const pictures = await fourFrames();
    pictures.delete('img_0_0_2.png');
    const m = await open({ columns: 4, pictures, config: { aliases: '<alias id="2.0.0.0" replace="1.0.0.0"/>' } });
    await m.page.waitForFunction(() => player.getPercentLoaded() === 1);
    await m.page.focus('#container');
    await m.page.keyboard.press('ArrowLeft');
    await m.page.keyboard.press('ArrowLeft');
    assert.strictEqual(await m.page.evaluate(() => player.getCurrentColumn()), 2);
    await h.waitColour(m.page, ...MID, h.frameColour(1, 0, 4));
    assert.deepStrictEqual(m.server.requested(/img_0_0_2/), []);
    await m.done();
  });
  await t.test('one picture missing: its view shows the missing sign, not a neighbour, and the bar stays short', async () => {
    const pictures = await fourFrames();
    pictures.delete('img_0_0_1.png');
    // The missing picture's answer waits until the hook is in place, so
    // that the load cannot end before it.
    const m = await open({ columns: 4, pictures, hold: (url) => /img_0_0_1\./.test(url) });
    await m.page.evaluate(() => { player.divSkin.bwLoaded = () => { window.sfLoaded = player.getPercentLoaded(); }; });
    m.server.release();
    await m.page.waitForFunction(() => window.sfLoaded !== undefined);
    assert.strictEqual(await m.page.evaluate(() => window.sfLoaded), 3 / 4, 'bwLoaded, with the missing picture not counted');
    await h.until(m.page, () => progressBar(m.page), (bar) => bar && bar.ended && Math.abs(bar.share - 3 / 4) < 0.01, 'the bar at the share loaded');
    assert.strictEqual(await missingSign(m.page), null, 'no sign on a view that has its picture');
    await m.page.focus('#container');
    await m.page.keyboard.press('ArrowLeft');
    assert.strictEqual(await m.page.evaluate(() => player.getCurrentColumn()), 1);
    // The view's background around the sign, the sign's red stroke in its middle.
    await h.waitColour(m.page, 40, 200, [0, 0, 0]);
    const sign = await missingSign(m.page);
    assert.ok(sign && Math.abs(sign.x - 160) <= 1 && Math.abs(sign.y - 120) <= 1 && sign.width >= 40, JSON.stringify(sign));
    assert.ok(h.close(await h.pixelAt(m.page, 160, 120), [255, 68, 51], 40), 'the sign is drawn');
    assert.deepStrictEqual(await m.page.evaluate(() => [player.hitTest(160, 120), player.shown]), [null, -1]);
    await m.page.keyboard.press('ArrowLeft');
    await h.waitColour(m.page, ...MID, h.frameColour(2, 0, 4));
    assert.strictEqual(await missingSign(m.page), null);
    assert.strictEqual(await m.page.textContent('.sf-message'), '');
    await m.done();
  });
});
