'use strict';
// Chromium starts and runs a page's script.
const test = require('node:test');
const assert = require('node:assert');
const { launchBrowser } = require('./launch');

test('chromium runs a page', async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setContent('<p id="p"></p><script>document.getElementById("p").textContent = 6 * 7;</script>');
    assert.strictEqual(await page.textContent('#p'), '42');
  } finally {
    await browser.close();
  }
});
