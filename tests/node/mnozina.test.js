// The plural forms and placeholders of the page's texts, in both languages.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const Mnozina = require('../../web/modeli/mnozina.js');

const CVOROVI = '{0|one:{0} čvor|few:{0} čvora|other:{0} čvorova}';
const NODES = '{0|one:{0} node|other:{0} nodes}';

test('a count takes the form its language gives it', () => {
  const slucajevi = [
    ['sr', CVOROVI, [[0, '0 čvorova'], [1, '1 čvor'], [2, '2 čvora'], [4, '4 čvora'], [5, '5 čvorova'],
      [11, '11 čvorova'], [12, '12 čvorova'], [14, '14 čvorova'], [21, '21 čvor'], [22, '22 čvora'],
      [101, '101 čvor'], [111, '111 čvorova'], [1000000, '1000000 čvorova']]],
    ['en', NODES, [[0, '0 nodes'], [1, '1 node'], [2, '2 nodes'], [21, '21 nodes'], [101, '101 nodes']]],
  ];
  for (const [jezik, sablon, parovi] of slucajevi) {
    for (const [broj, ocekivano] of parovi) {
      assert.equal(Mnozina.popuni(jezik, sablon, [broj]), ocekivano, `${jezik} ${broj}`);
    }
  }
});

test('a count given as text counts the same, and a form may name other arguments', () => {
  assert.equal(Mnozina.popuni('sr', CVOROVI, ['3']), '3 čvora');
  assert.equal(Mnozina.popuni('en', '{1|one:the number before {0}|other:the {1} numbers before {0}}', ['x', 1]),
    'the number before x');
  assert.equal(Mnozina.popuni('en', '{1|one:the number before {0}|other:the {1} numbers before {0}}', ['x', 7]),
    'the 7 numbers before x');
});

test('a form named by an exact count goes before the count\'s category', () => {
  const PROCITANO = '{0|=0:no number was read|one:the one number is in the tree|other:all {0} numbers are in the tree}';
  assert.equal(Mnozina.popuni('en', PROCITANO, [0]), 'no number was read');
  assert.equal(Mnozina.popuni('en', PROCITANO, ['0']), 'no number was read');
  assert.equal(Mnozina.popuni('en', PROCITANO, [1]), 'the one number is in the tree');
  assert.equal(Mnozina.popuni('en', PROCITANO, [10]), 'all 10 numbers are in the tree');
  assert.equal(Mnozina.popuni('sr', '{0|=0:nijedan|few:{0} broja|other:{0} brojeva}', [0]), 'nijedan');
  assert.equal(Mnozina.popuni('sr', '{0|=0:nijedan|few:{0} broja|other:{0} brojeva}', [10]), '10 brojeva');
});

test('a category the text does not give falls back to other, and a missing argument stays as written', () => {
  assert.equal(Mnozina.popuni('sr', '{0|one:korpa|other:korpi}', [3]), 'korpi');
  assert.equal(Mnozina.popuni('sr', '{0|one:korpa|other:korpi} {1}', [1]), 'korpa {1}');
  assert.equal(Mnozina.popuni('sr', '{1|one:a|other:b}', [1]), '{1|one:a|other:b}');
});

test('an argument is put in as it is, never read as a placeholder', () => {
  assert.equal(Mnozina.popuni('en', '{0} and {1}', ['{1}', 'b']), '{1} and b');
  assert.equal(Mnozina.popuni('en', '{0}', ['{0|one:x|other:y}']), '{0|one:x|other:y}');
});

test('a count that is not a number takes the other form', () => {
  assert.equal(Mnozina.kategorija('sr', 'abc'), 'other');
  assert.equal(Mnozina.kategorija('sr', 1), 'one');
  assert.equal(Mnozina.kategorija('sr', 3), 'few');
});
