import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.Loader;
import flash.display.MovieClip;
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageDisplayState;
import flash.display.StageScaleMode;
import flash.events.ContextMenuEvent;
import flash.events.Event;
import flash.events.FullScreenEvent;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.external.ExternalInterface;
import flash.media.Sound;
import flash.media.SoundChannel;
import flash.media.SoundTransform;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.ui.ContextMenu;
import flash.ui.ContextMenuItem;

// The object player: shows one picture of the grid of columns, rows and
// states and turns it when dragged. Its configuration, skin and sound list
// are the three strings below; the publishing code puts the real texts in
// their place and embeds the pictures, reached through ImageRepository. A
// movie left unpatched is the generic player: it loads the configuration
// named by the "objxml" (or "xml") parameter, the skin named by "skinxml"
// and the pictures and skin pictures as files. The skin (Skin) drives the
// player through the calls the HTML5 player offers its skin: pan, tilt and
// field of view in degrees, moves, links, full screen, rotation, sounds.
class Main {
	static var CONFIG = "<vrobject></vrobject>";
	static var SKIN = "<skin></skin>";
	static var SOUNDS = "<sounds></sounds>";
	// The page's side of the generic player's sounds: its audio elements.
	static var PAGE_SOUND = "function(type, id, value) {"
		+ " var n = parseFloat(String(value).replace(',', '.'));"
		+ " var list = id === '' || id === '_all' ? Array.prototype.slice.call(document.querySelectorAll('audio')) : [document.getElementById(id)];"
		+ " list.forEach(function(a) {"
		+ " if (!a || a.tagName !== 'AUDIO') return;"
		+ " if (type === 'playsound' || (type === 'playpausesound' && a.paused)) {"
		+ " a.loop = n === 0; if (type === 'playsound') a.currentTime = 0;"
		+ " var p = a.play(); if (p && p.catch) p.catch(function() {});"
		+ " } else if (type === 'stopsound') { a.pause(); a.currentTime = 0; }"
		+ " else if (type === 'pausesound' || type === 'playpausesound') a.pause();"
		+ " else if (type === 'activatesound') a.muted = n === 0;"
		+ " else if (type === 'setvolume') a.volume = Math.max(0, Math.min(1, isNaN(n) ? 1 : n));"
		+ " else if (type === 'changevolume') a.volume = Math.max(0, Math.min(1, a.volume + (isNaN(n) ? 0 : n)));"
		+ " }); }";

	static function main() {
		new Main(flash.Lib.current);
	}

	var root:MovieClip;
	var repository:ImageRepository;
	var external = false;
	// Files of the generic player: the configuration's folder, and its
	// pictures' folder and extension in it.
	var base = "";
	var imagePath = "images";
	var extension = "jpg";
	var cache = new Map<String, BitmapData>();
	var requested = new Map<String, Bool>();

	var columns = 1;
	var rows = 1;
	var states = 1;
	var column = 0;
	var row = 0;
	var state = 0;
	var wrapX = true;
	var wrapY = false;
	var revX = false;
	var revY = false;
	var sensitivity = 10.0;
	var windowWidth = 640;
	var windowHeight = 480;
	var marginLeft = 0;
	var marginTop = 0;
	var marginRight = 0;
	var marginBottom = 0;
	// The pictures' size and how they fit the view: 0 their own size, 1
	// inside, 2 filling it, 3 its width, 4 its height.
	var pictureWidth = 0.0;
	var pictureHeight = 0.0;
	var imageScaling = 1;
	var smoothing = true;
	// "stage": the view follows the size of the player area; "no": it keeps
	// its size; "exact", "showall", "noborder": the whole movie is scaled.
	var scaleMode = "stage";
	var zoom = 1.0;
	var zoomDefault = 1.0;
	var zoomMax = 1.0;
	// The point of the picture at the view's centre, as fractions of its size.
	var centreX = 0.5;
	var centreY = 0.5;
	var startCentreX = 0.5;
	var startCentreY = 0.5;
	var startColumn = 0;
	var startRow = 0;
	var startState = 0;
	var lockedKeyboard = false;
	var lockedWheel = false;
	var invertWheel = false;
	var speedWheel = 1.0;
	// The widest level whose tiles are embedded: its tile prefix number,
	// picture size, tile size and border; -1 without.
	var tileLevel = -1;
	var tileWidth = 0;
	var tileHeight = 0;
	var tileSize = 512;
	var tileOverlap = 0;
	// The generic player's level tiles: the levels, widest first, with the
	// bias towards coarser ones; the level drawn as the pictures is
	// tileLevel, finer ones lie over the view when zoomed in (detail).
	var tileFiles = false;
	var levelList:Array<Xml> = [];
	var levelBias = 0.4;
	var tileUrl = "";
	var detail = new Sprite();
	// The finer tiles kept for the detail, by file: when each was last drawn
	// (the count of drawDetail calls) and their bytes, bounded by memoryBound.
	var detailDrawn = new Map<String, Int>();
	var detailDraws = 0;
	var detailBytes = 0.0;
	var memoryBound = 200.0 * 1048576;

	var view = new Sprite();
	var picture = new Bitmap();
	var skinLayer = new Sprite();
	var skin:Skin = null;
	var label = new TextField();
	var sounds = new Map<String, Float>();
	var hotspots = new Map<Int, Xml>();
	// Point hotspots with their markers, polygon hotspots, and how the
	// polygons are drawn: 0 hidden, 1 always, 2 the one under the pointer,
	// 3 all while the pointer is on one, -1 not at all (nor hit).
	var points:Array<{hotspot:Xml, marker:Sprite}> = [];
	var polygons:Array<Xml> = [];
	var polyMode = 0;
	var polyFill = 0x0000ff;
	var polyFillAlpha = 0.25;
	var polyLine = 0x0000ff;
	var polyLineAlpha = 1.0;
	var polyLayer = new Sprite();
	var pointLayer = new Sprite();
	var hovered:Xml = null;
	var hotspotsOn = false;
	var hotspotReuse = 0;
	var current:Xml = null;
	var pending:Array<{name:String, ready:BitmapData->Void}> = [];
	var loading = true;
	// A configuration read after the first (the skin's "gotonext"): its
	// loading ends with the skin's "reload" actions, not "loaded".
	var reloaded = false;
	var configurations = 0;
	var userdata:Xml = null;
	var labelEnabled = true;
	// Zoomed views whose finer tiles have all arrived, and whether the view
	// shown still waits for some.
	var levelViews = 0;
	var levelViewPending = false;

	var dragging = false;
	var moved = false;
	var downX = 0.0;
	var downY = 0.0;
	var downColumn = 0.0;
	var downRow = 0.0;
	// How a drag turns: 1 the object follows it, 2 a joystick (the offset
	// from the press sets the speed), 3 absolute (the pointer's place across
	// the view picks the column and row).
	var controller = 1;
	var swapXY = false;
	var lockedMouse = false;
	var mass = true;
	var autoMove = true;
	// The view as a fractional column and row (a drag, the joystick, inertia
	// and the skin's turns move it by fractions); shown rounded.
	var posX = 0.0;
	var posY = 0.0;
	// A move to a view under way (the skin's "moveto"): pan and tilt in
	// degrees, zoom, and degrees per millisecond.
	var move:{pan:Float, tilt:Float, zoom:Float, speed:Float} = null;
	var lastX = 0.0;
	var lastY = 0.0;
	var movingPicture = false;
	var joyX = 0.0;
	var joyY = 0.0;
	// Inertia: columns and rows per millisecond after a flick, and the drag's
	// recent positions it is measured from.
	var velocityX = 0.0;
	var velocityY = 0.0;
	var samples:Array<{t:Int, x:Float, y:Float}> = [];
	// A press on the skin: the view it began on, the way the skin's actions
	// turned and tilted since (1 or -1 columns and rows), and whether the
	// mouse button was released.
	var press:{column:Int, row:Int, pan:Int, tilt:Int, released:Bool} = null;
	var lastTick = 0;
	// Automatic rotation: the configured speed (1: 30 degrees a second,
	// negative the other way), whether it starts by itself, turns back at the
	// first and last column, or makes one turn only; the idle time after which
	// a rotation the viewer stopped goes on, and when that is due (-1 never).
	var rotating = false;
	var rotateSpeed = 1.0;
	var rotateStep = 0.0;
	var autoStart = false;
	var autoDelay = 5.0;
	var pingPong = false;
	var onlyOnce = false;
	var turnSpeed = 1.0;
	var turnDirection = 1;
	var turnOnce = false;
	var turned = 0;
	var resumeAt = -1;
	var lastTurnTick = 0;
	// Embedded sounds playing, by id; where a paused one stopped; muted ones.
	var channels = new Map<String, SoundChannel>();
	var paused = new Map<String, Float>();
	var muted = new Map<String, Bool>();

