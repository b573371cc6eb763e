// The search-tree panel's exercises (the block stablo-vezbe): each question
// sets up its tree in the panel, is graded by the module on a tree of its
// own, and a wrong answer opens the panel's timeline where the answer and
// the module part.
// Uses: Vezbe, VezbeStablo, Tekstovi, the search-tree view (StabloPogled:
// postaviKljuceve, izvedi with opcije.od, naIzbor, radnik).
// Offers: the global class `StabloVezbe`, built by the page with the view.
'use strict';

class StabloVezbe {
  constructor(stablo) {
    this.stablo = stablo;
    this.radnik = stablo.radnik('vezbe.txt');
    this.vezbe = new Vezbe(stablo.panel, {
      prefiks: 'stablo',
      vrste: VezbeStablo.VRSTE.map((ime) => ({ ime, napravi: (slucajno) => this.pitanje(VezbeStablo.napravi(ime, slucajno)) })),
    });
    stablo.naIzbor((cvor) => this.vezbe.izabrano(String(cvor.kljuc)));
  }

  pitanje(zadatak) {
    const P = Tekstovi.poruka;
    const vrsta = zadatak.vrsta.slice('stablo.vezbe.vrsta.'.length);
    return {
      tekst: P(...zadatak.tekst),
      pomoc: P('stablo.vezbe.pomoc.' + vrsta),
      pripremi: () => this.postavi(zadatak),
      oceni: (odgovor) => {
        const ocena = VezbeStablo.oceni(zadatak, odgovor, this.radnik);
        if (ocena.nerazumljivo) { return { nerazumljivo: P(...ocena.nerazumljivo) }; }
        const [kljuc, ...argumenti] = ocena.ocekivano;
        return {
          tacno: ocena.tacno, korak: ocena.korak,
          ocekivano: P(kljuc, ...argumenti.map((a) => (a === 'levo' || a === 'desno' ? P('stablo.strana.' + a) : a))),
          pokazi: (i) => this.pokazi(zadatak, ocena.trag, i),
        };
      },
    };
  }

  // The question's tree in the panel; the question is what is heard.
  postavi(zadatak) {
    if (zadatak.nivoi !== undefined) {
      this.stablo.izvedi('nivoi', zadatak.nivoi, { tiho: true });
    } else {
      this.stablo.postaviKljuceve(zadatak.kljucevi);
    }
  }

  // The operation a wrong answer parts at, its timeline opened at step i:
  // the walk of the question's tree, its insertion, or its line's loading.
  // The verdict tells of it; neither the operation nor the step is
  // announced again.
  pokazi(zadatak, trag, i) {
    if (trag === 'nivoi') {
      this.stablo.izvedi('nivoi', zadatak.nivoi, { od: i, tiho: true });
      return;
    }
    if (zadatak.nivoi !== undefined) {
      this.stablo.izvedi('nivoi', zadatak.nivoi,
        { tiho: true, posle: () => this.stablo.izvedi('dodaj', zadatak.kljuc, { od: i, tiho: true }) });
      return;
    }
    this.stablo.postaviKljuceve(zadatak.kljucevi);
    this.stablo.izvedi(trag === 'sirina' ? 'sirina' : 'dodaj', zadatak.kljuc, { od: i, tiho: true });
  }
}
