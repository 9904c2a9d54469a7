// Base class of the embedded data blocks.
@:keep
class ByteArrayAsset extends flash.utils.ByteArray {
	public function new() {
		super();
	}
}
