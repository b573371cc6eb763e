// A drawn binary tree as a screen reader hears it: a nested list with one
// item per node (its key, whether it is the root or a left or right child,
// and what the panel adds, such as its marks), to stand beside a drawing
// that is hidden from assistive technology.
// Uses: Tekstovi (opis.*), the document. Offers: the global `Opis`:
// stablo(lista, koren, dodatak).
'use strict';

const Opis = (() => {
  // Lists nest up to this depth; the nodes below it are items of the
  // deepest list, in the same order, each naming its parent as every item
  // does. A chain of thousands of nested lists would take the browser's
  // renderer down.
  const DUBINA = 16;

  const stavka = (lista, tekst) => {
    const li = document.createElement('li');
    li.appendChild(document.createTextNode(tekst));
    lista.appendChild(li);
    return li;
  };

  // Fills lista (a <ul>) with the tree koren, in the node structure that
  // Crtez.nacrtaj draws ({id, oznaka, levo, desno}; null for an empty tree).
  // dodatak(cvor), when given, returns the node's extra text or ''.
  // Walks with a stack, so a deep chain does not deepen the call stack.
  const stablo = (lista, koren, dodatak) => {
    lista.textContent = '';
    if (!koren) {
      stavka(lista, Tekstovi.t('opis.prazno'));
      return;
    }
    const stek = [{ cvor: koren, tekst: Tekstovi.t('opis.koren', koren.oznaka), u: lista, dubina: 0 }];
    while (stek.length > 0) {
      const { cvor, tekst, u, dubina } = stek.pop();
      const dodato = dodatak ? dodatak(cvor) : '';
      const li = stavka(u, tekst + (dodato ? ', ' + dodato : ''));
      if (!cvor.levo && !cvor.desno) { continue; }
      let deca = u;
      if (dubina < DUBINA) {
        deca = document.createElement('ul');
        li.appendChild(deca);
      }
      // Pushed right first, so the left child's item comes first.
      if (cvor.desno) {
        stek.push({ cvor: cvor.desno, tekst: Tekstovi.t('opis.desno', cvor.desno.oznaka, cvor.oznaka), u: deca, dubina: dubina + 1 });
      }
      if (cvor.levo) {
        stek.push({ cvor: cvor.levo, tekst: Tekstovi.t('opis.levo', cvor.levo.oznaka, cvor.oznaka), u: deca, dubina: dubina + 1 });
      }
    }
  };

  return { stablo };
})();
