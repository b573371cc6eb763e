// The number-list loader's trace (lista_brojeva.inc) into a fresh tree, as
// the module does it: while the numbers go one way they are linked as they
// are read (Jednosmerni); the first number that breaks the order moves the
// stretch into the record (Zapis), every later one is recorded, and after
// reading the record is radix-sorted a byte a pass and linked in one pass
// over it with a stack of the right spine (Zapis::povezi). Short lists are
// traced value by value; longer ones pass by pass, in time and memory in
// proportion to the count, with typed arrays.
// Uses: nothing. Offers: the global `ListaTrag` (also module.exports):
//   trag(vrednosti, kraj, {detaljno}) -> {koraci, kljucevi, potanko};
// a step is {vrsta, poruka: [key, ...arguments], dodatak?: more such
// sentences, izvor, stablo?: {koren,
// levo, desno} (nodes by read position, -1 for none) or crtez: 'prazno' |
// 'deo' | 'konacno' in a pass-by-pass trace, zapis?: read positions in the
// record's order, kicma?: the spine's read positions}.
'use strict';

const ListaTrag = (() => {
  const DATOTEKA = 'lista_brojeva.inc';
  const POMAK = 0x80000000;
  const izvor = (funkcija, linije, vrednosti) => ({ datoteka: DATOTEKA, funkcija, linije, vrednosti });
  const UCITAJ = 'ucitaj_listu';
  const ZAPIS = 'Zapis::povezi';
  const SORT = 'Zapis::sortiraj';
  const kljuc = (v) => ((v ^ POMAK) >>> 0);

  // Whether Jednosmerni::nastavlja takes v after u in a stretch going smer.
  const nastavlja = (u, v, smer) => v === u || (v > u ? smer >= 0 : smer <= 0);

  // Where the read breaks the first stretch (the count of values linked as
  // read), and the stretch's direction then.
  function prekid(vrednosti) {
    let smer = 0;
    for (let i = 1; i < vrednosti.length; ++i) {
      const u = vrednosti[i - 1];
      const v = vrednosti[i];
      if (!nastavlja(u, v, smer)) { return i; }
      if (v !== u) { smer = v > u ? 1 : -1; }
    }
    return vrednosti.length;
  }

  // The pass of each byte, as Zapis::sortiraj takes it: byte b > 0 is
  // skipped when every key has the first entry's byte there.
  function preskoceni(vrednosti, od) {
    const skok = [false, true, true, true];
    if (vrednosti.length <= od) { return skok; }
    const prvi = kljuc(vrednosti[od]);
    for (let i = od; i < vrednosti.length && (skok[1] || skok[2] || skok[3]); ++i) {
      const razlika = (kljuc(vrednosti[i]) ^ prvi) >>> 0;
      for (let b = 1; b < 4; ++b) { if ((razlika >>> (8 * b)) & 0xff) { skok[b] = false; } }
    }
    return skok;
  }

  // How reading ended: {rezultat, razlog: 'kraj' | 'tekst' | 'opseg'}.
  function krajCitanja(kraj) {
    const broj = kraj.razlog === 'opseg' ? 'Broj::van_opsega' : 'Broj::nema';
    return izvor(UCITAJ, ['const Broj broj = procitaj_broj(f, vrednost);', 'rezultat = broj == Broj::van_opsega', 'std::fclose(f);'],
      [['broj', broj], ['rezultat', String(kraj.rezultat)]]);
  }
  const porukaKraja = (kraj, n) => (kraj.razlog === 'opseg' ? ['stablo.trag.lista.opseg', n, kraj.van] :
    kraj.razlog === 'tekst' ? ['stablo.trag.lista.tekst', n, kraj.stoj] : ['stablo.trag.lista.eof', n]);
  const otvori = () => izvor(UCITAJ, ['std::FILE *f = std::fopen(putanja, "r");'], [['putanja', '"ulaz.txt"']]);

  // The trace value by value.
  function potanko(vrednosti, kraj) {
    const n = vrednosti.length;
    const levo = new Int32Array(n).fill(-1);
    const desno = new Int32Array(n).fill(-1);
    let koren = -1;
    const koraci = [];
    const korak = (vrsta, poruka, iz, dodatno = {}) => {
      koraci.push({ vrsta, poruka, izvor: iz, stablo: { koren, levo: levo.slice(), desno: desno.slice() }, ...dodatno });
    };
    korak('otvori', ['stablo.trag.lista.otvori'], otvori());
    const s = String;
    let zapis = null;
    let kicma = -1;
    let poslednji = -1;
    let smer = 0;
    for (let k = 0; k < n; ++k) {
      const v = vrednosti[k];
      if (k === 0) {
        koren = kicma = poslednji = 0;
        korak('pocni', ['stablo.trag.lista.pocni', s(v)], izvor(UCITAJ,
          ['const Broj broj = procitaj_broj(f, vrednost);', 'deo.pocni(prst.nadji(koren, vrednost), novi);'], [['vrednost', s(v)]]),
        { cvor: 0 });
        continue;
      }
      if (!zapis && !nastavlja(vrednosti[poslednji], v, smer)) {
        zapis = [];
        for (let c = koren; c !== -1; c = desno[c]) {
          for (let d = c; d !== -1; d = levo[d]) { zapis.push(d); }
        }
        koren = -1;
        korak('razvezi', ['stablo.trag.lista.razvezi', s(v), zapis.length], izvor(UCITAJ,
          ['if (!zapisuje && !deo.prazan() && !deo.nastavlja(vrednost)) {', 'deo.razvezi(', 'zapisuje = true;'],
          [['vrednost', s(v)], ['deo.broj()', s(zapis.length)]]), { zapis: zapis.slice() });
      }
      if (zapis) {
        zapis.push(k);
        korak('zapis', ['stablo.trag.lista.zapis', s(v), zapis.length], izvor(UCITAJ, ['zapis.dodaj(novi);'],
          [['vrednost', s(v)], ['zapis.broj()', s(zapis.length)]]), { zapis: zapis.slice(), cvor: k });
        continue;
      }
      const u = vrednosti[poslednji];
      let linije;
      if (v > u) {
        desno[kicma] = k;
        kicma = k;
        smer = 1;
        linije = ['kicma_->desno = cvor;', 'kicma_ = cvor;'];
      } else {
        levo[poslednji] = k;
        smer = v < u ? -1 : smer;
        linije = ['poslednji_->levo = cvor;'];
      }
      const roditelj = v > u ? 'desno' : 'levo';
      poslednji = k;
      korak('deo', ['stablo.trag.lista.deo.' + roditelj, s(v), s(u)],
        izvor('Jednosmerni::dodaj', linije, [['v', s(v)], ['u', s(u)], ['smer_', s(smer)]]), { cvor: k });
    }
    korak('kraj.citanja', porukaKraja(kraj, n), krajCitanja(kraj), zapis ? { zapis: zapis.slice() } : {});
    if (!zapis) {
      korak('gotovo', ['stablo.trag.lista.gotovo.deo', n], izvor(UCITAJ, ['return rezultat;'], [['rezultat', String(kraj.rezultat)]]));
      return koraci;
    }
    // The record: read positions in record order, their keys biased.
    korak('unosi', ['stablo.trag.lista.unosi', zapis.length], izvor(ZAPIS, ['unosi_[i] = Unos{'], [['broj_', s(zapis.length)]]),
      { zapis: zapis.slice() });
    let iz = zapis.map((redni, i) => ({ kljuc: kljuc(vrednosti[redni]), i }));
    for (let b = 0; b < 4; ++b) {
      const pomak = 8 * b;
      const bajt = (u) => (u.kljuc >>> pomak) & 0xff;
      if (b > 0 && iz.every((u) => bajt(u) === bajt(iz[0]))) {
        korak('prolaz', ['stablo.trag.lista.preskok', b], izvor(SORT,
          ['if (b > 0 && brojac[(iz[0].kljuc >> pomak) & 0xffu] == broj_) {', 'continue;'], [['b', s(b)], ['pomak', s(pomak)]]),
        { zapis: iz.map((u) => zapis[u.i]) });
        continue;
      }
      const korpe = Array.from({ length: 256 }, () => []);
      const redom = b === 0 ? iz.slice().reverse() : iz;
      for (const u of redom) { korpe[bajt(u)].push(u); }
      iz = korpe.flat();
      korak('prolaz', ['stablo.trag.lista.prolaz', b], izvor(SORT, b === 0 ?
        ['for (size_t i = broj_; i-- > 0;) {', 'u[brojac[iz[i].kljuc & 0xffu]++] = iz[i];'] :
        ['u[brojac[(iz[i].kljuc >> pomak) & 0xffu]++] = iz[i];'], [['b', s(b)], ['pomak', s(pomak)]]),
      { zapis: iz.map((u) => zapis[u.i]) });
    }
    // Linking: positions in the record (redni) are the read positions.
    const sortirani = iz.map((u) => u.i);
    const stek = [];
    sortirani.forEach((redni, i) => {
      const cvor = zapis[redni];
      const linije = ['const uint32_t redni = sortirani[i].redni;'];
      if (i === 0) { linije.push('veza = prst.nadji(koren, vrednost);'); }
      let uzet = -1;
      while (stek.length > 0 && stek[stek.length - 1] > redni) { uzet = zapis[stek.pop()]; }
      if (uzet !== -1) { linije.push('levo = cvorovi_[kicma[--vrh].redni];'); }
      levo[cvor] = uzet;
      desno[cvor] = -1;
      linije.push('cvor->levo = levo;');
      if (stek.length > 0) {
        desno[zapis[stek[stek.length - 1]]] = cvor;
        linije.push('cvorovi_[kicma[vrh - 1].redni]->desno = cvor;');
      }
      stek.push(redni);
      linije.push('kicma[vrh++].redni = redni;');
      const v = s(vrednosti[cvor]);
      const dodatak = [];
      if (uzet !== -1) { dodatak.push(['stablo.trag.lista.povezi.levo', s(vrednosti[uzet])]); }
      if (stek.length > 1) { dodatak.push(['stablo.trag.lista.povezi.desno', s(vrednosti[zapis[stek[stek.length - 2]]])]); }
      korak('povezi', ['stablo.trag.lista.povezi', v], izvor(ZAPIS, linije, [['vrednost', v], ['redni', s(redni)],
        ['levo', uzet === -1 ? 'nullptr' : s(vrednosti[uzet])], ['vrh', s(stek.length)]]),
      { cvor, dodatak, kicma: stek.map((r) => zapis[r]), vrh: zapis[stek[0]], zapis: sortirani.map((r) => zapis[r]) });
    });
    koren = zapis[stek[0]];
    korak('gotovo', ['stablo.trag.lista.gotovo', s(vrednosti[koren])],
      izvor(UCITAJ, ['zapis.povezi(koren, prst);', 'return rezultat;'], [['rezultat', String(kraj.rezultat)]]));
    return koraci;
  }

  // The trace pass by pass: reading (the stretch, then the record), the
  // sort's four byte passes and the linking.
  function poProlazima(vrednosti, kraj) {
    const n = vrednosti.length;
    const k = prekid(vrednosti);
    const s = String;
    const koraci = [{ vrsta: 'otvori', poruka: ['stablo.trag.lista.otvori'], izvor: otvori(), crtez: 'prazno' }];
    const korak = (vrsta, poruka, iz, crtez) => koraci.push({ vrsta, poruka, izvor: iz, crtez });
    if (n > 0) {
      korak('deo.citanje', ['stablo.trag.lista.deo.citanje', k], izvor(UCITAJ,
        ['deo.pocni(prst.nadji(koren, vrednost), novi);', 'deo.dodaj(novi);'], [['deo.broj()', s(k)]]), k === n ? 'konacno' : 'deo');
    }
    if (k < n) {
      korak('razvezi', ['stablo.trag.lista.razvezi', s(vrednosti[k]), k], izvor(UCITAJ,
        ['if (!zapisuje && !deo.prazan() && !deo.nastavlja(vrednost)) {', 'deo.razvezi(', 'zapisuje = true;'],
        [['vrednost', s(vrednosti[k])], ['deo.broj()', s(k)]]), 'prazno');
      korak('zapis.citanje', ['stablo.trag.lista.zapis.citanje', n - k, n], izvor(UCITAJ, ['zapis.dodaj(novi);'],
        [['zapis.broj()', s(n)]]), 'prazno');
    }
    korak('kraj.citanja', porukaKraja(kraj, n), krajCitanja(kraj), k < n ? 'prazno' : 'konacno');
    if (k === n) {
      korak('gotovo', ['stablo.trag.lista.gotovo.deo', n], izvor(UCITAJ, ['return rezultat;'], [['rezultat', s(kraj.rezultat)]]),
        'konacno');
      return koraci;
    }
    korak('unosi', ['stablo.trag.lista.unosi', n], izvor(ZAPIS, ['unosi_[i] = Unos{'], [['broj_', s(n)]]), 'prazno');
    const skok = preskoceni(vrednosti, 0);
    for (let b = 0; b < 4; ++b) {
      korak('prolaz', [skok[b] ? 'stablo.trag.lista.preskok' : 'stablo.trag.lista.prolaz', b], izvor(SORT, skok[b] ?
        ['if (b > 0 && brojac[(iz[0].kljuc >> pomak) & 0xffu] == broj_) {', 'continue;'] : b === 0 ?
          ['for (size_t i = broj_; i-- > 0;) {', 'u[brojac[iz[i].kljuc & 0xffu]++] = iz[i];'] :
          ['u[brojac[(iz[i].kljuc >> pomak) & 0xffu]++] = iz[i];'], [['b', s(b)], ['pomak', s(8 * b)]]), 'prazno');
    }
    korak('povezi.sve', ['stablo.trag.lista.povezi.sve', n], izvor(ZAPIS,
      ['cvor->levo = levo;', 'cvorovi_[kicma[vrh - 1].redni]->desno = cvor;', 'kicma[vrh++].redni = redni;'], [['broj_', s(n)]]),
    'prazno');
    korak('gotovo', ['stablo.trag.lista.gotovo.sve', n], izvor(UCITAJ, ['zapis.povezi(koren, prst);', 'return rezultat;'],
      [['rezultat', s(kraj.rezultat)]]), 'konacno');
    return koraci;
  }

  // vrednosti: the numbers read, in order (an array or Int32Array); kraj:
  // {rezultat, razlog: 'kraj' | 'tekst' | 'opseg', stoj?, van?}; detaljno:
  // the most values traced one by one.
  function trag(vrednosti, kraj, { detaljno = 200 } = {}) {
    const detaljan = vrednosti.length <= detaljno;
    return { koraci: detaljan ? potanko(vrednosti, kraj) : poProlazima(vrednosti, kraj), kljucevi: vrednosti, potanko: detaljan };
  }

  return { trag, prekid, preskoceni };
})();

if (typeof module !== 'undefined') module.exports = ListaTrag;
