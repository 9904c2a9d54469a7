import flash.display.Bitmap;
import flash.display.Loader;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;

// The skin over the view, built from the Flash skin description. Its
// elements' actions run as the HTML5 skin code runs them: on the element's
// mouse events, on the player's events (loaded, full screen, ...), and from
// the skin timer, every 10 ms while an element is held down ("pressed") or
// under the pointer ("over"). An action works on the player or, through its
// target, on elements: their place, angle, scale, opacity, visibility, text.
class Skin {
	// The period of the skin timer, and how many periods a late frame
	// catches up at most.
	static inline var TICK_MS = 10;
	static inline var CATCH_UP = 10;
	// The shortest press: a button let go sooner stays held until then, so
	// that a quick click runs its "pressed" actions too.
	static inline var MIN_PRESS_MS = 30;
	// Two clicks at most this far apart make a double click.
	static inline var DOUBLE_CLICK_MS = 500;

	var player:Main;
	var top:Array<SkinElement> = [];
	// Every element with actions of its own, in tree order.
	var all:Array<SkinElement> = [];
	// Elements held down: from when until when (infinity while still held;
	// at least MIN_PRESS_MS), and how often the timer ran their "pressed"
	// actions. The timer's periods in that time run them, even when the
	// press and the release came between two frames.
	var held:Array<{element:SkinElement, since:Float, until:Float, runs:Int}> = [];
	var under:Array<SkinElement> = [];
	var lastClick = new Map<SkinElement, Float>();
	var ticked = -1.0;

	public function new(player:Main, skin:Xml, layer:Sprite, width:Float, height:Float) {
		this.player = player;
		for (e in skin.elementsNamed("element"))
			top.push(build(e, null, layer, width, height, false));
	}

	// The top elements keep to their anchors in a player area of a new size.
	public function resize(width:Float, height:Float) {
		for (e in top)
			e.place(width, height);
	}

	// Runs the actions of every element for a player event, in tree order.
	public function run(source:String) {
		for (e in all)
			runSource(e, source);
	}

	// The pointer entered ("enter") or left ("leave") a hotspot, or clicked
	// it ("click"): the elements standing in for it ("hotspotproxy" its id,
	// or "*" for every one) act as if the same happened to them.
	public function hotspotProxy(event:String, id:String) {
		for (e in all) {
			var proxy = Main.text(e.xml, "hotspotproxy");
			if (proxy == "" || (proxy != id && proxy != "*"))
				continue;
			runSource(e, event);
			if (event == "enter" && actions(e, "over").length > 0 && under.indexOf(e) < 0)
				under.push(e);
			if (event == "leave") {
				letGo(e);
				under.remove(e);
			}
		}
	}

	// The mouse button was released: no element is held down any longer.
	public function release() {
		letGo(null);
	}

	// Whether an element is still held down, or its press not yet run out.
	public function holding():Bool {
		return held.length > 0;
	}

	function hold(element:SkinElement) {
		for (h in held)
			if (h.element == element) {
				h.until = Math.POSITIVE_INFINITY;
				return;
			}
		held.push({element: element, since: flash.Lib.getTimer(), until: Math.POSITIVE_INFINITY, runs: 0});
	}

	// Lets go of the element (of every one when null).
	function letGo(element:SkinElement) {
		var now = flash.Lib.getTimer();
		for (h in held)
			if ((element == null || h.element == element) && h.until == Math.POSITIVE_INFINITY)
				h.until = Math.max(now, h.since + MIN_PRESS_MS);
	}

	// Once a frame: the skin timer's periods since the last frame, the
	// texts with placeholders, and every element as it is now.
	public function frame(now:Float) {
		if (ticked < 0)
			ticked = now;
		var due = Std.int((now - ticked) / TICK_MS);
		if (due > CATCH_UP) {
			due = CATCH_UP;
			ticked = now - due * TICK_MS;
		}
		for (_ in 0...due) {
			ticked += TICK_MS;
			for (h in held.copy())
				if (h.since < ticked && ticked <= h.until) {
					h.runs++;
					runSource(h.element, "pressed");
				}
			for (e in under.copy())
				runSource(e, "over");
		}
		// A press whose periods all fell in a gap too long to catch up
		// still runs its actions once.
		for (h in held.copy())
			if (h.until <= ticked) {
				held.remove(h);
				if (h.runs == 0)
					runSource(h.element, "pressed");
			}
		for (e in all) {
			if (e.live)
				e.setText(expand(e.text));
			e.show(now, modifierInput);
		}
	}

