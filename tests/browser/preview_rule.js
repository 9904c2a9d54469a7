'use strict';
// How the viewing-parameter preview of the application turns a movie: the
// view it shows after each control for every combination of "revx", "revy"
// and "swapxy", printed by the program preview_turns, which drives the
// preview widget itself. The published players are held to it.
const assert = require('node:assert');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

// [{ revx, revy, swapxy, views: { control: [column, row] } }] for the grid
// { columns, rows } and the view { column, row } every control starts from.
// Controls: "drag right", "drag left", "drag down", "drag up" (one step),
// "ArrowLeft" ... "ArrowDown", and "absolute x,y" (a press at that fraction
// of the preview in absolute control).
function previewRule({ columns, rows, column, row }) {
  const build = process.env.SPINFORGE_BUILD_DIR;
  assert.ok(build, 'SPINFORGE_BUILD_DIR is set by CTest');
  const program = path.join(build, 'tests', 'dialogs', 'project', 'preview_turns');
  const out = execFileSync(program, [columns, rows, column, row].map(String),
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return JSON.parse(out.toString());
}

// The change from column a to b of |columns|, the short way round, and its
// sign: -1 to the previous column, 1 to the next, 0 none.
const columnsBetween = (a, b, columns) => ((b - a + columns + Math.floor(columns / 2)) % columns) - Math.floor(columns / 2);

module.exports = { previewRule, columnsBetween };
