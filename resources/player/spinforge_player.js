// Spinforge object player: shows an object movie in a page and turns it with
// the mouse, touch, wheel and keyboard. Calls, fields and hooks are described
// in README.md beside this file.
(function (global) {
  'use strict';

  // While this reads "<<L>>" a right click opens the player's own menu; the
  // export turns it into "<<U>>", which leaves the browser's menu alone.
  var MENU_MARKER = '<<L>>';

  var FOV_AT_ZOOM_1 = 90;
  var TILT_PER_ROW = 10;
  // One zoom step of a key press or a tap on a zoom button.
  var ZOOM_STEP = 1.25;
  var AUTOROTATE_DEG_PER_SEC = 30;
  var TICK_MS = 10;
  var MAX_SIDE = 4096;
  // Requests in flight at a time, pictures and tiles together: the
  // connections a browser opens to one server. The rest wait in the
  // player's queue, where what the viewer looks at goes to the front. A
  // request holds its place until its bytes are in, not while they are
  // decoded, so the network never waits for decoding.
  var REQUESTS_IN_FLIGHT = 6;
  // A request that failed on the way (no answer, the server busy) is sent
  // again this many times, after a pause that doubles each time.
  var REQUEST_RETRIES = 3;
  var RETRY_PAUSE_MS = 250;
  var INERTIA_MS = 350;
  // One notch of a mouse wheel, in CSS pixels.
  var WHEEL_TICK = 40;
  var CLICK_SLOP = 5;
  // Shortest press of a skin button: long enough for the skin's timer to
  // see the button held.
  var MIN_PRESS_MS = 3 * TICK_MS;
  // A press released sooner is a tap: a zoom button zooms one step.
  var TAP_MS = 250;
  var AREA_MASK_CACHE = 12;

  var STATUS_NONE = 0, STATUS_LOADING = 1, STATUS_READY = 2, STATUS_FAILED = 3;

  var TEXT = {
    noConfig: 'The movie configuration could not be loaded.',
    badConfig: 'The movie configuration could not be read.',
    noPictures: 'The movie configuration names no pictures.',
    noStartPicture: 'The pictures of this movie could not be loaded.',
    missingPicture: 'Picture missing',
    help: 'Drag or use the left and right arrow keys to turn the object, up and down to tilt it. ' +
      'Plus and minus zoom, Home returns to the start view, Space starts or stops the rotation, ' +
      'F switches full screen and Escape leaves it. Tab reaches the buttons; Enter or Space presses them.',
    fullscreen: 'Full screen',
    about: 'Spinforge Object Player',
    movie: 'Object movie'
  };

  // ---------------------------------------------------------------- helpers

  function clamp(v, lo, hi) { return v < lo ? lo : (v > hi ? hi : v); }
  function mod(a, n) { return ((a % n) + n) % n; }

  function attrNum(el, name, def) {
    if (!el) return def;
    var v = el.getAttribute(name);
    if (v === null || v === '') return def;
    var n = parseFloat(v);
    return isFinite(n) ? n : def;
  }
  function attrInt(el, name, def) { return Math.round(attrNum(el, name, def)); }
  function attrFlag(el, name, def) { return attrNum(el, name, def ? 1 : 0) !== 0; }
  function attrText(el, name) {
    var v = el ? el.getAttribute(name) : null;
    return v === null ? '' : v;
  }
  function childElements(el, name) {
    var out = [];
    for (var c = el ? el.firstElementChild : null; c; c = c.nextElementSibling) {
      if (c.nodeName === name) out.push(c);
    }
    return out;
  }
  function childElement(el, name) { return childElements(el, name)[0] || null; }

  // "0xrrggbb" (or "#rrggbb") and an alpha 0..1 to a CSS colour.
  function attrColour(el, name, def, alpha) {
    var v = attrText(el, name).replace(/^0x|^#/i, '');
    var n = /^[0-9a-f]{1,6}$/i.test(v) ? parseInt(v, 16) : def;
    var a = clamp(alpha === undefined ? 1 : alpha, 0, 1);
    return 'rgba(' + ((n >> 16) & 255) + ',' + ((n >> 8) & 255) + ',' + (n & 255) + ',' + a + ')';
  }

  function escapeHtml(s) {
    return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
  }
  // The text without its markup tags: "<", any one character, then all up
  // to the next ">" (as the page strips the title for its heading).
  // A skin element answers a press when it is a button or the skin gave
  // it a handler of the mouse or a finger.
  var PRESS_HANDLERS = ['onclick', 'onmousedown', 'onmouseup', 'onmouseover', 'onmouseout', 'ontouchstart', 'ontouchend'];
  function answersPress(e) {
    return e.getAttribute('role') === 'button' || PRESS_HANDLERS.some(function (h) { return typeof e[h] === 'function'; });
  }
  function removeTags(s) {
    return String(s).replace(/<[\s\S][^>]*>/g, '');
  }
  // A hotspot's name: its title with line breaks as blanks and without its
  // other markup, as the hotspot editor lists it.
  function hotspotName(s) {
    return removeTags(String(s).replace(/<br[^>]*>/gi, ' ')).replace(/\s+/g, ' ').trim();
  }
  function unescapeHtml(s) {
    return String(s).replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
      .replace(/&#39;/g, "'").replace(/&amp;/g, '&');
  }

  function toNumber(v, def) {
    if (typeof v === 'number') return isFinite(v) ? v : def;
    if (typeof v === 'string' && v.trim() !== '') {
      var n = parseFloat(v.replace(',', '.'));
      return isFinite(n) ? n : def;
    }
    return def;
  }

  // Tile names: "%" + zeros + letter; zeros pad, an upper-case letter adds 1.
  function fillPattern(pattern, vars) {
    return pattern.replace(/%(0*)([\s\S]?)/g, function (m, zeros, ch) {
      var lower = ch.toLowerCase();
      var v = Object.prototype.hasOwnProperty.call(vars, lower) ? vars[lower] : 0;
      if (ch !== lower) v += 1;
      var s = String(v);
      while (s.length < zeros.length + 1) s = '0' + s;
      return s;
    });
  }

  function joinPath(folder, name) {
    if (!folder) return name;
    return folder.charAt(folder.length - 1) === '/' ? folder + name : folder + '/' + name;
  }

  // The address of a file named by its path relative to the configuration
  // (as "imagepath" and "leveltileurl" hold it): every path segment encoded,
  // so that "#", "?" and "%" in folder and file names stay part of the path.
  // A full address (with a scheme) is used as it is.
  function pathUrl(p, base) {
    var href = /^[a-z][a-z0-9+.\-]*:/i.test(p) ? p : p.split('/').map(encodeURIComponent).join('/');
    return new URL(href, base).href;
  }

  function slotKey(c, r, s) { return c + '.' + r + '.' + s; }

  function reducedMotion() {
    return !!(global.matchMedia && global.matchMedia('(prefers-reduced-motion: reduce)').matches);
  }

  // Decodes a picture source (a Blob or a loaded image), scaled to w x h when
  // given; never larger than MAX_SIDE on a side.
  function decodePicture(source, w, h) {
    if (global.createImageBitmap) {
      var opts = w && h ? { resizeWidth: Math.max(1, Math.round(w)), resizeHeight: Math.max(1, Math.round(h)), resizeQuality: 'high' } : undefined;
      return createImageBitmap(source, opts).then(function (bmp) {
        if (bmp.width <= MAX_SIDE && bmp.height <= MAX_SIDE) return bmp;
        var f = MAX_SIDE / Math.max(bmp.width, bmp.height);
        var nw = Math.round(bmp.width * f), nh = Math.round(bmp.height * f);
        bmp.close();
        return createImageBitmap(source, { resizeWidth: nw, resizeHeight: nh, resizeQuality: 'high' });
      });
    }
    var image = source instanceof Blob ? loadImage(URL.createObjectURL(source)) : Promise.resolve(source);
    return image.then(function (img) {
      if (source instanceof Blob) URL.revokeObjectURL(img.src);
      var c = document.createElement('canvas');
      c.width = Math.round(w || img.naturalWidth); c.height = Math.round(h || img.naturalHeight);
      c.getContext('2d').drawImage(img, 0, 0, c.width, c.height);
      return c;
    });
  }

  function pageBackground() {
    var b = document.body ? global.getComputedStyle(document.body).backgroundColor : '';
    return !b || b === 'transparent' || /^rgba\(.*,\s*0\)$/.test(b) ? '#fff' : b;
  }

  function releaseBitmap(b) { if (b && b.close) b.close(); }

  // Resolves with |img| once it has loaded; rejects when it cannot.
  function loadedImage(img) {
    if (img.complete) return img.naturalWidth ? Promise.resolve(img) : Promise.reject(new Error('cannot load ' + img.src));
    return new Promise(function (resolve, reject) {
      img.addEventListener('load', function () { resolve(img); });
      img.addEventListener('error', function () { reject(new Error('cannot load ' + img.src)); });
    });
  }

  function fireMouse(target, type) {
    target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, view: global }));
  }

  function loadImage(url) {
    return new Promise(function (resolve, reject) {
      var img = new Image();
      img.onload = function () { resolve(img); };
      img.onerror = function () { reject(new Error('cannot load ' + url)); };
      img.src = url;
    });
  }

  // The bytes of a picture as a Blob; a page opened from a file may not
  // fetch, so there the picture comes as a loaded image element.
  // A failure the server may not repeat (no answer, a dropped connection,
  // the server busy) is marked |retry|.
  function fetchPicture(url, signal) {
    if (global.location.protocol === 'file:') return loadImage(url);
    return fetch(url, { signal: signal }).then(function (r) {
      if (!r.ok) {
        var e = new Error(r.status + ' ' + url);
        e.retry = r.status === 408 || r.status === 429 || r.status >= 500;
        throw e;
      }
      return r.blob();
    }).catch(function (e) {
      if (!('retry' in e)) e.retry = e.name !== 'AbortError';
      throw e;
    });
  }

  // Frame pictures are decoded in a worker where one can be made, so that
  // the page stays responsive while they arrive. The page fetches them: a
  // request goes out the moment a place is free, without waiting for a
  // worker to start or to answer.
  var WORKER_SOURCE = [
    'var generation = 0, decoding = Promise.resolve();',
    'onmessage = function (e) {',
    '  var d = e.data, mine = generation;',
    '  if (d.abort) { generation++; return; }',
    // One picture decoded at a time: pictures that arrive faster wait as
    // bytes, and those of a dropped load are not decoded at all.
    '  decoding = decoding.then(function () {',
    '    if (mine !== generation) throw new Error("aborted");',
    '    return createImageBitmap(d.blob, d.options);',
    '  }).then(function (bitmap) { postMessage({ id: d.id, bitmap: bitmap }, [bitmap]); },',
    '    function (err) { postMessage({ id: d.id, error: String(err) }); });',
    '};'
  ].join('\n');

  // Pictures decoded at a time, in the workers or on the page's thread.
  function decoderCount() { return clamp((global.navigator.hardwareConcurrency || 2) - 1, 1, 4); }

  // A few workers, since each decodes one picture at a time.
  function PictureWorker() {
    var url = URL.createObjectURL(new Blob([WORKER_SOURCE], { type: 'text/javascript' }));
    var count = decoderCount();
    var self = this;
    this.pending = new Map();
    this.next = 1;
    this.workers = [];
    var done = function (e) {
      var job = self.pending.get(e.data.id);
      self.pending.delete(e.data.id);
      if (!job) return;
      if (e.data.error) job.reject(new Error(e.data.error)); else job.resolve(e.data.bitmap);
    };
    // A worker that can't start (a page policy forbids it, memory runs
    // out) fails its pictures; they are then decoded on the page's thread.
    var failed = function (e) {
      if (e && e.preventDefault) e.preventDefault();
      self.broken = true;
      self.pending.forEach(function (job) { job.reject(new Error('worker failed')); });
      self.pending.clear();
    };
    for (var i = 0; i < count; i++) {
      var w = new Worker(url);
      w.onmessage = done;
      w.onerror = failed;
      this.workers.push(w);
    }
  }

  // Drops every decode waiting (another movie is read).
  PictureWorker.prototype.abort = function () {
    this.workers.forEach(function (w) { w.postMessage({ abort: true }); });
    this.pending.forEach(function (job) { job.reject(new Error('aborted')); });
    this.pending.clear();
  };

  PictureWorker.create = function () {
    if (!global.Worker || !global.createImageBitmap || global.location.protocol === 'file:') return null;
    try { return new PictureWorker(); } catch (e) { return null; }
  };

  // Resolves to the picture in |blob| decoded at w x h.
  PictureWorker.prototype.decode = function (blob, w, h) {
    var self = this, id = this.next++;
    var options = { resizeWidth: Math.round(w), resizeHeight: Math.round(h), resizeQuality: 'high' };
    return new Promise(function (resolve, reject) {
      self.pending.set(id, { resolve: resolve, reject: reject });
      self.workers[id % self.workers.length].postMessage({ id: id, blob: blob, options: options });
    });
  };

  function pointInPolygon(x, y, pts) {
    var inside = false;
    for (var i = 0, j = pts.length - 1; i < pts.length; j = i++) {
      var xi = pts[i][0], yi = pts[i][1], xj = pts[j][0], yj = pts[j][1];
      if (((yi > y) !== (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
    }
    return inside;
  }

  // Box [x0, y0, x1, y1] around polygons, null for none.
  function polygonBox(polys) {
    var b = null;
    (polys || []).forEach(function (poly) {
      poly.forEach(function (p) {
        if (!b) b = [p[0], p[1], p[0], p[1]];
        b = [Math.min(b[0], p[0]), Math.min(b[1], p[1]), Math.max(b[2], p[0]), Math.max(b[3], p[1])];
      });
    });
    return b;
  }

  // Box of each index of an area mask, in fractions of the picture.
  function areaBoxes(mask) {
    var boxes = {};
    for (var y = 0, i = 0; y < mask.h; y++) {
      for (var x = 0; x < mask.w; x++, i++) {
        var idx = mask.data[i];
        if (!idx) continue;
        var b = boxes[idx];
        if (!b) boxes[idx] = [x, y, x + 1, y + 1];
        else { if (x < b[0]) b[0] = x; if (x + 1 > b[2]) b[2] = x + 1; b[3] = y + 1; }
      }
    }
    for (var k in boxes) boxes[k] = [boxes[k][0] / mask.w, boxes[k][1] / mask.h, boxes[k][2] / mask.w, boxes[k][3] / mask.h];
    return boxes;
  }

  var STYLE = [
    '.sf-player{position:relative;overflow:hidden;outline-offset:2px;user-select:none;-webkit-user-select:none;-webkit-tap-highlight-color:transparent}',
    '.sf-player.sf-fake-fullscreen{position:fixed!important;left:0!important;top:0!important;width:100vw!important;height:100vh!important;z-index:2147483000}',
    '.sf-player:focus:not(:focus-visible){outline:none}',
    '.sf-player>*{box-sizing:border-box}',
    '.sf-viewer{position:absolute;overflow:hidden;touch-action:none;cursor:grab}',
    '.sf-viewer.sf-dragging{cursor:grabbing}',
    '.sf-viewer canvas,.sf-viewer .sf-poster{position:absolute;left:0;top:0;width:100%;height:100%}',
    '.sf-viewer .sf-poster{object-fit:contain;margin:0;border:0}',
    '.sf-hotspots{position:absolute;left:0;top:0;width:100%;height:100%;pointer-events:none}',
    '.sf-player:fullscreen,.sf-player.sf-fake-fullscreen{background:var(--sf-background,#000)}',
    '.sf-point{position:absolute;box-sizing:border-box;width:16px;height:16px;margin:-8px 0 0 -8px;border-radius:50%;background:rgba(255,255,255,.85);border:2px solid rgba(0,0,0,.7);pointer-events:auto;cursor:pointer}',
    // Polygon and area hotspots are links over their outline's box for the
    // keyboard; the pointer finds them on the canvas.
    '.sf-region{position:absolute;pointer-events:none;border-radius:3px}',
    '.sf-hotspots .bwskin{pointer-events:auto}',
    '.sf-skin{position:absolute;left:0;top:0;width:100%;height:100%;pointer-events:none;transform-origin:0 0}',
    '.sf-skin .bwskin{pointer-events:auto}',
    // Buttons keep a held finger (no scrolling, no callout) and show the
    // keyboard focus and a switched-on state on any background.
    '.sf-skin [role=button],.sf-hotspots [role=button]{touch-action:none;-webkit-touch-callout:none}',
    '.sf-skin [role=button]:focus,.sf-hotspots [role=link]:focus{outline:none}',
    '.sf-skin [role=button]:focus-visible,.sf-hotspots [role=link]:focus-visible{outline:3px solid #ffbf47;outline-offset:1px;box-shadow:0 0 0 6px #000}',
    '.sf-skin [aria-pressed=true]{filter:drop-shadow(0 0 2px #39f) drop-shadow(0 0 2px #39f) drop-shadow(0 0 1px #fff)}',
    '.sf-label{position:absolute;pointer-events:none;padding:1px 4px;font:13px/1.3 sans-serif;overflow:hidden;z-index:3}',
    '.sf-message{position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);max-width:80%;padding:8px 12px;background:rgba(0,0,0,.75);color:#fff;font:14px/1.4 sans-serif;border-radius:4px;text-align:center;z-index:4}',
    '.sf-message:empty{display:none}',
    '.sf-progress{position:absolute;left:0;bottom:0;height:3px;background:rgba(60,120,220,.9);transition:width .2s;z-index:2;pointer-events:none}',
    '.sf-progress.sf-incomplete{background:rgba(230,50,30,.95);box-shadow:0 0 0 1px rgba(0,0,0,.5)}',
    // The sign of a view whose picture is missing: in the middle of the
    // view, readable on any background, never in the way of a drag.
    '.sf-missing{position:absolute;left:50%;top:50%;width:56px;height:56px;max-width:50%;max-height:50%;transform:translate(-50%,-50%);pointer-events:none;z-index:1}',
    '.sf-missing svg{display:block;width:100%;height:100%}',
    '.sf-menu{position:absolute;z-index:5;background:#fff;color:#000;border:1px solid #888;box-shadow:0 2px 6px rgba(0,0,0,.3);font:13px sans-serif;padding:2px 0;min-width:190px;white-space:nowrap}',
    '.sf-menu div{padding:4px 12px;cursor:default}',
    '.sf-menu div[role=menuitem]:hover,.sf-menu div[role=menuitem]:focus{background:#ddd;outline:none}',
    '.sf-hidden-text{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}'
  ].join('\n');

  // A picture frame struck through, on a dark disc.
  var MISSING_SIGN = '<svg viewBox="0 0 48 48" aria-hidden="true">' +
    '<circle cx="24" cy="24" r="23" fill="rgba(0,0,0,.6)" stroke="rgba(255,255,255,.8)" stroke-width="1.5"/>' +
    '<rect x="11" y="14" width="26" height="20" rx="2" fill="none" stroke="#fff" stroke-width="2.5"/>' +
    '<path d="M14 31l7-8 5 5 3-3 5 6" fill="none" stroke="#fff" stroke-width="2" stroke-linejoin="round"/>' +
    '<circle cx="30" cy="20" r="2.5" fill="#fff"/>' +
    '<path d="M11 37L37 11" stroke="#f43" stroke-width="4" stroke-linecap="round"/></svg>';

  function installStyle() {
    if (document.getElementById('spinforge-player-style')) return;
    var s = document.createElement('style');
    s.id = 'spinforge-player-style';
    s.textContent = STYLE;
    (document.head || document.documentElement).appendChild(s);
  }

  function makeDiv(cls, parent) {
    var d = document.createElement('div');
    if (cls) d.className = cls;
    if (parent) parent.appendChild(d);
    return d;
  }

  // ---------------------------------------------------------- configuration

  function emptyUserdata() {
    return { title: '', description: '', author: '', datetime: '', copyright: '', source: '',
      information: '', comment: '', latitude: '', longitude: '', tags: [] };
  }

  function emptyHotspot() {
    return { id: '', title: '', url: '', target: '', skinid: '' };
  }

  function ConfigError(message) { this.message = message; }

  // Flags of "control": property, attribute, default.
  var CONTROL_FLAGS = {
    wrapX: ['wrapx', true], wrapY: ['wrapy', false], revX: ['revx', false], revY: ['revy', false],
    swapXY: ['swapxy', false], mass: ['simulatemass', true], lockedMouse: ['lockedmouse', false],
    lockedKeyboard: ['lockedkeyboard', false], lockedWheel: ['lockedwheel', false],
    invertWheel: ['invertwheel', false], trapWheel: ['trapwheel', true], autoMove: ['automovemode', true],
    dblFullscreen: ['dblclickfullscreen', false]
  };

  // Reads the XML document into a plain object; throws ConfigError when it
  // describes no movie.
  function parseConfig(doc) {
    var root = doc && doc.documentElement;
    if (!root || root.nodeName !== 'vrobject' || doc.getElementsByTagName('parsererror').length) {
      throw new ConfigError(TEXT.badConfig);
    }
    var input = childElement(root, 'input');
    var control = childElement(root, 'control');
    var view = childElement(root, 'view');
    var start = childElement(view, 'start');
    var zoom = childElement(view, 'zoom');
    var viewer = childElement(view, 'viewer');
    var auto = childElement(root, 'autorotate');
    var ud = childElement(root, 'userdata');
    var cfg = {};

    cfg.columns = attrInt(input, 'columns', 0);
    cfg.rows = attrInt(input, 'rows', 1);
    cfg.states = attrInt(input, 'states', 1);
    // Without "input" the configuration shows an empty stage (the skin
    // editor's preview).
    cfg.empty = !input;
    if (!cfg.empty && !(cfg.columns >= 1 && cfg.rows >= 1 && cfg.states >= 1) ||
        cfg.columns * cfg.rows * cfg.states > 100000) {
      throw new ConfigError(TEXT.noPictures);
    }
    cfg.windowWidth = attrInt(input, 'windowwidth', 640);
    cfg.windowHeight = attrInt(input, 'windowheight', 480);
    cfg.extension = attrText(input, 'fileextension') || 'jpg';
    cfg.imagePath = input && input.hasAttribute('imagepath') ? attrText(input, 'imagepath') : 'images';
    cfg.preload = attrFlag(input, 'preload', true);
    cfg.preview = Math.max(0, attrInt(input, 'preview', 0));
    cfg.width = Math.max(0, attrInt(input, 'width', 0));
    cfg.height = Math.max(0, attrInt(input, 'height', 0));

    cfg.levels = childElements(input, 'level').map(function (l) {
      return { width: attrInt(l, 'width', 0), height: attrInt(l, 'height', 0),
        preload: attrFlag(l, 'preload', false), predecode: attrFlag(l, 'predecode', false) };
    }).filter(function (l) { return l.width > 0; });
    cfg.levels.sort(function (a, b) { return b.width - a.width; });
    cfg.levels.forEach(function (l, i) {
      l.index = i;
      if (!l.height) l.height = cfg.width && cfg.height ? Math.round(l.width * cfg.height / cfg.width) : l.width;
    });
    cfg.tileSize = Math.max(1, attrInt(input, 'leveltilesize', 512));
    cfg.levelBias = clamp(attrNum(input, 'levelbias', 0.4), 0, 0.9);
    cfg.overlap = attrFlag(input, 'overlap', true) ? 1 : 0;
    cfg.tileUrl = attrText(input, 'leveltileurl') || 'tiles/c%c_l%r_%y_%x.jpg';
    cfg.memBmp = Math.max(16, attrInt(input, 'levelmembmp', 200)) * 1048576;
    cfg.queueRaw = Math.max(1, attrInt(input, 'levelqueueraw', 20));
    cfg.queueBmp = Math.max(1, attrInt(input, 'levelqueuebmp', 5));
    if (cfg.levels.length && !cfg.width) {
      cfg.width = cfg.levels[0].width;
      cfg.height = cfg.levels[0].height;
    }

    cfg.aliases = {};
    childElements(childElement(input, 'aliases'), 'alias').forEach(function (a) {
      var id = attrText(a, 'id').split('.'), to = attrText(a, 'replace').split('.');
      if (id.length >= 3 && to.length >= 3) {
        cfg.aliases[slotKey(+id[0], +id[1], +id[2])] = [+to[0], +to[1], +to[2]];
      }
    });

    Object.keys(CONTROL_FLAGS).forEach(function (key) {
      cfg[key] = attrFlag(control, CONTROL_FLAGS[key][0], CONTROL_FLAGS[key][1]);
    });
    cfg.controller = attrInt(control, 'controller', 1);
    cfg.sensitivity = Math.max(0.1, attrNum(control, 'sensitivity', 10));
    cfg.speedWheel = attrNum(control, 'speedwheel', 1);

    cfg.start = {
      column: clamp(attrInt(start, 'column', 0), 0, cfg.columns - 1),
      row: clamp(attrInt(start, 'row', 0), 0, cfg.rows - 1),
      state: clamp(attrInt(start, 'state', 0), 0, cfg.states - 1)
    };
    var zmin = Math.max(0.1, attrNum(zoom, 'min', 1));
    var zmax = Math.max(zmin, attrNum(zoom, 'max', 1));
    cfg.zoom = { min: zmin, max: zmax, def: clamp(attrNum(zoom, 'default', 1), zmin, zmax),
      cx: attrNum(zoom, 'centerx', 0), cy: attrNum(zoom, 'centery', 0) };
    cfg.background = attrFlag(viewer, 'background', true);
    cfg.backgroundColor = attrColour(viewer, 'backgroundcolor', 0xffffff, 1);
    cfg.scaling = attrInt(viewer, 'imagescaling', 1);

    cfg.auto = { speed: attrNum(auto, 'speed', 1), start: attrFlag(auto, 'start', false),
      delay: Math.max(0, attrNum(auto, 'delay', 5)),
      pingpong: attrFlag(auto, 'pingpong', false), onlyonce: attrFlag(auto, 'onlyonce', false) };

    cfg.userdata = emptyUserdata();
    ['title', 'description', 'author', 'datetime', 'copyright', 'source', 'comment'].forEach(function (k) {
      cfg.userdata[k] = attrText(ud, k);
    });
    cfg.userdata.information = attrText(ud, 'info');
    cfg.userdata.latitude = attrText(ud, 'latitude');
    cfg.userdata.longitude = attrText(ud, 'longitude');
    var tags = attrText(ud, 'tags');
    cfg.userdata.tags = tags ? tags.split(/\s*,\s*/) : [];

    parseHotspots(root, cfg);
    return cfg;
  }

  function parseLabel(el) {
    return {
      enabled: attrFlag(el, 'enabled', true),
      width: attrInt(el, 'width', 180), height: attrInt(el, 'height', 20),
      textColor: attrColour(el, 'textcolor', 0x000000, attrNum(el, 'textalpha', 1)),
      background: attrFlag(el, 'background', true),
      backgroundColor: attrColour(el, 'backgroundcolor', 0xffffff, attrNum(el, 'backgroundalpha', 1)),
      border: attrFlag(el, 'border', true),
      borderColor: attrColour(el, 'bordercolor', 0x000000, attrNum(el, 'borderalpha', 1)),
      borderRadius: attrInt(el, 'borderradius', 1),
      wordWrap: attrFlag(el, 'wordwrap', true)
    };
  }

  function hotspotFields(el) {
    return { id: attrText(el, 'id'), title: attrText(el, 'title'), url: attrText(el, 'url'),
      target: attrText(el, 'target'), skinid: attrText(el, 'skinid') };
  }

  // Key of a point or polygon position under the hotspot's reuse bits
  // (1 column, 2 row, 4 state).
  function reuseKey(reuse, c, r, s) {
    return slotKey(reuse & 1 ? 0 : c, reuse & 2 ? 0 : r, reuse & 4 ? 0 : s);
  }

  function parseHotspots(root, cfg) {
    var qt = childElement(root, 'qthotspots');
    var hs = childElement(root, 'hotspots');
    cfg.area = { enabled: attrFlag(qt, 'enabled', false), reuse: attrInt(qt, 'reuse', 8), byIndex: {} };
    childElements(qt, 'hotspot').forEach(function (h) {
      var f = hotspotFields(h);
      var index = parseInt(f.id, 10);
      if (index >= 1 && index <= 255) cfg.area.byIndex[index] = f;
    });
    cfg.label = parseLabel(childElement(hs, 'label') || childElement(qt, 'label'));
    var ps = childElement(hs, 'polystyle');
    cfg.polyStyle = {
      mode: attrInt(ps, 'mode', 0),
      fill: attrColour(ps, 'backgroundcolor', 0x0000ff, attrNum(ps, 'backgroundalpha', 0.25)),
      stroke: attrColour(ps, 'bordercolor', 0x0000ff, attrNum(ps, 'borderalpha', 1))
    };
    cfg.points = [];
    cfg.polygons = [];
    for (var el = hs ? hs.firstElementChild : null; el; el = el.nextElementSibling) {
      var f = hotspotFields(el);
      f.reuse = attrInt(el, 'reuse', 0);
      f.at = {};
      if (el.nodeName === 'hotspot') {
        childElements(el, 'location').forEach(function (loc) {
          f.at[reuseKey(f.reuse, attrInt(loc, 'column', 0), attrInt(loc, 'row', 0), attrInt(loc, 'state', 0))] =
            [attrNum(loc, 'x', 0), attrNum(loc, 'y', 0)];
        });
        cfg.points.push(f);
      } else if (el.nodeName === 'polyhotspot') {
        childElements(el, 'polygon').forEach(function (p) {
          var polys = attrText(p, 'vertices').split('|').map(function (poly) {
            return poly.split(';').map(function (pt) {
              var xy = pt.split(',');
              return [parseFloat(xy[0]), parseFloat(xy[1])];
            }).filter(function (pt) { return isFinite(pt[0]) && isFinite(pt[1]); });
          }).filter(function (poly) { return poly.length >= 3; });
          f.at[reuseKey(f.reuse, attrInt(p, 'column', 0), attrInt(p, 'row', 0), attrInt(p, 'state', 0))] = polys;
        });
        cfg.polygons.push(f);
      }
    }
  }

  // ----------------------------------------------------------------- player

  function SpinforgePlayer(containerId) {
    installStyle();
    var container = typeof containerId === 'string' ? document.getElementById(containerId) : containerId;
    if (!container) {
      container = makeDiv('', document.body);
    }
    this.container = container;
    this.userdata = emptyUserdata();
    this.emptyHotspot = emptyHotspot();
    this.hotspot = this.emptyHotspot;
    this.mouse = { x: 0, y: 0 };
    this.labelAnchor = { kind: 'mouse', x: 0, y: 0 };
    this.checkLoaded = [];
    this.skinObj = null;
    this.transitionsDisabled = reducedMotion();

    this.cfg = null;
    this.configCount = 0;
    this.margins = [0, 0, 0, 0];
    this.pan = 0; this.tilt = 0; this.stateIndex = 0; this.zoom = 1;
    this.centreX = 0.5; this.centreY = 0.5;
    this.velocity = { pan: 0, tilt: 0 };
    this.wheelRest = [0, 0];
    this.autorotate = { on: false, dir: 1, speed: 0, travelled: 0, once: false };
    this.move = null;
    this.drag = null;
    this.pointers = new Map();
    this.skinPress = null;
    this.fullscreen = false;
    this.fakeFullscreen = false;
    this.idleTimer = 0;
    this.frames = [];
    this.queue = [];
    this.requests = [];
    this.requesting = 0;
    this.decodeQueue = [];
    this.decoding = 0;
    this.shown = -1;
    this.detail = null;
    this.tiles = new Map();
    this.tileQueue = [];
    this.tileFetching = 0;
    this.tileBytes = 0;
    this.levelViews = 0;
    this.levelViewPending = false;
    this.areaMasks = new Map();
    this.hoverPolygon = null;
    this.hoverArea = 0;
    this.pointMarkers = [];
    this.regionLinks = [];
    this.tapped = null;
    this.rafPending = false;
    this.lastTime = 0;
    // Whether the canvas holds anything: a blank one is left untouched, so
    // that the browser neither allocates nor hands on an empty picture of
    // the whole view while the page is still loading.
    this.canvasDrawn = false;

    this.buildDom();
    this.bindEvents();
    this.updateSize();
  }

  var P = SpinforgePlayer.prototype;

  P.buildDom = function () {
    var c = this.container;
    // The page's picture of the start view (an <img> of class "sf-poster",
    // or an element of that class holding the view's level tiles) stays
    // behind the canvas until the first frame is drawn.
    var poster = c.querySelector('.sf-poster');
    while (c.firstChild) c.removeChild(c.firstChild);
    c.classList.add('sf-player');
    if (!c.hasAttribute('tabindex')) c.tabIndex = 0;
    c.setAttribute('role', 'application');
    c.setAttribute('aria-roledescription', TEXT.movie.toLowerCase());
    c.setAttribute('aria-label', TEXT.movie);
    var cs = global.getComputedStyle(c);
    if (cs.position === 'static') c.style.position = 'relative';
    // A container without a size of its own takes the movie's window size.
    this.autoSize = !c.offsetWidth || !c.offsetHeight;
    if (this.autoSize) { c.style.width = '640px'; c.style.height = '480px'; }

    this.helpText = makeDiv('sf-hidden-text', c);
    this.helpText.id = 'sf-help-' + Math.random().toString(36).slice(2);
    this.helpText.textContent = TEXT.help;
    c.setAttribute('aria-describedby', this.helpText.id);

    this.divViewer = makeDiv('sf-viewer', c);
    this.poster = poster;
    if (poster) {
      poster.setAttribute('aria-hidden', 'true');
      this.divViewer.appendChild(poster);
    }
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    this.divViewer.appendChild(this.canvas);
    this.ctx = this.canvas.getContext('2d');
    this.divHotspots = makeDiv('sf-hotspots', this.divViewer);
    this.divMissing = makeDiv('sf-missing', this.divViewer);
    this.divMissing.hidden = true;
    this.divMissing.setAttribute('role', 'img');
    this.divMissing.setAttribute('aria-label', TEXT.missingPicture);
    this.divMissing.innerHTML = MISSING_SIGN;
    // At the foot of the view, so that a skin's bar in the margins leaves it seen.
    this.divProgress = makeDiv('sf-progress', this.divViewer);
    this.divProgress.style.width = '0';
    this.divSkin = makeDiv('sf-skin', c);
    this.divLabel = makeDiv('sf-label', c);
    this.divLabel.style.display = 'none';
    this.divMessage = makeDiv('sf-message', c);
    this.divMessage.setAttribute('role', 'status');
    this.divMessage.setAttribute('aria-live', 'polite');
    this.divMenu = null;
  };

  P.showMessage = function (text) { this.divMessage.textContent = text || ''; };

  // ---------------------------------------------------------- configuration

  // The configuration's address |url| made absolute against the page, or
  // null where it is no address.
  function configAddress(url) {
    try {
      return new URL(url, document.baseURI).href;
    } catch (e) {
      return null;
    }
  }

  // |url|, where given, is where the configuration |text| lives relative to
  // the page: its pictures are named relative to it, as when it is read with
  // readConfigUrl.
  P.readConfigString = function (text, url) {
    this.loadConfig(String(text || ''), (url && configAddress(url)) || document.baseURI, null);
  };

  P.readConfigUrl = function (url, view) {
    var self = this;
    this.abortLoads();
    var abs = configAddress(url);
    if (!abs) {
      this.showMessage(TEXT.noConfig);
      return;
    }
    var ticket = ++this.configCount;
    fetch(abs).then(function (r) {
      if (!r.ok) throw new Error(r.status);
      return r.text();
    }).then(function (text) {
      if (ticket === self.configCount) self.loadConfig(text, abs, view, ticket);
    }, function () {
      if (ticket !== self.configCount) return;
      self.showMessage(TEXT.noConfig);
      self.pump();
    });
  };

  P.loadConfig = function (text, baseUrl, view, ticket) {
    if (ticket === undefined) ticket = ++this.configCount;
    var cfg;
    try {
      var doc = new DOMParser().parseFromString(text, 'application/xml');
      cfg = parseConfig(doc);
    } catch (e) {
      this.showMessage(e instanceof ConfigError ? e.message : TEXT.badConfig);
      // The movie shown so far goes on loading.
      this.pump();
      return;
    }
    this.reset();
    this.cfg = cfg;
    this.baseUrl = baseUrl;
    this.reloaded = this.loadedOnce;
    this.showMessage('');
    this.userdata = {};
    var ud = cfg.userdata;
    for (var k in ud) this.userdata[k] = k === 'tags' ? ud.tags.slice() : escapeHtml(ud[k]);
    this.container.setAttribute('aria-label', removeTags(cfg.userdata.title) || TEXT.movie);

    if (this.autoSize) {
      this.container.style.width = cfg.windowWidth + 'px';
      this.container.style.height = cfg.windowHeight + 'px';
    }
    this.controller = cfg.controller;
    this.polygonMode = cfg.polyStyle.mode;
    this.divViewer.style.background = cfg.background ? cfg.backgroundColor : 'transparent';
    // Full screen fills the margins around the view with the movie's
    // background (or the page's, behind a transparent view).
    this.container.style.setProperty('--sf-background', cfg.background ? cfg.backgroundColor : pageBackground());
    if (cfg.empty) {
      this.dropPoster();
      this.cfg = null;
      this.updateProgress();
      this.updateSize(true);
      this.callHook('bwViewerInit');
      return;
    }

    var n = cfg.columns * cfg.rows * cfg.states;
    for (var i = 0; i < n; i++) this.frames.push({ status: STATUS_NONE, bitmap: null, source: null });
    // The first requests go out before the skin and the hotspots are laid
    // out for the movie: they need only the size of the view.
    this.measureView();
    this.setDefaultView();
    this.chooseBaseLevel();
    this.firstPass = this.loadOrder();
    this.firstPassSet = new Set(this.firstPass);
    this.queue = this.firstPass.slice();
    var tiledPoster = this.poster && this.poster.tagName !== 'IMG';
    if (this.poster && (this.baseLevel ? !tiledPoster : tiledPoster || this.poster.src !== this.pictureUrl(this.startIndex()))) this.dropPoster();
    this.pump();
    this.updateSize(true);
    this.buildPointHotspots();
    this.buildRegionLinks();
    this.updateProgress();
    // After the first requests, which wait for no worker.
    if (!this.baseLevel && this.pictureWorker === undefined) this.pictureWorker = PictureWorker.create();
    this.callHook('bwViewerInit');
    if (view) this.applyViewText(view);
    this.requestDraw();
  };

  P.reset = function () {
    this.stopAutorotate();
    this.frames.forEach(function (f) { releaseBitmap(f.bitmap); });
    this.frames = [];
    this.queue = [];
    this.abortLoads();
    this.shown = -1;
    this.levelViewPending = false;
    this.hoverArea = 0;
    this.areaHighlight = null;
    this.hoverPolygon = null;
    if (this.detail) releaseBitmap(this.detail.bitmap);
    this.detail = null;
    this.tiles.forEach(function (t) { releaseBitmap(t.bitmap); });
    this.tiles = new Map();
    this.tileQueue = [];
    this.tileBytes = 0;
    this.areaMasks = new Map();
    this.pointMarkers.concat(this.regionLinks).forEach(function (m) { if (m.el.parentNode) m.el.parentNode.removeChild(m.el); });
    this.pointMarkers = [];
    this.regionLinks = [];
    this.tapped = null;
    this.setHotspot(null);
    this.move = null;
    this.velocity.pan = this.velocity.tilt = 0;
    this.firstShown = false;
    this.startFailed = false;
    this.loadedFired = false;
  };

  // Drops the loads under way, freeing the connections for the next movie;
  // frames whose load was dropped are fetched again if still wanted.
  P.abortLoads = function () {
    if (this.loads) this.loads.abort();
    this.loads = global.AbortController ? new AbortController() : { abort: function () {}, signal: undefined };
    if (this.pictureWorker) this.pictureWorker.abort();
    var dropped = this.requests;
    this.requests = [];
    dropped.forEach(function (job) { job.reject(new Error('aborted')); });
    this.requesting = 0;
    // Queued decodes of dropped loads never run (their frames wait no more).
    this.decodeQueue = [];
    this.tileFetching = 0;
    var self = this;
    this.frames.forEach(function (f, i) {
      if (f.status === STATUS_LOADING) { f.status = STATUS_NONE; self.queue.unshift(i); }
    });
    this.tiles.forEach(function (t, key) { if (t.status === 'loading') self.tiles.delete(key); });
  };

  P.signal = function () { return this.loads ? this.loads.signal : undefined; };

  P.pictureUrl = function (index) {
    var cfg = this.cfg;
    var c = index % cfg.columns, r = Math.floor(index / cfg.columns) % cfg.rows;
    var s = Math.floor(index / (cfg.columns * cfg.rows));
    var alias = cfg.aliases[slotKey(c, r, s)];
    if (alias) { c = alias[0]; r = alias[1]; s = alias[2]; }
    var name = 'img_' + s + '_' + r + '_' + c + '.' + cfg.extension;
    return pathUrl(joinPath(cfg.imagePath, name), this.baseUrl);
  };

  P.gridIndex = function (c, r, s) {
    var cfg = this.cfg;
    return c + cfg.columns * (r + cfg.rows * s);
  };

  P.startIndex = function () {
    var st = this.cfg.start;
    return this.gridIndex(st.column, st.row, st.state);
  };

  // Start view first, then every n-th column of its row (the preview pass),
  // then the rest nearest first.
  P.loadOrder = function () {
    var cfg = this.cfg, st = cfg.start, self = this;
    var order = [], seen = new Set();
    function add(i) { if (!seen.has(i)) { seen.add(i); order.push(i); } }
    function colDistance(c) {
      var d = Math.abs(c - st.column);
      return cfg.wrapX ? Math.min(d, cfg.columns - d) : d;
    }
    var cols = [];
    for (var c = 0; c < cfg.columns; c++) cols.push(c);
    cols.sort(function (a, b) { return colDistance(a) - colDistance(b); });
    add(this.gridIndex(st.column, st.row, st.state));
    if (!cfg.preload) return order;
    if (cfg.preview > 1) {
      cols.forEach(function (c) { if (colDistance(c) % cfg.preview === 0) add(self.gridIndex(c, st.row, st.state)); });
    }
    var rows = [];
    for (var r = 0; r < cfg.rows; r++) rows.push(r);
    rows.sort(function (a, b) { return Math.abs(a - st.row) - Math.abs(b - st.row); });
    var states = [st.state];
    for (var s = 0; s < cfg.states; s++) if (s !== st.state) states.push(s);
    states.forEach(function (s) {
      rows.forEach(function (r) { cols.forEach(function (c) { add(self.gridIndex(c, r, s)); }); });
    });
    return order;
  };

  // ---------------------------------------------------------------- requests

  // The bytes at |url| for |owner| (a frame's grid index, a tile, a hotspot
  // mask), through the queue shared by every picture and tile: at its end,
  // or with |urgent| behind the other urgent requests, ahead of the rest.
  // A request that fails on the way is sent again, a few times.
  P.request = function (url, owner, urgent) {
    var self = this;
    return new Promise(function (resolve, reject) {
      self.enqueue({ url: url, owner: owner, urgent: !!urgent, tries: 0, token: self.loads, resolve: resolve, reject: reject }, false);
      self.pump();
    });
  };

  // Puts |job| behind the requests of its kind (urgent or not), or ahead
  // of them with |first|.
  P.enqueue = function (job, first) {
    var list = this.requests, at = 0;
    while (at < list.length && (list[at].urgent > job.urgent || (!first && list[at].urgent === job.urgent))) at++;
    list.splice(at, 0, job);
  };

  // Sends queued requests while fewer than REQUESTS_IN_FLIGHT are on their
  // way; when none is queued the next frame of the load order starts. The
  // start view is asked for first and its neighbours right after it,
  // without waiting for it.
  P.pump = function () {
    if (this.pumping || !this.cfg) return;
    this.pumping = true;
    try {
      while (this.requesting < REQUESTS_IN_FLIGHT) {
        if (this.requests.length) this.send(this.requests.shift());
        else if (!this.startNextFrame()) break;
      }
    } finally {
      this.pumping = false;
    }
  };

  P.startNextFrame = function () {
    while (this.queue.length) {
      var index = this.queue.shift(), f = this.frames[index];
      if (f && f.status === STATUS_NONE) { this.loadFrame(index); return true; }
    }
    return false;
  };

  // A request holds its place until its bytes are in; one that failed on
  // the way goes back to the front of its kind after a pause.
  P.send = function (job) {
    var self = this;
    this.requesting++;
    fetchPicture(job.url, this.signal()).then(function (source) {
      if (job.token !== self.loads) { job.reject(new Error('aborted')); return; }
      self.requesting--;
      job.resolve(source);
      self.pump();
    }, function (err) {
      if (job.token !== self.loads) { job.reject(err); return; }
      self.requesting--;
      if (err.retry && job.tries < REQUEST_RETRIES) {
        global.setTimeout(function () {
          if (job.token !== self.loads) { job.reject(err); return; }
          self.enqueue(job, true);
          self.pump();
        }, RETRY_PAUSE_MS * Math.pow(2, job.tries++));
      } else {
        job.reject(err);
      }
      self.pump();
    });
  };

  // ---------------------------------------------------------------- loading

  // Moves frames to the front of the queue, the first given first (the
  // viewer is turning there): frames not asked for yet start at once, and
  // the requests and decodes of those on their way go ahead of every other.
  P.want = function (indices) {
    var self = this, wanted = [];
    indices.forEach(function (i) {
      var f = self.frames[i];
      if (f && f.status <= STATUS_LOADING && wanted.indexOf(i) < 0) wanted.push(i);
    });
    if (!wanted.length) return;
    var pumping = this.pumping;
    this.pumping = true;
    wanted.forEach(function (i) { if (self.frames[i].status === STATUS_NONE) self.loadFrame(i); });
    this.pumping = pumping;
    var rank = function (job) { return wanted.indexOf(job.owner); };
    var ahead = function (list) {
      var front = list.filter(function (job) { return rank(job) >= 0; });
      front.sort(function (a, b) { return rank(a) - rank(b); });
      front.forEach(function (job) { job.urgent = true; });
      return front.concat(list.filter(function (job) { return rank(job) < 0; }));
    };
    this.requests = ahead(this.requests);
    this.decodeQueue = ahead(this.decodeQueue);
    this.pump();
  };

  P.loadFrame = function (index) {
    var self = this, f = this.frames[index], token = this.loads;
    f.status = STATUS_LOADING;
    var work = this.baseLevel ? this.loadLevelFrame(index) : this.loadPictureFrame(index, f);
    work.then(function (bitmap) {
      if (self.loads !== token) { releaseBitmap(bitmap); return; }
      f.bitmap = bitmap;
      f.status = STATUS_READY;
      self.frameArrived(index);
    }, function () {
      if (self.loads !== token) return;
      f.status = STATUS_FAILED;
      self.frameArrived(index);
    });
  };

  // Frame pictures and tiles are decoded a few at a time, in the order
  // they arrived but for the frames the viewer wants (|owner|, the frame's
  // grid index), which go first: the others wait as bytes, not as decoded
  // pictures. With |worker| the picture is decoded there while it runs.
  P.decodeFrame = function (source, w, h, owner, worker) {
    var self = this;
    var run = function () {
      if (!worker || worker.broken) return decodePicture(source, w, h);
      return worker.decode(source, w, h).catch(function (err) {
        if (!worker.broken) throw err;
        return decodePicture(source, w, h);
      });
    };
    return new Promise(function (resolve, reject) {
      self.decodeQueue.push({ owner: owner, run: function () { return run().then(resolve, reject); } });
      self.pumpDecodes();
    });
  };

  P.pumpDecodes = function () {
    var self = this, worker = this.pictureWorker;
    // Two pictures for each worker keep it busy while one comes back.
    var limit = decoderCount() * (worker && !worker.broken ? 2 : 1);
    while (this.decoding < limit && this.decodeQueue.length) {
      this.decoding++;
      this.decodeQueue.shift().run().then(function () {
        self.decoding--;
        self.pumpDecodes();
      });
    }
  };

  // The start view is decoded on the page's thread (or taken from the
  // page's poster): starting the workers takes longer than that picture.
  P.loadPictureFrame = function (index, f) {
    var self = this, url = this.pictureUrl(index);
    var start = index === this.startIndex();
    var picture = start && this.poster ? loadedImage(this.poster).catch(function () {
      return self.request(url, index, true);
    }) : this.request(url, index);
    return picture.then(function (source) {
      f.source = source;
      // At the size of the view when the bytes are in.
      var size = self.baseSize();
      return self.decodeFrame(source, size[0], size[1], index, start || !size[0] ? null : self.pictureWorker);
    });
  };

  // Size of the frame pictures kept decoded: the fitted size at zoom 1 in
  // device pixels, never larger than the picture.
  P.baseSize = function () {
    var cfg = this.cfg;
    if (!cfg.width || !cfg.height) return [0, 0];
    var s = this.fitScale() * this.dpr;
    var w = Math.min(cfg.width, Math.ceil(cfg.width * s)), h = Math.min(cfg.height, Math.ceil(cfg.height * s));
    var f = Math.min(1, MAX_SIDE / Math.max(w, h));
    return [Math.max(1, Math.round(w * f)), Math.max(1, Math.round(h * f))];
  };

  P.frameArrived = function (index) {
    // Another frame than the one in view changes nothing on screen once
    // the view's own frame is drawn.
    if (index === this.currentIndex() || this.shown !== this.currentIndex()) this.requestDraw();
    if (index === this.startIndex() && this.frames[index].status === STATUS_FAILED) {
      this.startFailed = true;
      this.dropPoster();
      if (!this.anyReady()) this.showMessage(TEXT.noStartPicture);
    }
    this.updateProgress();
  };

  P.anyReady = function () {
    return this.frames.some(function (f) { return f.status === STATUS_READY; });
  };

  P.firstPassDone = function () {
    var self = this;
    return this.firstPass.every(function (i) {
      var s = self.frames[i].status;
      return s === STATUS_READY || s === STATUS_FAILED;
    });
  };

  // The bar shows the share loaded while the first pass loads (a skin shows
  // its own instead) and goes once every picture has loaded. A load that
  // ended with pictures missing leaves it at the share loaded, marked as
  // ended, skin or not: a skin's own bar goes with bwLoaded.
  P.updateProgress = function () {
    var p = this.getPercentLoaded(), done = this.cfg && this.firstPassDone(), self = this;
    var missing = done && this.firstPass.some(function (i) { return self.frames[i].status === STATUS_FAILED; });
    this.divProgress.classList.toggle('sf-incomplete', !!missing);
    this.divProgress.style.width = (missing || !(this.skinObj || done) ? p * 100 : 0) + '%';
    if (!this.loadedFired && done) {
      this.loadedFired = true;
      if (this.baseLevel) this.preloadLevels();
      if (!this.anyReady()) this.showMessage(TEXT.noStartPicture);
      this.callHook(this.reloaded ? 'bwReLoaded' : 'bwLoaded');
      this.loadedOnce = true;
    }
  };

  // -------------------------------------------------------------- level tiles

  P.levelTiles = function (level) {
    var t = this.cfg.tileSize;
    return [Math.ceil(level.width / t), Math.ceil(level.height / t)];
  };

  P.tileUrl = function (index, level, x, y) {
    var cfg = this.cfg;
    var name = fillPattern(cfg.tileUrl, { c: index, r: level.index, l: cfg.levels.length - 1 - level.index, x: x, y: y });
    return pathUrl(name, this.baseUrl);
  };

  // The narrowest level that covers the displayed width: |shown| device
  // pixels of picture width, less the level bias.
  P.levelFor = function (shown) {
    var levels = this.cfg.levels, need = shown * (1 - this.cfg.levelBias);
    for (var i = levels.length - 1; i >= 0; i--) if (levels[i].width >= need) return levels[i];
    return levels[0];
  };

  P.chooseBaseLevel = function () {
    var cfg = this.cfg;
    this.baseLevel = cfg.levels.length ? this.levelFor(cfg.width * this.fitScale() * this.dpr) : null;
  };

  P.loadLevelFrame = function (index) {
    var level = this.baseLevel, cfg = this.cfg;
    var n = this.levelTiles(level), t = cfg.tileSize, o = cfg.overlap;
    var f = Math.min(1, MAX_SIDE / Math.max(level.width, level.height));
    var canvas = document.createElement('canvas');
    canvas.width = Math.round(level.width * f);
    canvas.height = Math.round(level.height * f);
    var jobs = [];
    for (var y = 0; y < n[1]; y++) {
      for (var x = 0; x < n[0]; x++) {
        jobs.push(this.fetchTile(index, level, x, y));
      }
    }
    // A frame is shown only when every tile has arrived: draw them all at once.
    return Promise.all(jobs).then(function (tiles) {
      var g = canvas.getContext('2d');
      tiles.forEach(function (tile) {
        var tw = Math.min(t, level.width - tile.x * t), th = Math.min(t, level.height - tile.y * t);
        g.drawImage(tile.bitmap, o, o, tw, th, tile.x * t * f, tile.y * t * f, tw * f, th * f);
        releaseBitmap(tile.bitmap);
      });
      return canvas;
    }, function (e) {
      jobs.forEach(function (j) { j.then(function (tile) { releaseBitmap(tile.bitmap); }, function () {}); });
      throw e;
    });
  };

  // A tile of a frame; the page's poster may hold it already.
  P.fetchTile = function (index, level, x, y) {
    var self = this, url = this.tileUrl(index, level, x, y), img = this.posterTile(url);
    var picture = img ? loadedImage(img).catch(function () { return self.request(url, index, true); }) : this.request(url, index);
    return picture.then(function (source) { return self.decodeFrame(source, 0, 0, index, null); }).then(function (bmp) {
      return { x: x, y: y, bitmap: bmp };
    });
  };

  P.posterTile = function (url) {
    if (!this.poster || this.poster.tagName === 'IMG') return null;
    var imgs = this.poster.getElementsByTagName('img');
    for (var i = 0; i < imgs.length; i++) if (imgs[i].src === url) return imgs[i];
    return null;
  };

  // Levels marked for preloading are fetched for every frame (into the
  // browser's cache), and decoded when marked for predecoding. They follow
  // the frames of the first pass, so that the start view and a full turn
  // come first; slots near the current view go first, the finer levels
  // after the coarser ones. Levels not finer than the frames' own are never
  // drawn and are left alone.
  P.preloadLevels = function () {
    var cfg = this.cfg, self = this;
    var slots = this.nearestFirst(this.firstPass);
    cfg.levels.slice().reverse().forEach(function (level) {
      if (!level.preload && !level.predecode) return;
      if (!self.baseLevel || level.width <= self.baseLevel.width) return;
      var n = self.levelTiles(level);
      slots.forEach(function (index) {
        for (var y = 0; y < n[1]; y++) {
          for (var x = 0; x < n[0]; x++) {
            if (self.tiles.has(self.tileKey(index, level, x, y))) continue;
            var t = self.newTile(index, level, x, y, level.predecode ? 'decode' : 'fetch');
            t.preload = true;
            self.tileQueue.push(t);
          }
        }
      });
    });
    this.pumpTiles();
  };

  // Grid indices ordered by their distance from the current view: same
  // state first, then rows, then columns (the short way round).
  P.nearestFirst = function (indices) {
    var cfg = this.cfg, c0 = this.currentColumn(), r0 = this.currentRow(), s0 = this.stateIndex;
    var distance = function (i) {
      var c = i % cfg.columns, r = Math.floor(i / cfg.columns) % cfg.rows, s = Math.floor(i / (cfg.columns * cfg.rows));
      var dc = Math.abs(c - c0);
      if (cfg.wrapX) dc = Math.min(dc, cfg.columns - dc);
      return (s === s0 ? 0 : 1e6) + Math.abs(r - r0) * 1e3 + dc;
    };
    return indices.slice().sort(function (a, b) { return distance(a) - distance(b); });
  };

  P.tileKey = function (index, level, x, y) { return index + '|' + level.index + '|' + x + '|' + y; };

  P.newTile = function (index, level, x, y, kind) {
    var t = { key: this.tileKey(index, level, x, y), index: index, level: level, x: x, y: y,
      kind: kind, status: 'queued', bitmap: null, preload: false, used: 0 };
    this.tiles.set(t.key, t);
    return t;
  };

  P.pumpTiles = function () {
    var self = this, token = this.loads;
    while (this.tileQueue.length && this.tileFetching < this.cfg.queueBmp + 2) {
      var t = this.tileQueue.shift();
      if (t.status !== 'queued') continue;
      this.tileFetching++;
      t.status = 'loading';
      (function (t) {
        // Tiles in view go ahead of the frames still loading.
        self.request(self.tileUrl(t.index, t.level, t.x, t.y), t, !t.preload).then(function (source) {
          // Fetch-only tiles stay in the browser's cache.
          if (t.kind !== 'decode') { self.tiles.delete(t.key); return null; }
          return decodePicture(source).then(function (bmp) {
            if (self.loads !== token) { releaseBitmap(bmp); return; }
            t.bitmap = bmp;
            t.status = 'ready';
            t.used = performance.now();
            self.tileBytes += bmp.width * bmp.height * 4;
            self.trimTiles();
          });
        }).catch(function () {
          t.status = 'failed';
        }).then(function () {
          if (self.loads !== token) return;
          self.tileFetching--;
          self.pumpTiles();
          self.requestDraw();
        });
      })(t);
    }
  };

  // Drops the least recently drawn tiles above the decoded-memory budget.
  P.trimTiles = function () {
    if (this.tileBytes <= this.cfg.memBmp) return;
    var ready = [];
    this.tiles.forEach(function (t) { if (t.status === 'ready') ready.push(t); });
    ready.sort(function (a, b) { return a.used - b.used; });
    for (var i = 0; i < ready.length && this.tileBytes > this.cfg.memBmp * 0.8; i++) {
      var t = ready[i];
      this.tileBytes -= t.bitmap.width * t.bitmap.height * 4;
      releaseBitmap(t.bitmap);
      this.tiles.delete(t.key);
    }
  };

  // Asks for the tiles of |level| in view, nearest to the middle first, at
  // most "levelqueueraw" of them; queued tiles that left the view are
  // dropped. Returns the tiles that can be drawn and the count still missing.
  P.visibleTiles = function (index, level, rect) {
    var cfg = this.cfg, t = cfg.tileSize, n = this.levelTiles(level), self = this;
    var sx = level.width / rect.w, sy = level.height / rect.h;
    var x0 = Math.max(0, Math.floor(-rect.x * sx / t)), y0 = Math.max(0, Math.floor(-rect.y * sy / t));
    var x1 = Math.min(n[0] - 1, Math.floor((this.deviceWidth - rect.x) * sx / t));
    var y1 = Math.min(n[1] - 1, Math.floor((this.deviceHeight - rect.y) * sy / t));
    var mx = (this.deviceWidth / 2 - rect.x) * sx / t - 0.5, my = (this.deviceHeight / 2 - rect.y) * sy / t - 0.5;
    var ready = [], missing = [];
    for (var y = y0; y <= y1; y++) {
      for (var x = x0; x <= x1; x++) {
        var tile = this.tiles.get(this.tileKey(index, level, x, y));
        if (tile && tile.status === 'ready') { tile.used = performance.now(); ready.push(tile); } else if (!tile || tile.status !== 'failed') missing.push([x, y, Math.hypot(x - mx, y - my)]);
      }
    }
    missing.sort(function (a, b) { return a[2] - b[2]; });
    var wanted = new Set(), front = [];
    missing.slice(0, cfg.queueRaw).forEach(function (m) {
      var key = self.tileKey(index, level, m[0], m[1]), tile = self.tiles.get(key);
      wanted.add(key);
      if (!tile) {
        tile = self.newTile(index, level, m[0], m[1], 'decode');
        front.push(tile);
      } else if (tile.status === 'queued') {
        front.push(tile);
      }
    });
    this.tileQueue = front.concat(this.tileQueue.filter(function (tile) {
      if (tile.preload) return !wanted.has(tile.key);
      if (tile.status === 'queued' && !wanted.has(tile.key)) self.tiles.delete(tile.key);
      return false;
    }));
    this.pumpTiles();
    return { ready: ready, missing: missing.length };
  };

  // ----------------------------------------------------------------- geometry

  P.columnStep = function () { return 360 / (this.cfg ? this.cfg.columns : 36); };

  P.currentColumn = function () {
    var cfg = this.cfg;
    if (!cfg) return 0;
    var c = Math.round(this.pan / this.columnStep());
    return cfg.wrapX ? mod(c, cfg.columns) : clamp(c, 0, cfg.columns - 1);
  };

  P.currentRow = function () {
    var cfg = this.cfg;
    if (!cfg) return 0;
    var r = Math.round(this.tilt / TILT_PER_ROW);
    return cfg.wrapY ? mod(r, cfg.rows) : clamp(r, 0, cfg.rows - 1);
  };

  P.currentIndex = function () {
    return this.cfg ? this.gridIndex(this.currentColumn(), this.currentRow(), this.stateIndex) : -1;
  };

  P.limitView = function () {
    var cfg = this.cfg;
    if (!cfg) return;
    var span = cfg.columns * this.columnStep();
    if (cfg.wrapX) this.pan = mod(this.pan, span);
    else this.pan = clamp(this.pan, 0, (cfg.columns - 1) * this.columnStep());
    if (cfg.wrapY) this.tilt = mod(this.tilt, cfg.rows * TILT_PER_ROW);
    else this.tilt = clamp(this.tilt, 0, (cfg.rows - 1) * TILT_PER_ROW);
    this.zoom = clamp(this.zoom, cfg.zoom.min, cfg.zoom.max);
    var r = this.pictureRect(1);
    var w = r.w * this.zoom, h = r.h * this.zoom;
    var hx = this.deviceWidth / (2 * w), hy = this.deviceHeight / (2 * h);
    this.centreX = hx >= 0.5 ? 0.5 : clamp(this.centreX, hx, 1 - hx);
    this.centreY = hy >= 0.5 ? 0.5 : clamp(this.centreY, hy, 1 - hy);
    this.updateTouchAction();
  };

  // A drag along an axis that moves nothing (the vertical one of a movie of
  // one row) is left to the browser, so that the page scrolls under it.
  P.updateTouchAction = function () {
    var cfg = this.cfg, along = [true, true];
    if (!(this.zoom > 1.0001 && cfg.autoMove)) {
      var turns = [cfg.columns > 1, cfg.rows > 1];
      if (cfg.swapXY) turns.reverse();
      along = cfg.lockedMouse ? [false, false] : turns;
    }
    var action = along[0] ? (along[1] ? 'none' : 'pan-y') : (along[1] ? 'pan-x' : 'pan-x pan-y');
    // The skin over the movie lets the browser have the same moves.
    [this.divViewer, this.divSkin].forEach(function (d) { if (d.style.touchAction !== action) d.style.touchAction = action; });
  };

  // CSS pixels of viewer per picture pixel at zoom 1.
  P.fitScale = function () {
    var cfg = this.cfg;
    if (!cfg || !cfg.width || !cfg.height || !this.viewWidth || !this.viewHeight) return 1;
    var sx = this.viewWidth / cfg.width, sy = this.viewHeight / cfg.height;
    switch (cfg.scaling) {
      case 0: return 1;
      case 2: return Math.max(sx, sy);
      case 3: return sx;
      case 4: return sy;
      default: return Math.min(sx, sy);
    }
  };

  // The whole picture's rectangle on the canvas, in device pixels.
  P.pictureRect = function (zoom) {
    var cfg = this.cfg;
    var s = this.fitScale() * this.dpr * (zoom === undefined ? this.zoom : zoom);
    var w = cfg.width * s, h = cfg.height * s;
    return { x: this.deviceWidth / 2 - this.centreX * w, y: this.deviceHeight / 2 - this.centreY * h, w: w, h: h };
  };

  // Pointer position in CSS pixels of the viewer to a picture position 0..1.
  P.toPicture = function (vx, vy) {
    var r = this.pictureRect();
    return [(vx * this.dpr - r.x) / r.w, (vy * this.dpr - r.y) / r.h];
  };

  // |force| calls the skin's size hook even when the size is unchanged.
  P.updateSize = function (force) {
    var c = this.container;
    this.measureView();
    var sized = c.clientWidth + 'x' + c.clientHeight;
    if (force || sized !== this.lastSize) {
      this.lastSize = sized;
      this.fitSkin(c.clientWidth, c.clientHeight);
    }
    if (this.cfg) this.limitView();
    this.requestDraw();
  };

  // The view's size inside the margins, and the canvas's to match.
  P.measureView = function () {
    var c = this.container, m = this.margins;
    var w = Math.max(1, c.clientWidth - m[0] - m[2]), h = Math.max(1, c.clientHeight - m[1] - m[3]);
    var style = this.divViewer.style;
    style.left = m[0] + 'px'; style.top = m[1] + 'px';
    style.width = w + 'px'; style.height = h + 'px';
    this.viewWidth = w; this.viewHeight = h;
    this.dpr = Math.min(global.devicePixelRatio || 1, MAX_SIDE / Math.max(w, h));
    this.deviceWidth = Math.round(w * this.dpr);
    this.deviceHeight = Math.round(h * this.dpr);
    if (this.canvas.width !== this.deviceWidth || this.canvas.height !== this.deviceHeight) {
      this.canvas.width = this.deviceWidth;
      this.canvas.height = this.deviceHeight;
      this.canvasDrawn = false;
    }
  };

  // Lays the skin out over the player area. Where its controls would reach
  // beyond the area (a small phone held sideways), the skin is laid out in a
  // larger box and drawn smaller, so that every control stays whole.
  P.fitSkin = function (w, h) {
    var style = this.divSkin.style;
    style.width = style.height = style.transform = '';
    this.callHook('bwUpdateSize', w, h);
    var need = this.skinControlsBox(w, h);
    var scale = Math.min(w / need[0], h / need[1]);
    if (!(scale < 1)) return;
    style.width = w / scale + 'px';
    style.height = h / scale + 'px';
    style.transform = 'scale(' + scale + ')';
    this.callHook('bwUpdateSize', w / scale, h / scale);
  };

  // The size the skin's visible controls and what they sit on (not the
  // invisible containers) need to stay inside a w x h area laid out as now.
  // A control wholly outside the area is off screen on purpose (a panel
  // that slides in) and needs no room.
  P.skinControlsBox = function (w, h) {
    var origin = this.divSkin.getBoundingClientRect(), seen = [];
    var left = 0, top = 0, right = w, bottom = h;
    this.divSkin.querySelectorAll('[role=button]').forEach(function (button) {
      var b = button.getBoundingClientRect();
      var x = b.left - origin.left, y = b.top - origin.top;
      if (getComputedStyle(button).visibility !== 'visible' || !b.width || !b.height ||
          x >= w || y >= h || x + b.width <= 0 || y + b.height <= 0) return;
      for (var e = button; e && e.classList.contains('bwskin'); e = e.parentElement) {
        if (seen.indexOf(e) >= 0 || (e !== button && e.classList.contains('bwskin_container'))) continue;
        seen.push(e);
        var r = e.getBoundingClientRect();
        left = Math.min(left, r.left - origin.left);
        top = Math.min(top, r.top - origin.top);
        right = Math.max(right, r.right - origin.left);
        bottom = Math.max(bottom, r.bottom - origin.top);
      }
    });
    // Half a pixel is rounding, not overflow.
    var grow = function (v) { return v > 0.5 ? v : 0; };
    return [w + grow(-left) + grow(right - w), h + grow(-top) + grow(bottom - h)];
  };

  P.setViewerSize = function (width, height) {
    var css = function (v) { return typeof v === 'number' || /^\d+(\.\d+)?$/.test(String(v)) ? v + 'px' : String(v); };
    this.autoSize = false;
    this.container.style.width = css(width);
    this.container.style.height = css(height);
    this.updateSize();
  };

  P.setMargins = function (left, top, right, bottom) {
    this.margins = [left, top, right, bottom].map(function (v) { return Math.max(0, toNumber(v, 0)); });
    this.updateSize(true);
  };

  // ---------------------------------------------------------------- drawing

  P.requestDraw = function () {
    if (this.rafPending) return;
    this.rafPending = true;
    var self = this;
    requestAnimationFrame(function (t) { self.rafPending = false; self.tick(t); });
  };

  P.tick = function (now) {
    var dt = this.lastTime ? clamp(now - this.lastTime, 0, 100) : 16;
    this.lastTime = now;
    var moving = this.animate(dt);
    this.draw();
    if (moving) this.requestDraw(); else this.lastTime = 0;
  };

  // Advances inertia, joystick, automatic rotation and moves; true while
  // something still moves.
  P.animate = function (dt) {
    if (!this.cfg) return false;
    var moving = false;
    var v = this.velocity;
    if (this.drag && this.drag.joystick) {
      this.pan += this.drag.joyPan * dt / 1000;
      this.tilt += this.drag.joyTilt * dt / 1000;
      moving = true;
    } else if (!this.drag && (v.pan || v.tilt)) {
      this.pan += v.pan * dt;
      this.tilt += v.tilt * dt;
      var k = Math.exp(-dt / INERTIA_MS);
      v.pan *= k; v.tilt *= k;
      if (Math.abs(v.pan) < 0.002 && Math.abs(v.tilt) < 0.002) v.pan = v.tilt = 0;
      moving = true;
    }
    if (this.autorotate.on) { this.stepAutorotate(dt); moving = true; }
    if (this.move) { this.stepMove(dt); moving = true; }
    this.limitView();
    return moving;
  };

  P.frameToShow = function () {
    var index = this.currentIndex();
    var f = this.frames[index];
    if (f && f.status === STATUS_READY) return index;
    if (f && f.status <= STATUS_LOADING) this.want([index]);
    if (this.shown >= 0 && this.frames[this.shown] && this.frames[this.shown].status === STATUS_READY) return this.shown;
    // Nearest decoded column of the same row and state.
    var cfg = this.cfg, c = this.currentColumn(), r = this.currentRow();
    for (var d = 1; d < cfg.columns; d++) {
      for (var sgn = -1; sgn <= 1; sgn += 2) {
        var cc = c + sgn * d;
        if (cfg.wrapX) cc = mod(cc, cfg.columns); else if (cc < 0 || cc >= cfg.columns) continue;
        var i = this.gridIndex(cc, r, this.stateIndex);
        if (this.frames[i].status === STATUS_READY) return i;
      }
    }
    return -1;
  };

  P.draw = function () {
    var g = this.ctx;
    if (this.canvasDrawn) g.clearRect(0, 0, this.canvas.width, this.canvas.height);
    this.canvasDrawn = false;
    // A view whose picture failed shows its sign, not a neighbour (a movie
    // none of whose pictures loaded says so in its message instead).
    var view = this.cfg && this.frames[this.currentIndex()];
    var missing = !!view && view.status === STATUS_FAILED && this.anyReady();
    this.divMissing.hidden = !missing;
    if (!this.cfg) return;
    if (missing) {
      if (!this.cfg.preload) this.wantNeighbours();
      this.shown = -1;
      this.placeHotspots(-1);
      this.viewShown();
      return;
    }
    var index = this.frameToShow();
    if (index < 0) { this.placeHotspots(-1); return; }
    if (!this.cfg.preload) this.wantNeighbours();
    this.shown = index;
    var frame = this.frames[index];
    var rect = this.pictureRect();
    g.imageSmoothingEnabled = true;
    g.imageSmoothingQuality = 'high';
    g.drawImage(frame.bitmap, rect.x, rect.y, rect.w, rect.h);
    this.canvasDrawn = true;
    if (index === this.currentIndex()) this.drawDetail(index, rect);
    this.drawHotspots(index, rect);
    this.placeHotspots(index);
    this.viewShown();
  };

  // The viewer sees the movie's first view (a frame or a missing picture's sign).
  P.viewShown = function () {
    if (this.firstShown) return;
    this.firstShown = true;
    this.dropPoster();
    this.showMessage('');
    this.startConfiguredAutorotate();
    this.pump();
  };

  P.dropPoster = function () {
    if (this.poster && this.poster.parentNode) this.poster.parentNode.removeChild(this.poster);
    this.poster = null;
  };

  P.wantNeighbours = function () {
    var cfg = this.cfg, c = this.currentColumn(), r = this.currentRow(), list = [];
    // The view itself first, then its neighbours.
    [0, -1, 1, -2, 2].forEach(function (d) {
      var cc = cfg.wrapX ? mod(c + d, cfg.columns) : c + d;
      if (cc >= 0 && cc < cfg.columns) list.push(this.gridIndex(cc, r, this.stateIndex));
    }, this);
    this.want(list);
  };

  // Sharper drawing of the current frame when the view needs more pixels
  // than the frame pictures have: finer tiles, or the picture decoded larger.
  P.drawDetail = function (index, rect) {
    var cfg = this.cfg, g = this.ctx;
    if (this.baseLevel) {
      var level = this.levelFor(rect.w);
      if (level.width <= this.baseLevel.width) { this.levelViewPending = false; return; }
      var view = this.visibleTiles(index, level, rect);
      var sx = rect.w / level.width, sy = rect.h / level.height, t = cfg.tileSize, o = cfg.overlap;
      view.ready.forEach(function (tile) {
        var tw = Math.min(t, level.width - tile.x * t), th = Math.min(t, level.height - tile.y * t);
        g.drawImage(tile.bitmap, o, o, tw, th, rect.x + tile.x * t * sx, rect.y + tile.y * t * sy, tw * sx, th * sy);
      });
      if (view.missing) {
        this.levelViewPending = true;
      } else if (this.levelViewPending) {
        this.levelViewPending = false;
        this.callHook(this.levelViews++ ? 'bwReLoadedLevels' : 'bwLoadedLevels');
      }
      return;
    }
    var frame = this.frames[index];
    var need = Math.min(cfg.width, Math.ceil(rect.w), MAX_SIDE);
    if (!frame.source || need <= frame.bitmap.width * 1.1) return;
    var d = this.detail;
    if (d && d.index === index && d.bitmap) g.drawImage(d.bitmap, rect.x, rect.y, rect.w, rect.h);
    if (d && d.index === index && d.width >= need * 0.95) return;
    if (this.detailBusy) { this.detailAgain = true; return; }
    this.detailBusy = true;
    var self = this, cfgNow = cfg, h = Math.round(need * cfg.height / cfg.width);
    decodePicture(frame.source, need, h).then(function (bmp) {
      if (self.cfg !== cfgNow) { releaseBitmap(bmp); return; }
      if (self.detail) releaseBitmap(self.detail.bitmap);
      self.detail = { index: index, width: need, bitmap: bmp };
    }, function () {}).then(function () {
      self.detailBusy = false;
      self.requestDraw();
    });
  };

  // --------------------------------------------------------------- hotspots

  P.frameKeys = function () {
    return [this.currentColumn(), this.currentRow(), this.stateIndex];
  };

  P.polygonsHere = function (hs) {
    var k = this.frameKeys();
    return hs.at[reuseKey(hs.reuse, k[0], k[1], k[2])] || null;
  };

  P.drawHotspots = function (index, rect) {
    var cfg = this.cfg, g = this.ctx, self = this, mode = this.polygonMode;
    if (this.hoverArea && this.areaHighlight) {
      g.drawImage(this.areaHighlight, rect.x, rect.y, rect.w, rect.h);
    }
    if (mode <= 0 || !cfg.polygons.length) return;
    if (mode === 3 && !this.hoverPolygon) return;
    g.fillStyle = cfg.polyStyle.fill;
    g.strokeStyle = cfg.polyStyle.stroke;
    g.lineWidth = Math.max(1, this.dpr);
    cfg.polygons.forEach(function (hs) {
      if (mode === 2 && hs !== self.hoverPolygon) return;
      (self.polygonsHere(hs) || []).forEach(function (poly) {
        g.beginPath();
        poly.forEach(function (p, i) {
          var x = rect.x + p[0] * rect.w, y = rect.y + p[1] * rect.h;
          if (i) g.lineTo(x, y); else g.moveTo(x, y);
        });
        g.closePath();
        g.fill();
        g.stroke();
      });
    });
  };

  P.buildPointHotspots = function () {
    var self = this;
    this.cfg.points.forEach(function (hs) {
      var shown = self.skinHotspot(hs);
      var el, instance = null;
      if (self.skinObj && typeof self.skinObj.addSkinHotspot === 'function') {
        try { instance = self.skinObj.addSkinHotspot(shown); } catch (e) { instance = null; }
      }
      if (instance && instance.__div) {
        el = instance.__div;
      } else {
        el = self.hotspotLink(hs, 'sf-point', function () { return { point: hs }; });
        el.addEventListener('pointerenter', function (e) { if (e.pointerType === 'mouse') self.setHotspot(hs); });
        el.addEventListener('pointerleave', function (e) { if (e.pointerType === 'mouse') self.setHotspot(null); });
        el.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
      }
      el.style.position = 'absolute';
      el.style.visibility = 'hidden';
      self.divHotspots.appendChild(el);
      self.pointMarkers.push({ hs: hs, el: el, instance: instance });
    });
  };

  // A finger cannot hover: its first tap on a point marker shows the
  // hotspot (label at the finger) and keeps the click from the marker; a
  // tap on the one shown opens it, as on polygon and area hotspots.
  P.bindPointTaps = function () {
    var self = this;
    this.divHotspots.addEventListener('click', function (e) {
      if (!e.pointerType || e.pointerType === 'mouse') return;
      var m = self.pointMarkers.find(function (p) { return p.el.contains(e.target); });
      if (!m || m.hs === self.tapped) return;
      e.preventDefault();
      e.stopPropagation();
      self.tapped = m.hs;
      self.highlight({ point: m.hs });
      self.placeLabel();
    }, true);
  };

  // A link for the hotspot |hs|: in the tab order, named by its title,
  // opened by a click, Enter or Space; while it has the keyboard focus its
  // hotspot shows as under the pointer (|hit()|: the hotspot as hitTest
  // gives it).
  P.hotspotLink = function (hs, cls, hit) {
    var self = this, el = document.createElement('a'), href = this.safeUrl(hs.url);
    el.className = cls;
    el.setAttribute('role', 'link');
    if (href) el.href = href; else el.tabIndex = 0;
    el.setAttribute('aria-label', hotspotName(hs.title) || hs.url || hs.id);
    el.addEventListener('click', function (e) {
      e.preventDefault();
      e.stopPropagation();
      if (e.pointerType && e.pointerType !== 'mouse') self.setHotspot(hs);
      self.fireHotspot(hs);
    });
    // Enter and Space open it; Space does not reach the player's rotation.
    el.addEventListener('keydown', function (e) {
      if (e.key !== 'Enter' && e.key !== ' ') return;
      e.preventDefault();
      e.stopPropagation();
      if (!e.repeat) self.fireHotspot(hs);
    });
    // A keyboard's focus only: a finger or the mouse shows the hotspot
    // where it is.
    el.addEventListener('focus', function () { if (el.matches(':focus-visible')) self.focusHotspot(el, hit()); });
    el.addEventListener('blur', function () { if (self.focusedLink === el) self.focusHotspot(null); });
    return el;
  };

  // Links for the polygon and area hotspots, laid over the box of their
  // outline in each frame where they are.
  P.buildRegionLinks = function () {
    var self = this, cfg = this.cfg, add = function (hs, area) {
      var link = { hs: hs, area: area, el: null };
      link.el = self.hotspotLink(hs, 'sf-region', function () {
        return area ? { area: area, mask: self.areaMask() } : { polygon: hs };
      });
      link.el.hidden = true;
      self.divHotspots.appendChild(link.el);
      self.regionLinks.push(link);
    };
    cfg.polygons.forEach(function (hs) { add(hs, 0); });
    if (cfg.area.enabled) Object.keys(cfg.area.byIndex).forEach(function (i) { add(cfg.area.byIndex[i], +i); });
  };

  P.placeHotspots = function (index) {
    var rect = index >= 0 ? this.pictureRect() : null;
    this.placePoints(rect);
    if (this.regionLinks.length) this.placeRegions(rect);
  };

  P.placePoints = function (rect) {
    var k = this.frameKeys(), self = this;
    this.pointMarkers.forEach(function (m) {
      var at = rect ? m.hs.at[reuseKey(m.hs.reuse, k[0], k[1], k[2])] : null;
      if (!at) { self.hideLink(m.el, 'visibility'); return; }
      var x = (rect.x + at[0] * rect.w) / self.dpr, y = (rect.y + at[1] * rect.h) / self.dpr;
      var inside = x >= 0 && y >= 0 && x <= self.viewWidth && y <= self.viewHeight;
      m.el.style.left = Math.round(x) + 'px';
      m.el.style.top = Math.round(y) + 'px';
      if (inside) m.el.style.visibility = 'inherit'; else self.hideLink(m.el, 'visibility');
    });
  };

  // Places each region link over the part of its hotspot's box in view.
  // Area boxes come from the frame's index mask, fetched for a viewer on
  // the keyboard once the view rests.
  P.placeRegions = function (rect) {
    var self = this, cfg = this.cfg, mask = null;
    if (rect && cfg.area.enabled) {
      var resting = !this.drag && !this.autorotate.on && !this.move && !this.velocity.pan && !this.velocity.tilt;
      mask = resting && this.container.contains(document.activeElement) ? this.areaMask() : this.areaMasks.get(this.areaKey());
      if (mask && mask.data && !mask.boxes) mask.boxes = areaBoxes(mask);
    }
    this.regionLinks.forEach(function (link) {
      var box = null;
      if (rect && link.area) box = mask && mask.boxes ? mask.boxes[link.area] : null;
      else if (rect) box = polygonBox(self.polygonsHere(link.hs));
      var x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      if (box) {
        x0 = Math.max(0, (rect.x + box[0] * rect.w) / self.dpr);
        y0 = Math.max(0, (rect.y + box[1] * rect.h) / self.dpr);
        x1 = Math.min(self.viewWidth, (rect.x + box[2] * rect.w) / self.dpr);
        y1 = Math.min(self.viewHeight, (rect.y + box[3] * rect.h) / self.dpr);
      }
      if (x1 - x0 < 1 || y1 - y0 < 1) { self.hideLink(link.el, 'hidden'); return; }
      var st = link.el.style;
      st.left = Math.round(x0) + 'px'; st.top = Math.round(y0) + 'px';
      st.width = Math.round(x1 - x0) + 'px'; st.height = Math.round(y1 - y0) + 'px';
      link.el.hidden = false;
    });
  };

  // Hides a hotspot link (by |how|: 'visibility' or 'hidden'); the focus
  // it held goes back to the player rather than out of it.
  P.hideLink = function (el, how) {
    if (how === 'hidden' ? el.hidden : el.style.visibility === 'hidden') return;
    if (document.activeElement === el) this.container.focus({ preventScroll: true });
    if (how === 'hidden') el.hidden = true; else el.style.visibility = 'hidden';
  };

  // The hotspot link |el| got the keyboard focus (null: lost it): its
  // hotspot |hit| shows as under the pointer, the label below the link.
  P.focusHotspot = function (el, hit) {
    this.focusedLink = el;
    if (el) {
      var r = el.getBoundingClientRect(), c = this.container.getBoundingClientRect();
      this.labelAnchor = { kind: 'focus', x: r.left - c.left, y: r.top - c.top, bottom: r.bottom - c.top };
    }
    this.highlight(el ? hit : null);
    this.placeLabel();
  };

  // The hotspot as the skin sees it: texts HTML-escaped.
  P.skinHotspot = function (hs) {
    if (!hs) return this.emptyHotspot;
    if (!hs.escaped) {
      hs.escaped = { id: escapeHtml(hs.id), title: escapeHtml(hs.title), url: escapeHtml(hs.url),
        target: escapeHtml(hs.target), skinid: escapeHtml(hs.skinid) };
    }
    return hs.escaped;
  };

  P.setHotspot = function (hs) {
    var before = this.current;
    if (before === hs) return;
    this.current = hs || null;
    this.hotspot = this.skinHotspot(hs);
    var skin = this.skinObj;
    if (before && skin && skin.hotspotProxyOut) this.safeCall(skin, 'hotspotProxyOut', before.id);
    if (hs && skin && skin.hotspotProxyOver) this.safeCall(skin, 'hotspotProxyOver', hs.id);
    this.showLabel(hs);
    this.divViewer.style.cursor = hs && hs.url ? 'pointer' : '';
  };

  P.fireHotspot = function (hs) {
    if (!hs) return;
    if (this.skinObj && this.skinObj.hotspotProxyClick) this.safeCall(this.skinObj, 'hotspotProxyClick', hs.id);
    if (hs.url) this.openUrl(hs.url, hs.target);
  };

  P.showLabel = function (hs) {
    var l = this.cfg ? this.cfg.label : null, d = this.divLabel;
    if (!hs || !hs.title || !l || !l.enabled) { d.style.display = 'none'; return; }
    d.textContent = hs.title;
    d.style.display = 'block';
    d.style.width = l.width > 0 ? l.width + 'px' : 'auto';
    d.style.height = l.height > 0 ? l.height + 'px' : 'auto';
    d.style.color = l.textColor;
    d.style.background = l.background ? l.backgroundColor : 'transparent';
    d.style.border = l.border ? '1px solid ' + l.borderColor : 'none';
    d.style.borderRadius = l.borderRadius + 'px';
    d.style.whiteSpace = l.wordWrap ? 'normal' : 'nowrap';
    this.placeLabel();
  };

  // The label goes beside the mouse pointer, above a finger (which would
  // cover it) and below a focused link, moved inside the player area.
  P.placeLabel = function () {
    var d = this.divLabel, a = this.labelAnchor;
    if (d.style.display === 'none') return;
    var cw = this.container.clientWidth, ch = this.container.clientHeight, w = d.offsetWidth, h = d.offsetHeight, x, y;
    if (a.kind === 'touch') {
      x = a.x - w / 2; y = a.y - 28 - h;
      if (y < 0) y = a.y + 28;
    } else if (a.kind === 'focus') {
      x = a.x; y = a.bottom + 4;
      if (y + h > ch) y = a.y - 4 - h;
    } else {
      x = a.x + 14; y = a.y + 18;
      if (x + w > cw) x = a.x - 6 - w;
      if (y + h > ch) y = a.y - 6 - h;
    }
    d.style.left = Math.round(clamp(x, 0, Math.max(0, cw - w))) + 'px';
    d.style.top = Math.round(clamp(y, 0, Math.max(0, ch - h))) + 'px';
  };

  // Hotspot under a viewer position: polygons first, then area masks.
  P.hitTest = function (vx, vy) {
    var cfg = this.cfg;
    if (!cfg || this.shown < 0) return null;
    var p = this.toPicture(vx, vy);
    if (p[0] < 0 || p[1] < 0 || p[0] >= 1 || p[1] >= 1) return null;
    if (this.polygonMode !== -1) {
      for (var i = cfg.polygons.length - 1; i >= 0; i--) {
        var polys = this.polygonsHere(cfg.polygons[i]) || [];
        for (var j = 0; j < polys.length; j++) {
          if (pointInPolygon(p[0], p[1], polys[j])) return { polygon: cfg.polygons[i] };
        }
      }
    }
    if (cfg.area.enabled) {
      var mask = this.areaMask();
      if (mask && mask.data) {
        var idx = mask.data[Math.floor(p[1] * mask.h) * mask.w + Math.floor(p[0] * mask.w)];
        if (idx && cfg.area.byIndex[idx]) return { area: idx, mask: mask };
      }
    }
    return null;
  };

  P.areaKey = function () {
    var k = this.frameKeys(), reuse = this.cfg.area.reuse;
    return slotKey(reuse & 16 ? 0 : k[0], reuse & 32 ? 0 : k[1], reuse & 64 ? 0 : k[2]);
  };

  // The index mask of the current frame, loaded on first use.
  P.areaMask = function () {
    var key = this.areaKey(), mask = this.areaMasks.get(key);
    if (mask) return mask;
    mask = { data: null };
    this.areaMasks.set(key, mask);
    if (this.areaMasks.size > AREA_MASK_CACHE) this.areaMasks.delete(this.areaMasks.keys().next().value);
    var k = key.split('.');
    var url = pathUrl(joinPath(this.cfg.imagePath, 'hs_' + k[2] + '_' + k[1] + '_' + k[0] + '.png'), this.baseUrl);
    var self = this, cfgNow = this.cfg;
    this.request(url, mask, true).then(decodePicture).then(function (bmp) {
      if (self.cfg !== cfgNow) return;
      var c = document.createElement('canvas');
      c.width = bmp.width; c.height = bmp.height;
      var g = c.getContext('2d', { willReadFrequently: true });
      g.drawImage(bmp, 0, 0);
      releaseBitmap(bmp);
      var rgba = g.getImageData(0, 0, c.width, c.height).data;
      var data = new Uint8Array(c.width * c.height);
      for (var i = 0; i < data.length; i++) data[i] = rgba[i * 4 + 3] ? rgba[i * 4] : 0;
      mask.w = c.width; mask.h = c.height; mask.data = data;
      if (self.lastPointer) self.hover(self.lastPointer[0], self.lastPointer[1]);
      if (self.regionLinks.length) self.requestDraw();
    }, function () {
      mask.failed = true;
    }).then(function () {
      if (mask.onready) mask.onready();
      mask.onready = null;
    });
    return mask;
  };

  P.buildAreaHighlight = function (mask, idx) {
    var c = document.createElement('canvas');
    c.width = mask.w; c.height = mask.h;
    var g = c.getContext('2d');
    var img = g.createImageData(mask.w, mask.h);
    var m = /rgba\((\d+),(\d+),(\d+),([\d.]+)\)/.exec(this.cfg.polyStyle.fill);
    var rgb = m ? [+m[1], +m[2], +m[3], Math.round(Math.max(+m[4], 0.2) * 255)] : [0, 0, 255, 64];
    for (var i = 0; i < mask.data.length; i++) {
      if (mask.data[i] === idx) {
        img.data[i * 4] = rgb[0]; img.data[i * 4 + 1] = rgb[1]; img.data[i * 4 + 2] = rgb[2]; img.data[i * 4 + 3] = rgb[3];
      }
    }
    g.putImageData(img, 0, 0);
    return c;
  };

  P.hover = function (vx, vy) {
    this.highlight(this.hitTest(vx, vy));
    this.placeLabel();
  };

  // The hotspot of |hit| (as hitTest gives it, or { point: hotspot })
  // becomes the current one: its polygon or area lit as the polygon mode
  // says, its label shown.
  P.highlight = function (hit) {
    var hs = hit ? (hit.polygon || hit.point || this.cfg.area.byIndex[hit.area]) : null;
    this.hoverPolygon = hit && hit.polygon ? hit.polygon : null;
    var area = hit && hit.area ? hit.area : 0;
    if (area !== this.hoverArea || (hit && hit.mask !== this.areaHighlightMask)) {
      this.hoverArea = area;
      this.areaHighlightMask = hit ? hit.mask : null;
      this.areaHighlight = area ? this.buildAreaHighlight(hit.mask, area) : null;
      this.requestDraw();
    }
    if (this.polygonMode >= 2) this.requestDraw();
    if (hs !== this.current) this.setHotspot(hs);
  };

  // ------------------------------------------------------------------ input

  P.bindEvents = function () {
    var self = this, v = this.divViewer, c = this.container;
    v.addEventListener('pointerdown', function (e) { self.onPointerDown(e); });
    v.addEventListener('pointermove', function (e) { self.onPointerMove(e); });
    v.addEventListener('pointerup', function (e) { self.onPointerUp(e, false); });
    v.addEventListener('pointercancel', function (e) { self.onPointerUp(e, true); });
    v.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'mouse' && !self.drag) { self.lastPointer = null; self.hoverPolygon = null; self.hover(-1, -1); }
    });
    v.addEventListener('dblclick', function () {
      if (self.cfg && self.cfg.dblFullscreen) self.toggleFullscreen();
    });
    v.addEventListener('wheel', function (e) { self.onWheel(e); }, { passive: false });
    // Where the pointer (or a finger) is, for the skin and the label.
    var track = function (e) {
      var r = c.getBoundingClientRect();
      self.mouse.x = e.clientX - r.left;
      self.mouse.y = e.clientY - r.top;
      self.labelAnchor = { kind: e.pointerType === 'mouse' ? 'mouse' : 'touch', x: self.mouse.x, y: self.mouse.y };
    };
    c.addEventListener('pointermove', track);
    c.addEventListener('pointerdown', track, true);
    c.addEventListener('keydown', function (e) { self.onKey(e); });
    // A keyboard in the player reaches the area hotspots of the view.
    c.addEventListener('focusin', function () { if (self.cfg && self.cfg.area.enabled) self.requestDraw(); });
    c.addEventListener('contextmenu', function (e) { self.onContextMenu(e); });
    if (global.ResizeObserver) {
      // Its first call, for the size the player started with, lays nothing out again.
      new ResizeObserver(function () { self.updateSize(); }).observe(c);
    } else {
      global.addEventListener('resize', function () { self.updateSize(); });
    }
    document.addEventListener('fullscreenchange', function () { self.onFullscreenChange(); });
    this.bindSkinPresses();
    this.bindPointTaps();
  };

  // ------------------------------------------------------------ skin presses

  // The skin's buttons run on mouse handlers (onmousedown, onmouseup,
  // onmouseover, onmouseout, onclick). A touch or pen press, and Enter or
  // Space on a focused button, are handed to them as the mouse events of a
  // press: over and down when it begins, up and out when it ends (and a
  // click for a key). Every press lasts at least MIN_PRESS_MS and until the
  // skin's timer has run after the release, so that the timer sees the
  // button held; the touch's own events that would end it sooner, or follow
  // it as mouse events, are kept from the skin, and so is the mouseup of a
  // mouse click until then. A press of any kind
  // that turned or tilted the object by less than one view moves it on to
  // the next view in that direction.
  P.bindSkinPresses = function () {
    var self = this, s = this.divSkin;
    var release = function (e) {
      var p = self.skinPress;
      if (p && p.pointerId === e.pointerId) self.endSkinPress(e.type === 'pointercancel', e.timeStamp);
    };
    global.addEventListener('pointerup', release, true);
    global.addEventListener('pointercancel', release, true);
    var keep = function (e) {
      var p = self.skinPress;
      if (p && p.keepUp && !p.keptUp && e.type === 'mouseup' && e.isTrusted) {
        p.keptUp = e.target;
        e.stopPropagation();
      } else if ((p && p.handed && p.pointerId !== undefined && /^touch/.test(e.type)) ||
          (e.isTrusted && e.sourceCapabilities && e.sourceCapabilities.firesTouchEvents && /^mouse/.test(e.type))) {
        e.stopPropagation();
      }
    };
    // The hotspot markers that the skin draws are pressed as its buttons are.
    // A press or the wheel on a skin element that answers no press is the movie's.
    var passive = function (e) { return e.target !== s && !self.skinElementAt(e.target); };
    s.addEventListener('pointerdown', function (e) { if (passive(e)) self.onPointerDown(e); });
    s.addEventListener('wheel', function (e) { if (passive(e)) self.onWheel(e); }, { passive: false });
    [s, this.divHotspots].forEach(function (layer) {
      layer.addEventListener('pointerdown', function (e) {
        if (e.button > 0 || !self.skinElementAt(e.target)) return;
        self.endSkinPress(false);
        var handed = e.pointerType !== 'mouse';
        if (handed) e.preventDefault();
        self.beginSkinPress(e.target, handed, { pointerId: e.pointerId, time: e.timeStamp });
      }, true);
      ['touchend', 'touchcancel', 'mouseover', 'mouseout', 'mousedown', 'mouseup', 'mousemove'].forEach(function (type) {
        layer.addEventListener(type, keep, true);
      });
      layer.addEventListener('contextmenu', function (e) {
        if (self.skinPress && self.skinPress.handed) e.preventDefault();
      });
      layer.addEventListener('keydown', function (e) {
        if ((e.key !== 'Enter' && e.key !== ' ') || !e.target.closest('[role=button]')) return;
        e.preventDefault();
        e.stopPropagation();
        var p = self.skinPress;
        if (!e.repeat && !(p && !p.ending)) self.beginSkinPress(e.target, true, { key: e.key, time: e.timeStamp });
      });
      layer.addEventListener('keyup', function (e) {
        var p = self.skinPress;
        if (p && p.key === e.key) self.endSkinPress(false, e.timeStamp);
      });
      layer.addEventListener('focusout', function () {
        if (self.skinPress && self.skinPress.key) self.endSkinPress(true);
      });
    });
  };

  // The skin element (a skin button or part of a hotspot marker the skin
  // draws) that |target| belongs to, else null. An element that answers
  // no press (a loading bar, a text, a frame) is not one: a press there
  // reaches the movie.
  P.skinElementAt = function (target) {
    var e = target && target.closest ? target.closest('.bwskin') : null;
    if (!e || !(this.divSkin.contains(e) || this.divHotspots.contains(e))) return null;
    for (var a = e; a && a.classList && a.classList.contains('bwskin'); a = a.parentNode) {
      if (answersPress(a)) return e;
    }
    return null;
  };

  // |handed|: the player sends the mouse events (touch, pen, keys); a
  // cancelled press (a key whose button lost the focus) clicks nothing.
  P.beginSkinPress = function (target, handed, how) {
    var p = { target: target, handed: handed, pointerId: how.pointerId, key: how.key, at: performance.now(), pressed: how.time,
      column: this.currentColumn(), row: this.currentRow(), pan: 0, tilt: 0, turned: { pan: 0, tilt: 0 },
      zoom: this.zoom, fov: 0, ending: false };
    this.skinPress = p;
    if (!handed) return;
    fireMouse(target, 'mouseover');
    fireMouse(target, 'mousedown');
  };

  // |time|: when the press was released (the event's time stamp).
  P.endSkinPress = function (cancelled, time) {
    var p = this.skinPress, self = this;
    if (!p || p.ending) return;
    p.ending = true;
    p.tap = time - p.pressed < TAP_MS;
    var finish = function () {
      if (self.skinPress === p) self.skinPress = null;
      if (p.keptUp) fireMouse(p.keptUp, 'mouseup');
      if (p.handed) {
        fireMouse(p.target, 'mouseup');
        if (p.key && !cancelled) fireMouse(p.target, 'click');
        fireMouse(p.target, 'mouseout');
      }
      self.atLeastOneView(p);
    };
    // A press ends once the skin's timer has run after the release (a
    // page busy through the press and the release gives it no call
    // between them), and no sooner than MIN_PRESS_MS after it began. A
    // mouse press ends with the skin's own mouseup, which follows: held
    // back until then.
    p.keepUp = !p.handed;
    setTimeout(finish, Math.max(TICK_MS, MIN_PRESS_MS - (performance.now() - p.at)));
  };

  // |p.pan|, |p.tilt|: the direction the press turned or tilted in;
  // |p.turned|: how far, in degrees. |p.fov|: the direction it zoomed in
  // (-1 in), from |p.zoom|: a tap zooms one step, as a key press does
  // (whatever the skin's timer made of it on a busy page), and a longer
  // press at least that far.
  P.atLeastOneView = function (p) {
    if (!this.cfg) return;
    var step = this.columnStep(), zoom = p.zoom * Math.pow(ZOOM_STEP, -p.fov);
    if (p.fov && (p.tap || (p.fov < 0 ? this.zoom < zoom : this.zoom > zoom))) this.zoomAt(zoom, this.viewWidth / 2, this.viewHeight / 2);
    if (p.pan && Math.abs(p.turned.pan) < step) this.pan = (p.column + p.pan) * step;
    if (p.tilt && Math.abs(p.turned.tilt) < TILT_PER_ROW) this.tilt = (p.row + p.tilt) * TILT_PER_ROW;
    this.limitView();
    this.requestDraw();
  };

  P.userActed = function () {
    this.stopAutorotate();
    this.move = null;
    this.scheduleResume();
  };

  P.onPointerDown = function (e) {
    this.hideMenu();
    // A press on a hotspot marker is the marker's, as a skin button's is.
    if (!this.cfg || e.button > 0 || this.skinElementAt(e.target)) return;
    this.container.focus({ preventScroll: true, focusVisible: false });
    this.pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    try { this.divViewer.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
    this.userActed();
    this.velocity.pan = this.velocity.tilt = 0;
    if (this.cfg.area.enabled) this.areaMask();
    if (this.pointers.size === 2) {
      this.startPinch();
      return;
    }
    if (this.cfg.lockedMouse) return;
    var r = this.divViewer.getBoundingClientRect();
    this.drag = {
      id: e.pointerId, x0: e.clientX, y0: e.clientY, x: e.clientX, y: e.clientY,
      left: r.left, top: r.top, moved: false, samples: [[performance.now(), this.pan, this.tilt]],
      panStart: this.pan, tiltStart: this.tilt,
      moveView: this.zoom > 1.0001 && (this.cfg.autoMove ? !e.shiftKey : e.shiftKey),
      joystick: this.controller === 2, joyPan: 0, joyTilt: 0
    };
    if (this.controller === 3 && !this.drag.moveView) this.absoluteTo(e.clientX - r.left, e.clientY - r.top);
    this.divViewer.classList.add('sf-dragging');
    e.preventDefault();
  };

  // A move on screen (|right|, |down|) as a change of column and row, in
  // the same units: "swapxy" exchanges the axes; a move right or down goes
  // to the previous column or row, to the next one with "revx" or "revy"
  // (README.md, "Turning direction").
  P.screenToGrid = function (right, down) {
    var cfg = this.cfg;
    if (cfg.swapXY) { var t = right; right = down; down = t; }
    return [cfg.revX ? right : -right, cfg.revY ? down : -down];
  };

  // Drag offsets in pixels to pan and tilt changes in degrees: the view's
  // width turns once round at sensitivity 10, its height goes over every row.
  P.dragToView = function (dx, dy) {
    var cfg = this.cfg, k = cfg.sensitivity / 10, g = this.screenToGrid(dx, dy);
    return [g[0] / this.viewWidth * 360 * k, g[1] / this.viewHeight * cfg.rows * TILT_PER_ROW * k];
  };

  // Steps of |right| columns and |down| rows on screen (the arrows and the
  // skin's pan and tilt buttons) to pan and tilt changes in degrees.
  P.stepToView = function (right, down) {
    var g = this.screenToGrid(right, down);
    return [g[0] * this.columnStep(), g[1] * TILT_PER_ROW];
  };

  // The pointer's place across the view picks the column and row: from the
  // right edge to the left the columns go up from the first (the very left
  // edge is one past the last: the first again where the columns wrap),
  // the other way with "revx"; the rows likewise from the bottom up.
  P.absoluteTo = function (x, y) {
    var cfg = this.cfg;
    var fx = clamp(x / this.viewWidth, 0, 1), fy = clamp(y / this.viewHeight, 0, 1);
    if (cfg.swapXY) { var t = fx; fx = fy; fy = t; }
    if (!cfg.revX) fx = 1 - fx;
    if (!cfg.revY) fy = 1 - fy;
    this.pan = Math.floor(fx * cfg.columns) * this.columnStep();
    this.tilt = Math.floor(fy * cfg.rows) * TILT_PER_ROW;
    this.limitView();
    this.requestDraw();
  };

  P.onPointerMove = function (e) {
    if (this.pointers.has(e.pointerId)) this.pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (this.pinch) { this.updatePinch(); return; }
    var r = this.divViewer.getBoundingClientRect();
    var d = this.drag;
    if (!d || d.id !== e.pointerId) {
      // Point markers handle their own pointer.
      if (e.target !== this.divViewer && e.target !== this.canvas) return;
      if (e.pointerType === 'mouse' && this.cfg) {
        this.lastPointer = [e.clientX - r.left, e.clientY - r.top];
        this.hover(this.lastPointer[0], this.lastPointer[1]);
      }
      return;
    }
    var dx = e.clientX - d.x, dy = e.clientY - d.y;
    d.x = e.clientX; d.y = e.clientY;
    if (Math.abs(e.clientX - d.x0) + Math.abs(e.clientY - d.y0) > CLICK_SLOP) d.moved = true;
    if (!d.moved) return;
    if (e.pointerType !== 'mouse' && (this.tapped || this.current)) { this.tapped = null; this.highlight(null); }
    if (this.divLabel.style.display !== 'none') this.setHotspot(null);
    if (d.moveView) {
      var rect = this.pictureRect();
      this.centreX -= dx * this.dpr / rect.w;
      this.centreY -= dy * this.dpr / rect.h;
    } else if (this.controller === 3) {
      this.absoluteTo(e.clientX - r.left, e.clientY - r.top);
    } else if (d.joystick) {
      var j = this.dragToView(e.clientX - d.x0, e.clientY - d.y0);
      d.joyPan = j[0] * 2; d.joyTilt = j[1] * 2;
    } else {
      var v = this.dragToView(dx, dy);
      this.pan += v[0];
      this.tilt += v[1];
      var now = performance.now();
      d.samples.push([now, this.pan, this.tilt]);
      while (d.samples.length > 2 && now - d.samples[0][0] > 100) d.samples.shift();
    }
    this.limitView();
    this.requestDraw();
  };

  P.onPointerUp = function (e, cancelled) {
    this.pointers.delete(e.pointerId);
    if (this.pinch) {
      if (this.pointers.size < 2) this.pinch = null;
      return;
    }
    var d = this.drag;
    if (!d || d.id !== e.pointerId) return;
    this.drag = null;
    this.divViewer.classList.remove('sf-dragging');
    var r = this.divViewer.getBoundingClientRect();
    if (!d.moved && !cancelled) {
      // A tap may come before the frame's area mask has arrived.
      var x = e.clientX - r.left, y = e.clientY - r.top, self = this, touch = e.pointerType !== 'mouse';
      var mask = this.cfg.area.enabled ? this.areaMask() : null;
      if (mask && !mask.data && !mask.failed) mask.onready = function () { self.clickAt(x, y, touch); };
      else this.clickAt(x, y, touch);
    } else if (!cancelled && !d.moveView && !d.joystick && this.controller === 1 && this.cfg.mass && d.samples.length > 1) {
      // No inertia when the pointer rested before it was released.
      var a = d.samples[0], b = d.samples[d.samples.length - 1], dt = Math.max(16, b[0] - a[0]);
      if (performance.now() - b[0] < 200) {
        this.velocity.pan = (b[1] - a[1]) / dt;
        this.velocity.tilt = (b[2] - a[2]) / dt;
      }
    }
    this.requestDraw();
  };

  // A click opens the hotspot there. A finger cannot hover, so its first
  // tap on a polygon or area hotspot shows it (outline and label), and a tap
  // on the one shown opens it; a tap beside it hides it again.
  P.clickAt = function (x, y, touch) {
    var hit = this.hitTest(x, y);
    var hs = hit ? hit.polygon || this.cfg.area.byIndex[hit.area] : null;
    if (touch && hs !== this.tapped) {
      this.tapped = hs;
      this.highlight(hit);
      this.placeLabel();
      return;
    }
    if (!hs) return;
    this.setHotspot(hs);
    this.fireHotspot(hs);
  };

  P.startPinch = function () {
    this.drag = null;
    var pts = Array.from(this.pointers.values());
    this.pinch = { dist: Math.max(1, Math.hypot(pts[0].x - pts[1].x, pts[0].y - pts[1].y)), zoom: this.zoom };
  };

  P.updatePinch = function () {
    if (this.cfg.lockedWheel && this.cfg.lockedMouse) return;
    var pts = Array.from(this.pointers.values());
    if (pts.length < 2) return;
    var dist = Math.max(1, Math.hypot(pts[0].x - pts[1].x, pts[0].y - pts[1].y));
    var r = this.divViewer.getBoundingClientRect();
    this.zoomAt(this.pinch.zoom * dist / this.pinch.dist, (pts[0].x + pts[1].x) / 2 - r.left, (pts[0].y + pts[1].y) / 2 - r.top);
  };

  // Zooms keeping the picture point under (x, y) in place.
  P.zoomAt = function (zoom, x, y) {
    var cfg = this.cfg;
    zoom = clamp(zoom, cfg.zoom.min, cfg.zoom.max);
    if (zoom === this.zoom) return false;
    var before = this.toPicture(x, y);
    this.zoom = zoom;
    var after = this.toPicture(x, y);
    this.centreX += before[0] - after[0];
    this.centreY += before[1] - after[1];
    this.limitView();
    this.requestDraw();
    return true;
  };

  // The wheel zooms; a sideways wheel or swipe turns as a drag the other
  // way would (scrolling to the left turns as a drag to the right).
  P.onWheel = function (e) {
    var cfg = this.cfg;
    if (!cfg || cfg.lockedWheel) return;
    var unit = e.deltaMode === 1 ? 33 : (e.deltaMode === 2 ? 400 : 1);
    var dx = e.deltaX * unit, dy = e.deltaY * unit;
    if (cfg.invertWheel) { dx = -dx; dy = -dy; }
    var sideways = Math.abs(dx) > Math.abs(dy);
    if (!sideways && cfg.zoom.max <= cfg.zoom.min) return;
    this.userActed();
    var changed;
    if (sideways) {
      var before = [this.pan, this.tilt];
      this.wheelTurn(this.dragToView(-dx * cfg.speedWheel, 0), e.deltaMode !== 0 || Math.abs(dx) >= WHEEL_TICK);
      this.limitView();
      this.requestDraw();
      changed = this.pan !== before[0] || this.tilt !== before[1];
    } else {
      var r = this.divViewer.getBoundingClientRect();
      changed = this.zoomAt(this.zoom * Math.exp(-dy * 0.002 * cfg.speedWheel), e.clientX - r.left, e.clientY - r.top);
    }
    if (changed || cfg.trapWheel) e.preventDefault();
  };

  // Turns by |v| (pan and tilt) in whole columns and rows: halves go toward
  // zero, so that a tick turns as far either way, and a tick turns at least
  // one. Smaller moves (a touchpad's) add up until they make one.
  P.wheelTurn = function (v, tick) {
    var steps = [this.columnStep(), TILT_PER_ROW], view = [this.pan, this.tilt];
    for (var k = 0; k < 2; k++) {
      var total = this.wheelRest[k] + v[k] / steps[k];
      var n = Math.sign(total) * Math.ceil(Math.abs(total) - 0.5);
      if (tick && !n && v[k]) n = Math.sign(v[k]);
      this.wheelRest[k] = tick ? 0 : total - n;
      if (n) view[k] = this.snap(view[k], steps[k]) + n * steps[k];
    }
    this.pan = view[0];
    this.tilt = view[1];
  };

  P.onKey = function (e) {
    var cfg = this.cfg;
    if (e.key === 'Escape') { this.hideMenu(); if (this.fullscreen) this.exitFullscreen(); }
    if (!cfg || cfg.lockedKeyboard || e.altKey || e.ctrlKey || e.metaKey) return;
    // The arrows do what the skin's "panleft", "panright", "tiltup" and
    // "tiltdown" do.
    var arrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }, handled = true;
    switch (e.key) {
      case 'ArrowLeft': case 'ArrowRight': case 'ArrowUp': case 'ArrowDown':
        this.userActed();
        var v = this.stepToView(arrows[e.key][0], arrows[e.key][1]);
        this.pan = this.snap(this.pan, this.columnStep()) + v[0];
        this.tilt = this.snap(this.tilt, TILT_PER_ROW) + v[1];
        break;
      case '+': case '=': this.userActed(); this.zoomAt(this.zoom * ZOOM_STEP, this.viewWidth / 2, this.viewHeight / 2); break;
      case '-': case '_': this.userActed(); this.zoomAt(this.zoom / ZOOM_STEP, this.viewWidth / 2, this.viewHeight / 2); break;
      case 'Home': this.userActed(); this.setDefaultView(); break;
      case 'f': case 'F': this.toggleFullscreen(); break;
      case ' ': this.toggleAutorotate(); break;
      default: handled = false;
    }
    if (!handled) return;
    e.preventDefault();
    this.velocity.pan = this.velocity.tilt = 0;
    this.limitView();
    this.requestDraw();
  };

  P.snap = function (v, step) { return Math.round(v / step) * step; };

  P.onContextMenu = function (e) {
    if (MENU_MARKER !== '<<' + 'L>>') return;
    e.preventDefault();
    this.hideMenu();
    var self = this, r = this.container.getBoundingClientRect();
    var menu = makeDiv('sf-menu', this.container);
    menu.setAttribute('role', 'menu');
    var item = makeDiv('', menu);
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.textContent = TEXT.fullscreen;
    item.addEventListener('click', function () { self.hideMenu(); self.toggleFullscreen(); });
    makeDiv('', menu).textContent = TEXT.about;
    menu.style.left = Math.min(e.clientX - r.left, Math.max(0, r.width - 200)) + 'px';
    menu.style.top = Math.min(e.clientY - r.top, Math.max(0, r.height - 60)) + 'px';
    this.divMenu = menu;
    this.menuCloser = function (ev) { if (!menu.contains(ev.target)) self.hideMenu(); };
    document.addEventListener('pointerdown', this.menuCloser, true);
    item.focus();
  };

  P.hideMenu = function () {
    if (this.divMenu && this.divMenu.parentNode) this.divMenu.parentNode.removeChild(this.divMenu);
    if (this.menuCloser) document.removeEventListener('pointerdown', this.menuCloser, true);
    this.divMenu = null;
    this.menuCloser = null;
  };

  // ------------------------------------------------------ automatic rotation

  P.startConfiguredAutorotate = function () {
    var a = this.cfg.auto;
    if ((a.start || a.onlyonce) && !reducedMotion()) this.beginAutorotate(a.speed, a.onlyonce);
  };

  P.scheduleResume = function () {
    clearTimeout(this.idleTimer);
    var a = this.cfg ? this.cfg.auto : null;
    if (!a || !a.start || a.onlyonce || reducedMotion()) return;
    var self = this;
    this.idleTimer = setTimeout(function () {
      if (!self.drag && !self.pinch) self.startAutorotate();
    }, a.delay * 1000);
  };

  P.startAutorotate = function (speed) { this.beginAutorotate(speed, false); };

  // |once|: stop after one full turn.
  P.beginAutorotate = function (speed, once) {
    if (!this.cfg) return;
    var a = this.autorotate;
    var s = toNumber(speed, this.cfg.auto.speed);
    if (!s) s = this.cfg.auto.speed || 1;
    a.speed = Math.abs(s) * AUTOROTATE_DEG_PER_SEC / 1000;
    a.dir = s < 0 ? -1 : 1;
    a.once = once;
    a.travelled = 0;
    a.on = true;
    this.velocity.pan = this.velocity.tilt = 0;
    this.requestDraw();
  };

  P.stopAutorotate = function () {
    this.autorotate.on = false;
    clearTimeout(this.idleTimer);
  };

  P.toggleAutorotate = function () {
    if (this.autorotate.on) this.stopAutorotate(); else this.startAutorotate();
  };

  P.isAutorotating = function () { return this.autorotate.on; };

  P.stepAutorotate = function (dt) {
    var a = this.autorotate, cfg = this.cfg;
    var step = a.speed * dt * a.dir;
    var last = (cfg.columns - 1) * this.columnStep();
    if (cfg.auto.pingpong || !cfg.wrapX) {
      var next = this.pan + step;
      if (next > last || next < 0) {
        if (!cfg.auto.pingpong) { this.pan = clamp(next, 0, last); a.on = false; return; }
        a.dir = -a.dir;
        next = next > last ? 2 * last - next : -next;
      }
      this.pan = clamp(next, 0, last);
    } else {
      this.pan += step;
    }
    a.travelled += Math.abs(step);
    if (a.once && a.travelled >= 360) {
      // A long frame may carry past the full turn: end where it began.
      this.pan -= a.dir * (a.travelled - 360);
      this.pan = this.snap(this.pan, this.columnStep());
      a.on = false;
    }
  };

  // ---------------------------------------------------------------- moves

  P.applyViewText = function (view) {
    var p = String(view).split('/');
    this.moveTo(p[0], p[1], p[2], 0);
  };

  P.moveTo = function (pan, tilt, fov, speed) {
    if (!this.cfg) return;
    this.stopAutorotate();
    var target = {
      pan: toNumber(pan, this.pan), tilt: toNumber(tilt, this.tilt),
      zoom: fov === undefined || fov === '' ? this.zoom : FOV_AT_ZOOM_1 / Math.max(0.01, toNumber(fov, this.getFov()))
    };
    var s = toNumber(speed, 0);
    if (this.cfg.wrapX) {
      var span = this.cfg.columns * this.columnStep();
      target.pan = mod(target.pan, span);
      var d = target.pan - mod(this.pan, span);
      if (d > span / 2) d -= span; else if (d < -span / 2) d += span;
      target.pan = this.pan + d;
    }
    if (s <= 0) {
      this.pan = target.pan; this.tilt = target.tilt; this.zoom = target.zoom;
      this.move = null;
    } else {
      target.speed = s / TICK_MS;
      this.move = target;
    }
    this.limitView();
    this.requestDraw();
  };

  P.stepMove = function (dt) {
    var m = this.move, step = m.speed * dt;
    var dp = m.pan - this.pan, dtl = m.tilt - this.tilt;
    var dist = Math.hypot(dp, dtl);
    var zf = Math.log(m.zoom / this.zoom);
    if (dist <= step) {
      this.pan = m.pan; this.tilt = m.tilt;
    } else {
      this.pan += dp / dist * step; this.tilt += dtl / dist * step;
    }
    var zstep = step / 100;
    this.zoom *= Math.exp(clamp(zf, -zstep, zstep));
    if (dist <= step && Math.abs(zf) <= zstep) { this.zoom = m.zoom; this.move = null; }
  };

  P.setDefaultView = function () {
    var cfg = this.cfg;
    if (!cfg) return;
    this.move = null;
    this.pan = cfg.start.column * this.columnStep();
    this.tilt = cfg.start.row * TILT_PER_ROW;
    this.stateIndex = cfg.start.state;
    this.zoom = cfg.zoom.def;
    this.centreX = 0.5 + cfg.zoom.cx;
    this.centreY = 0.5 + cfg.zoom.cy;
    this.limitView();
    this.requestDraw();
  };

  P.moveToDefaultView = function (speed) {
    var cfg = this.cfg;
    if (!cfg) return;
    this.moveTo(cfg.start.column * this.columnStep(), cfg.start.row * TILT_PER_ROW, FOV_AT_ZOOM_1 / cfg.zoom.def, speed);
  };

  // Moves by |right| columns and |down| rows on screen on the viewer's
  // behalf, as the arrows do.
  P.nudge = function (right, down) {
    if (!this.cfg) return;
    this.userActed();
    var v = this.stepToView(right, down), self = this;
    ['pan', 'tilt'].forEach(function (axis, i) {
      var d = v[i];
      if (self.skinPress && d) {
        self.skinPress[axis] = d > 0 ? 1 : -1;
        self.skinPress.turned[axis] += d;
      }
      self[axis] += d;
    });
    this.limitView();
    this.requestDraw();
  };

  // "panleft" (d > 0) turns as ←, "tiltup" (d > 0) as ↑: d degrees of
  // columns or rows.
  P.changePanLog = function (d) { this.nudge(-toNumber(d, 0) / this.columnStep(), 0); };
  P.changeTiltLog = function (d) { this.nudge(0, -toNumber(d, 0) / TILT_PER_ROW); };

  P.changeFovLog = function (d) {
    if (!this.cfg) return;
    this.userActed();
    d = toNumber(d, 0);
    if (this.skinPress && d) this.skinPress.fov = d > 0 ? 1 : -1;
    this.zoomAt(this.zoom / Math.pow(1.01, d), this.viewWidth / 2, this.viewHeight / 2);
  };

  P.changeViewState = function (state) {
    if (!this.cfg) return;
    this.stateIndex = clamp(Math.round(toNumber(state, this.stateIndex)), 0, this.cfg.states - 1);
    this.requestDraw();
  };

  P.changeViewMode = function (mode) {
    var m = Math.round(toNumber(mode, 0));
    if (m >= 1 && m <= 3) this.controller = m;
  };

  P.changePolygonMode = function (a, b) {
    var m = Math.round(toNumber(a, 0));
    if (b !== undefined) m = this.polygonMode === m ? Math.round(toNumber(b, 0)) : m;
    if (m >= -1 && m <= 3) this.polygonMode = m;
    this.requestDraw();
  };

  // --------------------------------------------------------------- queries

  P.getPan = function () { return this.cfg ? mod(this.pan, 360) : 0; };
  P.getPanN = function () { var p = this.getPan(); return p > 180 ? p - 360 : p; };
  P.getPanNorth = P.getPanN;
  P.getTilt = function () { return this.tilt; };
  P.getFov = function () { return FOV_AT_ZOOM_1 / this.zoom; };
  P.getZoom = function () { return this.zoom; };
  P.getCurrentColumn = function () { return this.currentColumn(); };
  P.getCurrentRow = function () { return this.currentRow(); };
  P.getCurrentState = function () { return this.stateIndex; };
  P.isFullscreen = function () { return this.fullscreen; };

  P.getPercentLoaded = function () {
    if (!this.cfg) return 0;
    var done = 0, total = this.firstPass.length, self = this;
    // Failed pictures are not counted.
    this.firstPass.forEach(function (i) { if (self.frames[i].status === STATUS_READY) done++; });
    this.checkLoaded.forEach(function (img) {
      total++;
      if (!img || img.complete) done++;
    });
    return total ? done / total : 1;
  };

  // ----------------------------------------------------------------- links

  P.safeUrl = function (url) {
    var text = unescapeHtml(String(url === undefined || url === null ? '' : url)).trim();
    if (!text) return null;
    try {
      var u = new URL(text, document.baseURI);
      return /^(https?|mailto):$/.test(u.protocol) ? u.href : null;
    } catch (e) {
      return null;
    }
  };

  P.openUrl = function (url, target) {
    var href = this.safeUrl(url);
    if (!href) return;
    var t = unescapeHtml(String(target || '')).trim() || '_self';
    if (t === '_self') global.location.assign(href);
    else global.open(href, t, t === '_blank' ? 'noopener' : '');
  };

  P.openNext = function (url, view) {
    var href = this.safeUrl(url);
    if (!href) return;
    this.readConfigUrl(href, view ? unescapeHtml(String(view)) : undefined);
  };

  // ------------------------------------------------------------ full screen

  P.enterFullscreen = function () {
    if (this.fullscreen) return;
    var self = this, c = this.container;
    var fake = function () {
      self.fakeFullscreen = true;
      c.classList.add('sf-fake-fullscreen');
      self.onFullscreenChange();
    };
    if (c.requestFullscreen && document.fullscreenEnabled) {
      c.requestFullscreen().catch(fake);
    } else {
      fake();
    }
  };

  P.exitFullscreen = function () {
    if (this.fakeFullscreen) {
      this.fakeFullscreen = false;
      this.container.classList.remove('sf-fake-fullscreen');
      this.onFullscreenChange();
    } else if (document.fullscreenElement === this.container) {
      document.exitFullscreen().catch(function () {});
    }
  };

  P.toggleFullscreen = function () {
    if (this.fullscreen) this.exitFullscreen(); else this.enterFullscreen();
  };

  P.onFullscreenChange = function () {
    var now = this.fakeFullscreen || document.fullscreenElement === this.container;
    if (now === this.fullscreen) return;
    this.fullscreen = now;
    this.updateSize();
    this.callHook(now ? 'bwEnterFullscreen' : 'bwExitFullscreen');
  };

  // ----------------------------------------------------------------- sounds

  P.sounds = function (id) {
    var key = unescapeHtml(String(id === undefined ? '' : id));
    if (key === '_all' || key === '') return Array.from(document.querySelectorAll('audio'));
    var el = document.getElementById(key);
    return el && el.tagName === 'AUDIO' ? [el] : [];
  };

  P.playSound = function (id, loop) {
    var n = toNumber(loop, 1);
    this.sounds(id).forEach(function (a) {
      a.loop = n === 0;
      a.currentTime = 0;
      var p = a.play();
      if (p && p.catch) p.catch(function () {});
    });
  };
  P.stopSound = function (id) {
    this.sounds(id).forEach(function (a) { a.pause(); a.currentTime = 0; });
  };
  P.pauseSound = function (id) {
    this.sounds(id).forEach(function (a) { a.pause(); });
  };
  P.playPauseSound = function (id, loop) {
    var self = this;
    this.sounds(id).forEach(function (a) {
      if (!a.paused) { a.pause(); return; }
      a.loop = toNumber(loop, 1) === 0;
      var p = a.play();
      if (p && p.catch) p.catch(function () {});
    }, self);
  };
  P.activateSound = function (id, mode) {
    var on = toNumber(mode, 1) !== 0;
    this.sounds(id).forEach(function (a) { a.muted = !on; });
  };
  P.setVolume = function (id, v) {
    var vol = clamp(toNumber(v, 1), 0, 1);
    this.sounds(id).forEach(function (a) { a.volume = vol; });
  };
  P.changeVolume = function (id, dv) {
    var d = toNumber(dv, 0);
    this.sounds(id).forEach(function (a) { a.volume = clamp(a.volume + d, 0, 1); });
  };

  // ------------------------------------------------------------------ hooks

  P.callHook = function (name) {
    var f = this.divSkin[name];
    if (typeof f !== 'function') return;
    try {
      f.apply(this.divSkin, Array.prototype.slice.call(arguments, 1));
    } catch (e) {
      if (global.console) console.error(e);
    }
  };

  P.safeCall = function (obj, name, arg) {
    try {
      obj[name](arg);
    } catch (e) {
      if (global.console) console.error(e);
    }
  };

  global.spinforgePlayer = SpinforgePlayer;
  global.bwHasCanvas = function () {
    var c = document.createElement('canvas');
    return !!(c.getContext && c.getContext('2d'));
  };
})(typeof window !== 'undefined' ? window : this);