	function new(root:MovieClip) {
		this.root = root;
		root.stage.scaleMode = StageScaleMode.NO_SCALE;
		root.stage.align = StageAlign.TOP_LEFT;
		root.stop();
		root.addEventListener(Event.ENTER_FRAME, waitForFrames);
	}

	// Starts with the first frame: the configuration, the skin and the
	// preview pictures are there; the pictures arrive frame by frame, and
	// until all are there (tick) the previews stand in and the skin's
	// "loading" modifiers follow the bytes loaded.
	function waitForFrames(_) {
		root.removeEventListener(Event.ENTER_FRAME, waitForFrames);
		var config = parse(CONFIG);
		if (config != null && child(config, "input") != null) {
			repository = new ImageRepository();
			setup(config, parse(SKIN), parse(SOUNDS));
			return;
		}
		external = true;
		// The configuration by address ("objxml", or "xml"), the skin by
		// address ("skinxml") or as text ("skin"); a skin that cannot be
		// loaded leaves the player without one.
		var params = root.loaderInfo.parameters;
		var url:String = Reflect.field(params, "objxml");
		if (url == null)
			url = Reflect.field(params, "xml");
		var skinUrl:String = Reflect.field(params, "skinxml");
		var skinText:String = Reflect.field(params, "skin");
		loadText(url != null ? url : "vrobject.xml", function(configText) {
			if (configText == null)
				return;
			if (skinUrl != null)
				loadText(skinUrl, function(skinXml) setup(parse(configText), parse(skinXml), null));
			else
				setup(parse(configText), skinText != null ? parse(StringTools.urlDecode(skinText)) : null, null);
		});
	}

	// Loads a text file; done gets null when it cannot be read.
	static function loadText(url:String, done:String->Void) {
		var loader = new URLLoader();
		loader.addEventListener(Event.COMPLETE, function(_) done(loader.data));
		loader.addEventListener(flash.events.IOErrorEvent.IO_ERROR, function(_) done(null));
		loader.addEventListener(flash.events.SecurityErrorEvent.SECURITY_ERROR, function(_) done(null));
		loader.load(new URLRequest(url));
	}

	public static function parse(text:String):Xml {
		try {
			return Xml.parse(text).firstElement();
		} catch (e:Dynamic) {
			return null;
		}
	}

	public static function child(parent:Xml, name:String):Xml {
		if (parent == null)
			return null;
		for (e in parent.elementsNamed(name))
			return e;
		return null;
	}

	public static function attr(e:Xml, name:String, value:Float):Float {
		if (e == null || !e.exists(name))
			return value;
		var n = Std.parseFloat(e.get(name));
		return Math.isNaN(n) ? value : n;
	}

	public static function text(e:Xml, name:String):String {
		return e != null && e.exists(name) ? e.get(name) : "";
	}

	// Builds the player once: the view, the skin over it, the label, the
	// stage settings of the first configuration and the input handlers.
	function setup(config:Xml, skinXml:Xml, soundList:Xml) {
		if (skinXml != null) {
			marginLeft = Std.int(attr(skinXml, "marginleft", 0));
			marginTop = Std.int(attr(skinXml, "margintop", 0));
			marginRight = Std.int(attr(skinXml, "marginright", 0));
			marginBottom = Std.int(attr(skinXml, "marginbottom", 0));
		}
		if (soundList != null)
			for (s in soundList.elementsNamed("sound"))
				sounds.set(text(s, "id"), attr(s, "level", 1));
		view.x = marginLeft;
		view.y = marginTop;
		view.addChild(picture);
		view.addChild(detail);
		view.addChild(polyLayer);
		view.addChild(pointLayer);
		root.addChild(view);
		root.addChild(skinLayer);
		label.visible = false;
		label.autoSize = flash.text.TextFieldAutoSize.LEFT;
		// Titles are HTML text: line-break tags start new lines.
		label.multiline = true;
		label.mouseEnabled = false;
		root.addChild(label);
		configure(config);
		var display = child(config, "display");
		smoothing = attr(display, "smoothing", 1) != 0;
		if (display != null && display.exists("scalemode"))
			scaleMode = display.get("scalemode");
		if (skinXml != null)
			skin = new Skin(this, skinXml, skinLayer, windowWidth + marginLeft + marginRight, windowHeight + marginTop + marginBottom);
		setScaleMode();
		setContextMenu(display);

		view.addEventListener(MouseEvent.MOUSE_DOWN, mouseDown);
		skinLayer.addEventListener(MouseEvent.MOUSE_DOWN, function(_) {
			press = {column: column, row: row, pan: 0, tilt: 0, released: false};
		}, true);
		root.stage.addEventListener(MouseEvent.MOUSE_MOVE, mouseMove);
		root.stage.addEventListener(MouseEvent.MOUSE_UP, mouseUp);
		root.stage.addEventListener(MouseEvent.MOUSE_WHEEL, wheel);
		root.stage.addEventListener(KeyboardEvent.KEY_DOWN, key);
		root.stage.addEventListener(FullScreenEvent.FULL_SCREEN, function(e:FullScreenEvent) {
			runSkin(e.fullScreen ? "enterfullscreen" : "exitfullscreen");
		});
		root.addEventListener(Event.ENTER_FRAME, tick);
		runSkin("init");
		runSkin("viewerinit");
		show();
	}

