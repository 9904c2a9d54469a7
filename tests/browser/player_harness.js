// Shared set-up of the player tests: a static server on 127.0.0.1, frame
// pictures drawn in the browser, configuration text and pixel sampling.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const assert = require('node:assert');
const { launchBrowser } = require('./launch');
const { pageClock } = require('./page_clock');

const PLAYER = path.join(__dirname, '..', '..', 'resources', 'player', 'spinforge_player.js');
const FIXTURES = path.join(__dirname, 'fixtures');

const TYPES = { '.js': 'text/javascript', '.xml': 'text/xml', '.html': 'text/html', '.css': 'text/css', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml' };

// Serves |files| (path -> Buffer or string); records every request with its
// time and size. |delay(path)| may hold a response back (ms); |hold(path)|
// holds it until |release()| (a picture still on its way however long the
// test takes); |answer(path, n)| may give a status to send instead of the
// file the n-th time it is asked for (from 1).
function startServer(files, options = {}) {
  const log = [];
  const held = [];
  const asked = new Map();
  let released = false;
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const body = files.get(url);
    asked.set(url, (asked.get(url) || 0) + 1);
    const refused = options.answer ? options.answer(url, asked.get(url)) : 0;
    const entry = { url, at: Date.now(), sent: false, bytes: 0, status: refused || (body === undefined ? 404 : 200) };
    log.push(entry);
    const send = () => {
      entry.sent = true;
      if (entry.status !== 200) { res.writeHead(entry.status); res.end(); return; }
      const buf = Buffer.isBuffer(body) ? body : Buffer.from(body);
      entry.bytes = buf.length;
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(url)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(buf);
    };
    const wait = options.delay ? options.delay(url) : 0;
    // A held response does not keep node running once the test is done.
    if (!released && options.hold && options.hold(url)) held.push(send);
    else if (wait) setTimeout(send, wait).unref();
    else send();
  });
  // A test that fails before closing its server must not keep node running.
  server.unref();
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        files, log,
        url: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((r) => { server.close(r); server.closeAllConnections(); }),
        requested: (re) => log.filter((e) => re.test(e.url)).map((e) => e.url),
        release: () => { released = true; for (const send of held.splice(0)) send(); },
      });
    });
  });
}

// Colour of frame (column, row): every frame is one flat colour, so a
// sample anywhere in the picture names the frame.
function frameColour(c, r, columns) {
  return [Math.round(255 * c / columns), 40 + 70 * r, 128];
}

// Draws the pictures of a columns x rows grid in the page and returns them
// as PNG buffers keyed by "img_<state>_<row>_<column>.png". |mark| adds a
// small square of another colour at the given picture fraction.
async function makeFrames(page, { columns, rows = 1, width = 200, height = 150, type = 'png', quality = 0.9 }) {
  const colours = [];
  for (let r = 0; r < rows; r++) for (let c = 0; c < columns; c++) colours.push([c, r, frameColour(c, r, columns)]);
  const out = await page.evaluate(async ({ colours, width, height, type, quality }) => {
    const result = {};
    const canvas = document.createElement('canvas');
    canvas.width = width; canvas.height = height;
    const g = canvas.getContext('2d');
    for (const [c, r, rgb] of colours) {
      g.fillStyle = `rgb(${rgb.join(',')})`;
      g.fillRect(0, 0, width, height);
      g.fillStyle = '#fff';
      g.font = `${Math.round(height / 8)}px sans-serif`;
      g.fillText(`${c}/${r}`, 4, height / 8 + 2);
      const url = canvas.toDataURL(type === 'png' ? 'image/png' : 'image/jpeg', quality);
      result[`img_0_${r}_${c}.${type}`] = url.split(',')[1];
    }
    return result;
  }, { colours, width, height, type, quality });
  const files = new Map();
  for (const [name, b64] of Object.entries(out)) files.set(name, Buffer.from(b64, 'base64'));
  return files;
}

// Draws one picture of |width| x |height| made of |cells| flat rectangles
// [x, y, w, h, [r, g, b]] on a background colour; returns a PNG buffer.
async function drawPicture(page, { width, height, background, cells = [] }) {
  const b64 = await page.evaluate(({ width, height, background, cells }) => {
    const canvas = document.createElement('canvas');
    canvas.width = width; canvas.height = height;
    const g = canvas.getContext('2d');
    g.fillStyle = `rgb(${background.join(',')})`;
    g.fillRect(0, 0, width, height);
    for (const [x, y, w, h, rgb] of cells) {
      g.fillStyle = `rgb(${rgb.join(',')})`;
      g.fillRect(x, y, w, h);
    }
    return canvas.toDataURL('image/png').split(',')[1];
  }, { width, height, background, cells });
  return Buffer.from(b64, 'base64');
}

