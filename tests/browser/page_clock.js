'use strict';
// A clock the test advances. Once stopped, the page's time (timers, Date,
// performance.now) is Chromium's virtual time: it stands still until the
// test grants some, then every timer due in that time runs, however slow
// the machine. Animation frames come from a timer every 1000 / 60 ms of
// that time, so a player that turns by frames or by time turns the same
// between two readings on any machine. Until stopped, the page runs on the
// real clock (loading, a player's first view).

const FRAME_MS = 1000 / 60;
// Real time after which a page whose time has not moved since the last look
// is taken to wait for a request that never comes (granted page time goes
// on without it), and an input call to return before the test fails.
const STALL_MS = 30000;
const INPUT_LIMIT_MS = 120000;
// The keys clock.pageKeyboard sends, with their code and key code.
const KEYS = {
  ArrowLeft: ['ArrowLeft', 37], ArrowUp: ['ArrowUp', 38], ArrowRight: ['ArrowRight', 39], ArrowDown: ['ArrowDown', 40],
  Home: ['Home', 36], End: ['End', 35], Shift: ['ShiftLeft', 16], ' ': ['Space', 32], '+': ['Equal', 187], '-': ['Minus', 189],
};

// Runs in the page before its scripts: frames from timers; sfLate(ms),
// which makes every timer and frame come ms late, as on a page kept busy;
// and sfPointer, the last pointer event the page saw (position, buttons,
// how many events, when).
function timerFrames(frameMs) {
  window.sfPointer = { x: NaN, y: NaN, buttons: 0, events: 0 };
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) {
    addEventListener(type, (e) => {
      window.sfPointer = { x: e.clientX, y: e.clientY, buttons: e.buttons, events: window.sfPointer.events + 1, at: performance.now() };
    }, true);
  }
  const setTimer = window.setTimeout.bind(window);
  let late = 0;
  window.sfLate = (ms) => { late = ms; };
  window.setTimeout = (f, delay, ...args) => setTimer(f, (Number(delay) || 0) + late, ...args);
  const waiting = new Map();
  let nextId = 1, timer = 0;
  const frame = () => {
    timer = 0;
    const now = performance.now();
    const due = [...waiting.values()];
    waiting.clear();
    for (const callback of due) {
      try { callback(now); } catch (e) { queueMicrotask(() => { throw e; }); }
    }
  };
  window.requestAnimationFrame = (callback) => {
    waiting.set(nextId, callback);
    if (!timer) {
      const now = performance.now();
      timer = setTimer(frame, (Math.floor(now / frameMs) + 1) * frameMs - now + late);
    }
    return nextId++;
  };
  window.cancelAnimationFrame = (id) => { waiting.delete(id); };
}