	// Takes the settings of a configuration, leaving nothing of the one
	// before: the grid, control, view, rotation, hotspots and pictures.
	function configure(config:Xml) {
		var input = child(config, "input");
		var control = child(config, "control");
		var start = child(child(config, "view"), "start");
		var zoomNode = child(child(config, "view"), "zoom");
		configurations++;
		stopRotation();
		move = null;
		velocityX = velocityY = 0;
		dragging = false;
		loading = true;
		cache = new Map();
		requested = new Map();
		pending = [];
		picture.bitmapData = null;
		columns = Std.int(Math.max(1, attr(input, "columns", 1)));
		rows = Std.int(Math.max(1, attr(input, "rows", 1)));
		states = Std.int(Math.max(1, attr(input, "states", 1)));
		windowWidth = Std.int(attr(input, "windowwidth", 640));
		windowHeight = Std.int(attr(input, "windowheight", 480));
		view.scrollRect = new flash.geom.Rectangle(0, 0, windowWidth, windowHeight);
		imagePath = input != null && input.exists("imagepath") ? input.get("imagepath") : "images";
		extension = input != null && input.exists("fileextension") ? input.get("fileextension") : "jpg";
		pictureWidth = attr(input, "width", 0);
		pictureHeight = attr(input, "height", 0);
		imageScaling = Std.int(attr(child(child(config, "view"), "viewer"), "imagescaling", 1));
		tileLevel = -1;
		tileWidth = tileHeight = 0;
		tileFiles = false;
		levelList = [];
		while (detail.numChildren > 0)
			detail.removeChildAt(0);
		detailDrawn = new Map();
		detailBytes = 0;
		levelViewPending = false;
		if (input != null) {
			var levels = [for (l in input.elementsNamed("level")) l];
			var ratio = attr(input, "height", 1) / Math.max(1, attr(input, "width", 1));
			for (i in 0...levels.length) {
				var width = Std.int(attr(levels[i], "width", 0));
				if (attr(levels[i], "embed", 0) != 0 && width > tileWidth) {
					tileLevel = levels.length - 1 - i;
					tileWidth = width;
					tileHeight = Std.int(attr(levels[i], "height", Math.floor(width * ratio)));
				}
			}
			tileSize = Std.int(Math.max(1, attr(input, "leveltilesize", 512)));
			tileOverlap = attr(input, "overlap", 0) != 0 ? 1 : 0;
			if (external)
				chooseTileLevel(input, levels, ratio);
			memoryBound = Math.max(16, Math.round(attr(input, "levelmembmp", 200))) * 1048576.0;
		}
		column = clampIndex(Std.int(attr(start, "column", 0)), columns);
		row = clampIndex(Std.int(attr(start, "row", 0)), rows);
		state = clampIndex(Std.int(attr(start, "state", 0)), states);
		posX = column;
		posY = row;
		wrapX = attr(control, "wrapx", 1) != 0;
		wrapY = attr(control, "wrapy", 0) != 0;
		revX = attr(control, "revx", 0) != 0;
		revY = attr(control, "revy", 0) != 0;
		sensitivity = Math.max(1, attr(control, "sensitivity", 10));
		controller = Std.int(attr(control, "controller", 1));
		if (controller < 1 || controller > 3)
			controller = 1;
		swapXY = attr(control, "swapxy", 0) != 0;
		lockedMouse = attr(control, "lockedmouse", 0) != 0;
		mass = attr(control, "simulatemass", 1) != 0;
		autoMove = attr(control, "automovemode", 1) != 0;
		zoomMax = Math.max(1, attr(zoomNode, "max", 1));
		zoomDefault = Math.min(zoomMax, Math.max(1, attr(zoomNode, "default", 1)));
		zoom = zoomDefault;
		centreX = 0.5 + attr(zoomNode, "centerx", 0);
		centreY = 0.5 + attr(zoomNode, "centery", 0);
		startCentreX = centreX;
		startCentreY = centreY;
		startColumn = column;
		startRow = row;
		startState = state;
		lockedKeyboard = attr(control, "lockedkeyboard", 0) != 0;
		lockedWheel = attr(control, "lockedwheel", 0) != 0;
		invertWheel = attr(control, "invertwheel", 0) != 0;
		speedWheel = attr(control, "speedwheel", 1);
		var auto = child(config, "autorotate");
		autoStart = attr(auto, "start", 0) != 0;
		rotateSpeed = attr(auto, "speed", 1);
		autoDelay = Math.max(0, attr(auto, "delay", 5));
		pingPong = attr(auto, "pingpong", 0) != 0;
		onlyOnce = attr(auto, "onlyonce", 0) != 0;
		userdata = child(config, "userdata");

		var qt = child(config, "qthotspots");
		hotspotsOn = attr(qt, "enabled", 0) != 0;
		hotspotReuse = Std.int(attr(qt, "reuse", 0));
		hotspots = new Map();
		if (qt != null)
			for (h in qt.elementsNamed("hotspot"))
				hotspots.set(Std.parseInt(text(h, "id")), h);
		var hs = child(config, "hotspots");
		var style = child(hs, "polystyle");
		polyMode = Std.int(attr(style, "mode", 0));
		polyFill = colourOf(style, "backgroundcolor", 0x0000ff);
		polyFillAlpha = attr(style, "backgroundalpha", 0.25);
		polyLine = colourOf(style, "bordercolor", 0x0000ff);
		polyLineAlpha = attr(style, "borderalpha", 1);
		while (pointLayer.numChildren > 0)
			pointLayer.removeChildAt(0);
		points = [];
		polygons = [];
		hovered = null;
		if (hs != null) {
			for (h in hs.elementsNamed("hotspot"))
				points.push({hotspot: h, marker: pointMarker(h)});
			for (h in hs.elementsNamed("polyhotspot"))
				polygons.push(h);
		}
		var labelStyle = child(hs, "label");
		if (labelStyle == null)
			labelStyle = child(qt, "label");
		label.visible = false;
		label.background = attr(labelStyle, "background", 1) != 0;
		label.backgroundColor = colourOf(labelStyle, "backgroundcolor", 0xffffff);
		label.border = attr(labelStyle, "border", 1) != 0;
		label.borderColor = colourOf(labelStyle, "bordercolor", 0);
		label.textColor = colourOf(labelStyle, "textcolor", 0);
		labelEnabled = attr(labelStyle, "enabled", 1) != 0;
	}

	// All pictures are there: the view shows its picture and the skin's
	// "loaded" actions run ("reload" for a configuration read later).
	function finishLoading() {
		if (!loading)
			return;
		loading = false;
		if (!external)
			root.gotoAndStop(root.totalFrames);
		show();
		if (autoStart || onlyOnce)
			beginRotation(rotateSpeed, onlyOnce);
		runSkin(reloaded ? "reload" : "loaded");
	}

	function runSkin(source:String) {
		if (skin != null)
			skin.run(source);
	}

	// Fraction of the movie loaded; the generic player counts as loaded
	// once its start view is shown.
	public function loaded():Float {
		if (!loading)
			return 1;
		if (external)
			return 0;
		var total = root.loaderInfo.bytesTotal;
		return total > 0 ? Math.min(1, root.loaderInfo.bytesLoaded / total) : 0;
	}

	static function colourOf(e:Xml, name:String, value:Int):Int {
		var n = e != null && e.exists(name) ? Std.parseInt(e.get(name)) : null;
		return n != null ? n : value;
	}

	static function clampIndex(value:Int, count:Int):Int {
		return value >= 0 && value < count ? value : 0;
	}

	// A picture by its embedded name, or its file in the generic player.
	function bitmap(name:String, file:String, ready:BitmapData->Void) {
		if (!external && tileLevel >= 0 && StringTools.startsWith(name, "__img_")) {
			ready(tiledPicture(name));
			return;
		}
		if (!external) {
			var data = embedded(name);
			if (data != null)
				ready(data);
			else
				pending.push({name: name, ready: ready});
			return;
		}
		if (cache.exists(file)) {
			ready(cache.get(file));
			return;
		}
		fetch(file, function(data) {
			cache.set(file, data);
			ready(data);
		});
	}

	// A file the configuration names, in the configuration's folder.
	function file(name:String):String {
		return ~/^([a-zA-Z][a-zA-Z0-9+.-]*:|\/)/.match(name) ? name : base + name;
	}

	// A picture file of the generic player, loaded without being kept.
	function fetch(file:String, ready:BitmapData->Void) {
		var loader = new Loader();
		loader.contentLoaderInfo.addEventListener(Event.COMPLETE, function(_) {
			ready(cast(loader.content, Bitmap).bitmapData);
		});
		loader.contentLoaderInfo.addEventListener(flash.events.IOErrorEvent.IO_ERROR, function(_) {});
		loader.load(new URLRequest(file));
	}

	// An embedded picture, or null while the frame holding it is still loading.
	function embedded(name:String):BitmapData {
		try {
			return repository.getImage(name);
		} catch (e:Dynamic) {
			return null;
		}
	}

	// Hands the embedded pictures asked for too early to their users once there.
	function deliverPending() {
		var waiting = pending;
		pending = [];
		for (p in waiting)
			bitmap(p.name, p.name, p.ready);
	}

	// A slot's picture put together from the embedded tiles of its level.
	function tiledPicture(name:String):BitmapData {
		if (cache.exists(name))
			return cache.get(name);
		var picture = new BitmapData(Std.int(Math.max(1, tileWidth)), Std.int(Math.max(1, tileHeight)), false, 0);
		var prefix = "mres_" + (column + columns * (row + rows * state)) + "_" + tileLevel + "_";
		for (ty in 0...Math.ceil(tileHeight / tileSize))
			for (tx in 0...Math.ceil(tileWidth / tileSize)) {
				var tile = repository.getImage(prefix + tx + "_" + ty);
				picture.copyPixels(tile, new flash.geom.Rectangle(tileOverlap, tileOverlap, tileSize, tileSize),
					new flash.geom.Point(tx * tileSize, ty * tileSize));
			}
		cache.set(name, picture);
		return picture;
	}

	function slotName(prefix:String, c:Int, r:Int, s:Int):String {
		return prefix + s + "_" + r + "_" + c;
	}

	function show() {
		var c = column, r = row, s = state;
		if (loading && !external) {
			// A stand-in is a generated class; a missing one is a plain BitmapData.
			var preview = embedded(slotName("__pimg_", c, r, s));
			if (preview != null && Type.getClass(preview) != BitmapData) {
				picture.bitmapData = preview;
				place();
			}
			return;
		}
		var configured = configurations;
		var shown = function(data:BitmapData) {
			// A picture of the configuration before comes too late.
			if (configured != configurations)
				return;
			if (external)
				finishLoading();
			if (c != column || r != row || s != state)
				return;
			picture.bitmapData = data;
			place();
		};
		if (tileFiles)
			loadTiledPicture(c, r, s, shown);
		else
			bitmap(slotName("__img_", c, r, s), file(imagePath + "/" + slotName("img_", c, r, s) + "." + extension), shown);
	}

