#!/usr/bin/env node
// Start-up of the object player in headless Chromium over a loopback server:
// time to the first frame and to fully interactive (every picture of the
// first pass decoded, getPercentLoaded() 1) for three movies made here:
//   34      34 columns of 1500 x 1000 JPEG pictures
//   288     24 columns x 12 rows of 1500 x 1000 JPEG pictures
//   tiled   36 columns of 3000 x 2000 pictures as level tiles (3000, 1500,
//           750, 375 px wide, 512 px tiles; the two widest marked for
//           preloading, as a viewer wanting a sharp zoom would set them)
//   288wide 24 x 12 pictures of 1500 x 1000 as level tiles with a level wider
//           than the pictures (3000, 1500, 750, 375; 3000 and 1500 preloaded),
//           as the writer wrote them before it capped levels at the
//           pictures' width
//   288capped  the same tiles without the 3000 level (1500 preloaded), as the
//           writer writes them now
// The movies are cached in $TMPDIR/sf-player-startup between runs.
//
//   node bench/player/startup.js [--player path/to/spinforge_player.js] [--runs N] [movie ...]
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchBrowser } = require('../../tests/browser/launch');
const { configXml, pageHtml, startServer } = require('../../tests/browser/player_harness');

const arg = (name, def) => { const i = process.argv.indexOf(name); return i > 0 ? process.argv[i + 1] : def; };
const PLAYER = arg('--player', path.join(__dirname, '..', '..', 'resources', 'player', 'spinforge_player.js'));
const RUNS = Number(arg('--runs', 3));
const CACHE = path.join(os.tmpdir(), 'sf-player-startup');

const MOVIES = {
  34: { columns: 34, rows: 1, width: 1500, height: 1000 },
  288: { columns: 24, rows: 12, width: 1500, height: 1000 },
  tiled: { columns: 36, rows: 1, width: 3000, height: 2000, levels: [3000, 1500, 750, 375], tile: 512, preload: [3000, 1500] },
  '288wide': { columns: 24, rows: 12, width: 1500, height: 1000, levels: [3000, 1500, 750, 375], tile: 512, preload: [3000, 1500] },
  '288capped': { files: '288wide', columns: 24, rows: 12, width: 1500, height: 1000, levels: [1500, 750, 375], tile: 512, preload: [1500] },
};

// Draws the pictures (or their level tiles) of |movie| in the page; returns
// name -> base64 JPEG, one row at a time so that the page's memory stays low.
function drawRow(page, movie, row) {
  return page.evaluate(async ({ movie, row }) => {
    const files = {};
    const { width, height } = movie;
    const canvas = new OffscreenCanvas(width, height);
    const g = canvas.getContext('2d');
    let seed = 1 + row * 7919;
    const rnd = () => { seed = (seed * 16807) % 2147483647; return seed / 2147483647; };
    const b64 = async (c) => {
      const bytes = new Uint8Array(await (await c.convertToBlob({ type: 'image/jpeg', quality: 0.85 })).arrayBuffer());
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(s);
    };
    for (let c = 0; c < movie.columns; c++) {
      const grad = g.createLinearGradient(0, 0, width, height);
      grad.addColorStop(0, `hsl(${c * 10},60%,${30 + row * 3}%)`);
      grad.addColorStop(1, `hsl(${c * 10 + 120},60%,${50 + row * 2}%)`);
      g.fillStyle = grad;
      g.fillRect(0, 0, width, height);
      for (let i = 0; i < 400; i++) {
        g.fillStyle = `hsla(${rnd() * 360},70%,${rnd() * 100}%,0.5)`;
        g.beginPath();
        g.arc(rnd() * width, rnd() * height, (5 + rnd() * 60) * width / 1500, 0, Math.PI * 2);
        g.fill();
      }
      g.fillStyle = '#fff';
      g.font = `${Math.round(height / 8)}px sans-serif`;
      g.fillText(`${c}/${row}`, width / 30, height / 6);
      if (!movie.levels) {
        files[`images/img_0_${row}_${c}.jpg`] = await b64(canvas);
        continue;
      }
      const index = c + movie.columns * row;
      // Named by %l (0 = narrowest), so that a movie with fewer wide levels
      // can use the same files.
      for (let l = 0; l < movie.levels.length; l++) {
        const lw = movie.levels[l], lh = Math.round(lw * height / width);
        const level = new OffscreenCanvas(lw, lh);
        level.getContext('2d').drawImage(canvas, 0, 0, lw, lh);
        for (let y = 0; y * movie.tile < lh; y++) {
          for (let x = 0; x * movie.tile < lw; x++) {
            const tw = Math.min(movie.tile, lw - x * movie.tile), th = Math.min(movie.tile, lh - y * movie.tile);
            const tile = new OffscreenCanvas(tw, th);
            tile.getContext('2d').drawImage(level, x * movie.tile, y * movie.tile, tw, th, 0, 0, tw, th);
            files[`tiles/c${index}_l${movie.levels.length - 1 - l}_${y}_${x}.jpg`] = await b64(tile);
          }
        }
      }
    }
    return files;
  }, { movie, row });
}

