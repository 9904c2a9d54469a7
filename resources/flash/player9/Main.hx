import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.DisplayObject;
import flash.display.Loader;
import flash.display.MovieClip;
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageDisplayState;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.MouseEvent;
import flash.media.Sound;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;

// The object player: shows one picture of the grid of columns, rows and
// states and turns it when dragged. Its configuration, skin and sound list
// are the three strings below; the publishing code puts the real texts in
// their place and embeds the pictures, reached through ImageRepository. A
// movie left unpatched is the generic player: it loads the configuration
// named by the "objxml" (or "xml") parameter, the skin named by "skinxml"
// and the pictures and skin pictures as files.
class Main {
	static var CONFIG = "<vrobject></vrobject>";
	static var SKIN = "<skin></skin>";
	static var SOUNDS = "<sounds></sounds>";

	static function main() {
		new Main(flash.Lib.current);
	}

	var root:MovieClip;
	var repository:ImageRepository;
	var external = false;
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
	var zoom = 1.0;
	var zoomMax = 1.0;
	// The widest level whose tiles are embedded: its tile prefix number,
	// picture size, tile size and border; -1 without.
	var tileLevel = -1;
	var tileWidth = 0;
	var tileHeight = 0;
	var tileSize = 512;
	var tileOverlap = 0;

	var view = new Sprite();
	var picture = new Bitmap();
	var skinLayer = new Sprite();
	var label = new TextField();
	var elements = new Map<String, DisplayObject>();
	var sounds = new Map<String, Int>();
	var hotspots = new Map<Int, Xml>();
	var hotspotsOn = false;
	var hotspotReuse = 0;
	var current:Xml = null;

	var dragging = false;
	var moved = false;
	var downX = 0.0;
	var downY = 0.0;
	var downColumn = 0;
	var downRow = 0;
	var rotating = false;
	var rotateSpeed = 1.0;
	var rotateStep = 0.0;
	// The "pressed" actions of the skin element held down: run on the press,
	// then ten times a second until the mouse is released or leaves it.
	var held:Array<Xml> = null;
	var heldElement:DisplayObject = null;
	var heldSince = 0;
	var heldRuns = 0;

	function new(root:MovieClip) {
		this.root = root;
		root.stage.scaleMode = StageScaleMode.NO_SCALE;
		root.stage.align = StageAlign.TOP_LEFT;
		root.stop();
		root.addEventListener(Event.ENTER_FRAME, waitForFrames);
	}

