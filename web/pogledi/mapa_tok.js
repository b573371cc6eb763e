// An operation of the hash map played on the panel's timeline, step by step
// from its trace (TragMape): the table of each step with its marks, during a
// growth the old table beside the new one with the moving entry marked in
// both, the index computation so far, the step's sentence, and the lines of
// korvel.cpp that do it, with their values. Each step the learner goes to
// is announced once, politely; the step a new operation opens with, and the
// steps of a playback, are not (the click announces the call's result).
// Uses: VremenskaLinija, Izvor, Tekstovi, a Panel and the panel's two
// TabelaMape.CrtezTabele. Offers: the global class `TokMape`:
//   pokreni(trag, {kraj, od}): a new timeline, ending the one before,
//     played from its start, or with `od` opened paused at that step;
//     kraj() draws the module's own table once the last step is shown;
//   zavrsi(): no timeline, for a change drawn at once;
//   linija: the VremenskaLinija.
'use strict';

class TokMape {
  constructor(ui, tabela, pre) {
    Object.assign(this, { ui, tabela, pre });
    this.trag = null;
    this.nacrtan = -1;       // the step whose table is drawn, -1 for none
    this.uSkladu = true;     // the drawing is the module's table
    this.pokrece = false;    // a new timeline is being opened
    this.linija = new VremenskaLinija(ui, {
      prefiks: 'mapa',
      prikazi: (i, opcije) => this.prikazi(i, opcije),
      kraj: () => this.naKraju(),
    });
    this.izvor = new Izvor(ui, { kod: 'mapa-izvor-kod', naslov: 'mapa-izvor-naslov' });
    this.izvor.pokazi(null);
  }

  pokreni(trag, { kraj, od = null }) {
    if (!this.uSkladu) this.tabela.nacrtaj(trag.koraci[0].tabela.lanci, trag.koraci[0].tabela.brojKorpi);
    // What is drawn now: the chains a step shares with it are kept.
    const crtana = { brojKorpi: this.tabela.brojKorpi, lanci: this.tabela.lanci };
    Object.assign(this, { trag, kraj, crtana, nacrtan: -1, uSkladu: false });
    this.pokrece = true;
    this.linija.postavi(trag.koraci.length, { od: od === null ? 0 : od });
    if (od !== null) this.linija.idi(od, { trajanje: 0 });
    this.pokrece = false;
  }

  static NAJVISE_IZMENA = 8;
  // The buckets whose chains two tables of a trace do not share.
  static razlike(a, b) {
    if (a.brojKorpi !== b.brojKorpi) return null;
    const korpe = new Set([...a.lanci.keys(), ...b.lanci.keys()]);
    return [...korpe].filter((j) => a.lanci.get(j) !== b.lanci.get(j));
  }

  // No timeline: what the panel draws next is the module's table.
  zavrsi() {
    this.linija.postavi(0);
    this.izvor.pokazi(null);
    this.ui.pisi('mapa-korak', null);
    this.ui.pisi('mapa-podaci-napomena', null);
    this.ui.el('mapa-racun').hidden = true;
    this.uSkladu = true;
  }

  // The index computation up to the part the step has reached.
  static racun(r) {
    if (!r) return '';
    const delovi = [`a · k mod 2^32 = ${r.a} · ${r.k32} mod 2^32 = ${r.proizvod}`];
    if (r.dokle !== 'proizvod') delovi.push(`+ b mod 2^32 = ${r.proizvod} + ${r.b} mod 2^32 = ${r.zbir}`);
    if (r.dokle === 'indeks') delovi.push(`>> (32 − ${r.bitovi}) = ${r.zbir} >> ${r.pomak} = ${r.indeks}`);
    return delovi.join('; ');
  }

  prikazi(i, { tiho } = {}) {
    const k = this.trag.koraci[i];
    if (k.tabela !== this.crtana || this.nacrtan === -2) {
      // Only the buckets whose chains differ from the table drawn are drawn
      // again; the entry that arrived before keeps its mark, but not in a
      // table a growth builds.
      const razlike = this.nacrtan === -2 ? null : TokMape.razlike(this.crtana, k.tabela);
      if (razlike !== null && razlike.length <= TokMape.NAJVISE_IZMENA && k.tabela.brojKorpi === this.tabela.brojKorpi) {
        for (const j of razlike) this.tabela.osvezi(k.tabela.lanci, j, this.tabela.stigao);
      } else {
        this.tabela.nacrtaj(k.tabela.lanci, k.tabela.brojKorpi, k.stara ? null : this.tabela.stigao);
      }
      this.crtana = k.tabela;
    }
    this.tabela.oznaci(k.oznake);
    this.ui.el('mapa-pre-okvir').hidden = !k.stara && this.ui.el('mapa-pre-okvir').hidden;
    this.oznaciStaru(k);
    const racun = this.ui.el('mapa-racun');
    racun.textContent = TokMape.racun(k.racun);
    racun.hidden = !k.racun;
    this.ui.pisi('mapa-korak', k.tekst);
    const n = this.trag.koraci.length;
    this.ui.pisi('mapa-podaci-napomena', i < n - 1 ? Tekstovi.poruka('mapa.podaci.konacno', i + 1, n) : null);
    this.izvor.pokazi(k.izvor);
    this.ui.el('mapa-tabela').dataset.korak = String(i);
    this.nacrtan = i;
    this.uSkladu = false;
    if (!tiho && !this.pokrece && !this.linija.svira) this.ui.najavi(k.tekst);
  }

  // The old table of a growth as the step leaves it: the entries moved out
  // of it, its heads released, the one moving now.
  oznaciStaru(k) {
    if (!k.stara) return;
    if (this.pre.lanci !== k.stara.lanci || this.pre.brojKorpi !== k.stara.brojKorpi) {
      this.pre.nacrtaj(k.stara.lanci, k.stara.brojKorpi);
    }
    this.pre.oznaci({ premesteni: new Set(k.stara.redosled.slice(0, k.stara.premesteno)), oslobodjeno: k.stara.oslobodjeno,
      premesta: k.oznake.premesta, korpa: k.oznake.staraKorpa });
  }

  // After the last step the module's own table is drawn (with its node
  // addresses); a step shown after it starts from a fresh drawing.
  naKraju() {
    if (this.kraj) this.kraj();
    const poslednji = this.trag.koraci[this.trag.koraci.length - 1];
    this.tabela.oznaci(poslednji.oznake);
    this.oznaciStaru(poslednji);
    this.nacrtan = -2;
    this.uSkladu = true;
  }
}