function attrs(obj) {
  return Object.entries(obj).filter(([, v]) => v !== undefined)
    .map(([k, v]) => `${k}="${String(v).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;')}"`).join(' ');
}

// The configuration the exporter writes, with the given attributes replaced.
function configXml(o = {}) {
  const input = { columns: 8, rows: 1, states: 1, windowwidth: 320, windowheight: 240, fileextension: 'png',
    imagepath: 'images', preload: 1, preview: 0, width: 200, height: 150, ...o.input };
  const control = { wrapx: 1, wrapy: 0, revx: 0, revy: 0, swapxy: 0, controller: 1, sensitivity: 10,
    simulatemass: 0, lockedmouse: 0, lockedkeyboard: 0, lockedwheel: 0, invertwheel: 0, trapwheel: 1,
    speedwheel: 1, automovemode: 1, dblclickfullscreen: 0, ...o.control };
  const start = { column: 0, row: 0, state: 0, ...o.start };
  const zoom = { min: 1, default: 1, max: 1, ...o.zoom };
  const viewer = { background: 1, backgroundcolor: '0x000000', imagescaling: 1, ...o.viewer };
  const auto = { speed: 1, start: 0, delay: 5, ...o.autorotate };
  const user = { title: '', description: '', author: '', datetime: '', copyright: '', source: '', info: '', comment: '', ...o.userdata };
  const label = { enabled: 1, width: 180, height: 20, textcolor: '0x000000', background: 1, backgroundcolor: '0xffffff',
    border: 1, bordercolor: '0x000000', borderradius: 1, wordwrap: 1, textalpha: 1, backgroundalpha: 1, borderalpha: 1, ...o.label };
  const levels = (o.levels || []).map((l) => `    <level ${attrs({ embed: 0, preload: 0, predecode: 0, ...l })}/>`).join('\n');
  return `<?xml version="1.0" encoding="UTF-8"?>
<vrobject>
  <!-- test configuration -->
  <input ${attrs(input)}>
${levels}${o.aliases ? `\n    <aliases>${o.aliases}</aliases>` : ''}
  </input>
  <control ${attrs(control)}/>
  <view>
    <start ${attrs(start)}/>
    <zoom ${attrs(zoom)}/>
    <viewer ${attrs(viewer)}/>
  </view>
  <autorotate ${attrs(auto)}/>
  <userdata ${attrs(user)}/>
  <qthotspots ${attrs({ reuse: 8, enabled: 0, ...o.qthotspots })}>
    <label ${attrs(label)}/>
${o.areaHotspots || ''}
  </qthotspots>
  <hotspots>
    <label ${attrs(label)}/>
    <polystyle ${attrs({ mode: 0, backgroundcolor: '0x0000ff', bordercolor: '0x0000ff', backgroundalpha: 0.25, borderalpha: 1, ...o.polystyle })}/>
${o.hotspots || ''}
  </hotspots>
</vrobject>
`;
}

