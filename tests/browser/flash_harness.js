'use strict';
// Helpers of the Flash browser tests: writes a Flash output with the C++
// fixture, serves it with the emulator injected into its page, and decodes
// screenshots.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const { after } = require('node:test');
const { pageClock } = require('./page_clock');

const RUFFLE = path.join(__dirname, 'node_modules', '@ruffle-rs', 'ruffle');
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.xml': 'text/xml', '.svg': 'image/svg+xml', '.png': 'image/png', '.jpg': 'image/jpeg',
};
const INJECT = '<script>window.RufflePlayer = { config: { autoplay: "on", unmuteOverlay: "hidden", splashScreen: false, logLevel: "warn", preferredRenderer: "canvas" } };</script>'
  + '<script src="/ruffle/ruffle.js"></script>';

// The folders the tests of this file made; removed with the shared browser
// by cleanUp() when they are done, whether they passed or not (a program
// that is no test file, a benchmark, calls it itself).
const made = [];
function temporaryFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spinforge-flash-'));
  made.push(folder);
  return folder;
}

// Runs a C++ fixture of the build (its path below the build folder) with a
// home of its own in a new folder and the arguments after that folder;
// returns the folder. A fixture runs once for the same arguments in a test
// file: each later call gets a copy of its folder to change as it likes.
const written = new Map();
function runFixture(fixture, args) {
  const build = process.env.SPINFORGE_BUILD_DIR;
  if (!build) throw new Error('SPINFORGE_BUILD_DIR is set by CTest');
  const key = JSON.stringify([fixture, args || []]);
  if (!written.has(key)) {
    const first = temporaryFolder();
    execFileSync(path.join(build, fixture), [first].concat(args || []), {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', HOME: first, XDG_DATA_HOME: path.join(first, 'data'), XDG_CONFIG_HOME: path.join(first, 'config') },
    });
    written.set(key, first);
  }
  const folder = temporaryFolder();
  fs.cpSync(written.get(key), folder, { recursive: true });
  return folder;
}

// The HTML5 page's Flash fallback (the generic player) of a 36 x 1 project
// with the given output settings and, when given, a skin.xml of its own;
// returns its "out" folder.
function fallback(settings, skin, size = '320x240') {
  const out = path.join(runFixture(path.join('tests', 'app', 'flash_fallback_fixture'), [settings || '', size]), 'out');
  if (skin) fs.writeFileSync(path.join(out, 'skin.xml'), `<skin marginleft="0" marginright="0" margintop="0" marginbottom="0">${skin}</skin>`);
  return out;
}

// The start tag of a skin element: a square of 20 x 20 pixels at (x, y), or
// of the given size.
const square = (id, x, y, colour, visible = 1, [width, height] = [20, 20]) => `<element x="${x}" y="${y}" anchor="0"`
  + ` width="${width}" height="${height}" id="${id}" visible="${visible}"`
  + ` type="rectangle" backgroundvisible="1" backgroundcolor="${colour}" backgroundalpha="1" borderwidth="0" center="4">`;

// Writes the Flash output of the given version; returns its "out" folder.
// With a size ("480x327") the pictures have that size in a 640 x 480 window.
function writeOutput(version, variant, size) {
  const fixture = path.join('tests', 'publish', 'flash', 'flash_output_fixture');
  const args = [String(version)].concat(variant || size ? [variant || ''] : [], size ? [size] : []);
  return path.join(runFixture(fixture, args), 'out');
}

// Serves root, the emulator under /ruffle/, and pages with the emulator
// (unless emulator is false) and head (HTML) added to their heads.
function serve(root, { emulator = true, head = '' } = {}) {
  const server = http.createServer((req, res) => {
    if (req.url === '/favicon.ico') { res.writeHead(204); res.end(); return; }
    const name = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = name.startsWith('/ruffle/') ? path.join(RUFFLE, name.slice(8)) : path.join(root, name);
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      const type = TYPES[path.extname(file)] || 'application/octet-stream';
      if (type === 'text/html') data = Buffer.from(data.toString('utf8').replace('<head>', '<head>' + (emulator ? INJECT : '') + head));
      res.writeHead(200, { 'Content-Type': type });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Decodes an 8-bit RGB or RGBA PNG without interlacing: { width, height, pixel(x, y) }.
function decodePng(buffer) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? out[(y - 1) * stride + i - channels] : 0;
      let v;
      switch (filter) {
        case 0: v = x; break;
        case 1: v = x + a; break;
        case 2: v = x + b; break;
        case 3: v = x + ((a + b) >> 1); break;
        default: {
          const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
          v = x + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
        }
      }
      out[y * stride + i] = v & 255;
    }
  }
  return {
    width, height,
    pixel(x, y) { const o = y * stride + x * channels; return [out[o], out[o + 1], out[o + 2]]; },
  };
}

