#!/usr/bin/env node
// Object player in headless Chromium on a 36 x 3 movie of 1500 x 1125 JPEG
// pictures (made here): time to the first frame, bytes fetched before it,
// frame rate and long tasks while dragging, memory after a full turn, and
// the largest decoded picture or canvas.
//
//   node bench/player/bench.js [--turns N]
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const { launchBrowser } = require('../../tests/browser/launch');
const { configXml, pageHtml } = require('../../tests/browser/player_harness');

const COLUMNS = 36, ROWS = 3, WIDTH = 1500, HEIGHT = 1125;
const PLAYER = path.join(__dirname, '..', '..', 'resources', 'player', 'spinforge_player.js');

// Textured pictures so that the JPEG files have realistic sizes.
async function makePictures(page) {
  const out = await page.evaluate(async ({ COLUMNS, ROWS, WIDTH, HEIGHT }) => {
    const files = {};
    const canvas = new OffscreenCanvas(WIDTH, HEIGHT);
    const g = canvas.getContext('2d');
    let seed = 1;
    const rnd = () => { seed = (seed * 16807) % 2147483647; return seed / 2147483647; };
    for (let r = 0; r < ROWS; r++) {
      for (let c = 0; c < COLUMNS; c++) {
        const grad = g.createLinearGradient(0, 0, WIDTH, HEIGHT);
        grad.addColorStop(0, `hsl(${c * 10},60%,${30 + r * 15}%)`);
        grad.addColorStop(1, `hsl(${c * 10 + 120},60%,${50 + r * 10}%)`);
        g.fillStyle = grad;
        g.fillRect(0, 0, WIDTH, HEIGHT);
        for (let i = 0; i < 400; i++) {
          g.fillStyle = `hsla(${rnd() * 360},70%,${rnd() * 100}%,0.5)`;
          g.beginPath();
          g.arc(rnd() * WIDTH, rnd() * HEIGHT, 5 + rnd() * 60, 0, Math.PI * 2);
          g.fill();
        }
        g.fillStyle = '#fff';
        g.font = '120px sans-serif';
        g.fillText(`${c}/${r}`, 40, 160);
        const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.85 });
        const bytes = new Uint8Array(await blob.arrayBuffer());
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        files[`/images/img_0_${r}_${c}.jpg`] = btoa(s);
      }
    }
    return files;
  }, { COLUMNS, ROWS, WIDTH, HEIGHT });
  const files = new Map();
  for (const [k, v] of Object.entries(out)) files.set(k, Buffer.from(v, 'base64'));
  return files;
}

function serve(files) {
  const log = [];
  const server = http.createServer((req, res) => {
    const body = files.get(req.url.split('?')[0]);
    if (body === undefined) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Cache-Control': 'no-store' });
    res.end(body, () => log.push({ url: req.url, bytes: body.length, done: Date.now() }));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, log, url: `http://127.0.0.1:${server.address().port}` })));
}

