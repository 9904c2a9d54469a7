#!/usr/bin/env node
// Walks published pages as their users do, in headless Chromium over a
// throttled network (DevTools network emulation, 20 Mbit/s, 40 ms per
// request, no cache), during the first load and after it, at phone sizes
// (portrait and landscape, 3x, touch), a tablet and a desktop. Movies are
// exported by the program in batch mode:
//   tiles     24 x 12 photographs as level tiles (1600, 800, 400; tiles of
//             256; the 800 level loaded at the start), preloaded
//   finetiles the same with the 1600 level loaded at the start
//   34        34 photographs, one row
//   hotspots  the 34 with two point hotspots whose titles carry markup
//   embedded  the Embedded XML page beside the project file, its
//             configuration in output/
//   package   the package template, unpacked and served with the page the
//             preview server writes for a package
// On each page: touch drags both ways, a pinch, a mouse drag, the wheel,
// the arrow keys, + and -, every skin button tapped and clicked; then,
// after the load, the keys and the hotspots by keyboard. It prints, per
// page and viewport, how long each view turned to took to show, the most
// requests on their way at once, refused or failed requests, the page's
// errors, document scrolls or zooms, whether getPercentLoaded() reached 1
// before every picture was in, and the hotspots' names.
//
// The pages get the player script of --player (the source tree's by default).
//
//   node bench/player/walk.js [--build build] [--player file] [--mbit 20] [--latency 40] [--viewports name,...] [page ...]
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
const MBIT = Number(arg('--mbit', 20));
const PLAYER = path.resolve(arg('--player', path.join(SOURCE, 'resources', 'player', 'spinforge_player.js')));
const LATENCY = Number(arg('--latency', 40));
const SCRATCH = fs.mkdtempSync(path.join(os.tmpdir(), 'sf-walk-'));