	// An element, its look and its children; a passive one (a node marker's
	// copy of a look) shows only: it has no actions or modifiers and no
	// part in the tree the actions search.
	function build(e:Xml, parent:SkinElement, container:Sprite, parentWidth:Float, parentHeight:Float,
			passive:Bool):SkinElement {
		var element = new SkinElement(e, passive ? null : parent);
		var sprite = element.sprite;
		element.place(parentWidth, parentHeight);
		sprite.buttonMode = sprite.useHandCursor = Main.attr(e, "handcursor", 0) != 0;
		var w = element.width, h = element.height, type = element.type;
		if (type == "rectangle" || type == "text") {
			var g = sprite.graphics;
			var border = Main.attr(e, "borderwidth", 0);
			if (border > 0)
				g.lineStyle(border, Std.parseInt(Main.text(e, "bordercolor")), Main.attr(e, "borderalpha", 1));
			if (Main.attr(e, "backgroundvisible", 0) != 0)
				g.beginFill(Std.parseInt(Main.text(e, "backgroundcolor")), Main.attr(e, "backgroundalpha", 1));
			if (border > 0 || Main.attr(e, "backgroundvisible", 0) != 0)
				g.drawRoundRect(0, 0, w, h, Main.attr(e, "borderradius", 0), Main.attr(e, "borderradius", 0));
			g.endFill();
		}
		if (type == "text")
			addText(element);
		if (type == "image" || type == "button")
			addPictures(element, passive);
		if (type == "external") {
			element.loader = new Loader();
			element.loader.contentLoaderInfo.addEventListener(Event.COMPLETE, function(_) {
				var content = element.loader.content;
				if (content != null && content.width > 0 && content.height > 0) {
					content.scaleX = w / content.width * content.scaleX;
					content.scaleY = h / content.height * content.scaleY;
				}
			});
			element.loader.contentLoaderInfo.addEventListener(flash.events.IOErrorEvent.IO_ERROR, function(_) {});
			sprite.addChild(element.loader);
			element.setText(Main.text(e, "swfurl"));
		}
		if (type == "marker")
			// A node marker shows a copy of its normal look; its active look
			// waits hidden for a current node, which an object movie never has.
			for (look in ["normal", "active"])
				for (block in e.elementsNamed(look))
					for (c in block.elementsNamed("element")) {
						var copy = build(c, null, sprite, w, h, true);
						copy.meantVisible = look == "normal";
						copy.show(0, noInput);
					}
		if (!passive) {
			all.push(element);
			for (m in e.elementsNamed("modifier"))
				if (Main.text(m, "src") != "none" && Main.text(m, "type") != "none")
					element.modifiers.push(m);
		}
		for (c in e.elementsNamed("element"))
			build(c, passive ? null : element, sprite, w, h, passive);
		container.addChild(sprite);
		element.show(0, noInput);
		if (!passive)
			listen(element);
		return element;
	}

	function addText(element:SkinElement) {
		var e = element.xml;
		var field = new TextField();
		field.width = element.width;
		field.height = element.height;
		field.selectable = false;
		field.wordWrap = Main.attr(e, "wordwrap", 0) != 0;
		var format = new TextFormat("_sans", 12, Std.parseInt(Main.text(e, "color")));
		var align = Std.int(Main.attr(e, "align", 0));
		format.align = align == 1 ? TextFormatAlign.CENTER : align == 2 ? TextFormatAlign.RIGHT : TextFormatAlign.LEFT;
		field.defaultTextFormat = format;
		field.mouseEnabled = false;
		element.sprite.addChild(field);
		element.field = field;
		element.text = Main.text(e, "text");
		// A text with placeholders is filled in again on every frame.
		element.live = element.text.indexOf("$") >= 0;
		element.setText(expand(element.text));
	}

