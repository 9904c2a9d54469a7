// Skin texts and action values with placeholders ("$p" the percentage
// loaded, "$ut" the movie's title, ...), filled in from the player when
// they are used, and the numbers read out of such values as the HTML5 skin
// code reads them: a value with a placeholder is no number.
class SkinText {
	// In the order they are looked for at each "$": the first that matches wins.
	static var NAMES = [
		"$ap", "$an", "$at", "$af", "$p", "$b", "$t", "$B", "$T", "$ver", "$ut", "$ud", "$ua", "$ue", "$uc", "$us", "$ui",
		"$uo", "$lat", "$lng", "$hs", "$hu", "$ht"
	];

	static var NUMBER = ~/^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$/;
	static var INTEGER = ~/^\s*[+-]?[0-9]+\s*$/;

	// The text with every placeholder replaced by value(name); literal
	// (when given) changes the text between them.
	public static function expand(text:String, value:String->String, ?literal:String->String):String {
		var out = new StringBuf(), piece = new StringBuf(), i = 0;
		var flush = function() {
			var s = piece.toString();
			out.add(literal != null ? literal(s) : s);
			piece = new StringBuf();
		};
		while (i < text.length) {
			var name = text.charAt(i) == "$" ? placeholderAt(text, i) : null;
			if (name == null) {
				piece.add(text.charAt(i++));
				continue;
			}
			flush();
			out.add(value(name));
			i += name.length;
		}
		flush();
		return out.toString();
	}

	public static function names():Array<String> {
		return NAMES.copy();
	}

	public static function hasPlaceholder(text:String):Bool {
		for (i in 0...text.length)
			if (text.charAt(i) == "$" && placeholderAt(text, i) != null)
				return true;
		return false;
	}

	static function placeholderAt(text:String, i:Int):String {
		for (name in NAMES)
			if (text.substr(i, name.length) == name)
				return name;
		return null;
	}

	// A value as a number (a decimal comma read as a point); 0 for anything
	// else, a value with a placeholder included.
	public static function number(value:String):Float {
		var n = strict(StringTools.replace(value, ",", "."));
		return hasPlaceholder(value) || Math.isNaN(n) ? 0 : n;
	}

	// A text that is a number and nothing else as that number; NaN otherwise.
	public static function strict(text:String):Float {
		return NUMBER.match(text) ? Std.parseFloat(text) : Math.NaN;
	}

	// A value as a whole number; 0 for anything else.
	public static function integer(value:String):Int {
		return !hasPlaceholder(value) && INTEGER.match(value) ? Std.parseInt(StringTools.trim(value)) : 0;
	}

	// A number handed to a player call: its leading number (a decimal comma
	// read as a point), or fallback for none.
	public static function toNumber(value:String, fallback:Float):Float {
		if (value == null || StringTools.trim(value) == "")
			return fallback;
		var n = Std.parseFloat(StringTools.replace(value, ",", "."));
		return Math.isFinite(n) ? n : fallback;
	}

	// x with the given number of decimals, as JavaScript's toFixed writes it.
	public static function fixed(x:Float, decimals:Int):String {
		var scale = Math.pow(10, decimals);
		var n = Math.round(Math.abs(x) * scale);
		var whole = Std.string(Math.floor(n / scale));
		var sign = x < 0 && n != 0 ? "-" : "";
		if (decimals == 0)
			return sign + whole;
		return sign + whole + "." + StringTools.lpad(Std.string(Std.int(n % scale)), "0", decimals);
	}
}