const VIEWPORTS = {
  'phone portrait': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'phone landscape': { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

// Level tiles of 256 (1600, 800 and 400 wide), the |loaded| one loaded at the start.
const tileLevels = (loaded) => '<leveltileenabled>1</leveltileenabled><leveltilesize>256</leveltilesize>'
  + [1600, 800, 400].map((w) => `<leveltile><width>${w}</width>${w === loaded ? '<loadstart>1</loadstart>' : ''}</leveltile>`).join('');
const hotspots = '<hotspots><enabled>1</enabled>'
  + '<hotspot><type>point</type><id>lid</id><title>&lt;b&gt;Lid&lt;/b&gt; &amp;amp; &lt;i&gt;handle&lt;/i&gt;</title>'
  + '<url>https://example.org/lid</url><reusecolumn>1</reusecolumn><reuserow>1</reuserow>'
  + '<pointitem><xpos>500</xpos><ypos>300</ypos></pointitem></hotspot>'
  + '<hotspot><type>point</type><id>base</id><title>Base&lt;br/&gt;plate</title><reusecolumn>1</reusecolumn><reuserow>1</reuserow>'
  + '<pointitem><xpos>900</xpos><ypos>800</ypos></pointitem></hotspot></hotspots>';

// name: pictures, grid, replacements of the sample template, page path.
const PAGES = {
  tiles: { pictures: '288', columns: 24, rows: 12, replace: [['<allowzoom>1</allowzoom>', `<allowzoom>1</allowzoom>${tileLevels(800)}`]] },
  finetiles: { pictures: '288', columns: 24, rows: 12, replace: [['<allowzoom>1</allowzoom>', `<allowzoom>1</allowzoom>${tileLevels(1600)}`]] },
  34: { pictures: '34', columns: 34, rows: 1 },
  hotspots: { pictures: '34', columns: 34, rows: 1, replace: [['<hotspots/>', hotspots]] },
  embedded: {
    pictures: '34', columns: 34, rows: 1, root: '.', page: 'index.html',
    replace: [['<filename>output/$n.xml</filename>', '<filename>output/$n_out.xml</filename>'],
      ['<filename>output/index.html</filename>', '<filename>index.html</filename>'],
      ['<template>normal.bwt</template>', '<template>normal.bwt</template><values><value id="jsxml">true</value></values>']],
  },
  package: {
    pictures: '34', columns: 34, rows: 1, root: 'package',
    replace: [['<filename>output/index.html</filename>', '<filename>output/movie.bwpkg</filename>'],
      ['<template>normal.bwt</template>', '<template>bwpkg.bwt</template>']],
  },
};

// The page the preview server writes for a package holding the object player.
const PACKAGE_PAGE = `<!DOCTYPE html>
<html><head><meta http-equiv="Content-Type" content="text/html;charset=UTF-8">
<title>Park</title>
<meta name="viewport" content="width=device-width, initial-scale=1.0, minimum-scale=1.0, maximum-scale=1.0" />
<style>html { height:100%; } body { height:100%; margin: 0px; overflow:hidden; }</style>
</head><body>
<script type="text/javascript" src="spinforge_player.js"></script>
<script type="text/javascript" src="skin.js"></script>
<div id="container" style="width:100%;height:100%;">This content requires HTML5/CSS3.</div>
<script type="text/javascript">
obj=new spinforgePlayer("container");
skin=new spinforgeSkin(obj);
obj.readConfigUrl("object.xml");
</script></body></html>
`;

async function exportPage(name) {
  const spec = PAGES[name];
  const folder = path.join(SCRATCH, name, 'movie');
  fs.mkdirSync(folder, { recursive: true });
  for (const [file, data] of await movieFiles(spec.pictures)) {
    const m = /img_0_(\d+)_(\d+)\.jpg$/.exec(file);
    if (m) fs.writeFileSync(path.join(folder, `p_${m[1].padStart(3, '0')}_${m[2].padStart(3, '0')}.jpg`), data);
  }
  let template = fs.readFileSync(path.join(SOURCE, 'resources', 'sample', 'sample.sfgr'), 'utf8')
    .replace('<columns>36</columns>', `<columns>${spec.columns}</columns>`)
    .replace('<rows>3</rows>', `<rows>${spec.rows}</rows>`)
    .replace('<startrow>1</startrow>', `<startrow>${Math.floor(spec.rows / 2)}</startrow>`);
  for (const [from, to] of spec.replace || []) {
    if (!template.includes(from)) throw new Error(`template lacks ${from}`);
    template = template.replace(from, to);
  }
  const file = path.join(SCRATCH, name, 'template.sfgr');
  fs.writeFileSync(file, template);
  const home = path.join(SCRATCH, name, 'home');
  fs.mkdirSync(home);
  execFileSync(path.join(BUILD, 'src', 'app', 'spinforge'), ['-x', '--createprojectfile', folder, '-t', file],
    { env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, 'config'), XDG_DATA_HOME: path.join(home, 'data'), QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  // The player script under test in place of the exported one.
  const player = fs.readFileSync(PLAYER, 'utf8').replace('<<L>>', '<<U>>');
  for (const dir of [folder, path.join(folder, 'output')]) {
    if (fs.existsSync(path.join(dir, 'spinforge_player.js'))) fs.writeFileSync(path.join(dir, 'spinforge_player.js'), player);
  }
  if (spec.root === 'package') {
    const root = path.join(SCRATCH, name, 'package');
    fs.mkdirSync(root);
    execFileSync('python3', ['-m', 'zipfile', '-e', path.join(folder, 'output', 'movie.bwpkg'), root]);
    fs.writeFileSync(path.join(root, 'spinforge_player.js'), player);
    fs.writeFileSync(path.join(root, 'index.html'), PACKAGE_PAGE);
    return root;
  }
  return spec.root === '.' ? folder : path.join(folder, 'output');
}

// Page side: notes every first-pass frame's state and the percent loaded on
// each animation frame, the most document scroll and zoom, and the moments
// a view was turned to and shown.
function watchPage(page) {
  return page.addInitScript(() => {
    window.sfWalk = { early: [], scrolled: 0, scale: 1, percentOne: null };
    const look = () => {
      const w = window.sfWalk;
      w.scrolled = Math.max(w.scrolled, Math.abs(window.scrollX) + Math.abs(window.scrollY),
        document.scrollingElement ? document.scrollingElement.scrollTop + document.scrollingElement.scrollLeft : 0);
      if (window.visualViewport && Math.abs(visualViewport.scale - 1) > 0.01) w.scale = Math.max(w.scale, visualViewport.scale);
      const p = window.player;
      if (p && p.cfg && p.firstPass) {
        const percent = p.getPercentLoaded();
        const missing = p.firstPass.filter((i) => p.frames[i].status !== 2).length;
        if (percent === 1 && w.percentOne === null) w.percentOne = performance.now();
        if (percent === 1 && missing) w.early.push(missing);
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

// Time in ms until the view the player is at is drawn from its own frame.
async function timeToShow(page) {
  const t0 = Date.now();
  await page.waitForFunction(() => {
    const here = player.currentIndex();
    return player.shown === here && player.frames[here].status === 2 && !player.drag && !player.pinch
      && !player.velocity.pan && !player.velocity.tilt && !player.move && !player.skinPress;
  }, null, { timeout: 120000, polling: 20 });
  return Date.now() - t0;
}

async function viewerMiddle(page) {
  const r = await page.evaluate(() => player.divViewer.getBoundingClientRect().toJSON());
  return { x: Math.round(r.x + r.width / 2), y: Math.round(r.y + r.height / 2), r };
}

const where = (page) => page.evaluate(() => `${player.getCurrentColumn()}/${player.getCurrentRow()} z${player.getZoom().toFixed(2)}`);

async function walk(browser, url, viewportName) {
  const options = VIEWPORTS[viewportName];
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const problems = [], failed = [], log = [];
  const inFlight = new Set();
  let most = [];
  // A view's picture or tile: the player's own requests.
  const file = (u) => /\/(images\/img_|tiles\/)/.test(u);
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`pageerror: ${e}`));
  page.on('request', (r) => {
    if (!file(r.url())) return;
    inFlight.add(r);
    if (inFlight.size > most.length) most = [...inFlight].map((q) => `${q.resourceType()} ${new URL(q.url()).pathname}`);
  });
  page.on('requestfinished', async (r) => {
    inFlight.delete(r);
    const response = await r.response().catch(() => null);
    if (response && response.status() >= 400) failed.push(`${response.status()} ${r.url()}`);
  });
  page.on('requestfailed', (r) => {
    inFlight.delete(r);
    const why = r.failure() && r.failure().errorText;
    if (why !== 'net::ERR_ABORTED') failed.push(`${why} ${r.url()}`);
  });
  await keepPlayerHandle(page);
  await watchPage(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytes = MBIT * 1e6 / 8;
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: LATENCY, downloadThroughput: bytes, uploadThroughput: bytes });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const step = async (what, act) => {
    const before = await where(page);
    try {
      await act();
      const ms = await timeToShow(page);
      log.push(`${what}: ${before} -> ${await where(page)} shown in ${ms} ms`);
    } catch (e) {
      log.push(`${what}: FAILED ${e.message.split('\n')[0]}`);
    }
  };
  const touchDrag = async (from, to) => {
    await touch('touchStart', [{ x: from.x, y: from.y }]);
    for (let i = 1; i <= 10; i++) await touch('touchMove', [{ x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10 }]);
    await touch('touchEnd', []);
  };
  const buttons = () => page.evaluate(() => [...document.querySelectorAll('.sf-skin [role=button]')]
    .filter((b) => b.getBoundingClientRect().width > 0)
    .map((b) => { const r = b.getBoundingClientRect(); return { name: b.getAttribute('aria-label'), x: r.x + r.width / 2, y: r.y + r.height / 2 }; }));

  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.player && player.cfg && player.shown >= 0, null, { timeout: 120000, polling: 20 });
  log.push(`first view drawn after ${Date.now() - t0} ms`);
  const mid = await viewerMiddle(page);
  await page.focus('#container').catch(() => {});
  const actions = async (phase) => {
    if (options.hasTouch) {
      await step(`${phase} touch drag left`, () => touchDrag({ x: mid.x + 60, y: mid.y }, { x: mid.x - 60, y: mid.y }));
      await step(`${phase} touch drag down`, () => touchDrag({ x: mid.x, y: mid.y - 60 }, { x: mid.x, y: mid.y + 60 }));
      await step(`${phase} pinch out`, async () => {
        await touch('touchStart', [{ x: mid.x - 20, y: mid.y, id: 0 }, { x: mid.x + 20, y: mid.y, id: 1 }]);
        for (let i = 1; i <= 8; i++) await touch('touchMove', [{ x: mid.x - 20 - i * 10, y: mid.y, id: 0 }, { x: mid.x + 20 + i * 10, y: mid.y, id: 1 }]);
        await touch('touchEnd', []);
      });
      await step(`${phase} pinch in`, async () => {
        await touch('touchStart', [{ x: mid.x - 100, y: mid.y, id: 0 }, { x: mid.x + 100, y: mid.y, id: 1 }]);
        for (let i = 1; i <= 8; i++) await touch('touchMove', [{ x: mid.x - 100 + i * 10, y: mid.y, id: 0 }, { x: mid.x + 100 - i * 10, y: mid.y, id: 1 }]);
        await touch('touchEnd', []);
      });
      await page.evaluate(() => player.zoom !== 1 && player.zoomAt(1, 0, 0));
    } else {
      await step(`${phase} mouse drag`, async () => {
        await page.mouse.move(mid.x, mid.y);
        await page.mouse.down();
        await page.mouse.move(mid.x + 120, mid.y + 40, { steps: 10 });
        await page.mouse.up();
      });
      await step(`${phase} wheel in`, () => page.mouse.wheel(0, -300));
      await step(`${phase} wheel out`, () => page.mouse.wheel(0, 600));
    }
    await page.focus('#container').catch(() => {});
    for (const key of ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', '+', '-']) await step(`${phase} key ${key}`, () => page.keyboard.press(key));
    for (const b of await buttons()) {
      if (/full ?screen/i.test(b.name || '')) continue;
      if (options.hasTouch) await step(`${phase} tap ${b.name}`, () => page.touchscreen.tap(b.x, b.y));
      await step(`${phase} click ${b.name}`, () => page.mouse.click(b.x, b.y));
      if (await page.evaluate(() => player.isAutorotating())) await page.evaluate(() => player.stopAutorotate());
    }
    const full = (await buttons()).find((b) => /full ?screen/i.test(b.name || ''));
    if (full) {
      await page.mouse.click(full.x, full.y);
      await page.waitForTimeout(300);
      log.push(`${phase} fullscreen button: isFullscreen ${await page.evaluate(() => player.isFullscreen())}`);
      await page.mouse.click(full.x, full.y);
    }
  };
  await actions('during load');
  const during = await page.evaluate(() => ({ done: player.frames.filter((f) => f.status >= 2).length, all: player.frames.length }));
  log.push(`load after the walk: ${during.done}/${during.all} frames`);
  await page.waitForFunction(() => player.frames.every((f) => f.status >= 2) && player.getPercentLoaded() === 1, null, { timeout: 600000, polling: 100 });
  log.push(`all loaded after ${Date.now() - t0} ms`);
  await actions('after load');
  // Hotspots by keyboard: every focusable element of the movie in Tab order.
  await page.focus('#container').catch(() => {});
  const names = [];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    const n = await page.evaluate(() => {
      const e = document.activeElement;
      return e && e !== document.body ? `${e.tagName.toLowerCase()}${e.className ? '.' + String(e.className).split(' ')[0] : ''} "${e.getAttribute('aria-label') || e.textContent.trim().slice(0, 40)}"` : null;
    });
    if (!n || names.includes(n)) break;
    names.push(n);
  }
  const w = await page.evaluate(() => window.sfWalk);
  await context.close();
  return { log, problems, failed, most, names, scrolled: w.scrolled, scale: w.scale, early: w.early.length };
}

async function main() {
  const names = process.argv.slice(2).filter((a, i, all) => !a.startsWith('--') && !(all[i - 1] || '').startsWith('--'));
  const viewports = (arg('--viewports', '') || Object.keys(VIEWPORTS).join(',')).split(',');
  const browser = await launchBrowser();
  console.log(`${MBIT} Mbit/s, ${LATENCY} ms latency, cache off`);
  try {
    for (const name of names.length ? names : Object.keys(PAGES)) {
      const root = await exportPage(name);
      const server = await startServer(folderFiles(root));
      for (const vp of viewports) {
        console.log(`== ${name}, ${vp}`);
        const r = await walk(browser, `${server.url}/${PAGES[name].page || 'index.html'}`, vp);
        for (const line of r.log) console.log(`  ${line}`);
        console.log(`  most requests on their way: ${r.most.length} (${r.most.join(', ')}); refused or failed: ${r.failed.length ? r.failed.slice(0, 5).join('; ') : 'none'}`);
        console.log(`  page errors: ${r.problems.length ? r.problems.slice(0, 5).join('; ') : 'none'}`);
        console.log(`  document scrolled ${r.scrolled} px, zoomed ${r.scale}; percent 1 before all loaded: ${r.early} frames`);
        console.log(`  Tab order: ${r.names.join(', ') || 'nothing'}`);
      }
      await server.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(SCRATCH, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
