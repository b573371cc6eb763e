// A drawn binary tree as a screen reader hears it: a nested list with one
// item per node (its key, whether it is the root or a left or right child,
// and what the panel adds, such as its marks), to stand beside a drawing
// that is hidden from assistive technology.
'use strict';

var Opis = (function () {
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
    var stek = [{ c: koren, uloga: 'opis.koren', u: lista }];
    while (stek.length > 0) {
      var s = stek.pop();
      var extra = dodatak ? dodatak(s.c) : '';
      var li = stavka(s.u, Tekstovi.t(s.uloga, s.c.oznaka) + (extra ? ', ' + extra : ''));
      if (!s.c.levo && !s.c.desno) { continue; }
      var deca = document.createElement('ul');
      li.appendChild(deca);
      // Pushed right first, so the left child's item comes first.
      if (s.c.desno) { stek.push({ c: s.c.desno, uloga: 'opis.desno', u: deca }); }
      if (s.c.levo) { stek.push({ c: s.c.levo, uloga: 'opis.levo', u: deca }); }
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