	// A picture or button: its picture, and a button's pictures under the
	// pointer ("over") and while pressed ("down").
	function addPictures(element:SkinElement, passive:Bool) {
		var e = element.xml, sprite = element.sprite;
		var key = element.type == "image" ? "img" : "btn";
		var looks = new Map<String, Bitmap>();
		for (look in [key, "over", "down"]) {
			if (look != key && (passive || !(e.exists(look) || e.exists(look + "url"))))
				continue;
			var bitmap = new Bitmap();
			bitmap.visible = look == key;
			sprite.addChild(bitmap);
			looks.set(look, bitmap);
			player.skinPicture(e, look, function(data) bitmap.bitmapData = data);
		}
		var over = false, down = false;
		var showLook = function() {
			var shown = down && looks.exists("down") ? "down" : over && looks.exists("over") ? "over" : key;
			for (look in looks.keys())
				looks.get(look).visible = look == shown;
		};
		if (looks.exists("over") || looks.exists("down")) {
			sprite.addEventListener(MouseEvent.ROLL_OVER, function(_) { over = true; showLook(); });
			sprite.addEventListener(MouseEvent.ROLL_OUT, function(_) { over = down = false; showLook(); });
			sprite.addEventListener(MouseEvent.MOUSE_DOWN, function(_) { down = true; showLook(); });
			sprite.addEventListener(MouseEvent.MOUSE_UP, function(_) { down = false; showLook(); });
		}
	}

	// The element's mouse events run its actions of that source; a press
	// and the pointer over it start the timer's "pressed" and "over" runs.
	function listen(element:SkinElement) {
		var sprite = element.sprite;
		var has = function(source:String) return actions(element, source).length > 0;
		// A node marker without click actions of its own reads the
		// configuration its node names, as the skin's "gotonext" does.
		var node = element.type == "marker" && !has("click") ? Main.text(element.xml, "nodeid") : "";
		sprite.addEventListener(MouseEvent.CLICK, function(_) {
			runSource(element, "click");
			if (node != "")
				player.openNext(node, "");
			if (!has("doubleclick"))
				return;
			var now = flash.Lib.getTimer();
			if (lastClick.exists(element) && now - lastClick.get(element) <= DOUBLE_CLICK_MS) {
				lastClick.remove(element);
				runSource(element, "doubleclick");
			} else
				lastClick.set(element, now);
		});
		sprite.addEventListener(MouseEvent.MOUSE_DOWN, function(_) {
			runSource(element, "mousedown");
			if (has("pressed"))
				hold(element);
		});
		sprite.addEventListener(MouseEvent.MOUSE_UP, function(_) {
			runSource(element, "maouseup");
			letGo(element);
		});
		sprite.addEventListener(MouseEvent.ROLL_OVER, function(_) {
			runSource(element, "enter");
			if (has("over") && under.indexOf(element) < 0)
				under.push(element);
		});
		sprite.addEventListener(MouseEvent.ROLL_OUT, function(_) {
			runSource(element, "leave");
			letGo(element);
			under.remove(element);
		});
	}

	static function actions(element:SkinElement, source:String):Array<Xml> {
		return [for (a in element.xml.elementsNamed("action")) if (Main.text(a, "src") == source) a];
	}

	function runSource(element:SkinElement, source:String) {
		for (a in actions(element, source))
			runAction(a, element);
	}

	function runAction(a:Xml, owner:SkinElement) {
		var type = Main.text(a, "type");
		if (!playerAction(type, Main.text(a, "value"), Main.text(a, "value2"), Main.text(a, "target")))
			elementAction(type, Main.text(a, "value"), Main.text(a, "target"), owner);
	}

	// An action on the player; false for a type that is none.
	function playerAction(type:String, value:String, value2:String, target:String):Bool {
		var n = SkinText.number(value);
		// Degrees (zoom steps) per timer period.
		var speed = n > 0 ? n : 1;
		switch (type) {
			case "panleft":
				player.changePan(speed);
			case "panright":
				player.changePan(-speed);
			case "tiltup":
				player.changeTilt(speed);
			case "tiltdown":
				player.changeTilt(-speed);
			case "zoomin":
				player.changeFov(-speed);
			case "zoomout":
				player.changeFov(speed);
			case "gotourl":
				if (StringTools.startsWith(value.toLowerCase(), "javascript:"))
					player.runScript(script(value.substr(11)));
				else
					player.openUrl(expand(value), expand(value2));
			case "gotonext":
				player.openNext(expand(value), expand(value2));
			case "home":
				player.setDefaultView();
			case "movehome":
				player.moveToDefaultView(n);
			case "moveto":
				// Pan, tilt and field of view, then the speed: with fewer
				// parts the speed takes the place of a missing one.
				var args = parts(value).concat([expand(value2)]);
				player.moveTo(args[0], args[1], args[2], args[3]);
			case "tooglefullscreen", "togglefullscreen":
				player.toggleFullScreen();
			case "enterfullscreen":
				player.enterFullScreen();
			case "exitfullscreen":
				player.exitFullScreen();
			case "startautorotate":
				player.startAutorotate(parts(value)[0]);
			case "stopautorotate":
				player.stopRotation();
			case "toogleautorotate", "toggleautorotate":
				player.toggleRotation();
			case "playsound", "playpausesound", "activatesound":
				player.playSound(type, expand(target), expand(value));
			case "stopsound", "pausesound":
				player.playSound(type, expand(target), "");
			case "setvolume", "changevolume":
				player.playSound(type, expand(target), Std.string(n));
			case "changeviewstate":
				player.changeViewState(expand(value));
			case "changeviewermode":
				player.changeViewMode(SkinText.integer(value));
			case "changepolygonmode":
				var p = value.split("/");
				if (p.length == 1)
					player.changePolygonMode(SkinText.integer(value), null);
				else
					player.changePolygonMode(SkinText.integer(comma(p[0])), SkinText.integer(comma(p[1])));
			default:
				return false;
		}
		return true;
	}

