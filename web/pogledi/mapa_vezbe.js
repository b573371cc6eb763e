// The hash map's exercises (the block mapa-vezbe): each question sets up its
// map in the panel (the seed for srand, the exponent, the keys), is graded
// by the module on a map record of its own in a module instance of its own
// (so that its srand leaves the panel's rand alone), and a wrong answer opens the
// panel's timeline where the answer and the module part. An entry clicked
// in the drawing adds its key to the answer.
// Uses: Vezbe, VezbeMape, Tekstovi, MapaPanel (the panel's hooks
// postaviKljuceve, ubaciListu, izvediOperaciju, and its ZapisMape).
// Offers: the global class `MapaVezbe`, built by the page with the panel and
// a view of the exercises' own module instance.
'use strict';

class MapaVezbe {
  constructor(mapa, pogled) {
    this.mapa = mapa;
    this.modul = new MapaVezbe.Modul(pogled);
    const vrste = ['korpa', 'lanac', 'rast'].map((vrsta) => ({
      ime: VezbeMape[vrsta].ime,
      napravi: (slucajno) => this.pitanje(VezbeMape[vrsta].napravi(slucajno, this.modul)),
    }));
    this.vezbe = new Vezbe(mapa.ui, { prefiks: 'mapa', vrste });
    // An entry clicked in a drawn table, or focused there with Enter or
    // Space, adds its key to the answer.
    for (const id of ['mapa-tabela', 'mapa-pre']) {
      const izaberi = (d) => {
        const unos = d.target.closest('.unos');
        if (!unos || !this.vezbe.pitanje) return;
        d.preventDefault();
        this.vezbe.izabrano(unos.dataset.kljuc);
      };
      mapa.ui.el(id).addEventListener('click', izaberi);
      mapa.ui.el(id).addEventListener('keydown', (d) => { if (d.key === 'Enter' || d.key === ' ') izaberi(d); });
    }
  }

  static OBLICI = {
    korpa: [['5', 'mapa.vezbe.oblik.indeks']],
    lanac: [['12 5 3', 'mapa.vezbe.oblik.lanac'], ['12 -> 5 -> 3 -> null', 'mapa.vezbe.oblik.lanac'],
      ['12, 5, 3', 'mapa.vezbe.oblik.lanac'], ['null', 'mapa.vezbe.oblik.prazan']],
    rast: [['23', 'mapa.vezbe.oblik.kljuc']],
  };

  pitanje(zadatak) {
    return {
      zadatak,
      tekst: zadatak.tekst,
      pomoc: Tekstovi.poruka('mapa.vezbe.pomoc.' + zadatak.vrsta),
      oblici: MapaVezbe.OBLICI[zadatak.vrsta].map(([oblik, znacenje]) => [oblik, Tekstovi.poruka(znacenje)]),
      pripremi: () => this.postavi(zadatak),
      oceni: (odgovor) => {
        const ocena = VezbeMape[zadatak.vrsta].oceni(zadatak, odgovor, this.modul);
        return { ...ocena, pokazi: (i) => this.pokazi(zadatak, ocena, i) };
      },
    };
  }

  // The question's map in the panel: its fields, the seed and its keys.
  postavi(zadatak) {
    this.mapa.tabela.dozvoliBiranje();
    this.mapa.pre.dozvoliBiranje();
    this.mapa.ui.el('mapa-stepen').value = String(zadatak.stepen);
    this.mapa.ui.el('mapa-seme').value = String(zadatak.seme);
    this.mapa.postaviKljuceve(zadatak.stepen, zadatak.seme, zadatak.kljucevi.map((k) => [k, k]));
  }

  // The insertion that decides, on the question's map, its timeline opened
  // at step i; for a list of insertions, those before it at once.
  pokazi(zadatak, ocena, i) {
    this.postavi(zadatak);
    if (zadatak.vrsta !== 'rast') {
      this.mapa.izvediOperaciju('ubaci', zadatak.operacija.kljuc, zadatak.operacija.vrednost, { od: i });
      return;
    }
    const { pocetak } = ocena.trag;
    let n = pocetak.length - 1;
    while (n > 0 && pocetak[n] > i) n -= 1;
    if (n > 0) this.mapa.ubaciListu(zadatak.nizom.slice(0, n).map((k) => [k, k]));
    this.mapa.izvediOperaciju('ubaci', zadatak.nizom[n], zadatak.nizom[n], { od: i - pocetak[n] });
  }
}

// The module's map on a record of the exercises' own, in the instance the
// view `pogled` reads, as VezbeMape takes it.
MapaVezbe.Modul = class {
  constructor(pogled) {
    this.m = pogled.m;
    this.zapisMape = new MapaPanel.ZapisMape(pogled);
    this.adresa = this.zapisMape.adresa;
  }
  inicijalizuj(stepen, seme) {
    this.m._hm_unisti(this.adresa);
    this.m._most_srand(seme);
    return this.m._hm_inicijalizuj(this.adresa, stepen);
  }
  ubaci(kljuc, vrednost) { return this.m._hm_ubaci(this.adresa, kljuc, vrednost); }
  zapis() { return this.zapisMape.stanje(); }
  lanci() { return this.zapisMape.sviLanci(); }
};
