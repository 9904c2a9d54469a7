// One number of a skin element that follows its changes as a page's
// transition does: at once, or easing out over a given time from wherever
// it was shown when the change came.
class Tween {
	public var target(default, null):Float;

	var from:Float;
	var start = 0.0;
	var length = 0.0;

	public function new(value:Float) {
		target = from = value;
	}

	// Changes the value, over ms milliseconds from now (0: at once); a
	// change to the value it is already going to leaves it going.
	public function set(value:Float, ms:Float, now:Float) {
		if (value == target)
			return;
		from = ms > 0 ? at(now) : value;
		target = value;
		start = now;
		length = ms;
	}

	// Ends a change under way at its target.
	public function finish() {
		from = target;
		length = 0;
	}

	public function running(now:Float):Bool {
		return length > 0 && now < start + length;
	}

	// The value shown at the time now.
	public function at(now:Float):Float {
		if (!running(now))
			return target;
		return from + (target - from) * easeOut((now - start) / length);
	}

	// The "ease-out" timing curve, a cubic Bezier through (0, 0), (0.58, 1):
	// its progress at the fraction t of the time.
	static function easeOut(t:Float):Float {
		var low = 0.0, high = 1.0, s = t;
		for (_ in 0...24) {
			s = (low + high) / 2;
			if (bezier(s, 0, 0.58) < t)
				low = s;
			else
				high = s;
		}
		return bezier(s, 0, 1);
	}

	static function bezier(s:Float, p1:Float, p2:Float):Float {
		var r = 1 - s;
		return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
	}
}