// Resident memory of this process's descendants (the browser), in MB.
function browserRssMb() {
  const kids = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!kids.has(ppid)) kids.set(ppid, []);
      kids.get(ppid).push(Number(pid));
    } catch (e) { /* gone */ }
  }
  let kb = 0;
  const walk = (pid) => (kids.get(pid) || []).forEach((k) => {
    try {
      const m = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${k}/status`, 'utf8'));
      if (m) kb += Number(m[1]);
    } catch (e) { /* gone */ }
    walk(k);
  });
  walk(process.pid);
  return kb / 1024;
}

// Drags |turns| full turns: one synthetic pointer move per animation frame.
function dragTurns(page, turns) {
  return page.evaluate(async (turns) => {
    const v = document.querySelector('.sf-viewer');
    const r = v.getBoundingClientRect();
    const y = r.top + r.height / 2;
    const ev = (type, x) => v.dispatchEvent(new PointerEvent(type, { pointerId: 7, clientX: x, clientY: y, bubbles: true, button: 0, buttons: 1, isPrimary: true, pointerType: 'mouse' }));
    const longBefore = window.longTasks.length;
    let x = r.left + 600;
    ev('pointerdown', x);
    const stepPx = 8, steps = Math.round(turns * r.width / stepPx);
    const times = [];
    const columns = new Set();
    await new Promise((done) => {
      let i = 0;
      const frame = (t) => {
        times.push(t);
        columns.add(player.getCurrentColumn());
        if (i++ >= steps) { done(); return; }
        x -= stepPx;
        if (x < r.left + 20) { ev('pointerup', x); x = r.left + 600; ev('pointerdown', x); }
        ev('pointermove', x);
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
    ev('pointerup', x);
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const seconds = (times[times.length - 1] - times[0]) / 1000;
    return {
      fps: (times.length - 1) / seconds, worstGap: Math.max(...gaps), frames: times.length, columns: columns.size,
      longTasks: window.longTasks.slice(longBefore),
    };
  }, turns);
}

async function main() {
  const turns = Number((process.argv.find((a, i) => process.argv[i - 1] === '--turns')) || 1);
  console.log(`making ${COLUMNS} x ${ROWS} pictures of ${WIDTH} x ${HEIGHT} ...`);
  const maker = await launchBrowser();
  const files = await makePictures(await maker.newPage());
  await maker.close();

  // A fresh browser for the measurement, so that its memory is the player's.
  const browser = await launchBrowser();
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  await page.goto('about:blank');
  const total = [...files.values()].reduce((a, b) => a + b.length, 0);
  files.set('/object.xml', configXml({
    input: { columns: COLUMNS, rows: ROWS, windowwidth: 640, windowheight: 480, fileextension: 'jpg', width: WIDTH, height: HEIGHT, preview: 4 },
    control: { simulatemass: 1 }, zoom: { min: 1, default: 1, max: 2.5 },
  }));
  files.set('/spinforge_player.js', fs.readFileSync(PLAYER));
  files.set('/index.html', pageHtml({ size: [640, 480] }));
  const srv = await serve(files);
  const rssBefore = browserRssMb();

  await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((l) => l.getEntries().forEach((e) => window.longTasks.push(e.duration))).observe({ type: 'longtask', buffered: true });
    // First frame: the first picture drawn on the player's canvas.
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
      if (!window.firstFrame && this.canvas.parentNode && this.canvas.parentNode.classList.contains('sf-viewer')) {
        window.firstFrame = performance.timeOrigin + performance.now();
      }
      return draw.apply(this, args);
    };
  });
  const t0 = Date.now();
  await page.goto(`${srv.url}/index.html`);
  await page.waitForFunction(() => window.firstFrame, null, { timeout: 60000, polling: 10 });
  const first = await page.evaluate(() => window.firstFrame);
  const before = srv.log.filter((e) => e.done <= first);
  const dragLoading = await dragTurns(page, turns);
  const loadedWhileDragging = await page.evaluate(() => player.getPercentLoaded());
  await page.waitForFunction(() => player.getPercentLoaded() === 1, null, { timeout: 120000 });
  const allLoaded = Date.now();

  const dragLoaded = await dragTurns(page, turns);

  // Zoom in so that the current frame is decoded at full size, then measure.
  await page.evaluate(() => { for (let i = 0; i < 5; i++) player.changeFovLog(-40); });
  await page.waitForTimeout(1500);
  const decoded = await page.evaluate(() => {
    let side = 0, bytes = 0;
    const look = (b) => { if (b) { side = Math.max(side, b.width, b.height); bytes += b.width * b.height * 4; } };
    player.frames.forEach((f) => look(f.bitmap));
    if (player.detail) look(player.detail.bitmap);
    document.querySelectorAll('canvas').forEach((c) => { side = Math.max(side, c.width, c.height); });
    return { side, mb: bytes / 1048576, heap: performance.memory ? performance.memory.usedJSHeapSize / 1048576 : -1 };
  });
  const rssAfter = browserRssMb();

  const mb = (b) => (b / 1048576).toFixed(2);
  console.log(`movie: ${COLUMNS} x ${ROWS} JPEG pictures ${WIDTH} x ${HEIGHT}, ${mb(total)} MB in all; player 640 x 480; loopback HTTP, no throttling`);
  console.log(`time to first frame:            ${Math.round(first - t0)} ms (from page.goto to the first drawn canvas frame)`);
  console.log(`bytes fetched before it:        ${mb(before.reduce((a, e) => a + e.bytes, 0))} MB in ${before.length} responses (page, script, configuration, pictures)`);
  console.log(`all ${COLUMNS * ROWS} pictures decoded after:  ${allLoaded - t0} ms`);
  for (const [name, drag] of [[`while loading (${Math.round(loadedWhileDragging * 100)}% loaded at the end)`, dragLoading], ['all loaded', dragLoaded]]) {
    console.log(`drag, ${turns} full turn(s), ${name}:`);
    console.log(`  ${drag.fps.toFixed(1)} frames/s over ${drag.frames} frames, worst frame gap ${drag.worstGap.toFixed(1)} ms, ${drag.columns} columns seen;` +
      ` long tasks (> 50 ms): ${drag.longTasks.length}${drag.longTasks.length ? ` (longest ${Math.max(...drag.longTasks).toFixed(0)} ms)` : ''}`);
  }
  console.log(`decoded frame pictures:         ${decoded.mb.toFixed(1)} MB; largest decoded picture or canvas side ${decoded.side} px (limit 4096)`);
  console.log(`browser memory (RSS, all processes): ${rssBefore.toFixed(0)} MB on a blank page, ${rssAfter.toFixed(0)} MB after the full turn and zoom; JS heap ${decoded.heap.toFixed(1)} MB`);
  await browser.close();
  srv.server.close();
  srv.server.closeAllConnections();
}

main().catch((e) => { console.error(e); process.exit(1); });