async function movieFiles(name) {
  const movie = MOVIES[name];
  const folder = path.join(CACHE, movie.files || name);
  if (!fs.existsSync(path.join(folder, '.done'))) {
    console.log(`making movie ${name} ...`);
    const browser = await launchBrowser();
    const page = await browser.newPage();
    const source = movie.files ? MOVIES[movie.files] : movie;
    for (let r = 0; r < source.rows; r++) {
      for (const [file, b64] of Object.entries(await drawRow(page, source, r))) {
        fs.mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
        fs.writeFileSync(path.join(folder, file), Buffer.from(b64, 'base64'));
      }
    }
    await browser.close();
    fs.writeFileSync(path.join(folder, '.done'), '');
  }
  const files = new Map();
  const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).forEach((e) => {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p); else if (e.name !== '.done') files.set('/' + path.relative(folder, p), fs.readFileSync(p));
  });
  walk(folder);
  const input = { columns: movie.columns, rows: movie.rows, windowwidth: 640, windowheight: 480, fileextension: 'jpg',
    width: movie.width, height: movie.height, preview: 4 };
  const config = { input, zoom: { min: 1, default: 1, max: 4 } };
  if (movie.levels) {
    Object.assign(input, { leveltilesize: movie.tile, overlap: 0, levelbias: 0.4, leveltileurl: 'tiles/c%c_l%l_%y_%x.jpg' });
    config.levels = movie.levels.map((w) => ({ width: w, height: Math.round(w * movie.height / movie.width), preload: movie.preload.includes(w) ? 1 : 0 }));
  }
  files.set('/object.xml', configXml(config));
  files.set('/spinforge_player.js', fs.readFileSync(PLAYER));
  files.set('/index.html', pageHtml({ size: [640, 480] }));
  return files;
}

async function measure(browser, files) {
  const server = await startServer(files);
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
      if (!window.firstFrame && this.canvas.parentNode && this.canvas.parentNode.classList.contains('sf-viewer')) {
        window.firstFrame = performance.now();
      }
      return draw.apply(this, args);
    };
  });
  await page.goto(`${server.url}/index.html`);
  await page.waitForFunction(() => window.firstFrame, null, { timeout: 300000, polling: 10 });
  await page.waitForFunction(() => window.player && player.getPercentLoaded() === 1, null, { timeout: 300000, polling: 20 });
  const result = await page.evaluate(() => ({ first: window.firstFrame, interactive: performance.now() }));
  result.requests = server.log.length;
  result.tiles = server.log.filter((e) => /\/tiles\//.test(e.url)).length;
  await context.close();
  await server.close();
  return result;
}

async function main() {
  const names = process.argv.slice(2).filter((a, i, all) => !a.startsWith('--') && !(all[i - 1] || '').startsWith('--'));
  const browser = await launchBrowser();
  console.log(`player: ${PLAYER}; player area 640 x 480 in an 800 x 600 page; loopback HTTP, no throttling; median of ${RUNS} runs`);
  for (const name of names.length ? names : Object.keys(MOVIES)) {
    const files = await movieFiles(name);
    const runs = [];
    for (let i = 0; i < RUNS; i++) runs.push(await measure(browser, files));
    const median = (k) => runs.map((r) => r[k]).sort((a, b) => a - b)[Math.floor(runs.length / 2)];
    console.log(`${name.padEnd(6)} first frame ${String(Math.round(median('first'))).padStart(6)} ms, fully interactive ${String(Math.round(median('interactive'))).padStart(6)} ms,` +
      ` ${median('requests')} requests by then (${median('tiles')} tiles)`);
  }
  await browser.close();
}

module.exports = { movieFiles };

if (require.main === module) main().catch((e) => { console.error(e); process.exit(1); });