// The page the HTML5 template writes: player, optional skin, configuration.
function pageHtml({ skin = false, inline = null, size = [320, 240], before = '' } = {}) {
  const read = inline !== null
    ? `player.readConfigString(${JSON.stringify(inline)});`
    : "player.readConfigUrl('object.xml');";
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>player</title></head>
<body style="margin:0;background:#888">
<div id="container" style="width:${size[0]}px;height:${size[1]}px">This content requires HTML5 &amp; Javascript.</div>
<script src="spinforge_player.js"></script>
${skin ? '<script src="skin.js"></script>' : ''}
<script>
window.errors = [];
window.addEventListener('error', (e) => window.errors.push(String(e.message)));
${before}
var player = null, skin = null;
if (bwHasCanvas()) {
  player = new spinforgePlayer('container');
  ${skin ? 'skin = new spinforgeSkin(player);' : ''}
  ${read}
}
</script></body></html>`;
}

// One served movie: pictures, configuration, page, player script.
async function serveMovie(page, { columns = 8, rows = 1, config = {}, pictures, extra = new Map(), skin = false, inline = false, delay, hold, answer, html } = {}) {
  const files = new Map();
  const frames = pictures || await makeFrames(page, { columns, rows });
  for (const [name, buf] of frames) files.set(`/images/${name}`, buf);
  const xml = configXml({ ...config, input: { columns, rows, ...config.input } });
  files.set('/object.xml', xml);
  files.set('/spinforge_player.js', fs.readFileSync(PLAYER));
  if (skin) files.set('/skin.js', fs.readFileSync(path.join(FIXTURES, 'player_skin.js')));
  files.set('/index.html', html || pageHtml({ skin, inline: inline ? xml : null }));
  for (const [k, v] of extra) files.set(k, v);
  return startServer(files, { delay, hold, answer });
}

// Serves a movie and opens its page in a fresh context; |done()| checks that
// no script error happened and closes both. With |options.clock| the page
// runs on a clock the test advances (page_clock.js), returned as |clock|.
async function openMovie(browser, options = {}, pageOptions = {}) {
  const page = await browser.page(pageOptions);
  const clock = options.clock ? await pageClock(page) : undefined;
  const server = await serveMovie(page, options);
  await page.goto(`${server.url}/index.html`);
  return {
    page, server, clock,
    async done() {
      assert.deepStrictEqual(page.sfErrors, []);
      await page.context().close();
      await server.close();
    },
  };
}

// Page position of a picture position (fractions) in the player's view.
function pagePoint(page, fx, fy) {
  return page.evaluate(([fx, fy]) => {
    const r = player.pictureRect(), v = player.divViewer.getBoundingClientRect();
    return [v.left + (r.x + fx * r.w) / player.dpr, v.top + (r.y + fy * r.h) / player.dpr].map(Math.round);
  }, [fx, fy]);
}

// Colours of pixels of one screenshot of the page, read back through a canvas.
// The screenshot covers only the points' bounding box, one pixel per CSS
// pixel whatever the device's scale, so it is cheap.
async function pixelsAt(page, points) {
  const left = Math.floor(Math.min(...points.map(([x]) => x))), top = Math.floor(Math.min(...points.map(([, y]) => y)));
  const right = Math.floor(Math.max(...points.map(([x]) => x))), bottom = Math.floor(Math.max(...points.map(([, y]) => y)));
  const png = await page.screenshot({ clip: { x: left, y: top, width: right - left + 1, height: bottom - top + 1 }, scale: 'css' });
  points = points.map(([x, y]) => [x - left, y - top]);
  return page.evaluate(async ({ b64, points }) => {
    const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
    const bmp = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bmp.width, bmp.height);
    const g = c.getContext('2d');
    g.drawImage(bmp, 0, 0);
    return points.map(([x, y]) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, { b64: png.toString('base64'), points });
}

async function pixelAt(page, x, y) {
  return (await pixelsAt(page, [[x, y]]))[0];
}

function close(a, b, tol = 6) {
  return a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) <= tol);
}

// Waits until the player's canvas shows |rgb| at page position (x, y), then
// (unless |screenshot| is false, for a view that moves) checks the same pixel
// on a screenshot of the page. A canvas that cannot be read (pictures from
// files) is watched through screenshots alone. The time limit only ends a
// wait that would never succeed: a busy machine may take seconds to draw.
async function waitColour(page, x, y, rgb, { timeout = 20000, screenshot = true, canvas = true } = {}) {
  try {
    if (canvas) {
      await page.waitForFunction(({ x, y, rgb }) => {
        const c = document.querySelector('.sf-viewer canvas');
        if (!c) return false;
        const r = c.getBoundingClientRect();
        const px = Math.floor((x - r.left) * c.width / r.width), py = Math.floor((y - r.top) * c.height / r.height);
        const d = c.getContext('2d').getImageData(px, py, 1, 1).data;
        return rgb.every((v, i) => Math.abs(v - d[i]) <= 6);
      }, { x, y, rgb }, { timeout, polling: 30 });
    } else {
      const end = Date.now() + timeout;
      while (!close(await pixelAt(page, x, y), rgb)) {
        if (Date.now() > end) throw new Error('timeout');
        await new Promise((r) => setTimeout(r, 50));
      }
    }
  } catch (e) {
    throw new Error(`pixel ${x},${y} is ${await pixelAt(page, x, y)}, expected ${rgb}`
      + ` (the ${canvas ? 'canvas' : 'screenshot'} did not show it within ${timeout} ms)`);
  }
  if (!screenshot) return rgb;
  const seen = await pixelAt(page, x, y);
  assert.ok(close(seen, rgb), `screenshot pixel ${x},${y} is ${seen}, expected ${rgb}`);
  return seen;
}

// Resolves once the page has drawn |count| more frames: what an input before
// it started has run and been drawn, however busy the machine is.
function frames(page, count = 2) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = () => (--n <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

// Reads |probe()| frame by frame until |ok| accepts what it saw and returns
// that; fails naming what it saw last.
async function until(page, probe, ok, what, timeout = 10000) {
  const end = Date.now() + timeout;
  let seen = await probe();
  while (!ok(seen)) {
    if (Date.now() > end) throw new Error(`${what}: last saw ${JSON.stringify(seen)}`);
    await frames(page, 1);
    seen = await probe();
  }
  return seen;
}

// Notes in the page each pointer release the player handles, the hotspots
// it fires and the navigations the page begins; clicksHandled(page, n)
// waits until the player has handled n releases and the page has drawn
// twice since (the click that follows a release runs in the same task, and
// whatever it set off has run by then) and returns what was noted.
function noteClicks(page) {
  return page.evaluate(() => {
    const noted = window.sfClicks = { released: 0, fired: [], navigations: [] };
    const up = player.onPointerUp, fire = player.fireHotspot;
    player.onPointerUp = function (...args) {
      try { return up.apply(this, args); } finally { noted.released++; }
    };
    player.fireHotspot = function (hs) {
      try { return fire.call(this, hs); } finally { if (hs) noted.fired.push(hs.id); }
    };
    navigation.addEventListener('navigate', (e) => noted.navigations.push(e.destination.url));
  });
}

async function clicksHandled(page, count = 1) {
  await page.waitForFunction((n) => window.sfClicks.released >= n, count);
  await frames(page);
  return page.evaluate(() => window.sfClicks);
}

async function drag(page, from, to, steps = 10) {
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  await page.mouse.move(to[0], to[1], { steps });
  await page.mouse.up();
}

// Notes in the page every picture or tile it fetches (from images/ or
// tiles/): window.sfAsked, their addresses in the order asked;
// sfMostInFlight, the most on their way at once (from the request until
// the player has the bytes or the answer is an error); sfFailed, those
// refused or failed, with why.
function noteRequests(page) {
  return page.addInitScript(() => {
    window.sfAsked = [];
    window.sfFailed = [];
    window.sfMostInFlight = 0;
    let inFlight = 0;
    const bodies = new WeakSet();
    const done = () => { inFlight--; };
    const fetchOriginal = window.fetch;
    window.fetch = function (input, ...rest) {
      const url = String(input && input.url ? input.url : input);
      if (!/\/(images|tiles)\//.test(url)) return fetchOriginal.call(this, input, ...rest);
      window.sfAsked.push(url);
      window.sfMostInFlight = Math.max(window.sfMostInFlight, ++inFlight);
      return fetchOriginal.call(this, input, ...rest).then((r) => {
        if (r.ok) bodies.add(r);
        else { done(); window.sfFailed.push(`${url} ${r.status}`); }
        return r;
      }, (e) => {
        done();
        if (e.name !== 'AbortError') window.sfFailed.push(`${url} ${e.message}`);
        throw e;
      });
    };
    const blob = Response.prototype.blob;
    Response.prototype.blob = function () {
      const counted = bodies.delete(this);
      return blob.call(this).finally(() => { if (counted) done(); });
    };
  });
}

// Opens a browser once per test file; |run(browser)| gets a fresh page per call.
function withBrowser() {
  let browser;
  return {
    async start() { browser = await launchBrowser(); return browser; },
    async stop() { if (browser) await browser.close(); },
    async page(options = {}) {
      const context = await browser.newContext({ viewport: { width: 400, height: 300 }, ...options });
      const page = await context.newPage();
      page.sfErrors = [];
      page.on('pageerror', (e) => { page.sfErrors.push(String(e)); });
      return page;
    },
  };
}

// The page keeps its player and skin in locals of a function; the player
// script publishes its constructor, so a handle is kept when the page reads
// its configuration.
function keepPlayerHandle(page) {
  return page.addInitScript(() => {
    let ctor;
    Object.defineProperty(window, 'spinforgePlayer', {
      configurable: true,
      get: () => ctor,
      set(v) {
        ctor = v;
        for (const name of ['readConfigUrl', 'readConfigString']) {
          const read = v.prototype[name];
          v.prototype[name] = function (...args) {
            window.player = this;
            window.skin = this.skinObj;
            return read.apply(this, args);
          };
        }
      },
    });
  });
}

module.exports = {
  startServer, makeFrames, drawPicture, frameColour, configXml, pageHtml, serveMovie, openMovie, pagePoint,
  pixelAt, pixelsAt, waitColour, close, frames, until, drag, noteClicks, clicksHandled, noteRequests, keepPlayerHandle, withBrowser,
  PLAYER, FIXTURES,
};