	// Scales the picture to the zoom around its centre point, keeping the
	// view covered where the picture is large enough, and puts the hotspots
	// on it.
	function place() {
		var data = picture.bitmapData;
		if (data == null)
			return;
		var pw = pictureWidth > 0 ? pictureWidth : data.width, ph = pictureHeight > 0 ? pictureHeight : data.height;
		var scale = fitScale(pw, ph) * zoom;
		var w = pw * scale, h = ph * scale;
		picture.scaleX = w / data.width;
		picture.scaleY = h / data.height;
		picture.smoothing = smoothing;
		picture.x = w > windowWidth ? Math.max(windowWidth - w, Math.min(0, windowWidth / 2 - centreX * w)) : (windowWidth - w) / 2;
		picture.y = h > windowHeight ? Math.max(windowHeight - h, Math.min(0, windowHeight / 2 - centreY * h)) : (windowHeight - h) / 2;
		centreX = (windowWidth / 2 - picture.x) / w;
		centreY = (windowHeight / 2 - picture.y) / h;
		for (p in points) {
			var at = locationHere(p.hotspot, "location");
			p.marker.visible = at != null;
			if (at != null) {
				p.marker.x = picture.x + attr(at, "x", 0) * w;
				p.marker.y = picture.y + attr(at, "y", 0) * h;
			}
		}
		drawPolygons();
		if (tileFiles)
			drawDetail();
	}

	// The scale at zoom 1 of a picture of w x h in the view, after the image scaling.
	function fitScale(w:Float, h:Float):Float {
		var sx = windowWidth / Math.max(1, w), sy = windowHeight / Math.max(1, h);
		return switch (imageScaling) {
			case 0: 1;
			case 2: Math.max(sx, sy);
			case 3: sx;
			case 4: sy;
			default: Math.min(sx, sy);
		};
	}

	// The stage's scale mode: the view follows the player area ("stage"),
	// keeps its size ("no"), or Flash scales the whole movie.
	function setScaleMode() {
		var stage = root.stage;
		stage.scaleMode = switch (scaleMode) {
			case "exact": StageScaleMode.EXACT_FIT;
			case "showall": StageScaleMode.SHOW_ALL;
			case "noborder": StageScaleMode.NO_BORDER;
			default: StageScaleMode.NO_SCALE;
		};
		stage.align = scaleMode == "no" || scaleMode == "stage" ? StageAlign.TOP_LEFT : cast "";
		if (scaleMode == "stage") {
			stage.addEventListener(Event.RESIZE, resize);
			resize(null);
		}
	}

	// The view fills the player area within the skin's margins, and the
	// skin's top elements keep to their anchors.
	function resize(_) {
		var w = root.stage.stageWidth - marginLeft - marginRight;
		var h = root.stage.stageHeight - marginTop - marginBottom;
		if (w <= 0 || h <= 0 || (w == windowWidth && h == windowHeight))
			return;
		windowWidth = w;
		windowHeight = h;
		view.scrollRect = new flash.geom.Rectangle(0, 0, w, h);
		if (skin != null)
			skin.resize(w + marginLeft + marginRight, h + marginTop + marginBottom);
		place();
	}

	// The context menu: the built-in items hidden, a full-screen item and
	// a link of the movie's own when set.
	function setContextMenu(display:Xml) {
		var menu = new ContextMenu();
		menu.hideBuiltInItems();
		if (attr(display, "fullscreenmenu", 0) != 0) {
			var item = new ContextMenuItem("Full screen");
			item.addEventListener(ContextMenuEvent.MENU_ITEM_SELECT, function(_) toggleFullScreen());
			menu.customItems.push(item);
		}
		var caption = text(display, "custommenutext");
		if (StringTools.trim(caption) != "") {
			var link = text(display, "custommenulink");
			var item = new ContextMenuItem(caption, menu.customItems.length > 0);
			item.addEventListener(ContextMenuEvent.MENU_ITEM_SELECT, function(_) {
				if (link != "")
					flash.Lib.getURL(new URLRequest(link), "_blank");
			});
			menu.customItems.push(item);
		}
		root.contextMenu = menu;
	}

	// The generic player's pictures are level tiles when the configuration
	// names levels: those of the narrowest level at least as wide as the
	// picture is shown at zoom 1, less the level bias.
	function chooseTileLevel(input:Xml, levels:Array<Xml>, ratio:Float) {
		var widths = [for (l in levels) if (attr(l, "width", 0) > 0) l];
		if (widths.length == 0)
			return;
		widths.sort(function(a, b) return Std.int(attr(b, "width", 0) - attr(a, "width", 0)));
		if (pictureWidth <= 0) {
			pictureWidth = attr(widths[0], "width", 0);
			pictureHeight = attr(widths[0], "height", Math.round(pictureWidth * ratio));
		}
		levelList = widths;
		levelBias = Math.max(0, Math.min(0.9, attr(input, "levelbias", 0.4)));
		tileLevel = levelFor(pictureWidth * fitScale(pictureWidth, pictureHeight));
		tileFiles = true;
		tileWidth = Std.int(attr(widths[tileLevel], "width", 0));
		tileHeight = levelHeight(tileLevel);
		tileOverlap = attr(input, "overlap", 1) != 0 ? 1 : 0;
		tileUrl = text(input, "leveltileurl") != "" ? text(input, "leveltileurl") : "tiles/c%c_l%r_%y_%x.jpg";
	}

	// The narrowest level at least as wide as the width shown, less the bias.
	function levelFor(shown:Float):Int {
		var need = shown * (1 - levelBias), chosen = 0;
		for (i in 0...levelList.length)
			if (attr(levelList[i], "width", 0) >= need)
				chosen = i;
		return chosen;
	}

	function levelHeight(level:Int):Int {
		var w = attr(levelList[level], "width", 0);
		return Std.int(attr(levelList[level], "height", Math.round(w * pictureHeight / Math.max(1, pictureWidth))));
	}

	// Zoomed in beyond the level the pictures come from, the tiles of the
	// level that fits the zoom lie over the part of the picture in view,
	// each once it has arrived. Once all of a view's have, the skin's
	// "loadedlevels" actions run ("reloadlevels" after the first view).
	function drawDetail() {
		while (detail.numChildren > 0)
			detail.removeChildAt(0);
		detailDraws++;
		var data = picture.bitmapData;
		if (loading || data == null)
			return;
		var w = data.width * picture.scaleX;
		var level = levelFor(w);
		if (level >= tileLevel) {
			levelViewPending = false;
			return;
		}
		var lw = attr(levelList[level], "width", 0), lh = levelHeight(level);
		var f = w / lw;
		var index = column + columns * (row + rows * state);
		var left = Std.int(Math.max(0, Math.floor(-picture.x / f / tileSize)));
		var top = Std.int(Math.max(0, Math.floor(-picture.y / f / tileSize)));
		var right = Std.int(Math.min(Math.ceil(lw / tileSize) - 1, Math.floor((windowWidth - picture.x) / f / tileSize)));
		var bottom = Std.int(Math.min(Math.ceil(lh / tileSize) - 1, Math.floor((windowHeight - picture.y) / f / tileSize)));
		var missing = 0;
		for (ty in top...bottom + 1)
			for (tx in left...right + 1) {
				var file = tileFile(index, level, tx, ty);
				if (!cache.exists(file)) {
					missing++;
					if (!requested.exists(file)) {
						requested.set(file, true);
						bitmap("", file, function(data) {
							detailDrawn.set(file, detailDraws);
							detailBytes += data.width * data.height * 4.0;
							trimDetail();
							place();
						});
					}
					continue;
				}
				detailDrawn.set(file, detailDraws);
				var tile = new Bitmap(cache.get(file));
				tile.smoothing = smoothing;
				tile.scrollRect = new flash.geom.Rectangle(tileOverlap, tileOverlap, Math.min(tileSize, lw - tx * tileSize), Math.min(tileSize, lh - ty * tileSize));
				tile.scaleX = tile.scaleY = f;
				tile.x = picture.x + tx * tileSize * f;
				tile.y = picture.y + ty * tileSize * f;
				detail.addChild(tile);
			}
		if (missing > 0)
			levelViewPending = true;
		else if (levelViewPending) {
			levelViewPending = false;
			runSkin(levelViews++ > 0 ? "reloadlevels" : "loadedlevels");
		}
	}