	// An action on the elements its target names: "$self", "$parent" or an
	// id, found from the owner; "%" and an id, or "#" and a pattern, every
	// element that has it (the first found gives a toggle its state). An
	// empty target, or one that names nothing, does nothing.
	function elementAction(type:String, value:String, target:String, owner:SkinElement) {
		if (target == "")
			return;
		var first = target.charAt(0);
		var runtime = first == "%" || first == "#";
		var name = runtime ? target.substr(1) : target;
		var found = findTarget(owner, name, first == "#");
		if (found == null)
			return;
		var list = runtime ? findAll(name, first == "#") : [found];
		if (list.length == 0)
			return;
		var now = flash.Lib.getTimer();
		var p = value.split("/");
		var x = 0, y = 0;
		if (p.length == 1) {
			var other = findTarget(owner, value, false);
			if (other != null) {
				x = Std.int(other.designX);
				y = Std.int(other.designY);
			}
		} else {
			x = SkinText.integer(comma(p[0]));
			y = SkinText.integer(comma(p[1]));
		}
		var scaled = findTarget(owner, value, false);
		var sx = scaled != null ? scaled.designScaleX : SkinText.number(p[0]);
		var sy = scaled != null ? scaled.designScaleY : p.length >= 2 ? SkinText.number(p[1]) : sx;
		var alpha = SkinText.number(value);
		var angle = SkinText.strict(expand(value));
		var head = list[0];
		var i = list.length;
		while (i-- > 0) {
			var e = list[i];
			var move = function(ms:Float, toX:Float, toY:Float) {
				e.setTransition(ms);
				e.offsetX.set(toX, e.transition, now);
				e.offsetY.set(toY, e.transition, now);
			};
			var turn = function(ms:Float, to:Float) {
				e.setTransition(ms);
				if (!Math.isNaN(to))
					e.angle.set(to, e.transition, now);
			};
			var scale = function(ms:Float, toX:Float, toY:Float) {
				e.setTransition(ms);
				e.scaleX.set(toX, e.transition, now);
				e.scaleY.set(toY, e.transition, now);
			};
			var fade = function(ms:Float, to:Float) {
				e.setTransition(ms);
				e.opacity.set(to, e.transition, now);
			};
			switch (type) {
				case "setposition":
					move(0, x, y);
				case "changeposition":
					move(1000, x, y);
				case "toogleposition", "toggleposition":
					var on = head.positionToggled;
					move(1000, on ? 0 : x, on ? 0 : y);
					e.positionToggled = !on;
				case "setrelativeposition", "changerelativeposition":
					var toX = e.offsetX.target + x, toY = e.offsetY.target + y;
					// Limits on the offset in the direction of the step.
					if (p.length >= 4) {
						toX = limit(toX, x, p[2]);
						toY = limit(toY, y, p[3]);
					}
					move(type == "setrelativeposition" ? 0 : 1000, toX, toY);
				case "setrotation":
					turn(0, angle);
				case "changerotation":
					turn(1000, angle);
				case "togglerotation":
					var on = head.angleToggled;
					turn(1000, on ? found.designAngle : angle);
					e.angleToggled = !on;
				case "setscale":
					scale(0, sx, sy);
				case "changescale":
					scale(500, sx, sy);
				case "togglescale":
					var on = head.scaleToggled;
					scale(500, on ? found.designScaleX : sx, on ? found.designScaleY : sy);
					e.scaleToggled = !on;
				case "setalpha":
					fade(0, alpha);
				case "changealpha":
					fade(500, alpha);
				case "togglealpha":
					var on = head.opacityToggled;
					fade(500, on ? found.designAlpha : alpha);
					e.opacityToggled = !on;
				case "hide", "show":
					e.setTransition(0);
					e.meantVisible = type == "show";
				case "tooglevisible", "togglevisible":
					var hidden = !head.meantVisible || head.opacity.target <= 0;
					e.setTransition(0);
					e.meantVisible = hidden;
				case "triggerclick":
					runSource(e, "click");
				case "settext":
					// A text filled in on every frame goes on so with the new one.
					e.text = value;
					e.setText(expand(value));
				default:
			}
		}
	}

