import flash.display.BitmapData;
import flash.media.Sound;
import flash.utils.ByteArray;

// The pictures, sounds and data blocks embedded in the movie, by name. The
// publishing code replaces the three method bodies with lookups of the
// classes it generates; these bodies are the answers of an empty movie.
@:keep
class ImageRepository {
	// Names the base classes of the generated sound and data classes.
	static var bases:Array<Class<Dynamic>> = [flash.events.EventDispatcher, ByteArrayAsset];

	public function new() {}

	// Each body keeps a closure so that its scope stack has room for the
	// lookup code's pushscope.
	public function getImage(name:String):BitmapData {
		var make = function(w:Int, h:Int, transparent:Bool) return name == null ? null : new BitmapData(w, h, transparent, 0);
		return make(16, 16, true);
	}

	public function getSound(name:String):Sound {
		var make = function() return name == "" ? null : new Sound();
		return make();
	}

	public function getByteArray(name:String):ByteArray {
		var make = function() return name == "" ? null : new ByteArray();
		return make();
	}
}
