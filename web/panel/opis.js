// A drawn binary tree as a screen reader hears it: a nested list with one
// item per node (its key, whether it is the root or a left or right child,
// and what the panel adds, such as its marks), to stand beside a drawing
// that is hidden from assistive technology.
// Uses: Tekstovi (opis.*), the document. Offers: the global `Opis`:
// stablo(lista, koren, dodatak).
'use strict';

var Opis = (function () {
  // Lists nest up to this depth; the nodes below it are items of the
  // deepest list, in the same order, each naming its parent as every item
  // does. A chain of thousands of nested lists would take the browser's
  // renderer down.
  var DUBINA = 16;

  // Fills lista (a <ul>) with the tree koren, in the node structure that
  // Crtez.nacrtaj draws ({id, oznaka, levo, desno}; null for an empty tree).
  // dodatak(cvor), when given, returns the node's extra text or ''.
  // Walks with a stack, so a deep chain does not deepen the call stack.
  function stablo(lista, koren, dodatak) {
    lista.textContent = '';
    if (!koren) {
      stavka(lista, Tekstovi.t('opis.prazno'));
      return;
    }
    var stek = [{ c: koren, tekst: Tekstovi.t('opis.koren', koren.oznaka), u: lista, dubina: 0 }];
    while (stek.length > 0) {
      var s = stek.pop();
      var c = s.c;
      var extra = dodatak ? dodatak(c) : '';
      var li = stavka(s.u, s.tekst + (extra ? ', ' + extra : ''));
      if (!c.levo && !c.desno) { continue; }
      var deca = s.u;
      if (s.dubina < DUBINA) {
        deca = document.createElement('ul');
        li.appendChild(deca);
      }
      // Pushed right first, so the left child's item comes first.
      if (c.desno) {
        stek.push({ c: c.desno, tekst: Tekstovi.t('opis.desno', c.desno.oznaka, c.oznaka), u: deca, dubina: s.dubina + 1 });
      }
      if (c.levo) {
        stek.push({ c: c.levo, tekst: Tekstovi.t('opis.levo', c.levo.oznaka, c.oznaka), u: deca, dubina: s.dubina + 1 });
      }
    }
  }

  function stavka(lista, tekst) {
    var li = document.createElement('li');
    li.appendChild(document.createTextNode(tekst));
    lista.appendChild(li);
    return li;
  }

  return { stablo: stablo };
})();