function distance(a, b) {
  return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
}

module.exports = { writeOutput, fallback, square, serve, decodePng, distance };

const assert = require('node:assert');
const { screenshotPath } = require('./screenshots');

// Colour of the test projects' picture of slot i (hue i * 47, saturation 200, value 180).
function slotColour(i) {
  const h = ((i * 47) % 360) / 60, s = 200 / 255, v = 180;
  const c = v * s, x = c * (1 - Math.abs((h % 2) - 1)), m = v - c;
  const rgb = [[c, x, 0], [x, c, 0], [0, c, x], [0, x, c], [x, 0, c], [c, 0, x]][Math.floor(h) % 6];
  return rgb.map((value) => Math.round(value + m));
}

// The slot among the first count whose picture the colour shows, or -1.
function slotShown(colour, count = 36) {
  return [...Array(count).keys()].findIndex((i) => distance(colour, slotColour(i)) <= 24);
}

// The emulator's canvas as it is now, read in the page: pixel(x, y) takes
// page coordinates, within the page's rectangle area (x, y, width, height)
// when given, the part read (the whole canvas without). A page whose time
// stands still draws no screenshot, but its canvas holds what the movie
// drew last. Before the emulator has made its canvas every pixel reads as
// [-1, -1, -1], no colour.
async function emulatorCanvas(page, area) {
  const drawn = await page.evaluate((area) => {
    const movie = document.querySelector('ruffle-object, ruffle-embed, ruffle-player');
    const canvas = movie && movie.shadowRoot && movie.shadowRoot.querySelector('canvas');
    if (!canvas || !canvas.width) return null;
    const r = canvas.getBoundingClientRect();
    const scale = canvas.width / r.width;
    const clamp = (v, max) => Math.min(max, Math.max(0, v));
    let [left, top, right, bottom] = [0, 0, canvas.width, canvas.height];
    if (area) {
      left = clamp(Math.round((area.x - r.left) * scale), canvas.width - 1);
      top = clamp(Math.round((area.y - r.top) * scale), canvas.height - 1);
      right = clamp(Math.round((area.x + area.width - r.left) * scale) + 1, canvas.width);
      bottom = clamp(Math.round((area.y + area.height - r.top) * scale) + 1, canvas.height);
    }
    const data = canvas.getContext('2d').getImageData(left, top, right - left, bottom - top).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { canvasLeft: r.left, canvasTop: r.top, scale, left, top, width: right - left, height: bottom - top, rgba: btoa(text) };
  }, area);
  if (!drawn) return { pixel: () => [-1, -1, -1] };
  const { canvasLeft, canvasTop, scale, left, top, width, height } = drawn;
  const data = Buffer.from(drawn.rgba, 'base64');
  return {
    pixel(x, y) {
      const cx = Math.min(width - 1, Math.max(0, Math.round((x - canvasLeft) * scale) - left));
      const cy = Math.min(height - 1, Math.max(0, Math.round((y - canvasTop) * scale) - top));
      const o = 4 * (cy * width + cx);
      return [data[o], data[o + 1], data[o + 2]];
    },
  };
}

