'use strict';
// The Flash 9 player plays a skin's actions as the HTML5 skin code does: on
// elements (place, angle, scale, opacity, visibility, text, a click passed
// on), on the player (moves, states, another configuration, full screen,
// links), on the page (sounds), from the skin timer (held down, under the
// pointer), and on targets found by id or pattern when they run. Each group
// is a skin of its own over the HTML5 page's Flash fallback (36 columns of
// 320 x 240 pictures; the movie is 320 x 296, the picture 28 pixels down).
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { fallback, square, openMovie, budget, decodePng, distance, slotColour, slotShown, movieShot } = require('./flash_harness');

const BLACK = [0, 0, 0];
const near = (colour, rgb, tolerance = 40) => distance(colour, rgb) <= tolerance;
const black = (colour) => near(colour, BLACK);
const picture = (slot) => (colour) => near(colour, slotColour(slot), 24);

// A white 20 x 20 button at (x, y) with one action.
const button = (id, x, type, value, target, { value2 = '', src = 'click', y = 200 } = {}) => `${square(id, x, y, '0xffffff')}`
  + `<action src="${src}" type="${type}" value="${value}" value2="${value2}" target="${target}" /></element>`;

// Opens the fallback page with the skin, on a clock the test advances
// with the option clock; run gets openMovie's helpers, press(x, y) clicking
// the movie there (default: a button's middle) and expect(what, x, y, done)
// waiting until the colour there is done.
async function withSkin(out, run, { clock = false } = {}) {
  await openMovie(out, 'movie.html', 0, async (movie) => {
    const { page, box, waitForColour, clock: pageTime } = movie;
    // On the page's clock a click waits until the page has seen each part
    // of it: a plain click could wait for a frame that paused time never draws.
    const click = async (x, y) => {
      if (!pageTime) return page.mouse.click(x, y);
      await pageTime.mouse.move(x, y);
      await pageTime.mouse.down();
      await pageTime.mouse.up();
    };
    const press = (x, y = 200) => click(box.x + x + 10, box.y + y + 10);
    const expect = async (what, x, y, done) => {
      const seen = await waitForColour(done, x, y);
      assert.ok(done(seen), `${what}: (${x}, ${y}) shows ${seen}`);
    };
    await run({ ...movie, press, click, expect });
  }, undefined, { clock });
}

test('Flash 9 skin actions place, scale, fade and turn elements, found by id or pattern when they run', async () => {
  const skin = `${square('box', 40, 40, '0x000000')}</element>${square('bar', 100, 120, '0x000000', 1, [60, 6])}</element>`
    + button('place', 10, 'setposition', '100/0', 'box')
    + button('step', 40, 'changerelativeposition', '30/0/150/', 'box')
    + button('grow', 70, 'togglescale', '2', 'box')
    + button('fade', 100, 'changealpha', '0,5', 'box')
    + button('turn', 130, 'setrotation', '90', 'bar')
    + button('hide', 160, 'hide', '', '#^b.x$')
    + button('show', 190, 'show', '', '%box');
  await withSkin(fallback('', skin), async ({ press, expect, colourAt, shot }) => {
    await expect('the box at its place', 50, 50, black);
    await press(10);
    await expect('set 100 to the right', 150, 50, black);
    assert.ok(picture(0)(await colourAt(50, 50)), 'its old place shows the picture');
    await press(40);
    await expect('moved 30 more', 180, 50, black);
    await press(40);
    await expect('moved up to its limit, 150', 200, 50, black);
    assert.ok(picture(0)(await colourAt(214, 50)), 'not past the limit');
    await press(70);
    await expect('twice its size about its centre', 185, 35, black);
    await press(70);
    await expect('its own size again', 185, 35, picture(0));
    await press(100);
    const half = slotColour(0).map((v) => v / 2);
    await expect('half transparent', 200, 50, (c) => near(c, half, 24));
    await press(130);
    await expect('the bar turned upright about its centre', 130, 100, black);
    assert.ok(picture(0)(await colourAt(105, 123)), 'its left end is gone');
    await press(160);
    await expect('hidden through a pattern', 200, 50, picture(0));
    await press(190);
    await expect('shown through its id, still half transparent', 200, 50, (c) => near(c, half, 24));
    await shot('flash9-skin-elements');
  }, { clock: true });
});

