'use strict';
// Packages on the main road: the sample pictures exported in batch mode as
// a package, written beside the project, in its configuration's folder, or
// below or beside that folder, then opened in the program, as a double click
// does, and unpacked: both ways the movie plays in Chromium.
const test = require('node:test');
const assert = require('node:assert');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { budget } = require('./flash_harness');
const {
  EXE, scratch, pictureFolder, templateVariant, programEnvironment, runBatch, openPage, openOutput, turnByDragAndKeys,
} = require('./mainroad_harness');

// Opens the package file |file| in the program, as a double click does: the
// program serves it and hands its page's address to the desktop, here to a
// stand-in that writes it down. Returns that address and stop().
async function servePackage(file) {
  const bin = fs.mkdtempSync(path.join(scratch, 'desktop-'));
  const opened = path.join(bin, 'opened');
  fs.writeFileSync(path.join(bin, 'xdg-open'), '#!/bin/sh\nprintf %s "$1" > "$OPENED.part" && mv "$OPENED.part" "$OPENED"\n', { mode: 0o755 });
  const env = { ...programEnvironment(), QT_QPA_PLATFORM: 'offscreen', PATH: `${bin}:${process.env.PATH}`, OPENED: opened };
  const child = spawn(EXE, [file], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const ended = new Promise((resolve) => child.on('close', resolve));
  const stop = async () => { if (child.exitCode === null && child.signalCode === null) child.kill(); await ended; };
  try {
    const started = Date.now();
    while (!fs.existsSync(opened)) {
      assert.ok(child.exitCode === null, `the program ended before serving the package:\n${stderr}`);
      assert.ok(Date.now() - started < budget(30000), `the program serves no package:\n${stderr}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return { url: fs.readFileSync(opened, 'utf8'), stop };
  } catch (e) {
    await stop();
    throw e;
  }
}

// Plays the page |opened| (openPage): the skin's pictures, when there is a
// skin, arrive; a drag and the keys turn the movie; nothing is missing.
async function playPackage(opened, skin, shot) {
  const { page, clock, problems, failed } = opened;
  if (skin) {
    await page.waitForFunction(() => {
      const images = [...player.divSkin.querySelectorAll('img')];
      return images.length > 0 && images.every((i) => i.complete && i.naturalWidth > 0);
    }, null, { timeout: budget(10000) });
  }
  await turnByDragAndKeys(page, clock, shot);
  assert.deepStrictEqual(problems, []);
  assert.deepStrictEqual(failed, []);
}

// Wherever the package is written, beside the project, in the folder of its
// configuration, below or beside that folder, it holds its files where the
// player asks for them: served by the program's package page, and unpacked
// beside that page, the movie plays with its skin.
for (const [name, page, skin] of [
  ['beside the project', '$n.bwpkg', true],
  ["in the configuration's folder", 'output/$n.bwpkg', true],
  ["below the configuration's folder", 'output/pk/$n.bwpkg', true],
  ["beside the configuration's folder", 'packages/$n.bwpkg', true],
  ["beside the configuration's folder, without a skin", 'packages/$n.bwpkg', false],
]) {
  test(`a package written ${name} plays, served and unpacked`, async () => {
    const folder = pictureFolder('boxed');
    const replace = [
      ['<filename>output/index.html</filename>', `<filename>${page}</filename>`],
      ['<template>normal.bwt</template>', '<template>bwpkg.bwt</template>'],
    ];
    if (!skin) replace.push(['<skinfile>default.bwsk</skinfile>', '<skinfile></skinfile>']);
    const { code, stderr } = await runBatch(folder, templateVariant(folder, replace));
    assert.strictEqual(code, 0, `batch export failed:\n${stderr}`);
    const file = path.join(folder, page.replace('$n', 'boxed'));
    execFileSync('python3', ['-m', 'zipfile', '-t', file]);
    const names = execFileSync('python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', file],
      { encoding: 'utf8' }).split('\n').filter((n) => n && !n.endsWith('/'));
    const expected = ['info.txt', 'object.xml', 'preview.jpg', 'spinforge_player.js', 'spinforge_player.swf', 'images/img_0_1_0.jpg'];
    if (skin) expected.push('skin.js', 'skin.xml', 'images/controlbar.png');
    assert.deepStrictEqual(expected.filter((member) => !names.includes(member)), [], 'members missing');
    assert.strictEqual(names.includes('skin.js'), skin);
    assert.deepStrictEqual(names.filter((n) => !/^(images\/)?[^/]+$/.test(n)), [], 'every member at the root or in images/');

    const shot = `mainroad-package-${page.replace(/[/$.]/g, '_')}${skin ? '' : '-bare'}`;
    const served = await servePackage(file);
    let packagePage;
    try {
      const opened = await openPage(served.url, 'images');
      try {
        await playPackage(opened, skin, `${shot}-served`);
        packagePage = await (await opened.page.request.get(served.url)).text();
      } finally {
        await opened.close();
      }
    } finally {
      await served.stop();
    }

    const unpacked = path.join(path.dirname(folder), 'unpacked');
    execFileSync('python3', ['-m', 'zipfile', '-e', file, unpacked]);
    fs.writeFileSync(path.join(unpacked, 'index.html'), packagePage);
    const opened = await openOutput(unpacked);
    try {
      await playPackage(opened, skin, `${shot}-unpacked`);
      assert.deepStrictEqual(opened.server.missing, []);
    } finally {
      await opened.close();
    }
  });
}
