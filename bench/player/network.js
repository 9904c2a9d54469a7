#!/usr/bin/env node
// Published player page against a plain page of <img> tags of the same
// picture files, in headless Chromium over a throttled network (DevTools
// network emulation: 20 Mbit/s down and up, 40 ms latency per request, no
// cache). Each movie is exported by the program in batch mode through the
// sample template project; runs of the two pages alternate.
//   sample  the rendered sample pictures, 36 x 3
//   34      34 photographs of 1500 x 1000 (drawn here), one row
//   288     24 x 12 photographs of 1500 x 1000 (drawn here)
//   34tiles the 34 photographs as level tiles (1500, 750 and 375 wide, tiles
//           of 512); its plain page shows the tiles the player draws its
//           views from (the level it picks at the viewport)
//   288tiles the 288 photographs as level tiles (1600, 800 and 400 wide,
//           tiles of 256)
// Figures, from the start of navigation: "first" is the start view shown
// (the page's poster of it loaded, every tile of a tiled poster, or the
// player's first frame drawn; the start view's <img> tags loaded), "all" is
// the last view decodable: the end of the last response of a view's picture
// or tile, read from the browser's network events on both pages (the
// player waits until every frame is decoded, the plain page until every
// <img> is loaded). The machine's load average is printed with each movie:
// on a busy machine the player's decoding waits, and the plain page decodes
// nothing.
// The player page's start is also given as the player script's arrival
// and the player's first request of a view file (the start view's may come
// from the page's poster): between them the page's thread builds the player
// and the skin and reads the configuration.
// Per movie it also reports whether every view loaded in every run, the
// requests the browser refused or that failed, and, in runs of their own,
// how long after six up-arrow presses (left arrow in a movie of one row)
// made as the first picture is drawn
// the view they lead to is shown ("turn"), and for a tiled movie how long
// after four "+" presses the finer tiles of the zoomed view are all drawn
// ("zoom"). The exported page gets the player script of --player (the
// source tree's by default), so that the bench measures the script as it
// is, whatever the build put in.
//
//   node bench/player/network.js [--build build] [--player file] [--runs N] [--mbit 20] [--latency 40] [--viewport 1280x800x1] [movie ...]
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('../../tests/browser/launch');
const { keepPlayerHandle, startServer } = require('../../tests/browser/player_harness');
const { folderFiles } = require('../../tests/browser/page_harness');
const { movieFiles } = require('./startup');

const arg = (name, def) => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : def; };
const SOURCE = path.join(__dirname, '..', '..');
const BUILD = path.resolve(arg('--build', path.join(SOURCE, 'build')));
const RUNS = Number(arg('--runs', 5));
const MBIT = Number(arg('--mbit', 20));
const LATENCY = Number(arg('--latency', 40));
const VIEWPORT = arg('--viewport', '1280x800x1').split('x').map(Number);
const PLAYER = path.resolve(arg('--player', path.join(SOURCE, 'resources', 'player', 'spinforge_player.js')));
const CACHE = path.join(os.tmpdir(), 'sf-player-network');

const tileLevels = (size, widths) => `<leveltileenabled>1</leveltileenabled><leveltilesize>${size}</leveltilesize>`
  + widths.map((w) => `<leveltile><width>${w}</width></leveltile>`).join('');

const MOVIES = {
  sample: { columns: 36, rows: 3, pictures: () => path.join(BUILD, 'sample', 'pictures') },
  34: { columns: 34, rows: 1, pictures: () => startupPictures('34') },
  288: { columns: 24, rows: 12, pictures: () => startupPictures('288') },
  '34tiles': { columns: 34, rows: 1, pictures: () => startupPictures('34'), output: tileLevels(512, [1500, 750, 375]) },
  '288tiles': { columns: 24, rows: 12, pictures: () => startupPictures('288'), output: tileLevels(256, [1600, 800, 400]) },
};

// A view's picture or tile, by its address.
const VIEW_FILE = /\/(images\/img_|tiles\/)/;

// The pictures bench/player/startup.js draws for |name|, as a folder of
// files whose names sort in grid order.
async function startupPictures(name) {
  const folder = path.join(CACHE, `pictures-${name}`);
  if (!fs.existsSync(path.join(folder, '.done'))) {
    fs.mkdirSync(folder, { recursive: true });
    for (const [file, data] of await movieFiles(name)) {
      const m = /img_0_(\d+)_(\d+)\.jpg$/.exec(file);
      if (m) fs.writeFileSync(path.join(folder, `p_${m[1].padStart(3, '0')}_${m[2].padStart(3, '0')}.jpg`), data);
    }
    fs.writeFileSync(path.join(folder, '.done'), '');
  }
  return folder;
}