test('Flash 9 skin actions show, hide and write elements, pass clicks on, and run while the pointer is over', async () => {
  const skin = `${square('box', 40, 40, '0x000000')}</element>${square('mover', 200, 40, '0x0000ff')}</element>`
    + '<element x="100" y="150" anchor="0" width="120" height="20" id="note" visible="1" type="text" text="" align="0"'
    + ' color="0x000000" backgroundvisible="1" backgroundcolor="0xffffff" backgroundalpha="1" borderwidth="0" wordwrap="0"'
    + ' scrollbar="0" autosize="0" center="4"></element>'
    + button('toggle', 10, 'tooglevisible', '', 'box')
    + button('pass', 40, 'triggerclick', '', 'hider')
    + button('hider', 280, 'hide', '', 'box', { y: 100 })
    + button('twice', 70, 'show', '', 'box', { src: 'doubleclick' })
    + button('write', 100, 'settext', 'WWWWWWWW', 'note')
    + button('hover', 130, 'setrelativeposition', '1/0/60/', 'mover', { src: 'over' });
  await withSkin(fallback('', skin), async ({ page, box, press, expect, shot }) => {
    await press(10);
    await expect('toggled hidden', 50, 50, picture(0));
    await press(10);
    await expect('toggled visible', 50, 50, black);
    await press(40);
    await expect('hidden by the click passed on', 50, 50, picture(0));
    await page.mouse.dblclick(box.x + 80, box.y + 210);
    await expect('shown by a double click', 50, 50, black);

    // The text: dark letters on the white field.
    const letters = async () => {
      const png = await movieShot(page, box);
      let dark = 0;
      for (let y = 150; y < 170; y++) for (let x = 100; x < 220; x++) if (distance(png.pixel(x, y), BLACK) <= 100) dark++;
      return dark;
    };
    assert.strictEqual(await letters(), 0, 'the text starts empty');
    await press(100);
    let written = 0;
    for (const end = Date.now() + budget(10000); written < 20 && Date.now() < end;) written = await letters();
    assert.ok(written >= 20, `the text is written: ${written} dark pixels`);

    // Resting over the button moves the square a pixel every 10 ms, up to 60.
    await page.mouse.move(box.x + 140, box.y + 210);
    await expect('moved while the pointer rests over the button', 270, 50, (c) => near(c, [0, 0, 255]));
    await shot('flash9-skin-visibility');
  });
});

// The fallback with two states (state 1 shows the pictures five columns
// on) and another configuration, next/next.xml, whose pictures are ten
// columns on.
function viewMovie(skin) {
  const out = fallback('', skin);
  const config = path.join(out, 'object.xml');
  fs.writeFileSync(config, fs.readFileSync(config, 'utf8').replace('states="1"', 'states="2"'));
  const images = path.join(out, 'images');
  fs.mkdirSync(path.join(out, 'next', 'images'), { recursive: true });
  for (let c = 0; c < 36; c++) {
    fs.copyFileSync(path.join(images, `img_0_0_${(c + 5) % 36}.jpg`), path.join(images, `img_1_0_${c}.jpg`));
    fs.copyFileSync(path.join(images, `img_0_0_${(c + 10) % 36}.jpg`), path.join(out, 'next', 'images', `img_0_0_${c}.jpg`));
  }
  fs.copyFileSync(config, path.join(out, 'next', 'next.xml'));
  return out;
}

test('Flash 9 skin actions move the view, change its state and read another configuration', async () => {
  const skin = `${square('started', 10, 40, '0x000000', 0)}<action src="init" type="show" value="" value2="" target="$self" /></element>`
    + `${square('again', 40, 40, '0x000000', 0)}<action src="reload" type="show" value="" value2="" target="$self" /></element>`
    + button('jump', 10, 'moveto', '90/0/90', '')
    + button('state', 40, 'changeviewstate', '1', '')
    + button('home', 70, 'home', '', '')
    + button('glide', 100, 'moveto', '180/0/90', '', { value2: '5' })
    + button('back', 130, 'movehome', '5', '')
    + button('next', 160, 'gotonext', 'next/next.xml', '', { value2: '90/0/90' })
    // A node marker whose node id is the other configuration's address.
    + `${square('look', 0, 0, '0xffffff', 0)}</element>`
    + `<element x="190" y="200" anchor="0" width="20" height="20" id="marker" visible="1" type="marker" nodeid="next/next.xml">`
    + `<normal>\n${square('look', 0, 0, '0xffffff', 0)}</element>\n</normal>\n</element>`;
  await withSkin(viewMovie(skin), async ({ press, expect, colourAt, shot }) => {
    assert.ok(black(await colourAt(20, 50)), 'the init action showed its element');
    // The button pressed, and the picture then shown.
    for (const [x, what, slot] of [
      [10, 'column 9 after the jump', 9], [40, 'state 1 of column 9', 14], [70, 'the start view, state 0', 0],
      [100, 'column 18 after the glide', 18], [130, 'back at the start', 0],
      [190, 'the other configuration, read through the node marker', 10], [160, 'read again, at column 9', 19],
    ]) {
      await press(x);
      await expect(what, 250, 60, picture(slot));
    }
    await expect('the other configuration\'s reload action', 50, 50, black);
    await shot('flash9-skin-view');
  }, { clock: true });
});