	// Over the memory bound, drops the least recently drawn finer tiles down
	// to 80 % of it, to be fetched again when needed; those drawn last stay.
	function trimDetail() {
		if (detailBytes <= memoryBound)
			return;
		var files = [for (file in detailDrawn.keys()) if (detailDrawn.get(file) < detailDraws) file];
		files.sort(function(a, b) return detailDrawn.get(a) - detailDrawn.get(b));
		for (file in files) {
			if (detailBytes <= memoryBound * 0.8)
				break;
			var data = cache.get(file);
			detailBytes -= data.width * data.height * 4.0;
			data.dispose();
			cache.remove(file);
			requested.remove(file);
			detailDrawn.remove(file);
		}
	}

	// A tile's file: %c the slot's grid index, %r the level (0 the widest),
	// %l the level counted from the narrowest, %x and %y the tile; zeros
	// after the percent sign pad the number, an upper-case letter adds 1.
	function tileFile(index:Int, level:Int, x:Int, y:Int):String {
		return file(~/%(0*)(.?)/g.map(tileUrl, function(re) {
			var letter = re.matched(2);
			var v = switch (letter.toLowerCase()) {
				case "c": index;
				case "r": level;
				case "l": levelList.length - 1 - level;
				case "x": x;
				case "y": y;
				default: 0;
			};
			if (letter != letter.toLowerCase())
				v++;
			return StringTools.lpad(Std.string(v), "0", re.matched(1).length + 1);
		}));
	}

	// The generic player's picture of a slot put together from the tile
	// files of its level, once all have arrived (null until then).
	function loadTiledPicture(c:Int, r:Int, s:Int, ready:BitmapData->Void) {
		var key = "tiles:" + c + "_" + r + "_" + s;
		if (cache.exists(key)) {
			ready(cache.get(key));
			return;
		}
		var across = Math.ceil(tileWidth / tileSize), down = Math.ceil(tileHeight / tileSize);
		var picture = new BitmapData(Std.int(Math.max(1, tileWidth)), Std.int(Math.max(1, tileHeight)), false, 0xffffff);
		var missing = across * down;
		for (ty in 0...down)
			for (tx in 0...across) {
				var at = new flash.geom.Point(tx * tileSize, ty * tileSize);
				fetch(tileFile(c + columns * (r + rows * s), tileLevel, tx, ty), function(tile) {
					picture.copyPixels(tile, new flash.geom.Rectangle(tileOverlap, tileOverlap, tileSize, tileSize), at);
					tile.dispose();
					if (--missing == 0) {
						cache.set(key, picture);
						ready(picture);
					}
				});
			}
	}

	// Sets the zoom within its limits, keeping the picture point under the
	// view position (x, y) in place.
	function zoomAt(value:Float, x:Float, y:Float) {
		value = Math.max(1, Math.min(zoomMax, value));
		var data = picture.bitmapData;
		if (data != null && value != zoom) {
			var w = data.width * picture.scaleX;
			var h = data.height * picture.scaleY;
			var u = (x - picture.x) / w, v = (y - picture.y) / h;
			var f = value / zoom;
			centreX = (windowWidth / 2 - (x - u * w * f)) / (w * f);
			centreY = (windowHeight / 2 - (y - v * h * f)) / (h * f);
		}
		zoom = value;
		place();
	}

	// The hotspot's "location" or "polygon" child for the current slot
	// under its reuse bits (1 column, 2 row, 4 state).
	function locationHere(h:Xml, kind:String):Xml {
		var reuse = Std.int(attr(h, "reuse", 0));
		var c = (reuse & 1) != 0 ? 0 : column;
		var r = (reuse & 2) != 0 ? 0 : row;
		var s = (reuse & 4) != 0 ? 0 : state;
		for (l in h.elementsNamed(kind))
			if (attr(l, "column", 0) == c && attr(l, "row", 0) == r && attr(l, "state", 0) == s)
				return l;
		return null;
	}

	// The polygons of a hotspot on the current slot, as lists of picture fractions.
	function polygonsHere(h:Xml):Array<Array<Float>> {
		var at = locationHere(h, "polygon");
		var list = [];
		if (at == null)
			return list;
		for (poly in text(at, "vertices").split("|")) {
			var xy = [];
			for (pt in poly.split(";")) {
				var pair = pt.split(",");
				if (pair.length == 2 && !Math.isNaN(Std.parseFloat(pair[0])) && !Math.isNaN(Std.parseFloat(pair[1]))) {
					xy.push(Std.parseFloat(pair[0]));
					xy.push(Std.parseFloat(pair[1]));
				}
			}
			if (xy.length >= 6)
				list.push(xy);
		}
		return list;
	}

	function drawPolygons() {
		var g = polyLayer.graphics;
		g.clear();
		var data = picture.bitmapData;
		if (data == null || polyMode <= 0 || (polyMode == 3 && !isPolygon(hovered)))
			return;
		var w = data.width * picture.scaleX, h = data.height * picture.scaleY;
		for (hs in polygons) {
			if (polyMode == 2 && hs != hovered)
				continue;
			for (xy in polygonsHere(hs)) {
				g.lineStyle(1, polyLine, polyLineAlpha);
				g.beginFill(polyFill, polyFillAlpha);
				g.moveTo(picture.x + xy[0] * w, picture.y + xy[1] * h);
				var i = 2;
				while (i < xy.length) {
					g.lineTo(picture.x + xy[i] * w, picture.y + xy[i + 1] * h);
					i += 2;
				}
				g.lineTo(picture.x + xy[0] * w, picture.y + xy[1] * h);
				g.endFill();
			}
		}
	}

	function isPolygon(h:Xml):Bool {
		return h != null && polygons.indexOf(h) >= 0;
	}

	static function inside(x:Float, y:Float, xy:Array<Float>):Bool {
		var odd = false;
		var n = Std.int(xy.length / 2);
		var j = n - 1;
		for (i in 0...n) {
			var xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
			if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
				odd = !odd;
			j = i;
		}
		return odd;
	}

	// A point hotspot's marker: a white disc with a dark ring, 16 pixels wide.
	function pointMarker(h:Xml):Sprite {
		var marker = new Sprite();
		marker.graphics.lineStyle(2, 0, 0.7);
		marker.graphics.beginFill(0xffffff, 0.85);
		marker.graphics.drawCircle(0, 0, 7);
		marker.graphics.endFill();
		marker.buttonMode = marker.useHandCursor = true;
		marker.visible = false;
		marker.addEventListener(MouseEvent.ROLL_OVER, function(e:MouseEvent) showLabel(h, e));
		marker.addEventListener(MouseEvent.MOUSE_MOVE, function(e:MouseEvent) showLabel(h, e));
		marker.addEventListener(MouseEvent.ROLL_OUT, function(_) showLabel(null, null));
		marker.addEventListener(MouseEvent.MOUSE_DOWN, function(e:MouseEvent) e.stopPropagation());
		marker.addEventListener(MouseEvent.CLICK, function(_) openLink(h));
		pointLayer.addChild(marker);
		return marker;
	}

	// A click on a hotspot: the skin's elements standing in for it first,
	// then its link.
	function openLink(h:Xml) {
		if (h == null)
			return;
		if (skin != null)
			skin.hotspotProxy("click", text(h, "id"));
		openUrl(text(h, "url"), text(h, "target"));
	}

	// Opens an address in the named window, this page when none is named, as
	// the HTML5 player does: only web and mail addresses, and relative ones.
	public function openUrl(url:String, target:String) {
		var href = safeUrl(url);
		if (href == null)
			return;
		target = StringTools.trim(target);
		flash.Lib.getURL(new URLRequest(href), target != "" ? target : "_self");
	}

	static function safeUrl(url:String):String {
		var href = StringTools.trim(url);
		if (href == "")
			return null;
		var scheme = ~/^([a-zA-Z][a-zA-Z0-9+.-]*):/;
		if (scheme.match(href) && ["http", "https", "mailto"].indexOf(scheme.matched(1).toLowerCase()) < 0)
			return null;
		return href;
	}