// Exports the movie's pictures through the sample template with its grid;
// returns the output folder.
async function exportMovie(name) {
  const movie = MOVIES[name];
  const job = path.join(CACHE, `export-${name}`);
  const output = path.join(job, name, 'output');
  if (fs.existsSync(path.join(output, 'index.html')) && !process.argv.includes('--export')) return output;
  fs.rmSync(job, { recursive: true, force: true });
  const folder = path.join(job, name);
  fs.mkdirSync(folder, { recursive: true });
  const pictures = await movie.pictures();
  for (const f of fs.readdirSync(pictures).filter((f) => f.endsWith('.jpg'))) fs.copyFileSync(path.join(pictures, f), path.join(folder, f));
  const template = fs.readFileSync(path.join(SOURCE, 'resources', 'sample', 'sample.sfgr'), 'utf8')
    .replace('<columns>36</columns>', `<columns>${movie.columns}</columns>`)
    .replace('<rows>3</rows>', `<rows>${movie.rows}</rows>`)
    .replace('<startrow>1</startrow>', `<startrow>${Math.floor(movie.rows / 2)}</startrow>`)
    .replace('<allowzoom>1</allowzoom>', `<allowzoom>1</allowzoom>${movie.output || ''}`);
  fs.writeFileSync(path.join(job, 'template.sfgr'), template);
  const home = path.join(job, 'home');
  fs.mkdirSync(home);
  console.log(`exporting ${name} ...`);
  execFileSync(path.join(BUILD, 'src', 'app', 'spinforge'), ['-x', '--createprojectfile', folder, '-t', path.join(job, 'template.sfgr')],
    { env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, 'config'), XDG_DATA_HOME: path.join(home, 'data'), QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  return output;
}

// The player script under test in place of the exported one, as the
// export writes it (published: the browser's own context menu).
function usePlayer(output) {
  fs.writeFileSync(path.join(output, 'spinforge_player.js'), fs.readFileSync(PLAYER, 'utf8').replace('<<L>>', '<<U>>'));
}

// The files of every view the player shows, as the player at this viewport
// names them (a page visit without throttling): the start view's first,
// then the others in grid order.
async function viewFiles(browser, url) {
  const context = await browser.newContext(contextOptions());
  const page = await context.newPage();
  await keepPlayerHandle(page);
  await page.goto(url + '/index.html', { waitUntil: 'commit' });
  await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1, null, { timeout: 600000 });
  const views = await page.evaluate(() => {
    const files = (index) => {
      if (!player.baseLevel) return [player.pictureUrl(index)];
      const n = player.levelTiles(player.baseLevel), list = [];
      for (let y = 0; y < n[1]; y++) for (let x = 0; x < n[0]; x++) list.push(player.tileUrl(index, player.baseLevel, x, y));
      return list;
    };
    const start = player.startIndex(), out = [files(start)];
    player.frames.forEach((f, i) => { if (i !== start) out.push(files(i)); });
    return out.map((list) => list.map((u) => new URL(u).pathname));
  });
  await context.close();
  return views;
}

// The plain page: one <img> per file of every view, the start view's first.
function writePlainPage(output, views) {
  const files = views.flat();
  const images = files.map((f, i) => `<img width="64" src="${f}" onload="seen(${i < views[0].length ? 1 : 0})">`).join('\n');
  fs.writeFileSync(path.join(output, 'plain.html'), `<!DOCTYPE html><html><head><meta charset="utf-8"><title>plain</title>
<script>var loaded = 0, start = 0; window.first = 0; window.all = 0;
function seen(ofStart) {
  loaded++; start += ofStart;
  if (ofStart && start === ${views[0].length}) window.first = performance.now();
  if (loaded === ${files.length}) { window.all = performance.now(); sfEnded(); }
}</script>
</head><body>
${images}
</body></html>`);
}

const contextOptions = () => ({ viewport: { width: VIEWPORT[0], height: VIEWPORT[1] }, deviceScaleFactor: VIEWPORT[2] || 1,
  isMobile: VIEWPORT[2] > 1, hasTouch: VIEWPORT[2] > 1 });