	// The offset after a relative step of the given direction, held at the
	// limit the value part gives (none when it is empty).
	static function limit(offset:Float, step:Int, part:String):Float {
		if (part == "")
			return offset;
		var bound = SkinText.integer(comma(part));
		if (step > 0 && offset > bound)
			return bound;
		if (step < 0 && offset < bound)
			return bound;
		return offset;
	}

	// The element a target names, seen from the owner: itself, its parent,
	// else the first with that id (or whose whole id the pattern matches)
	// below the owner, below its parent, in the whole skin.
	function findTarget(owner:SkinElement, name:String, regex:Bool):SkinElement {
		if (name == "$self")
			return owner;
		if (name == "$parent" && owner.parent != null)
			return owner.parent;
		var pattern = regex ? compile("^(?:" + name + ")$") : null;
		var found = below(owner.children, name, pattern);
		if (found == null && owner.parent != null)
			found = below(owner.parent.children, name, pattern);
		return found != null ? found : below(top, name, pattern);
	}

	static function below(list:Array<SkinElement>, name:String, pattern:EReg):SkinElement {
		for (e in list) {
			if (pattern != null ? pattern.match(e.id) : e.id == name)
				return e;
			var found = below(e.children, name, pattern);
			if (found != null)
				return found;
		}
		return null;
	}

	// Every element with the id (or whose id the pattern matches anywhere),
	// in the order the HTML5 skin finds them.
	function findAll(name:String, regex:Bool):Array<SkinElement> {
		var pattern = regex ? compile(name) : null;
		var found = [], stack = top.copy();
		while (stack.length > 0) {
			var e = stack.pop();
			if (pattern != null ? pattern.match(e.id) : e.id == name)
				found.push(e);
			for (c in e.children)
				stack.push(c);
		}
		return found;
	}

	static function compile(pattern:String):EReg {
		try {
			return new EReg(pattern, "");
		} catch (e:Dynamic) {
			return ~/$^./;
		}
	}

	function expand(text:String):String {
		return SkinText.expand(text, player.placeholder);
	}

	// A value's parts between "/", each filled in, a decimal comma read as a point.
	function parts(value:String):Array<String> {
		return [for (part in value.split("/")) SkinText.expand(part, player.placeholder, comma)];
	}

	static function comma(text:String):String {
		return StringTools.replace(text, ",", ".");
	}

	// The code of a "javascript:" link: a placeholder in single quotes
	// becomes the value as a string, any other one the value itself.
	function script(code:String):String {
		for (name in SkinText.names())
			code = code.split("'" + name + "'").join(quote(player.placeholder(name)));
		code = StringTools.trim(expand(code));
		return StringTools.endsWith(code, ";") ? code : code + ";";
	}

	static function quote(text:String):String {
		return '"' + StringTools.replace(StringTools.replace(StringTools.replace(text, "\\", "\\\\"), '"', '\\"'), "\n", "\\n") + '"';
	}

	// A modifier's value now: its factor times the player's input plus its offset.
	function modifierInput(m:Xml):Float {
		var f = Main.attr(m, "factor", 1), o = Main.attr(m, "offset", 0);
		return switch (Main.text(m, "src")) {
			case "pan", "pannorth": f * player.getPanN() + o;
			case "cospan": Math.cos(f * player.getPan() * Math.PI / 180 + o);
			case "tilt": f * player.getTilt() + o;
			case "costilt": Math.cos(f * player.getTilt() * Math.PI / 180 + o);
			case "fov": f * player.getFov() + o;
			case "tanfov": Math.tan(player.getFov() / 2 * Math.PI / 180) * f + o;
			case "invtanfov": 1 / Math.tan(player.getFov() / 2 * Math.PI / 180) * f + o;
			case "mousex": f * player.mouseX() + o;
			case "mousey": f * player.mouseY() + o;
			case "loading": f * player.loaded() + o;
			default: Math.NaN;
		};
	}

	static function noInput(_:Xml):Float {
		return Math.NaN;
	}
}
