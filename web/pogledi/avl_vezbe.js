// The AVL panel's exercises (the block avl-vezbe): each question sets up its
// tree in the panel, is graded by the module on a root of its own, and a
// wrong answer opens the panel's timeline where the answer and the module
// part.
// Uses: Vezbe, VezbeAvl, AvlTrag, Tekstovi, the AVL view (AvlPogled:
// postaviKljuceve, izvedi with opcije.od, naIzbor).
// Offers: the global class `AvlVezbe`, built by the page with the AVL view.
'use strict';

class AvlVezbe {
  constructor(avl) {
    this.avl = avl;
    this.koren = new VezbeAvl.Koren(avl.pogled);
    this.vezbe = new Vezbe(avl.panel, {
      prefiks: 'avl',
      vrste: VezbeAvl.VRSTE.map((ime) => ({ ime, napravi: (slucajno) => this.pitanje(VezbeAvl.napravi(ime, slucajno)) })),
    });
  }

  pitanje(zadatak) {
    const vrsta = zadatak.vrsta.slice('avl.vezbe.vrsta.'.length);
    const operacija = `avl_${zadatak.op}(${zadatak.kljuc})`;
    return {
      zadatak,
      tekst: Tekstovi.poruka('avl.vezbe.pitanje.' + vrsta, zadatak.kljucevi.join(', '), operacija, zadatak.cvor),
      pomoc: Tekstovi.poruka('avl.vezbe.pomoc.' + vrsta),
      oblici: vrsta === 'rebalans' ? AvlTrag.tabelaOblika() : undefined,
      pripremi: () => this.postavi(zadatak.kljucevi),
      oceni: (odgovor) => ({ ...VezbeAvl.oceni(zadatak, odgovor, this.koren), pokazi: (i) => this.pokazi(zadatak, i) }),
    };
  }

  // The question's tree in the panel: its keys inserted in order, at once.
  // From the first question on, a node picked in the drawing answers.
  postavi(kljucevi) {
    this.avl.postaviKljuceve(kljucevi);
    this.avl.naIzbor((cvor) => this.vezbe.izabrano(String(cvor.kljuc)));
  }

  // The operation on the question's tree, its timeline opened at step i;
  // the verdict tells of it, the step itself is not announced again.
  pokazi(zadatak, i) {
    this.postavi(zadatak.kljucevi);
    this.avl.izvedi(zadatak.op, zadatak.kljuc, { od: i, bezOcene: true, potvrdjeno: true, tiho: true });
  }
}