	// Runs code in the page (the skin's "javascript:" links) where the page
	// lets the movie call its scripts.
	public function runScript(code:String) {
		if (ExternalInterface.available)
			try {
				ExternalInterface.call("function(code) { (0, eval)(code); }", code);
			} catch (e:Dynamic) {}
	}

	// Reads another configuration into the player (the skin's "gotonext"):
	// its pictures are files in its folder; view, "pan/tilt/fov", is the
	// view to show. A configuration that cannot be read leaves the movie as
	// it is.
	public function openNext(url:String, view:String) {
		var href = safeUrl(url);
		if (href == null)
			return;
		loadText(href, function(text) {
			var config = text != null ? parse(text) : null;
			if (config == null || child(config, "input") == null)
				return;
			external = true;
			reloaded = true;
			base = href.substr(0, href.lastIndexOf("/") + 1);
			configure(config);
			resize(null);
			runSkin("viewerinit");
			if (StringTools.trim(view) != "") {
				var p = view.split("/");
				moveTo(p[0], p[1], p[2], null);
			}
			show();
		});
	}

	// The view in the skin's terms: pan in degrees (column c at c * 360 /
	// columns; 0 to 360, or -180 to 180), tilt in degrees (row r at r * 10),
	// field of view in degrees (90 at zoom 1), the pointer in the movie.
	public function getPan():Float {
		var p = (posX * 360 / columns) % 360;
		return p < 0 ? p + 360 : p;
	}

	public function getPanN():Float {
		var p = getPan();
		return p > 180 ? p - 360 : p;
	}

	public function getTilt():Float {
		return (wrapY ? ((posY % rows) + rows) % rows : posY) * 10;
	}

	public function getFov():Float {
		return 90 / zoom;
	}

	public function mouseX():Float {
		return root.stage.mouseX;
	}

	public function mouseY():Float {
		return root.stage.mouseY;
	}

	// The value of a skin text placeholder ("$ap", "$p", "$ut", ...).
	public function placeholder(name:String):String {
		var h = hovered;
		return switch (name) {
			case "$ap", "$an": SkinText.fixed(getPanN(), 1);
			case "$at": SkinText.fixed(getTilt(), 1);
			case "$af": SkinText.fixed(getFov(), 1);
			case "$p": SkinText.fixed(loaded() * 100, 0);
			case "$b": SkinText.fixed(loaded() * 100000, 0);
			case "$t": "100000";
			case "$B": SkinText.fixed(loaded() * 100, 1);
			case "$T": "100.0";
			case "$ver": flash.system.Capabilities.version;
			case "$ut": text(userdata, "title");
			case "$ud": text(userdata, "description");
			case "$ua": text(userdata, "author");
			case "$ue": text(userdata, "datetime");
			case "$uc": text(userdata, "copyright");
			case "$us": text(userdata, "source");
			case "$ui": text(userdata, "info");
			case "$uo": text(userdata, "comment");
			case "$lat": text(userdata, "latitude");
			case "$lng": text(userdata, "longitude");
			case "$hs": text(h, "title");
			case "$hu": text(h, "url");
			case "$ht": text(h, "target");
			default: name;
		};
	}

	// Turns by d degrees as the left arrow does, tilts by d degrees as the up
	// arrow does, or zooms by 1.01 to the power of -d, on the viewer's behalf.
	public function changePan(d:Float) {
		userActed();
		nudge(screenToGrid(-d * columns / 360, 0));
	}

	public function changeTilt(d:Float) {
		userActed();
		nudge(screenToGrid(0, -d / 10));
	}

	function nudge(g:Array<Float>) {
		if (press != null && g[0] != 0)
			press.pan = g[0] > 0 ? 1 : -1;
		if (press != null && g[1] != 0)
			press.tilt = g[1] > 0 ? 1 : -1;
		slide(posX + g[0], posY + g[1]);
	}

	// A press on the skin that turned or tilted by less than one view moves
	// on to the next view in that direction.
	function endPress() {
		var p = press;
		press = null;
		var x = posX, y = posY;
		if (p.pan != 0 && column == p.column)
			x = Math.round(posX) + p.pan;
		if (p.tilt != 0 && row == p.row)
			y = Math.round(posY) + p.tilt;
		if (x != posX || y != posY)
			slide(x, y);
	}

	public function changeFov(d:Float) {
		userActed();
		zoomAt(zoom / Math.pow(1.01, d), windowWidth / 2, windowHeight / 2);
	}

	// Moves to the view (pan, tilt and field of view in degrees; a missing
	// one stays) at speed degrees per 10 ms; no speed jumps there. The pan
	// goes the short way round.
	public function moveTo(pan:String, tilt:String, fov:String, speed:String) {
		stopRotation();
		var from = posX * 360 / columns;
		var toPan = SkinText.toNumber(pan, from), toTilt = SkinText.toNumber(tilt, getTilt());
		var toZoom = fov == null || StringTools.trim(fov) == "" ? zoom : 90 / Math.max(0.01, SkinText.toNumber(fov, getFov()));
		if (wrapX) {
			var d = ((toPan - from) % 360 + 540) % 360 - 180;
			toPan = from + d;
		}
		var s = SkinText.toNumber(speed, 0);
		if (s > 0) {
			move = {pan: toPan, tilt: toTilt, zoom: toZoom, speed: s / 10};
			return;
		}
		move = null;
		zoomAt(toZoom, windowWidth / 2, windowHeight / 2);
		slide(toPan * columns / 360, toTilt / 10);
	}

	// One frame of a move: pan and tilt along a straight line, the zoom by
	// a hundredth of the step on a log scale.
	function stepMove(dt:Float) {
		var m = move, step = m.speed * dt;
		var pan = posX * 360 / columns, tilt = getTilt();
		var dp = m.pan - pan, dtl = m.tilt - tilt;
		var dist = Math.sqrt(dp * dp + dtl * dtl);
		if (dist <= step) {
			pan = m.pan;
			tilt = m.tilt;
		} else {
			pan += dp / dist * step;
			tilt += dtl / dist * step;
		}
		var zf = Math.log(m.zoom / zoom), zstep = step / 100;
		var done = dist <= step && Math.abs(zf) <= zstep;
		zoomAt(done ? m.zoom : zoom * Math.exp(Math.max(-zstep, Math.min(zstep, zf))), windowWidth / 2, windowHeight / 2);
		slide(pan * columns / 360, tilt / 10);
		if (done)
			move = null;
	}

	public function moveToDefaultView(speed:Float) {
		moveTo(Std.string(startColumn * 360 / columns), Std.string(startRow * 10), Std.string(90 / zoomDefault), Std.string(speed));
	}

	// Shows the given state at once.
	public function changeViewState(value:String) {
		var s = Std.int(Math.max(0, Math.min(states - 1, Math.round(SkinText.toNumber(value, state)))));
		if (s != state) {
			state = s;
			show();
		}
	}

	// Sets the controller: 1 grabber, 2 joystick, 3 absolute.
	public function changeViewMode(mode:Int) {
		if (mode >= 1 && mode <= 3)
			controller = mode;
	}

	// Sets the polygon mode; with b, toggles between a and b.
	public function changePolygonMode(a:Int, b:Null<Int>) {
		var m = b != null && polyMode == a ? b : a;
		if (m >= -1 && m <= 3)
			polyMode = m;
		drawPolygons();
	}

	// Shows a column and row, wrapped or held at the ends.
	function setView(c:Int, r:Int) {
		slide(c, r);
	}

	// Zoomed in, a drag moves the picture ("automovemode"; Shift the other
	// way); otherwise it turns as the controller says. "lockedmouse" leaves
	// the view to the keys and the skin.
	function mouseDown(e:MouseEvent) {
		userActed();
		velocityX = velocityY = 0;
		if (lockedMouse)
			return;
		dragging = true;
		moved = false;
		downX = lastX = e.stageX;
		downY = lastY = e.stageY;
		downColumn = posX;
		downRow = posY;
		joyX = joyY = 0;
		samples = [{t: flash.Lib.getTimer(), x: posX, y: posY}];
		movingPicture = zoom > 1.0001 && autoMove != e.shiftKey;
		if (controller == 3 && !movingPicture)
			absoluteTo(e.stageX - view.x, e.stageY - view.y);
	}

