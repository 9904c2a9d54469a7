// Spinforge object player: shows an object movie in a page and turns it with the mouse.
'use strict';

function bwHasCanvas() {
  return !!document.createElement('canvas').getContext;
}

function spinforgePlayer(containerId) {
  this.container = document.getElementById(containerId);
}

spinforgePlayer.prototype.readConfigString = function (text) {};
spinforgePlayer.prototype.readConfigUrl = function (url) {};
spinforgePlayer.prototype.setViewerSize = function (width, height) {};