// Installs the page's frames from timers (before the page loads) and
// returns the clock: stop() stops the page's time, advance(ms) lets ms of
// it pass and returns once they have, until(probe, ok, what) advances in
// steps until ok accepts what probe() returns (and returns that), failing
// after limit ms of page time with what it saw last. mouse.move(x, y),
// mouse.down() and mouse.up() return once the page has seen them, so that
// the time advanced next comes after them (a pointer move reaches the page
// with its next drawing, not with the call).
//
// clock.mouse.wheel(dx, dy) turns the wheel where the pointer is.
// clock.pageMouse does the same from within the page (clock.pointer)
// instead of through the browser's input, which a page whose time stands
// still takes in only after a drawing, slowly on a busy machine; with
// { inPage: true } it is clock.mouse. clock.keyboard (press, down and up
// a key) is the browser's keyboard, with { inPage: true } clock.pageKeyboard,
// which sends the key events from within the page: a key from the browser
// makes some pages (the Flash emulator's) hold the answers to their
// requests for the next 50 ms of their time, which never pass while the
// clock waits for those answers. stallMs: how long the page's time may
// stand still in real time before granted time passes without the
// requests the page waits for.
async function pageClock(page, { inPage = false, stallMs = STALL_MS } = {}) {
  await page.addInitScript(timerFrames, FRAME_MS);
  // Requests the page has sent and not yet seen answered.
  const fetching = new Set();
  page.on('request', (r) => fetching.add(r));
  for (const end of ['requestfinished', 'requestfailed']) page.on(end, (r) => fetching.delete(r));
  // Budgets granted and expiries reported. Chromium never takes a budget
  // back: each ends with an expiry when the page's time reaches it, even
  // after another policy was set. So a grant sets one budget and waits for
  // as many expiries as budgets were granted, never taking an earlier
  // budget's expiry for its own.
  let cdp = null, granted = 0, expired = 0;
  const woken = new Set();
  const session = async () => {
    if (!cdp) {
      cdp = await page.context().newCDPSession(page);
      cdp.on('Emulation.virtualTimeBudgetExpired', () => {
        expired++;
        for (const wake of woken) wake();
      });
    }
    return cdp;
  };
  // The page's time now; NaN while a document is coming in.
  const pageNow = () => page.evaluate(() => performance.now()).catch(() => NaN);
  // Resolves true on the next expiry, false after ms of real time; rejects
  // when the page closes or crashes.
  const nextExpiry = (ms) => new Promise((resolve, reject) => {
    const done = (result) => {
      clearTimeout(timer);
      woken.delete(wake);
      page.off('close', gone);
      page.off('crash', gone);
      result instanceof Error ? reject(result) : resolve(result);
    };
    const wake = () => done(true);
    const gone = () => done(new Error('the page closed or crashed while its clock ran'));
    const timer = setTimeout(done, ms, false);
    woken.add(wake);
    page.once('close', gone);
    page.once('crash', gone);
  });
  // Lets |budget| ms of page time pass and returns once they have, however
  // slowly the page runs. Time stands still while the page waits for the
  // network; time that has not moved for stallMs of real time with the
  // page waiting goes on without that wait (a request never answered) up
  // to the same budget's end; a page whose time stands even then, for
  // INPUT_LIMIT_MS, fails the test with what it was fetching.
  const grant = async (budget) => {
    await session();
    const target = ++granted;
    let last = await pageNow(), mode = 'pauseIfNetworkFetchesPending';
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: mode, budget });
    while (expired < target) {
      if (await nextExpiry(mode === 'advance' ? INPUT_LIMIT_MS : stallMs)) continue;
      const seen = await pageNow();
      if (!Object.is(seen, last)) {
        last = seen;
        continue;
      }
      const pending = [...fetching].map((r) => r.url());
      if (mode === 'advance') {
        throw new Error(`the page's time stands still: ${budget} ms did not pass, fetching ${JSON.stringify(pending)}`);
      }
      process.stderr.write(`page clock: the page's time stood still for ${stallMs / 1000} s of real time `
        + `(fetching ${pending.length ? pending.join(', ') : 'nothing'}); the rest of ${budget} ms passes without waiting\n`);
      mode = 'advance';
      await cdp.send('Emulation.setVirtualTimePolicy', { policy: mode });
    }
  };
  const policy = async (budget) => {
    if (budget !== undefined) return grant(budget);
    await (await session()).send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  };
  const clock = {
    stopped: false,
    async stop() { await policy(); clock.stopped = true; },
    async advance(ms) {
      if (!clock.stopped) await clock.stop();
      if (ms > 0) await policy(ms);
    },
    async until(probe, ok, what, { step = 50, limit = 20000 } = {}) {
      if (!clock.stopped) await clock.stop();
      let seen = await probe();
      for (let spent = 0; !ok(seen); spent += step) {
        if (spent >= limit) throw new Error(`${what}: after ${limit} ms of page time, last saw ${JSON.stringify(seen)}`);
        await clock.advance(step);
        seen = await probe();
      }
      return seen;
    },
  };
  // Waits until the page has seen a pointer event after action: at (x, y)
  // for a move, with the button down for a press, up for a release. A
  // pointer event may wait for the page's next frame: when it has not
  // arrived within 100 ms of real time, the page's time goes on in steps of
  // 5 ms until it has (the page's own times of its events tell how long).
  // The limit only ends a wait that would never succeed.
  // A move to where the pointer is already sends no event; a move that has
  // not arrived after a second is sent again.
  const seen = async (action, expected) => {
    const state = ([{ x, y, down }, before]) => {
      const p = window.sfPointer;
      const there = down === undefined ? Math.abs(p.x - x) < 1 && Math.abs(p.y - y) < 1 : ((p.buttons & 1) === 1) === down;
      return { events: p.events, ok: there && (p.events > before || (down === undefined && before < 0)) };
    };
    const { events, ok: already } = await page.evaluate(state, [expected, -1]);
    if (already && expected.down === undefined) return;
    let acted = false;
    let acting = action().finally(() => { acted = true; });
    const start = Date.now();
    let sent = start;
    while (!acted || !(await page.evaluate(state, [expected, events])).ok) {
      // An input call the page never answers would hang the test: it
      // fails here instead.
      if (Date.now() - start > INPUT_LIMIT_MS) {
        acting.catch(() => {});
        throw new Error(`the page did not see the pointer event ${JSON.stringify(expected)}`);
      }
      if (acted && expected.down === undefined && Date.now() - sent > 1000) {
        acted = false;
        sent = Date.now();
        acting = action().finally(() => { acted = true; });
      }
      if (Date.now() - start < 100) await new Promise((resolve) => setTimeout(resolve, 10));
      else if (clock.stopped) await clock.advance(5);
    }
    await acting;
  };
  const browserMouse = {
    move: (x, y) => seen(() => page.mouse.move(x, y), { x, y }),
    down: () => seen(() => page.mouse.down(), { down: true }),
    up: () => seen(() => page.mouse.up(), { down: false }),
    wheel: (deltaX, deltaY) => clock.act(() => page.mouse.wheel(deltaX, deltaY)),
  };
  const at = { x: 0, y: 0, buttons: 0 };
  clock.pageMouse = {
    move: (x, y) => { Object.assign(at, { x, y }); return clock.pointer('pointermove', x, y, at.buttons); },
    down: () => { at.buttons = 1; return clock.pointer('pointerdown', at.x, at.y, 1); },
    up: () => { at.buttons = 0; return clock.pointer('pointerup', at.x, at.y, 0); },
    wheel: (deltaX, deltaY) => page.evaluate(([x, y, deltaX, deltaY]) => {
      let target = document.elementFromPoint(x, y);
      for (let inner; target.shadowRoot && (inner = target.shadowRoot.elementFromPoint(x, y)) && inner !== target;) target = inner;
      target.dispatchEvent(new WheelEvent('wheel', {
        clientX: x, clientY: y, deltaX, deltaY, deltaMode: 0, bubbles: true, composed: true, cancelable: true,
      }));
    }, [at.x, at.y, deltaX, deltaY]),
  };
  clock.mouse = inPage ? clock.pageMouse : browserMouse;
  const shift = { down: false };
  const key = (type, name) => {
    if (!KEYS[name]) throw new Error(`no code for the key ${JSON.stringify(name)}`);
    if (name === 'Shift') shift.down = type === 'keydown';
    return page.evaluate(([type, key, [code, keyCode], shiftKey]) => {
      let target = document.activeElement || document.body;
      while (target.shadowRoot && target.shadowRoot.activeElement) target = target.shadowRoot.activeElement;
      target.dispatchEvent(new KeyboardEvent(type, {
        key, code, keyCode, which: keyCode, shiftKey, bubbles: true, composed: true, cancelable: true,
      }));
    }, [type, name, KEYS[name], shift.down]);
  };
  clock.pageKeyboard = {
    down: (name) => key('keydown', name),
    up: (name) => key('keyup', name),
    press: async (name) => { await key('keydown', name); await key('keyup', name); },
  };
  clock.keyboard = inPage ? clock.pageKeyboard : page.keyboard;
  // Sends a pointer event of the mouse (pointerdown, pointermove or
  // pointerup, with the buttons held after it) from within the page to the
  // element at (x, y), inside shadow roots too, at the page's time now. A
  // real move reaches a paused page only with a drawing, after page time
  // the test did not choose; a motion whose speed matters (a flick) is
  // sent this way, a move after each time granted.
  clock.pointer = (type, x, y, buttons) => page.evaluate(([type, x, y, buttons]) => {
    let target = document.elementFromPoint(x, y);
    for (let inner; target.shadowRoot && (inner = target.shadowRoot.elementFromPoint(x, y)) && inner !== target;) target = inner;
    target.dispatchEvent(new PointerEvent(type, {
      pointerId: 1, pointerType: 'mouse', isPrimary: true, clientX: x, clientY: y, screenX: x, screenY: y,
      button: type === 'pointermove' ? -1 : 0, buttons, bubbles: true, composed: true, cancelable: true,
    }));
  }, [type, x, y, buttons]);
  // Runs an input action (a wheel turn, say) whose call may return only
  // once the page has drawn: after 100 ms of real time the page's time goes
  // on in steps of 5 ms until it has returned.
  clock.act = async (action) => {
    let acted = false;
    const acting = action().finally(() => { acted = true; });
    const start = Date.now();
    while (!acted) {
      if (Date.now() - start > INPUT_LIMIT_MS) {
        acting.catch(() => {});
        throw new Error(`an input action did not return in ${INPUT_LIMIT_MS / 1000} s`);
      }
      if (Date.now() - start < 100 || !clock.stopped) await new Promise((resolve) => setTimeout(resolve, 10));
      else await clock.advance(5);
    }
    return acting;
  };
  // A screenshot needs the page to draw: taken while the page's time goes on
  // in steps of 20 ms, for pictures kept for a person, never for verdicts,
  // so one a busy machine can't take in time is left out.
  clock.screenshot = async (options) => {
    let taken = false;
    const shot = page.screenshot(options).catch(() => null).finally(() => { taken = true; });
    while (clock.stopped && !taken) await clock.advance(20);
    return shot;
  };
  return clock;
}

module.exports = { pageClock, FRAME_MS };
