import flash.display.Loader;
import flash.display.Sprite;
import flash.geom.Matrix;
import flash.net.URLRequest;
import flash.text.TextField;

// One element of the skin in the movie: its sprite, placed at its anchor
// point of its parent, and what the skin's actions change of it, as the
// HTML5 skin keeps them: an offset from its place, an angle, a scale and an
// opacity (each easing to a new value when an action asks for a
// transition), whether it is meant to be visible, and its text. Its
// modifiers turn, scale and move it with the view on every frame.
class SkinElement {
	public var xml(default, null):Xml;
	public var parent(default, null):SkinElement;
	public var children(default, null):Array<SkinElement> = [];
	public var sprite(default, null) = new Sprite();
	public var id(default, null):String;
	public var type(default, null):String;
	public var width(default, null):Float;
	public var height(default, null):Float;

	// The values the skin gives it.
	public var designX(default, null):Float;
	public var designY(default, null):Float;
	public var designAngle(default, null):Float;
	public var designScaleX(default, null):Float;
	public var designScaleY(default, null):Float;
	public var designAlpha(default, null):Float;

	// What the actions change, and the transition the next change takes.
	public var offsetX = new Tween(0);
	public var offsetY = new Tween(0);
	public var angle:Tween;
	public var scaleX:Tween;
	public var scaleY:Tween;
	public var opacity:Tween;
	public var meantVisible:Bool;
	public var transition = 0.0;

	// The two-state switches of the toggle actions.
	public var positionToggled = false;
	public var angleToggled = false;
	public var scaleToggled = false;
	public var opacityToggled = false;

	// Its text: the field, the text with placeholders, filled in again on
	// every frame when the skin's own text had them, and what it shows.
	public var field:TextField;
	public var text = "";
	public var live = false;
	var shown:String = null;
	// An external element's picture, loaded from its address.
	public var loader:Loader;

	public var modifiers(default, null):Array<Xml> = [];
	var placeX = 0.0;
	var placeY = 0.0;

	public function new(xml:Xml, parent:SkinElement) {
		this.xml = xml;
		this.parent = parent;
		if (parent != null)
			parent.children.push(this);
		id = Main.text(xml, "id");
		type = Main.text(xml, "type");
		width = Main.attr(xml, "width", 0);
		height = Main.attr(xml, "height", 0);
		designX = Main.attr(xml, "x", 0);
		designY = Main.attr(xml, "y", 0);
		designAngle = Main.attr(xml, "angle", 0);
		designScaleX = Main.attr(xml, "scalex", 1);
		designScaleY = Main.attr(xml, "scaley", 1);
		designAlpha = Main.attr(xml, "alpha", 1);
		angle = new Tween(designAngle);
		scaleX = new Tween(designScaleX);
		scaleY = new Tween(designScaleY);
		opacity = new Tween(designAlpha);
		meantVisible = Main.attr(xml, "visible", 1) != 0;
	}

	// Puts it at its anchor point of a parent of the given size.
	public function place(parentWidth:Float, parentHeight:Float) {
		var anchor = Std.int(Main.attr(xml, "anchor", 0));
		placeX = (anchor % 3) * parentWidth / 2 + designX;
		placeY = Std.int(anchor / 3) * parentHeight / 2 + designY;
	}

	// Sets the transition of the changes that follow (0: none); dropping
	// it ends the changes under way, as a page does.
	public function setTransition(ms:Float) {
		transition = ms;
		if (ms <= 0)
			for (t in [offsetX, offsetY, angle, scaleX, scaleY, opacity])
				t.finish();
	}

	// Shows a text (an external element: loads the picture at that address).
	public function setText(value:String) {
		if (value == shown)
			return;
		shown = value;
		if (loader != null)
			loader.load(new URLRequest(value));
		else if (field != null)
			field.htmlText = value;
	}

	// The sprite as at the time now: its place, offset, angle and scale about
	// its centre point followed by the modifiers' terms (input: a modifier's
	// value, NaN for none), its opacity and visibility.
	public function show(now:Float, input:Xml->Float) {
		var center = Std.int(Main.attr(xml, "center", 4));
		var cx = (center % 3) * width / 2, cy = Std.int(center / 3) * height / 2;
		var m = new Matrix();
		m.translate(-cx, -cy);
		var i = modifiers.length;
		while (i-- > 0) {
			var v = input(modifiers[i]);
			if (Math.isNaN(v))
				continue;
			switch (Main.text(modifiers[i], "type")) {
				case "rotate": m.rotate(-v * Math.PI / 180);
				case "scale": m.scale(v, v);
				case "scalex": m.scale(v, 1);
				case "scaley": m.scale(1, v);
				case "movex": m.translate(v, 0);
				case "movey": m.translate(0, v);
				default:
			}
		}
		m.scale(scaleX.at(now), scaleY.at(now));
		m.rotate(angle.at(now) * Math.PI / 180);
		m.translate(offsetX.at(now) + cx + placeX, offsetY.at(now) + cy + placeY);
		// Unchanged (to what Flash stores), the sprite is left alone and not
		// drawn again.
		var old = sprite.transform.matrix;
		if (Math.abs(old.a - m.a) + Math.abs(old.b - m.b) + Math.abs(old.c - m.c) + Math.abs(old.d - m.d) > 1e-4
			|| Math.abs(old.tx - m.tx) + Math.abs(old.ty - m.ty) > 0.05)
			sprite.transform.matrix = m;
		var alpha = opacity.at(now);
		if (Math.abs(sprite.alpha - alpha) > 1 / 512)
			sprite.alpha = alpha;
		// Faded out, it is hidden once the fade has ended.
		sprite.visible = meantVisible && (opacity.target > 0 || opacity.running(now));
	}
}
