// A module's own source beside a panel's steps, line by line: the lines
// that do the step are highlighted (class "istaknuta", aria-current="step"),
// the values of that call's variables stand beside them, and the code
// scrolls so that they are in view. Lines are found by what they say
// (Linije), never by their numbers.
// Uses: IZVORI (izvori.js, made by the build), Linije, Tekstovi (izvor.*),
// the panel's <details class="izvor"> with its summary and <pre>.
// Offers: the global class `Izvor`:
//   new Izvor(panel, {kod, naslov}): the ids of the <pre> and of the summary;
//   pokazi(izvor): izvor is {datoteka, funkcija, linije, vrednosti} (the
//     `izvor` field of a step of the traces in modeli/), or {datoteka,
//     funkcija} alone, which highlights the whole function; null
//     highlights nothing.
'use strict';

class Izvor {
  constructor(panel, { kod, naslov }) {
    this.kod = panel.el(kod);
    this.naslov = panel.el(naslov);
    this.datoteka = null;
    this.redovi = [];
    this.izvor = null;
    panel.naPromenuJezika(() => this.napisiNaslov());
    this.napisiNaslov();
    // On a narrow screen the code starts closed, one tap under the drawing;
    // opened, it comes into view with the step's lines.
    const okvir = this.kod.closest('details');
    if (okvir) {
      if (typeof window.matchMedia === 'function' && window.matchMedia('(max-width: 760px)').matches) { okvir.open = false; }
      okvir.addEventListener('toggle', () => {
        if (!okvir.open) { return; }
        this.kod.scrollIntoView({ block: 'nearest' });
        this.pokaziIstaknute();
      });
    }
  }

  // One element per line of the file, made again only for another file.
  napisi(datoteka) {
    if (datoteka === this.datoteka) { return; }
    this.datoteka = datoteka;
    this.kod.textContent = '';
    this.redovi = (IZVORI[datoteka] || '').split('\n').map((tekst) => {
      const red = document.createElement('span');
      red.className = 'red';
      // A marked line wraps with its continuation indented past its own indent.
      red.style.setProperty('--uvlaka', `${tekst.length - tekst.trimStart().length}ch`);
      // A line of its own (display: block; an empty one keeps a line's height).
      red.appendChild(Izvor.bezPrelomaU(document.createElement('span'), tekst.split('->'), '->'));
      this.kod.appendChild(red);
      return red;
    });
  }

  // The parts joined by spojnica into element, the spojnice (or, with
  // celi, the parts themselves) in spans that a wrap never breaks.
  static bezPrelomaU(element, delovi, spojnica, celi = false) {
    const celo = (tekst) => {
      const s = document.createElement('span');
      s.className = 'bez-preloma';
      s.textContent = tekst;
      return s;
    };
    delovi.forEach((deo, j) => {
      if (j > 0) { element.append(celi ? spojnica : celo(spojnica)); }
      if (deo !== '') { element.append(celi ? celo(deo) : deo); }
    });
    return element;
  }

  // The lines of the step: those named by izvor.linije, or the whole
  // function when the step names no line.
  nadjene(izvor) {
    const tekst = IZVORI[izvor.datoteka] || '';
    const deo = Linije.funkcija(tekst, izvor.funkcija);
    if (!deo) { return { deo: null, linije: [] }; }
    if (!izvor.linije || izvor.linije.length === 0) {
      return { deo, linije: Array.from({ length: deo.poslednja - deo.prva + 1 }, (_, j) => deo.prva + j) };
    }
    const linije = izvor.linije.map((sadrzaj) => Linije.nadji(tekst, izvor.funkcija, sadrzaj)).filter((j) => j >= 0);
    return { deo, linije: [...new Set(linije)].sort((a, b) => a - b) };
  }

  pokazi(izvor) {
    this.izvor = izvor;
    if (izvor) { this.napisi(izvor.datoteka); }
    this.kod.querySelectorAll('.red.istaknuta, .red.u-funkciji').forEach((red) => {
      red.classList.remove('istaknuta', 'u-funkciji');
      red.removeAttribute('aria-current');
    });
    this.kod.querySelectorAll('.vrednosti').forEach((v) => v.remove());
    const { deo, linije } = izvor ? this.nadjene(izvor) : { deo: null, linije: [] };
    this.kod.dataset.funkcija = deo ? izvor.funkcija : '';
    if (deo) {
      for (let j = deo.prva; j <= deo.poslednja; ++j) { this.redovi[j].classList.add('u-funkciji'); }
    }
    linije.forEach((j) => {
      this.redovi[j].classList.add('istaknuta');
      this.redovi[j].setAttribute('aria-current', 'step');
    });
    const vrednosti = izvor && izvor.vrednosti && izvor.vrednosti.length > 0 && linije.length > 0;
    if (vrednosti) {
      const beleska = this.redovi[linije[linije.length - 1]].appendChild(document.createElement('span'));
      beleska.className = 'vrednosti';
      beleska.textContent = '  // ';
      Izvor.bezPrelomaU(beleska, izvor.vrednosti.map(([ime, vrednost]) => `${ime} = ${vrednost}`), ', ', true);
    }
    this.napisiNaslov();
    this.pokaziIstaknute();
  }
  pokaziIstaknute() {
    const istaknute = this.kod.querySelectorAll('.red.istaknuta');
    if (istaknute.length > 0) { this.uVidu(istaknute[0], istaknute[istaknute.length - 1]); }
  }

  // Scrolls the code itself (never the page; the <pre> is positioned) so
  // that the lines from prvi to poslednji stand in view, two lines below
  // its top; lines that do not fit all show from the first.
  uVidu(prvi, poslednji) {
    const kod = this.kod;
    if (kod.clientHeight === 0) { return; }
    const visinaReda = prvi.offsetHeight || 16;
    const vrh = prvi.offsetTop;
    const dno = poslednji.offsetTop + poslednji.offsetHeight;
    if (vrh >= kod.scrollTop && dno <= kod.scrollTop + kod.clientHeight) { return; }
    kod.scrollTop = Math.max(0, vrh - (dno - vrh + 2 * visinaReda <= kod.clientHeight ? 2 : 0) * visinaReda);
  }

  // The file and function of the step shown; with none, that the next
  // operation's code appears here.
  napisiNaslov() {
    const ime = this.kod.dataset.funkcija;
    this.naslov.textContent = ime ? Tekstovi.t('izvor.naslov', this.izvor.datoteka, ime) : Tekstovi.t('izvor.naslov.prazno');
  }
}