	// Pictures arrive frame by frame; the player starts once all are there.
	function waitForFrames(_) {
		if (root.framesLoaded < root.totalFrames)
			return;
		root.removeEventListener(Event.ENTER_FRAME, waitForFrames);
		root.gotoAndStop(root.totalFrames);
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

	static function parse(text:String):Xml {
		try {
			return Xml.parse(text).firstElement();
		} catch (e:Dynamic) {
			return null;
		}
	}

	static function child(parent:Xml, name:String):Xml {
		if (parent == null)
			return null;
		for (e in parent.elementsNamed(name))
			return e;
		return null;
	}

	static function attr(e:Xml, name:String, value:Float):Float {
		if (e == null || !e.exists(name))
			return value;
		var n = Std.parseFloat(e.get(name));
		return Math.isNaN(n) ? value : n;
	}

	static function text(e:Xml, name:String):String {
		return e != null && e.exists(name) ? e.get(name) : "";
	}

	function setup(config:Xml, skin:Xml, soundList:Xml) {
		var input = child(config, "input");
		var control = child(config, "control");
		var start = child(child(config, "view"), "start");
		var zoomNode = child(child(config, "view"), "zoom");
		columns = Std.int(Math.max(1, attr(input, "columns", 1)));
		rows = Std.int(Math.max(1, attr(input, "rows", 1)));
		states = Std.int(Math.max(1, attr(input, "states", 1)));
		windowWidth = Std.int(attr(input, "windowwidth", 640));
		windowHeight = Std.int(attr(input, "windowheight", 480));
		if (input != null && input.exists("imagepath"))
			imagePath = input.get("imagepath");
		if (input != null && input.exists("fileextension"))
			extension = input.get("fileextension");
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
		}
		column = clampIndex(Std.int(attr(start, "column", 0)), columns);
		row = clampIndex(Std.int(attr(start, "row", 0)), rows);
		state = clampIndex(Std.int(attr(start, "state", 0)), states);
		wrapX = attr(control, "wrapx", 1) != 0;
		wrapY = attr(control, "wrapy", 0) != 0;
		revX = attr(control, "revx", 0) != 0;
		revY = attr(control, "revy", 0) != 0;
		sensitivity = Math.max(1, attr(control, "sensitivity", 10));
		zoom = Math.max(1, attr(zoomNode, "default", 1));
		zoomMax = Math.max(1, attr(zoomNode, "max", 1));
		var auto = child(config, "autorotate");
		rotating = attr(auto, "start", 0) != 0;
		rotateSpeed = attr(auto, "speed", 1);

		var qt = child(config, "qthotspots");
		hotspotsOn = attr(qt, "enabled", 0) != 0;
		hotspotReuse = Std.int(attr(qt, "reuse", 0));
		if (qt != null)
			for (h in qt.elementsNamed("hotspot"))
				hotspots.set(Std.parseInt(text(h, "id")), h);

		if (skin != null) {
			marginLeft = Std.int(attr(skin, "marginleft", 0));
			marginTop = Std.int(attr(skin, "margintop", 0));
		}
		if (soundList != null)
			for (s in soundList.elementsNamed("sound"))
				sounds.set(text(s, "id"), Std.int(attr(s, "loop", 0)));

		view.x = marginLeft;
		view.y = marginTop;
		view.scrollRect = new flash.geom.Rectangle(0, 0, windowWidth, windowHeight);
		view.addChild(picture);
		root.addChild(view);
		root.addChild(skinLayer);
		label.visible = false;
		label.background = true;
		label.border = true;
		label.autoSize = flash.text.TextFieldAutoSize.LEFT;
		// Titles are HTML text: line-break tags start new lines.
		label.multiline = true;
		label.mouseEnabled = false;
		root.addChild(label);
		if (skin != null)
			for (e in skin.elements())
				addElement(e, skinLayer, windowWidth + marginLeft + Std.int(attr(skin, "marginright", 0)),
					windowHeight + marginTop + Std.int(attr(skin, "marginbottom", 0)));

		view.addEventListener(MouseEvent.MOUSE_DOWN, mouseDown);
		root.stage.addEventListener(MouseEvent.MOUSE_MOVE, mouseMove);
		root.stage.addEventListener(MouseEvent.MOUSE_UP, mouseUp);
		root.addEventListener(Event.ENTER_FRAME, tick);
		show();
		runActions(skin, "loaded");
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
			ready(repository.getImage(name));
			return;
		}
		if (cache.exists(file)) {
			ready(cache.get(file));
			return;
		}
		var loader = new Loader();
		loader.contentLoaderInfo.addEventListener(Event.COMPLETE, function(_) {
			var data = cast(loader.content, Bitmap).bitmapData;
			cache.set(file, data);
			ready(data);
		});
		loader.contentLoaderInfo.addEventListener(flash.events.IOErrorEvent.IO_ERROR, function(_) {});
		loader.load(new URLRequest(file));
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
		bitmap(slotName("__img_", c, r, s), imagePath + "/" + slotName("img_", c, r, s) + "." + extension, function(data) {
			if (c != column || r != row || s != state)
				return;
			picture.bitmapData = data;
			picture.smoothing = true;
			var scale = windowWidth / Math.max(1, data.width) * zoom;
			picture.scaleX = picture.scaleY = scale;
			picture.x = (windowWidth - data.width * scale) / 2;
			picture.y = (windowHeight - data.height * scale) / 2;
		});
	}

	function setView(c:Int, r:Int) {
		if (wrapX)
			c = ((c % columns) + columns) % columns;
		else
			c = Std.int(Math.max(0, Math.min(columns - 1, c)));
		if (wrapY)
			r = ((r % rows) + rows) % rows;
		else
			r = Std.int(Math.max(0, Math.min(rows - 1, r)));
		if (c != column || r != row) {
			column = c;
			row = r;
			show();
		}
	}

	function mouseDown(e:MouseEvent) {
		dragging = true;
		moved = false;
		rotating = false;
		downX = e.stageX;
		downY = e.stageY;
		downColumn = column;
		downRow = row;
	}

	function mouseMove(e:MouseEvent) {
		if (!dragging) {
			hover(e);
			return;
		}
		var dx = (e.stageX - downX) * (revX ? -1 : 1);
		var dy = (e.stageY - downY) * (revY ? -1 : 1);
		if (Math.abs(dx) + Math.abs(dy) > 3)
			moved = true;
		var perColumn = windowWidth * 10 / (columns * sensitivity);
		var perRow = windowHeight * 10 / (Math.max(rows, 2) * sensitivity);
		setView(downColumn - Std.int(dx / perColumn), downRow + Std.int(dy / perRow));
	}

	function mouseUp(e:MouseEvent) {
		held = null;
		if (dragging && !moved) {
			var h = hotspotAt(e);
			if (h != null && text(h, "url") != "")
				flash.Lib.getURL(new URLRequest(text(h, "url")), text(h, "target") != "" ? text(h, "target") : null);
		}
		dragging = false;
	}

	// The area hotspot under the mouse: the index image's grey level.
	function hotspotAt(e:MouseEvent):Xml {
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
		if (!external)
			return repository.getImage(slotName("__hsimg_", c, r, s));
		var file = imagePath + "/" + slotName("hs_", c, r, s) + ".png";
		if (!requested.exists(file)) {
			requested.set(file, true);
			bitmap("", file, function(_) {});
		}
		return cache.get(file);
	}

	function hover(e:MouseEvent) {
		var h = hotspotAt(e);
		view.buttonMode = view.useHandCursor = h != null;
		label.visible = h != null && text(h, "title") != "";
		if (label.visible) {
			label.htmlText = text(h, "title");
			label.x = e.stageX + 12;
			label.y = e.stageY + 12;
		}
	}

	function tick(_) {
		runHeld();
		if (!rotating)
			return;
		rotateStep += rotateSpeed * 0.5;
		if (rotateStep >= 1) {
			var steps = Std.int(rotateStep);
			rotateStep -= steps;
			setView(column + steps, row);
		}
	}

	// Skin elements: x and y place the top left corner relative to the
	// anchor point of the parent; pictures come from the repository.
	function addElement(e:Xml, parent:Sprite, parentWidth:Float, parentHeight:Float) {
		var type = text(e, "type");
		var w = attr(e, "width", 0);
		var h = attr(e, "height", 0);
		var anchor = Std.int(attr(e, "anchor", 0));
		var sprite = new Sprite();
		sprite.x = (anchor % 3) * parentWidth / 2 + attr(e, "x", 0);
		sprite.y = Std.int(anchor / 3) * parentHeight / 2 + attr(e, "y", 0);
		sprite.alpha = attr(e, "alpha", 1);
		sprite.visible = attr(e, "visible", 1) != 0;
		sprite.buttonMode = sprite.useHandCursor = attr(e, "handcursor", 0) != 0;
		if (type == "rectangle" || type == "text") {
			var g = sprite.graphics;
			var bw = attr(e, "borderwidth", 0);
			if (bw > 0)
				g.lineStyle(bw, Std.parseInt(text(e, "bordercolor")), attr(e, "borderalpha", 1));
			if (attr(e, "backgroundvisible", 0) != 0)
				g.beginFill(Std.parseInt(text(e, "backgroundcolor")), attr(e, "backgroundalpha", 1));
			if (bw > 0 || attr(e, "backgroundvisible", 0) != 0)
				g.drawRoundRect(0, 0, w, h, attr(e, "borderradius", 0), attr(e, "borderradius", 0));
			g.endFill();
		}
		if (type == "text") {
			var field = new TextField();
			field.width = w;
			field.height = h;
			field.selectable = false;
			field.wordWrap = attr(e, "wordwrap", 0) != 0;
			var format = new TextFormat("_sans", 12, Std.parseInt(text(e, "color")));
			var align = Std.int(attr(e, "align", 0));
			format.align = align == 1 ? TextFormatAlign.CENTER : align == 2 ? TextFormatAlign.RIGHT : TextFormatAlign.LEFT;
			field.defaultTextFormat = format;
			field.htmlText = text(e, "text");
			field.mouseEnabled = false;
			sprite.addChild(field);
		}
		if (type == "image" || type == "button") {
			var key = type == "image" ? "img" : "btn";
			var normal = new Bitmap();
			sprite.addChild(normal);
			skinPicture(e, key, function(data) normal.bitmapData = data);
			if (e.exists("over") || e.exists("overurl")) {
				var over = new Bitmap();
				over.visible = false;
				sprite.addChild(over);
				skinPicture(e, "over", function(data) over.bitmapData = data);
				sprite.addEventListener(MouseEvent.ROLL_OVER, function(_) over.visible = true);
				sprite.addEventListener(MouseEvent.ROLL_OUT, function(_) over.visible = false);
			}
		}
		elements.set(text(e, "id"), sprite);
		for (a in e.elementsNamed("action")) {
			var event = switch (text(a, "src")) {
				case "click": MouseEvent.CLICK;
				case "mousedown": MouseEvent.MOUSE_DOWN;
				case "over", "enter": MouseEvent.ROLL_OVER;
				case "leave": MouseEvent.ROLL_OUT;
				default: null;
			};
			if (event != null) {
				var action = a;
				sprite.addEventListener(event, function(_) runAction(action, sprite));
			}
		}
		var pressed = [for (a in e.elementsNamed("action")) if (text(a, "src") == "pressed") a];
		if (pressed.length > 0) {
			sprite.addEventListener(MouseEvent.MOUSE_DOWN, function(_) {
				held = pressed;
				heldElement = sprite;
				heldSince = flash.Lib.getTimer();
				heldRuns = 0;
				runHeld();
			});
			sprite.addEventListener(MouseEvent.ROLL_OUT, function(_) held = null);
		}
		for (c in e.elementsNamed("element"))
			addElement(c, sprite, w, h);
		parent.addChild(sprite);
	}

	function runHeld() {
		if (held == null)
			return;
		var due = 1 + Std.int((flash.Lib.getTimer() - heldSince) / 100);
		// A stalled player catches up by one run, not by a burst.
		if (due - heldRuns > 1)
			heldRuns = due - 1;
		while (heldRuns < due && held != null) {
			heldRuns++;
			for (a in held)
				runAction(a, heldElement);
		}
	}

	function skinPicture(e:Xml, key:String, ready:BitmapData->Void) {
		if (e.exists(key))
			bitmap(e.get(key), e.get(key), ready);
		else if (e.exists(key + "url"))
			bitmap("", e.get(key + "url"), ready);
	}

	function runActions(parent:Xml, source:String) {
		if (parent == null)
			return;
		for (e in parent.elements()) {
			for (a in e.elementsNamed("action"))
				if (text(a, "src") == source)
					runAction(a, elements.get(text(e, "id")));
			runActions(e, source);
		}
	}

	function runAction(a:Xml, self:DisplayObject) {
		var value = text(a, "value");
		var target = text(a, "target");
		var element = target == "$self" || target == "" ? self : elements.get(target);
		switch (text(a, "type")) {
			case "panleft":
				setView(column - 1, row);
			case "panright":
				setView(column + 1, row);
			case "tiltup":
				setView(column, row - 1);
			case "tiltdown":
				setView(column, row + 1);
			case "zoomin":
				zoom = Math.min(zoomMax, zoom * 1.25);
				show();
			case "zoomout":
				zoom = Math.max(1, zoom / 1.25);
				show();
			case "home", "movehome":
				zoom = 1;
				show();
			case "togglefullscreen", "tooglefullscreen":
				root.stage.displayState = root.stage.displayState == StageDisplayState.NORMAL ? StageDisplayState.FULL_SCREEN : StageDisplayState.NORMAL;
			case "startautorotate":
				rotating = true;
			case "stopautorotate":
				rotating = false;
			case "toggleautorotate", "toogleautorotate":
				rotating = !rotating;
			case "gotourl":
				flash.Lib.getURL(new URLRequest(value), target != "" ? target : null);
			case "hide":
				if (element != null) element.visible = false;
			case "show":
				if (element != null) element.visible = true;
			case "togglevisible", "tooglevisible":
				if (element != null) element.visible = !element.visible;
			case "playsound":
				if (!external && sounds.exists(value)) {
					var sound:Sound = repository.getSound("media_" + value);
					if (sound != null)
						sound.play(0, sounds.get(value) > 0 ? 9999 : 0);
				}
			default:
		}
	}
}
