// The stylesheet's blocks are closed: a rule block left open swallows every
// rule after it into the block around it (a media query's, say) without any
// error from the browser.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

test('every block of style.css is closed where it should be', () => {
  const css = fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'style.css'), 'utf8')
    .replace(/\/\*[\s\S]*?\*\//g, '');
  let dubina = 0;
  css.split('\n').forEach((linija, n) => {
    // A line at the margin starts a rule or a media query outside every block.
    if (/^[^\s}]/.test(linija)) { assert.equal(dubina, 0, `line ${n + 1} starts inside a block`); }
    for (const znak of linija) {
      if (znak === '{') { dubina += 1; }
      if (znak === '}') { dubina -= 1; }
      assert.ok(dubina >= 0, `line ${n + 1}: a brace closes nothing`);
    }
  });
  assert.equal(dubina, 0, 'a block is left open at the end');
});
