// Embeds Flash movies into a page when the browser has a Flash player.
var swfobject = (function () {
  function flashVersion() {
    var plugin = navigator.plugins && navigator.plugins['Shockwave Flash'];
    if (!plugin || !plugin.description) return [0, 0, 0];
    var m = plugin.description.match(/(\d+)\.(\d+)(?:\s*[rd](\d+))?/);
    return m ? [parseInt(m[1], 10), parseInt(m[2], 10), parseInt(m[3] || '0', 10)] : [0, 0, 0];
  }

  function hasFlashPlayerVersion(required) {
    var want = String(required).split('.');
    var have = flashVersion();
    for (var i = 0; i < 3; i++) {
      var w = parseInt(want[i] || '0', 10);
      if (have[i] != w) return have[i] > w;
    }
    return true;
  }

  function attr(value) {
    return String(value).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
  }

  function embedSWF(movie, id, width, height, version, installer, flashvars, params, attributes) {
    var element = document.getElementById(id);
    if (!element && document.readyState === 'loading') {
      // Called from the head: embed once the element exists.
      var args = arguments;
      document.addEventListener('DOMContentLoaded', function () { embedSWF.apply(null, args); });
      return;
    }
    if (!element) return;
    if (!hasFlashPlayerVersion(version)) {
      // A player too old for the movie shows the installer movie, which says so.
      if (!installer || flashVersion()[0] < 6) return;
      movie = installer;
      flashvars = {};
    }
    var vars = [];
    for (var key in flashvars || {}) vars.push(encodeURIComponent(key) + '=' + encodeURIComponent(flashvars[key]));
    var html = '<object type="application/x-shockwave-flash" data="' + attr(movie) + '" width="' + attr(width)
      + '" height="' + attr(height) + '" id="' + attr(id) + '">';
    for (var name in params || {}) html += '<param name="' + attr(name) + '" value="' + attr(params[name]) + '">';
    if (vars.length) html += '<param name="flashvars" value="' + attr(vars.join('&')) + '">';
    element.outerHTML = html + '</object>';
  }

  return { embedSWF: embedSWF, hasFlashPlayerVersion: hasFlashPlayerVersion };
})();