// The rotation started and stopped by the skin, the polygon mode and the
// controller changed by it. The configuration has a polygon hotspot over
// the picture's top right (drawn in mode 1, translucent blue).
test('Flash 9 skin actions start and stop the rotation and change the polygon mode and the controller', async () => {
  const skin = button('mode', 10, 'changepolygonmode', '1', '')
    + button('toggle', 40, 'changepolygonmode', '1/0', '')
    + button('start', 70, 'startautorotate', '3', '')
    + button('stop', 100, 'stopautorotate', '', '')
    + button('absolute', 130, 'changeviewermode', '3', '');
  const out = fallback('', skin);
  const config = path.join(out, 'object.xml');
  fs.writeFileSync(config, fs.readFileSync(config, 'utf8').replace('</hotspots>', '<polyhotspot id="8" title="" url="" target="">'
    + '<polygon column="0" row="0" state="0" vertices="0.7,0.1;0.95,0.1;0.95,0.4;0.7,0.4"/></polyhotspot></hotspots>'));
  await withSkin(out, async ({ box, clock, press, click, expect, colourAt, waitForColour }) => {
    const tinted = (c) => c[2] > slotColour(0)[2] + 30;
    assert.ok(!tinted(await colourAt(250, 60)), 'the polygon is hidden at first');
    await press(10);
    await expect('mode 1 draws the polygon', 250, 60, tinted);
    await press(40);
    await expect('toggled back to mode 0', 250, 60, (c) => !tinted(c));

    await press(70);
    const seen = new Set();
    await waitForColour((c) => { if (slotShown(c) >= 0) seen.add(slotShown(c)); return seen.size >= 4; }, 100, 60);
    assert.ok(seen.size >= 4, `the rotation turns the object: ${[...seen]}`);
    await press(100);
    // Stopped (with the next frame): the view shows one column for two
    // seconds of the page's time.
    await clock.advance(100);
    const stopped = slotShown(await colourAt(100, 60));
    for (let spent = 0; spent < 2000; spent += 250) {
      await clock.advance(250);
      assert.strictEqual(slotShown(await colourAt(100, 60)), stopped, `the rotation stopped after ${spent} ms`);
    }

    await press(130);
    await click(box.x + 240, box.y + 100);
    await expect('the absolute controller shows the column under the pointer', 100, 60, picture(9));
  }, { clock: true });
});

// A sound plays as in the HTML5 player: the page's audio element named by
// the action's target.
test('Flash 9 skin action plays its sound on the page', async () => {
  const out = fallback('', button('sound', 100, 'playsound', '1', 'chime', { y: 150 }));
  const html = path.join(out, 'movie.html');
  fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('<body>', '<body><audio id="chime" src="chime.mp3" preload="none"></audio>'));
  await withSkin(out, async ({ page, clock, press }) => {
    await page.evaluate(() => {
      window.played = [];
      HTMLMediaElement.prototype.play = function () { window.played.push(this.id); return Promise.resolve(); };
    });
    await press(100, 150);
    const played = await clock.until(() => page.evaluate(() => window.played), (names) => names.length > 0, 'sound',
      { step: 100, limit: 10000 }).catch(() => page.evaluate(() => window.played));
    assert.deepStrictEqual(played, ['chime']);
  }, { clock: true });
});

// Held down, "panleft" with the speed 0.5 turns 0.5 degrees per 10 ms of
// the skin timer: 50 degrees, 5 of the 36 columns, a second. Held for about
// 1.6 s of the page's time, it turns 5 columns a second of the time between
// the press and the release the page saw, within the frame the press begins
// with (colours unique near column 0); released, it stays there.
test('Flash 9 skin button held turns at the speed of its action', async () => {
  const skin = button('left', 10, 'panleft', '0.5', '', { src: 'pressed' });
  await withSkin(fallback('', skin), async ({ page, clock, box, colourAt }) => {
    const pointerAt = () => page.evaluate(() => window.sfPointer.at);
    await clock.mouse.move(box.x + 20, box.y + 210);
    await clock.mouse.down();
    const down = await pointerAt();
    await clock.advance(1600);
    await clock.mouse.up();
    const expected = 5 * (await pointerAt() - down) / 1000;
    await clock.advance(200);
    const held = slotShown(await colourAt());
    assert.ok(Math.abs(held - expected) <= 1, `the held button turned to column ${held}, for ${expected.toFixed(1)}`);
    await clock.advance(500);
    assert.strictEqual(slotShown(await colourAt()), held, 'released, the view stays');
  }, { clock: true });
});