// Opens |address| over the throttled network and reads what the page noted
// (window.first, ...) once it calls sfEnded(); |prepare(page)| runs first. The page reports its end through a binding, so that waiting
// puts no script of the bench's into the page and polls nothing there while
// it starts (the player's start is work on the page's thread).
async function measure(browser, address, prepare) {
  const context = await browser.newContext(contextOptions());
  const page = await context.newPage();
  let ended;
  const end = new Promise((resolve) => { ended = resolve; });
  await page.exposeBinding('sfEnded', () => ended());
  if (prepare) await prepare(page);
  const cdp = await context.newCDPSession(page);
  // The browser's network events, the decoding workers' included: when the
  // page was asked for and when the last byte of each view file came in.
  const ends = [], failed = [];
  let navigated = 0;
  page.on('requestfinished', async (request) => {
    const t = request.timing();
    if (request.resourceType() === 'document' && !navigated) navigated = t.startTime;
    if (!VIEW_FILE.test(new URL(request.url()).pathname)) return;
    ends.push(t.startTime + t.responseEnd);
    const response = await request.response().catch(() => null);
    if (response && response.status() >= 400) failed.push(`${response.status()} ${request.url()}`);
  });
  page.on('requestfailed', (request) => {
    if (VIEW_FILE.test(new URL(request.url()).pathname)) failed.push(`${request.failure() && request.failure().errorText} ${request.url()}`);
  });
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytes = MBIT * 1e6 / 8;
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: LATENCY, downloadThroughput: bytes, uploadThroughput: bytes });
  await page.goto(address, { waitUntil: 'commit' });
  let timer;
  const stalled = new Promise((resolve) => { timer = setTimeout(resolve, 600000, true); });
  if (await Promise.race([end, stalled])) {
    // A stalled page names itself and what it had when it stalled.
    const first = await page.evaluate(() => window.first).catch(() => undefined);
    throw new Error(`${address} stalled: ${ends.length} view files in, first picture ${first ? Math.round(first) + ' ms' : 'never'}`);
  }
  clearTimeout(timer);
  const r = await page.evaluate(() => ({ first: window.first, drawn: window.drawn, turned: window.turned, zoomed: window.zoomed,
    loaded: window.player ? player.frames.every((f) => f.status === 2) : true, asked: window.asked,
    script: (performance.getEntriesByType('resource').find((e) => /spinforge_player\.js$/.test(e.name)) || {}).responseEnd }));
  r.all = Math.max(...ends) - navigated;
  r.files = ends.length;
  r.failed = failed;
  await context.close();
  return r;
}

const measurePlain = (browser, url) => measure(browser, url + '/plain.html');

// |action| "turn" or "zoom": presses keys as the first frame is drawn and
// ends the run once the view they lead to is drawn (window.turned, window.zoomed:
// ms after the presses).
const measurePlayer = (browser, url, action) => measure(browser, url + '/index.html', async (page) => {
  await keepPlayerHandle(page);
  await page.addInitScript((action) => {
    const act = () => {
      // A movie of one row turns by columns instead.
      const keys = Array(action === 'turn' ? 6 : 4).fill(action === 'zoom' ? '+' : (player.cfg.rows > 1 ? 'ArrowUp' : 'ArrowLeft'));
      const zooms = player.levelViews;
      for (const key of keys) player.container.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
      const pressed = performance.now();
      const check = () => {
        const here = player.currentIndex();
        if (action === 'turn' && player.shown === here && player.frames[here].status === 2) window.turned = performance.now() - pressed;
        else if (action === 'zoom' && player.levelViews > zooms) window.zoomed = performance.now() - pressed;
        else { requestAnimationFrame(check); return; }
        sfEnded();
      };
      requestAnimationFrame(check);
    };
    // The first picture shown: the page's poster of the start view (every
    // tile of a tiled one), or the player's first frame, whichever comes first.
    const shown = () => { if (!window.first) window.first = performance.now(); };
    document.addEventListener('load', (e) => {
      const poster = e.target.closest && e.target.closest('.sf-poster');
      if (poster && [...poster.querySelectorAll('img')].concat(poster.tagName === 'IMG' ? [poster] : []).every((i) => i.complete)) shown();
    }, true);
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
      if (this.canvas.parentNode && this.canvas.parentNode.classList.contains('sf-viewer')) {
        shown();
        if (!window.drawn) {
          window.drawn = performance.now();
          if (action) setTimeout(act, 0);
        }
      }
      return draw.apply(this, args);
    };
    // The player's first request of a view file (the start view's may come
    // from the page's poster).
    const fetchOriginal = window.fetch;
    window.fetch = function (input, ...rest) {
      if (!window.asked && /\/(images\/img_|tiles\/)/.test(String(input && input.url ? input.url : input))) window.asked = performance.now();
      return fetchOriginal.call(this, input, ...rest);
    };
    // Ends the run once every frame is decoded; "all" is read from the
    // network, so a look every 50 ms is enough.
    const watch = () => {
      if (window.player && player.frames.length && player.frames.every((f) => f.status >= 2)) sfEnded();
      else setTimeout(watch, 50);
    };
    if (!action) watch();
  }, action);
});

