// The hash map's tables as drawn: each bucket a row of its index, its
// sentinel head, an arrow to each entry in chain order and null at the end;
// all of a small table, else its first non-empty buckets. Beside each row,
// what a screen reader hears instead. Marks of a step (the bucket looked at,
// the entry compared, moving or just arrived, the entries a growth has
// moved out of the old table and its released heads) are classes set on the
// drawn elements, so that marking redraws nothing. Once an exercise picks
// entries (dozvoliBiranje), each drawn entry is a button that a screen
// reader hears in place of its list item.
// Uses: Tekstovi, RastMape. Offers: the global `TabelaMape`:
//   CrtezTabele(kontejner), element(ime, klasa, tekst, roditelj).
'use strict';

var TabelaMape = (() => {
  const T = Tekstovi.t;
  const CRTANE_KORPE = 256;  // tables up to this size show every bucket; larger ones their first non-empty buckets

  function element(ime, klasa, tekst, roditelj) {
    const e = document.createElement(ime);
    if (klasa) e.className = klasa;
    if (tekst !== undefined) e.textContent = tekst;
    if (roditelj) roditelj.appendChild(e);
    return e;
  }
  const skriven = (e) => { e.setAttribute('aria-hidden', 'true'); return e; };

  // An arrow from one box of a chain to the next.
  function strelica(roditelj) {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('class', 'strelica');
    svg.setAttribute('width', '22');
    svg.setAttribute('height', '10');
    svg.innerHTML = '<line x1="0" y1="5" x2="15" y2="5"/><path d="M15,1 L22,5 L15,9 Z"/>';
    roditelj.appendChild(skriven(svg));
  }

  // An entry as a screen reader hears it, the one just arrived said so.
  const opisUnosa = (unos, stigao) =>
    T('mapa.opis.unos', unos.kljuc, unos.vrednost) + (unos.adresa === stigao ? ', ' + T('mapa.opis.stigao') : '');

  // What a screen reader hears of a bucket instead of its boxes: the bucket
  // and a list of its entries (unless the boxes are buttons, heard themselves).
  function opisKorpe(korpa, i, lanac, stigao, biranje) {
    if (lanac.length === 0) {
      element('span', 'za-citac', T('mapa.opis.prazna', i), korpa);
      return;
    }
    element('span', 'za-citac', T('mapa.opis.korpa', i, lanac.length), korpa);
    if (biranje) return;
    const lista = element('ol', 'za-citac', undefined, korpa);
    for (const unos of lanac) {
      element('li', unos.adresa === stigao ? 'stigao' : '', opisUnosa(unos, stigao), lista);
    }
  }

  // One bucket: its head, an arrow to each entry in chain order, and null
  // at the end; `stigao` is the address of the entry to mark as just arrived;
  // with `biranje` each entry is a button named as its list item would be.
  function korpaKutije(i, lanac, stigao, biranje) {
    const korpa = element('div', 'korpa');
    korpa.dataset.korpa = i;
    korpa.setAttribute('role', 'listitem');
    opisKorpe(korpa, i, lanac, stigao, biranje);
    skriven(element('span', 'indeks', String(i), korpa));
    skriven(element('span', 'glava', T('mapa.glava'), korpa));
    for (const unos of lanac) {
      strelica(korpa);
      const kutija = element('span', unos.adresa === stigao ? 'unos stigao' : 'unos', unos.kljuc + ': ' + unos.vrednost,
        korpa);
      kutija.dataset.kljuc = unos.kljuc;
      if (biranje) {
        kutija.tabIndex = 0;
        kutija.setAttribute('role', 'button');
        kutija.setAttribute('aria-label', opisUnosa(unos, stigao));
      } else {
        skriven(kutija);
      }
    }
    strelica(korpa);
    skriven(element('span', 'kraj-lanca', 'null', korpa));
    return korpa;
  }

  // A drawn bucket whose entry `unos` is no longer marked as just arrived.
  function odznaci(korpa, unos) {
    const stavka = korpa.querySelector('li.stigao');
    if (stavka) stavka.textContent = opisUnosa(unos, null);
    const dugme = korpa.querySelector('.unos.stigao[role=button]');
    if (dugme) dugme.setAttribute('aria-label', opisUnosa(unos, null));
    for (const e of korpa.querySelectorAll('.stigao')) e.classList.remove('stigao');
  }

  // One drawn table: all of a small table, else its first non-empty
  // buckets, with a note saying how many are left out. It holds what it
  // shows, so that it can redraw a bucket or word itself again.
  class CrtezTabele {
    constructor(kontejner) {
      this.kontejner = kontejner;
      this.lanci = new Map();
      this.brojKorpi = 0;
      this.stigao = null;   // {adresa, korpa} of the entry marked as just arrived
      this.korpe = new Map();  // bucket index -> its drawn element
      this.oznake = {};
      this.biranje = false;
    }

    // From now on the entries drawn are buttons (an exercise picks them).
    dozvoliBiranje() {
      if (this.biranje) return;
      this.biranje = true;
      this.prevedi();
    }

    prikazane() {
      return this.brojKorpi <= CRTANE_KORPE ? Array.from({ length: this.brojKorpi }, (_, i) => i)
        : RastMape.redomKorpi(this.lanci).slice(0, CRTANE_KORPE);
    }

    kutije(i) { return korpaKutije(i, this.lanci.get(i) || [], this.stigao && this.stigao.adresa, this.biranje); }

    napomena() {
      const n = this.lanci.size;
      this.beleska.hidden = this.brojKorpi <= CRTANE_KORPE;
      this.beleska.textContent = this.beleska.hidden ? ''
        : T('mapa.korpe.vise', this.brojKorpi, n, Math.min(n, CRTANE_KORPE), Math.max(0, n - CRTANE_KORPE));
    }

    // The whole table drawn afresh.
    nacrtaj(lanci, brojKorpi, stigao = null) {
      Object.assign(this, { lanci, brojKorpi, stigao, oznake: {} });
      this.kontejner.textContent = '';
      this.beleska = element('p', 'pomoc', '', this.kontejner);
      this.lista = element('div', 'lanci', undefined, this.kontejner);
      this.lista.setAttribute('role', 'list');
      this.korpe = new Map(this.prikazane().map((i) => [i, this.lista.appendChild(this.kutije(i))]));
      this.napomena();
    }

    // The same table with bucket `promenjena` changed: only that bucket is
    // drawn again, and those that enter or leave the buckets drawn; the
    // entry that arrived before loses its mark.
    osvezi(lanci, promenjena, stigao = null) {
      const ranije = stigao && this.stigao && stigao.adresa === this.stigao.adresa ? null : this.stigao;
      Object.assign(this, { lanci, stigao });
      const cilj = this.prikazane();
      this.ukloni(new Set(cilj));
      let iza = null;
      for (const i of cilj.reverse()) {
        iza = this.korpe.has(i) && i !== promenjena ? this.zadrzi(i, ranije) : this.nacrtajKorpu(i, iza);
      }
      this.napomena();
    }
    // Takes away the buckets drawn that are no longer among those to draw.
    ukloni(ostaju) {
      for (const [i, e] of this.korpe) {
        if (!ostaju.has(i)) {
          e.remove();
          this.korpe.delete(i);
        }
      }
    }
    // Bucket i drawn afresh, in its place or before `iza`.
    nacrtajKorpu(i, iza) {
      const nova = this.kutije(i);
      const stara = this.korpe.get(i);
      if (stara) stara.replaceWith(nova); else this.lista.insertBefore(nova, iza);
      this.korpe.set(i, nova);
      return nova;
    }
    // Bucket i as drawn, without the mark of the entry that arrived before.
    zadrzi(i, ranije) {
      const e = this.korpe.get(i);
      const unos = ranije && ranije.korpa === i && (this.lanci.get(i) || []).find((u) => u.adresa === ranije.adresa);
      if (unos) odznaci(e, unos);
      return e;
    }

    // The table in the language of the moment, its marks kept.
    prevedi() {
      if (!this.lista) return;
      this.nacrtaj(this.lanci, this.brojKorpi, this.stigao);
      this.oznaci(this.oznake);
    }

    // A step's marks: {korpa, kljuc, premesta, stigao} and, on the old table
    // of a growth, {premesteni: the keys moved out, oslobodjeno: its buckets
    // below this are released}. Marks of the step before are taken off.
    oznaci(oznake = {}) {
      this.oznake = oznake;
      for (const e of this.kontejner.querySelectorAll('.trenutna, .oslobodjena')) {
        e.classList.remove('trenutna', 'oslobodjena');
      }
      for (const e of this.kontejner.querySelectorAll('.unos.trenutni, .unos.premesta, .unos.premesten, .unos.novi')) {
        e.classList.remove('trenutni', 'premesta', 'premesten', 'novi');
      }
      if (oznake.korpa !== undefined && this.korpe.has(oznake.korpa)) this.korpe.get(oznake.korpa).classList.add('trenutna');
      for (let i = 0; i < (oznake.oslobodjeno || 0); ++i) {
        if (this.korpe.has(i)) this.korpe.get(i).classList.add('oslobodjena');
      }
      for (const kutija of this.kontejner.querySelectorAll('.unos')) {
        const k = Number(kutija.dataset.kljuc);
        if (k === oznake.premesta) kutija.classList.add('premesta');
        else if (oznake.premesteni && oznake.premesteni.has(k)) kutija.classList.add('premesten');
        else if (k === oznake.kljuc) kutija.classList.add('trenutni');
        if (k === oznake.stigao && oznake.premesta === undefined) kutija.classList.add('novi');
      }
    }
  }

  return { CrtezTabele, element };
})();