	function mouseMove(e:MouseEvent) {
		if (!dragging) {
			hover(e);
			return;
		}
		var stepX = e.stageX - lastX, stepY = e.stageY - lastY;
		lastX = e.stageX;
		lastY = e.stageY;
		if (Math.abs(e.stageX - downX) + Math.abs(e.stageY - downY) > 3)
			moved = true;
		if (!moved)
			return;
		if (movingPicture) {
			var data = picture.bitmapData;
			if (data != null) {
				centreX -= stepX / (data.width * picture.scaleX);
				centreY -= stepY / (data.height * picture.scaleY);
				place();
			}
			return;
		}
		if (controller == 3) {
			absoluteTo(e.stageX - view.x, e.stageY - view.y);
			return;
		}
		var d = dragToView(e.stageX - downX, e.stageY - downY);
		if (controller == 2) {
			// Columns and rows per second: twice what a drag that far turns.
			joyX = d[0] * 2;
			joyY = d[1] * 2;
			return;
		}
		// A drag to the right shows the previous columns, a drag down the
		// previous rows (screenToGrid).
		slide(downColumn + d[0], downRow + d[1]);
		var now = flash.Lib.getTimer();
		samples.push({t: now, x: posX, y: posY});
		while (samples.length > 2 && now - samples[0].t > 100)
			samples.shift();
	}

	// A move on screen (right, down) as a change of column and row in the
	// same units: "swapxy" exchanges the axes; a move right or down goes to
	// the previous column or row, to the next one with "revx" or "revy".
	function screenToGrid(right:Float, down:Float):Array<Float> {
		if (swapXY) {
			var t = right;
			right = down;
			down = t;
		}
		return [revX ? right : -right, revY ? down : -down];
	}

	// A drag's offset in pixels as columns and rows; one view width turns
	// once round at sensitivity 10.
	function dragToView(dx:Float, dy:Float):Array<Float> {
		var g = screenToGrid(dx, dy);
		var perColumn = windowWidth * 10 / (columns * sensitivity);
		var perRow = windowHeight * 10 / (Math.max(rows, 2) * sensitivity);
		return [g[0] / perColumn, g[1] / perRow];
	}

	// The absolute controller: from the right edge to the left the columns
	// go up from the first (the very left edge is one past the last, which
	// slide wraps or stops), the other way with "revx"; the rows likewise
	// from the bottom up.
	function absoluteTo(x:Float, y:Float) {
		var fx = Math.max(0, Math.min(1, x / windowWidth));
		var fy = Math.max(0, Math.min(1, y / windowHeight));
		if (swapXY) {
			var t = fx;
			fx = fy;
			fy = t;
		}
		if (!revX)
			fx = 1 - fx;
		if (!revY)
			fy = 1 - fy;
		setView(Math.floor(fx * columns), Math.floor(fy * rows));
	}

	// Moves the fractional view, stopping at the ends that do not wrap,
	// and shows the nearest column and row.
	function slide(x:Float, y:Float) {
		if (!wrapX && (x < 0 || x > columns - 1)) {
			x = Math.max(0, Math.min(columns - 1, x));
			velocityX = 0;
		}
		if (!wrapY && (y < 0 || y > rows - 1)) {
			y = Math.max(0, Math.min(rows - 1, y));
			velocityY = 0;
		}
		// Kept unwrapped, so that a flick's samples across the first column
		// measure its speed.
		posX = x;
		posY = y;
		var c = Std.int(Math.round(x)) % columns, r = Std.int(Math.round(y)) % rows;
		if (c < 0)
			c += columns;
		if (r < 0)
			r += rows;
		if (c != column || r != row) {
			column = c;
			row = r;
			show();
		}
	}

	// The joystick held aside, and inertia after a flick that slows down
	// by e every 350 ms.
	function steer(dt:Float) {
		if (dragging && controller == 2 && (joyX != 0 || joyY != 0)) {
			slide(posX + joyX * dt / 1000, posY + joyY * dt / 1000);
		} else if (!dragging && (velocityX != 0 || velocityY != 0)) {
			slide(posX + velocityX * dt, posY + velocityY * dt);
			var k = Math.exp(-dt / 350);
			velocityX *= k;
			velocityY *= k;
			if (Math.abs(velocityX) < 0.0002 && Math.abs(velocityY) < 0.0002)
				velocityX = velocityY = 0;
		}
	}

	// Steps right and down on screen (the arrows).
	function step(right:Int, down:Int) {
		var g = screenToGrid(right, down);
		slide(posX + g[0], posY + g[1]);
	}

	// Jumps to the start view, state and zoom.
	public function setDefaultView() {
		move = null;
		zoom = zoomDefault;
		centreX = startCentreX;
		centreY = startCentreY;
		var shown = state;
		state = startState;
		var c = column, r = row;
		slide(startColumn, startRow);
		if (c == column && r == row) {
			if (shown != state)
				show();
			else
				place();
		}
	}

	// The wheel zooms at the pointer, each notch by 1.22 (whatever lines a
	// platform counts per notch); the Flash wheel event has no sideways turn.
	function wheel(e:MouseEvent) {
		if (lockedWheel || e.delta == 0)
			return;
		userActed();
		var d = (e.delta > 0) != invertWheel ? 1 : -1;
		zoomAt(zoom * Math.exp(d * 0.2 * speedWheel), e.stageX - view.x, e.stageY - view.y);
	}

	// Arrows turn as the skin's pan and tilt buttons do, + and - zoom, Home
	// returns to the start view, F toggles full screen, Space the rotation.
	function key(e:KeyboardEvent) {
		if (lockedKeyboard || e.ctrlKey || e.altKey)
			return;
		switch (e.keyCode) {
			case 37: userActed(); step(-1, 0);
			case 39: userActed(); step(1, 0);
			case 38: userActed(); step(0, -1);
			case 40: userActed(); step(0, 1);
			case 36: userActed(); setDefaultView();
			case 107: userActed(); zoomAt(zoom * 1.25, windowWidth / 2, windowHeight / 2);
			case 109: userActed(); zoomAt(zoom / 1.25, windowWidth / 2, windowHeight / 2);
			default:
				var c = String.fromCharCode(e.charCode);
				if (c == "+" || c == "=") {
					userActed();
					zoomAt(zoom * 1.25, windowWidth / 2, windowHeight / 2);
				} else if (c == "-" || c == "_") {
					userActed();
					zoomAt(zoom / 1.25, windowWidth / 2, windowHeight / 2);
				} else if (c == "f" || c == "F")
					toggleFullScreen();
				else if (c == " ")
					toggleRotation();
		}
	}

	// Full screen; a browser may refuse it (it then stays as it is). The
	// skin's "enterfullscreen" and "exitfullscreen" actions run when it changes.
	public function toggleFullScreen() {
		if (root.stage.displayState == StageDisplayState.NORMAL)
			enterFullScreen();
		else
			exitFullScreen();
	}

	public function enterFullScreen() {
		setDisplayState(StageDisplayState.FULL_SCREEN);
	}

	public function exitFullScreen() {
		setDisplayState(StageDisplayState.NORMAL);
	}

	function setDisplayState(value:StageDisplayState) {
		try {
			root.stage.displayState = value;
		} catch (e:Dynamic) {}
	}

	function mouseUp(e:MouseEvent) {
		var click = dragging && !moved;
		if (dragging && moved && controller == 1 && mass && !movingPicture && samples.length > 1) {
			// A flick keeps turning; a pointer that rested before the release does not.
			var a = samples[0], b = samples[samples.length - 1];
			if (flash.Lib.getTimer() - b.t < 200) {
				var dt = Math.max(16, b.t - a.t);
				velocityX = (b.x - a.x) / dt;
				velocityY = (b.y - a.y) / dt;
			}
		}
		if (skin != null)
			skin.release();
		if (press != null)
			press.released = true;
		dragging = false;
		// Last: a sandbox may refuse the link with an error.
		if (click)
			openLink(hotspotAt(e));
	}