test('Flash 9 skin actions enter and leave full screen, whose events run actions', async () => {
  const skin = `${square('full', 10, 40, '0x000000', 0)}<action src="enterfullscreen" type="show" value="" value2="" target="$self" />`
    + '<action src="exitfullscreen" type="hide" value="" value2="" target="$self" /></element>'
    + button('enter', 10, 'enterfullscreen', '', '')
    + button('leave', 40, 'exitfullscreen', '', '');
  await withSkin(fallback('', skin), async ({ page, box, press, shot }) => {
    const fullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
    // In full screen the movie's top left corner is the page's.
    const at = async (x, y) => ((await fullScreen()) ? [x, y] : [box.x + x, box.y + y]);
    const marker = async () => {
      const [x, y] = await at(20, 50);
      return black(decodePng(await page.screenshot({ clip: { x, y, width: 1, height: 1 } })).pixel(0, 0));
    };
    const until = async (done, what) => {
      for (const end = Date.now() + budget(20000); !(await done()) && Date.now() < end;) await page.waitForTimeout(100);
      assert.ok(await done(), what);
    };
    await press(10);
    await until(fullScreen, 'the movie fills the screen');
    await until(marker, 'the enter action showed its element');
    await shot('flash9-skin-fullscreen');
    const [x, y] = await at(50, 210);
    await page.mouse.click(x, y);
    await until(async () => !(await fullScreen()), 'the movie left full screen');
    await until(async () => !(await marker()), 'the leave action hid its element');
  });
});

// The fallback's configuration with a point hotspot (id 7, its marker in
// the middle of the picture) linking to url in the target.
function withPointHotspot(out, url, target) {
  const config = path.join(out, 'object.xml');
  fs.writeFileSync(config, fs.readFileSync(config, 'utf8').replace('</hotspots>', `<hotspot id="7" title="" url="${url}"`
    + ` target="${target}"><location column="0" row="0" state="0" x="0.5" y="0.5"/></hotspot></hotspots>`));
  return out;
}

// An element standing in for a hotspot acts when the pointer enters and
// leaves the hotspot: shown while the pointer is on the point, then hidden.
test('Flash 9 skin element standing in for a hotspot acts with it', async () => {
  const skin = '<element x="10" y="40" anchor="0" width="20" height="20" id="proxy" visible="0" type="rectangle"'
    + ' backgroundvisible="1" backgroundcolor="0x000000" backgroundalpha="1" borderwidth="0" center="4" hotspotproxy="7">'
    + '<action src="enter" type="show" value="" value2="" target="$self" />'
    + '<action src="leave" type="hide" value="" value2="" target="$self" /></element>';
  await withSkin(withPointHotspot(fallback('', skin), '', ''), async ({ box, clock, expect }) => {
    await clock.mouse.move(box.x + 160, box.y + 140);
    await clock.advance(20);
    await clock.mouse.move(box.x + 160, box.y + 148);
    await expect('shown while the pointer is on the hotspot', 20, 50, black);
    await clock.mouse.move(box.x + 250, box.y + 60);
    await expect('hidden when it has left', 20, 50, picture(0));
  }, { clock: true });
});

// A link without a target opens in the page itself, as in the HTML5 player:
// a point hotspot's (its marker in the middle of the picture) and a skin
// button's.
for (const [name, skin, hotspot, x, y] of [
  ['point hotspot', '', true, 160, 148],
  ['skin button', button('link', 10, 'gotourl', 'https://example.com/button', ''), false, 20, 210],
]) {
  test(`Flash 9 ${name} link without a target opens in the page`, async () => {
    const out = fallback('', skin || '<element x="0" y="0" anchor="0" width="1" height="1" id="dot" visible="0" type="rectangle"></element>');
    if (hotspot) withPointHotspot(out, 'https://example.com/point', '');
    await openMovie(out, 'movie.html', 0, async ({ page, box }) => {
      await page.context().route('https://example.com/**', (route) => route.fulfill({ body: 'linked', contentType: 'text/plain' }));
      const opened = [];
      page.context().on('page', (p) => opened.push(p.url()));
      await page.mouse.click(box.x + x, box.y + y);
      await page.waitForURL('https://example.com/**', { timeout: budget(10000) });
      assert.deepStrictEqual(opened, [], 'no other window opened');
    });
  });
}
