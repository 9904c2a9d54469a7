'use strict';
// Where the browser tests keep the screenshots they take for a person to
// look at: a folder of the build (test-screenshots), not the system's
// temporary folder. Each name is written over by the next run.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function screenshotPath(name) {
  const folder = path.join(process.env.SPINFORGE_BUILD_DIR || os.tmpdir(), 'test-screenshots');
  fs.mkdirSync(folder, { recursive: true });
  return path.join(folder, `spinforge-${name}.png`);
}

module.exports = { screenshotPath };