	// The area hotspot under the mouse: the index image's grey level.
	// The hotspot under the mouse: a polygon, else the area of the index image.
	function hotspotAt(e:MouseEvent):Xml {
		var data = picture.bitmapData;
		if (data != null && polyMode != -1) {
			var fx = (e.stageX - view.x - picture.x) / (data.width * picture.scaleX);
			var fy = (e.stageY - view.y - picture.y) / (data.height * picture.scaleY);
			var i = polygons.length;
			while (i-- > 0)
				for (xy in polygonsHere(polygons[i]))
					if (inside(fx, fy, xy))
						return polygons[i];
		}
		if (!hotspotsOn)
			return null;
		var c = (hotspotReuse & 0x10) != 0 ? 0 : column;
		var r = (hotspotReuse & 0x20) != 0 ? 0 : row;
		var s = (hotspotReuse & 0x40) != 0 ? 0 : state;
		var mask = hotspotMask(c, r, s);
		if (mask == null)
			return null;
		var px = (e.stageX - view.x - picture.x) / picture.scaleX;
		var py = (e.stageY - view.y - picture.y) / picture.scaleY;
		if (px < 0 || py < 0 || px >= mask.width || py >= mask.height)
			return null;
		return hotspots.get(mask.getPixel(Std.int(px), Std.int(py)) & 0xFF);
	}

	// The slot's hotspot index image: embedded, or its file in the generic
	// player, which is loaded on first use (null until it is there).
	function hotspotMask(c:Int, r:Int, s:Int):BitmapData {
		if (loading && !external)
			return null;
		if (!external)
			return repository.getImage(slotName("__hsimg_", c, r, s));
		var path = file(imagePath + "/" + slotName("hs_", c, r, s) + ".png");
		if (!requested.exists(path)) {
			requested.set(path, true);
			bitmap("", path, function(_) {});
		}
		return cache.get(path);
	}

	function hover(e:MouseEvent) {
		if (Std.isOfType(e.target, Sprite) && pointLayer.contains(cast e.target))
			return;
		var h = hotspotAt(e);
		view.buttonMode = view.useHandCursor = h != null;
		showLabel(h, e);
	}

	// The hotspot under the pointer: its title as a label beside the pointer.
	function showLabel(h:Xml, e:MouseEvent) {
		if (h != hovered) {
			var left = hovered;
			hovered = h;
			if (polyMode >= 2)
				drawPolygons();
			if (skin != null) {
				if (left != null)
					skin.hotspotProxy("leave", text(left, "id"));
				if (h != null)
					skin.hotspotProxy("enter", text(h, "id"));
			}
		}
		label.visible = labelEnabled && h != null && text(h, "title") != "";
		if (label.visible) {
			// Beside the pointer, on its other side where the stage ends.
			label.htmlText = text(h, "title");
			label.x = e.stageX + 14;
			label.y = e.stageY + 18;
			if (label.x + label.width > root.stage.stageWidth)
				label.x = Math.max(0, e.stageX - 6 - label.width);
			if (label.y + label.height > root.stage.stageHeight)
				label.y = Math.max(0, e.stageY - 6 - label.height);
		}
	}

	function tick(_) {
		if (pending.length > 0)
			deliverPending();
		if (loading && !external && root.framesLoaded >= root.totalFrames)
			finishLoading();
		var now = flash.Lib.getTimer();
		var dt = lastTick > 0 ? Math.min(100, now - lastTick) : 0;
		lastTick = now;
		steer(dt);
		if (move != null)
			stepMove(dt);
		if (skin != null)
			skin.frame(now);
		if (press != null && press.released && (skin == null || !skin.holding()))
			endPress();
		var elapsed = Math.min(1000, now - lastTurnTick);
		lastTurnTick = now;
		// As in the HTML5 player, a drag still going on when the rotation is
		// due keeps it stopped.
		if (!rotating && resumeAt >= 0 && now >= resumeAt) {
			resumeAt = -1;
			if (!dragging)
				beginRotation(rotateSpeed, false);
		}
		if (!rotating)
			return;
		rotateStep += turnSpeed * 30 / 1000 * elapsed * columns / 360;
		while (rotating && rotateStep >= 1) {
			rotateStep -= 1;
			turnOneColumn();
		}
	}

	// Starts the rotation at the speed (the configured one when 0); once:
	// it stops after one full turn.
	function beginRotation(speed:Float, once:Bool) {
		if (speed == 0 || Math.isNaN(speed))
			speed = rotateSpeed != 0 ? rotateSpeed : 1;
		turnSpeed = Math.abs(speed);
		turnDirection = speed < 0 ? -1 : 1;
		turnOnce = once;
		turned = 0;
		rotateStep = 0;
		velocityX = velocityY = 0;
		lastTurnTick = flash.Lib.getTimer();
		rotating = true;
	}

	// Starts the rotation at the speed (a number; none: the configured one).
	public function startAutorotate(speed:String) {
		beginRotation(SkinText.toNumber(speed, rotateSpeed), false);
	}

	public function stopRotation() {
		rotating = false;
		resumeAt = -1;
	}

	public function toggleRotation() {
		if (rotating)
			stopRotation();
		else
			beginRotation(rotateSpeed, false);
	}

	// Input of the viewer stops the rotation; a rotation that starts by
	// itself goes on after the configured idle time.
	function userActed() {
		rotating = false;
		move = null;
		resumeAt = autoStart && !onlyOnce ? flash.Lib.getTimer() + Std.int(autoDelay * 1000) : -1;
	}

	// One column on: ping-pong turns back at the first and last column, a
	// rotation that neither wraps nor turns back stops there.
	function turnOneColumn() {
		var next = column + turnDirection;
		if ((pingPong || !wrapX) && (next < 0 || next >= columns)) {
			if (!pingPong) {
				rotating = false;
				return;
			}
			turnDirection = -turnDirection;
			next = column + turnDirection;
		}
		setView(next, row);
		turned++;
		if (turnOnce && turned >= columns)
			rotating = false;
	}

	// A skin picture: embedded under its name, or the file its "...url" attribute names.
	public function skinPicture(e:Xml, key:String, ready:BitmapData->Void) {
		if (e.exists(key))
			bitmap(e.get(key), e.get(key), ready);
		else if (e.exists(key + "url"))
			bitmap("", e.get(key + "url"), ready);
	}

	// The skin's sounds as the HTML5 player plays them: the target names the
	// sound ("_all" or nothing: every one), the value is the loop count (0
	// repeats for ever), the mode (0 mutes) or the volume. The generic player
	// plays the page's audio elements of that id; a movie its embedded sounds.
	public function playSound(type:String, id:String, value:String) {
		if (external) {
			if (ExternalInterface.available)
				try {
					ExternalInterface.call(PAGE_SOUND, type, id, value);
				} catch (e:Dynamic) {}
			return;
		}
		var n = Std.parseFloat(StringTools.replace(value, ",", "."));
		for (key in (id == "" || id == "_all" ? [for (k in sounds.keys()) k] : [id])) {
			if (!sounds.exists(key))
				continue;
			var channel = channels.get(key);
			switch (type) {
				case "playsound", "playpausesound":
					if (channel != null) {
						channel.stop();
						channels.remove(key);
						if (type == "playpausesound") {
							paused.set(key, channel.position);
							continue;
						}
					}
					var sound:Sound = repository.getSound("media_" + key);
					var from = type == "playpausesound" && paused.exists(key) ? paused.get(key) : 0.0;
					paused.remove(key);
					if (sound != null)
						channel = sound.play(from, n == 0 ? 0x7fffffff : 0, new SoundTransform(muted.exists(key) ? 0 : sounds.get(key)));
					if (channel != null)
						channels.set(key, channel);
				case "stopsound", "pausesound":
					if (channel != null) {
						channel.stop();
						channels.remove(key);
					}
					if (type == "pausesound" && channel != null)
						paused.set(key, channel.position);
					else if (type == "stopsound")
						paused.remove(key);
				case "activatesound":
					if (Math.isNaN(n) || n != 0)
						muted.remove(key);
					else
						muted.set(key, true);
				default:
					var level = type == "setvolume" ? (Math.isNaN(n) ? 1 : n) : sounds.get(key) + (Math.isNaN(n) ? 0 : n);
					sounds.set(key, Math.max(0, Math.min(1, level)));
			}
			if (channels.exists(key))
				channels.get(key).soundTransform = new SoundTransform(muted.exists(key) ? 0 : sounds.get(key));
		}
	}
}