// Writes the emulator's canvas to the PNG file path: the movie's picture
// for a person to look at, taken while the page's time stands still.
async function saveEmulatorCanvas(page, file) {
  const url = await page.evaluate(() => {
    const movie = document.querySelector('ruffle-object, ruffle-embed, ruffle-player');
    const canvas = movie && movie.shadowRoot && movie.shadowRoot.querySelector('canvas');
    return canvas ? canvas.toDataURL('image/png') : null;
  });
  if (url) fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// A decoded screenshot of the page down to the movie's far corner (a fraction
// of the whole page, so cheaper to take and decode), or the emulator's canvas
// when the page runs on a clock the test advances or fromCanvas is true (the
// movie's picture alone, read much faster than a screenshot); pixel(x, y)
// takes movie coordinates.
async function movieShot(page, box, fromCanvas = Boolean(page.sfClock)) {
  if (fromCanvas) {
    const canvas = await emulatorCanvas(page);
    return { pixel: (x, y) => canvas.pixel(box.x + x, box.y + y) };
  }
  const clip = { x: 0, y: 0, width: Math.ceil(box.x + box.width) + 1, height: Math.ceil(box.y + box.height) + 1 };
  const png = decodePng(await page.screenshot({ clip }));
  return { pixel: (x, y) => png.pixel(Math.round(box.x + x), Math.round(box.y + y)) };
}

// The colour of one point of the page, from a screenshot of that pixel alone
// (from the emulator's canvas on a clock the test advances).
async function pagePixel(page, x, y) {
  if (page.sfClock) return (await emulatorCanvas(page, { x, y, width: 0, height: 0 })).pixel(x, y);
  return decodePng(await page.screenshot({ clip: { x: Math.round(x), y: Math.round(y), width: 1, height: 1 } })).pixel(0, 0);
}

// A time limit of ms on a machine with a core to spare, longer in proportion
// to the load when the machine is busier (builds and other tests running).
// Waits end as soon as their condition holds: the limit only ends one that
// never would.
function budget(ms) {
  const load = os.loadavg()[0] / Math.max(1, os.cpus().length);
  return Math.round(ms * Math.max(1, 2 * load));
}

// One browser for all the pages a test file opens, and one page, in a
// context of its own, for all the movies it plays on the page clock: the
// page goes from one movie to the next, and its renderer keeps the
// emulator compiled, most of what opening a movie takes.
let browser = null;
let clockPage = null;
function sharedBrowser() {
  if (!browser) browser = require('./launch').launchBrowser();
  return browser;
}
async function dropClockPage() {
  const shared = await clockPage;
  clockPage = null;
  if (shared) await shared.context.close().catch(() => {});
}
async function cleanUp() {
  await dropClockPage().catch(() => {});
  if (browser) await (await browser).close();
  browser = null;
  for (const folder of made.splice(0)) fs.rmSync(folder, { recursive: true, force: true });
}
if (require.main && require.main.filename.endsWith('.test.js')) after(cleanUp);

// Runs run(page) on a fresh page of the shared browser (an 800 x 600
// viewport) and returns what it returns.
async function withPage(run) {
  const context = await (await sharedBrowser()).newContext({ viewport: { width: 800, height: 600 } });
  try {
    return await run(await context.newPage());
  } finally {
    await context.close();
  }
}

// The page of the movies on the page clock (an 800 x 600 viewport) and
// its clock (page_clock.js), stopped.
function sharedClockPage() {
  if (!clockPage) {
    clockPage = (async () => {
      const context = await (await sharedBrowser()).newContext({ viewport: { width: 800, height: 600 } });
      const page = await context.newPage();
      const clock = await pageClock(page, { inPage: true });
      await clock.stop();
      return { context, page, clock };
    })();
  }
  return clockPage;
}

// Serves out (through serveWith, default serve), opens out/<pageName> in
// Chromium with the emulator and waits until the movie is embedded; run gets
// { page, box }. Fails on any script error. With the option clock the
// movie plays on the page clock from the start (run gets it too, as
// clock) in the page the test file's movies share, left as the next movie
// finds a page of its own: without routes or other pages (after a failure
// a new one is made); without, on the real clock in a page of its own.
async function withMoviePage(out, pageName, run, serveWith = serve, { clock = false } = {}) {
  const server = await serveWith(out);
  const url = `http://127.0.0.1:${server.address().port}/${pageName}`;
  try {
    if (!clock) {
      await withPage((page) => playMovie(page, url, run));
      return;
    }
    const { context, page, clock: pageTime } = await sharedClockPage();
    let played = false;
    try {
      await playMovie(page, url, run, pageTime);
      played = true;
    } finally {
      if (played) {
        await context.unrouteAll({ behavior: 'ignoreErrors' });
        for (const other of context.pages()) if (other !== page) await other.close();
      } else {
        await dropClockPage();
      }
    }
  } finally {
    server.close();
  }
}

// Opens url on page and runs run({ page, box, clock }) once the movie is
// embedded (on the page's clock when given, its time granted in steps of
// 100 ms meanwhile). Fails on any script error.
async function playMovie(page, url, run, clock) {
  const problems = [];
  const onConsole = (msg) => { if (msg.type() === 'error') problems.push(msg.text()); };
  const onError = (err) => problems.push(err.message);
  page.on('console', onConsole);
  page.on('pageerror', onError);
  try {
    page.sfClock = clock;
    const player = page.locator('ruffle-object, ruffle-embed, ruffle-player').first();
    if (clock) {
      // A page whose emulator still plays does not leave on the page clock.
      await page.evaluate(() => document.querySelectorAll('ruffle-object, ruffle-embed, ruffle-player').forEach((movie) => movie.remove()));
      let loaded = false;
      const loading = page.goto(url, { waitUntil: 'load', timeout: 0 }).finally(() => { loaded = true; });
      loading.catch(() => {});
      // The page's time passes while the emulator compiles, so the limit
      // is one of real time.
      for (const end = Date.now() + budget(20000); !(loaded && await player.count());) {
        if (Date.now() > end) throw new Error(`the movie at ${url} was not embedded`);
        await clock.advance(100);
      }
      await loading;
    } else {
      await page.goto(url, { waitUntil: 'load' });
      await player.waitFor({ timeout: budget(20000) });
    }
    await run({ page, box: await player.boundingBox(), clock });
    assert.deepStrictEqual(problems, []);
  } finally {
    page.off('console', onConsole);
    page.off('pageerror', onError);
  }
}

// Opens out/<pageName> (withMoviePage); once the movie shows the picture of
// slot first (at once when first is -1), run gets { page, box, colourAt,
// waitForColour, shot }: colourAt(x, y) reads the colour at a point of the
// movie (default: right of the slot's white bar, above the skin's controls),
// waitForColour(done, x, y) polls it until done accepts it and returns the
// last colour seen. With the option clock the page runs on a clock the test
// advances (page_clock.js), run gets it too, and waitForColour advances the
// page's time in steps of 100 ms, for at most 20 s of it.
async function openMovie(out, pageName, first, run, serveWith = serve, { clock = false } = {}) {
  await withMoviePage(out, pageName, async ({ page, box, clock }) => {
    assert.ok(box && box.width >= 300, 'the movie is embedded at its size');
    const colourAt = (x = 250, y = 60) => pagePixel(page, box.x + x, box.y + y);
    const waitForColour = async (done, x, y) => {
      let seen = null;
      if (clock) {
        await clock.until(() => colourAt(x, y), (c) => done(seen = c), 'colour', { step: 100 }).catch(() => {});
        return seen;
      }
      const end = Date.now() + budget(20000);
      while (!(seen && done(seen)) && Date.now() < end) {
        await page.waitForTimeout(200);
        seen = await colourAt(x, y);
      }
      return seen;
    };
    const shot = (name) => (clock ? saveEmulatorCanvas(page, screenshotPath(name)) : page.screenshot({ path: screenshotPath(name) }));
    if (first >= 0) {
      const shown = await waitForColour((c) => distance(c, slotColour(first)) <= 24);
      await shot(`${path.basename(pageName, '.html')}-first`);
      assert.ok(distance(shown, slotColour(first)) <= 24, `first view shown: ${shown} vs ${slotColour(first)}`);
    }
    await run({ page, box, colourAt, waitForColour, shot, clock });
  }, serveWith, { clock });
}

// Drags from (x, y) of the movie by (dx, dy) in steps of about ten pixels;
// on the page's clock when given, a step every 20 ms of the page's time.
async function drag(page, box, x, y, dx, dy, clock) {
  const steps = Math.max(1, Math.round(Math.max(Math.abs(dx), Math.abs(dy)) / 10));
  const mouse = clock ? clock.mouse : page.mouse;
  await mouse.move(box.x + x, box.y + y);
  await mouse.down();
  for (let i = 1; i <= steps; i++) {
    if (clock) await clock.advance(20);
    await mouse.move(box.x + x + dx * i / steps, box.y + y + dy * i / steps);
  }
  await mouse.up();
}

// Clicks at (x, y) of the page: on the page's clock when given, the press
// and the release at the same page time, each seen by the page.
async function click(page, x, y, clock) {
  if (!clock) return page.mouse.click(x, y);
  await clock.mouse.move(x, y);
  await clock.mouse.down();
  await clock.mouse.up();
}

// Lets the page's time go on in steps of 100 ms until promise (a popup, a
// navigation the movie starts) has settled, for at most ms of it; returns
// what it gives.
async function settleOnClock(clock, promise, what, ms = 10000) {
  let settled = false;
  promise.then(() => { settled = true; }, () => { settled = true; });
  await clock.until(() => settled, (done) => done, what, { step: 100, limit: ms });
  return promise;
}

// A serve that counts the requests of each path in counts (a Map).
function countingServe(counts) {
  return async (root) => {
    const server = await serve(root);
    server.prependListener('request', (req) => {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      counts.set(name, (counts.get(name) || 0) + 1);
    });
    return server;
  };
}

module.exports.runFixture = runFixture;
module.exports.cleanUp = cleanUp;
module.exports.budget = budget;
module.exports.movieShot = movieShot;
module.exports.saveEmulatorCanvas = saveEmulatorCanvas;
module.exports.pagePixel = pagePixel;
module.exports.countingServe = countingServe;
module.exports.slotColour = slotColour;
module.exports.slotShown = slotShown;
module.exports.withMoviePage = withMoviePage;
module.exports.withPage = withPage;
module.exports.openMovie = openMovie;
module.exports.drag = drag;
module.exports.click = click;
module.exports.settleOnClock = settleOnClock;