const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function main() {
  const names = process.argv.slice(2).filter((a, i, all) => !a.startsWith('--') && !(all[i - 1] || '').startsWith('--'));
  const browser = await launchBrowser();
  console.log(`${MBIT} Mbit/s, ${LATENCY} ms latency, cache off; viewport ${VIEWPORT[0]} x ${VIEWPORT[1]} at ${VIEWPORT[2] || 1}x;`
    + ` median of ${RUNS} alternating runs; ms from navigation start`);
  for (const name of names.length ? names : Object.keys(MOVIES)) {
    const output = await exportMovie(name);
    usePlayer(output);
    let server = await startServer(folderFiles(output));
    const viewList = await viewFiles(browser, server.url);
    await server.close();
    writePlainPage(output, viewList);
    const views = viewList.length;
    const bytes = viewList.flat().reduce((a, f) => a + fs.statSync(path.join(output, decodeURIComponent(f))).size, 0);
    server = await startServer(folderFiles(output));
    const plain = [], player = [], turns = [], zooms = [];
    for (let i = 0; i < RUNS; i++) {
      plain.push(await measurePlain(browser, server.url));
      player.push(await measurePlayer(browser, server.url));
    }
    for (let i = 0; i < RUNS; i++) {
      turns.push(await measurePlayer(browser, server.url, 'turn'));
      if (viewList[0].length > 1) zooms.push(await measurePlayer(browser, server.url, 'zoom'));
    }
    await server.close();
    const row = (label, runs) => {
      const first = median(runs.map((r) => r.first)), all = median(runs.map((r) => r.all));
      return { label, first, all };
    };
    const p = row('<img> page', plain), q = row('player page', player);
    console.log(`${name}: ${views} views, ${viewList[0].length} file(s) each, ${(bytes / 1048576).toFixed(1)} MB of pictures; load average ${os.loadavg()[0].toFixed(1)}`);
    const seen = Math.min(...plain.concat(player).map((r) => r.files));
    if (seen < viewList.flat().length) console.log(`  (only ${seen} of ${viewList.flat().length} view files seen arriving in one run: "all" is short)`);
    for (const r of [p, q]) console.log(`  ${r.label.padEnd(12)} first ${String(Math.round(r.first)).padStart(6)} ms   all ${String(Math.round(r.all)).padStart(6)} ms`);
    console.log(`  (the player's first frame drawn on its canvas: ${Math.round(median(player.map((r) => r.drawn)))} ms)`);
    console.log(`  player script in ${Math.round(median(player.map((r) => r.script)))} ms, its first view file asked for ${Math.round(median(player.map((r) => r.asked)))} ms;`
      + ` between them ${Math.round(median(player.map((r) => r.asked - r.script)))} ms (runs ${player.map((r) => Math.round(r.asked - r.script)).join(' ')})`);
    const failed = player.concat(turns, zooms).flatMap((r) => r.failed);
    console.log(`  every view loaded in every run: ${player.every((r) => r.loaded) ? 'yes' : 'no'}; refused or failed requests: ${failed.length}`
      + (failed.length ? ` (${[...new Set(failed.map((f) => f.split(' ')[0]))].join(', ')})` : ''));
    const list = (runs, key) => runs.map((r) => Math.round(r[key])).join(' ');
    console.log(`  turn during load (6 x up, or left in one row, as the first frame is drawn): ${Math.round(median(turns.map((r) => r.turned)))} ms (runs ${list(turns, 'turned')})`);
    if (zooms.length) console.log(`  zoom during load (4 x + as the first frame is drawn), its tiles: ${Math.round(median(zooms.map((r) => r.zoomed)))} ms (runs ${list(zooms, 'zoomed')})`);
    console.log(`  player / <img>: first ${(q.first / p.first).toFixed(2)}x, all ${(q.all / p.all).toFixed(2)}x` +
      `   (runs: first ${player.map((r) => Math.round(r.first)).join(' ')} vs ${plain.map((r) => Math.round(r.first)).join(' ')};` +
      ` all ${player.map((r) => Math.round(r.all)).join(' ')} vs ${plain.map((r) => Math.round(r.all)).join(' ')})`);
  }
  await browser.close();
}

main().catch((e) => { console.error(e); process.exit(1); });
