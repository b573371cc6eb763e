// The timeline of one operation's steps, the same in every panel: play and
// pause, previous and next, a slider to any step, the speed, step mode and
// the position, and the keys Space (play or pause) and the arrows (a step)
// while the focus is in the panel.
// Uses: Panel (the busy state), Tekstovi (tok.*), the panel's bar of
// controls (index.html.in shows the markup). Offers: the global class
// `VremenskaLinija`:
//   new VremenskaLinija(panel, {prefiks, ids, prikazi(i, {trajanje, tiho}), kraj()});
//   postavi(n, {od, odmah}): a new timeline of n steps, which ends the old
//     one; it plays from step od (0 by default), shows od paused in step
//     mode, and shows the last step at once at speed 0 or with odmah;
//   idi(i), pusti(), pauziraj(), naKraj({tiho}), zaustavi(), and the state
//     i, n, svira; brzina() gives [glide, pause] in milliseconds.
// While it plays, the panel is busy (panel.radi); paused or at its end it is not.
'use strict';

class VremenskaLinija {
  // Milliseconds of the glide and of the pause after it, by speed.
  static BRZINE = [[0, 0], [1100, 1700], [650, 1000], [300, 450]];
  static DELOVI = ['pusti', 'prethodni', 'sledeci', 'vremenska-linija', 'brzina', 'koraci', 'polozaj'];

  constructor(panel, { prefiks, ids = {}, prikazi, kraj = () => {} }) {
    this.panel = panel;
    this.prikazi = prikazi;
    this.kraj = kraj;
    this.e = {};
    VremenskaLinija.DELOVI.forEach((deo) => { this.e[deo] = panel.el(ids[deo] || `${prefiks}-${deo}`); });
    this.i = 0;
    this.n = 0;
    this.svira = false;
    this.tajmer = null;
    this.kraju = false; // the last step has been shown
    this.napraviBrzine();
    this.povezi();
    panel.naPromenuJezika(() => this.osvezi());
    this.osvezi();
  }

  napraviBrzine() {
    const izbor = this.e.brzina;
    VremenskaLinija.BRZINE.forEach((_, b) => {
      const opcija = document.createElement('option');
      opcija.value = String(b);
      opcija.setAttribute('data-tekst', 'tok.brzina.' + b);
      opcija.textContent = Tekstovi.t('tok.brzina.' + b);
      izbor.appendChild(opcija);
    });
    // A learner who asks the system for reduced motion starts without animation.
    izbor.value = Panel.smanjenoKretanje() ? '0' : '2';
  }
  brzina() { return VremenskaLinija.BRZINE[Number(this.e.brzina.value)]; }
  korakPoKorak() { return this.e.koraci.checked; }

  povezi() {
    const { e } = this;
    e.pusti.addEventListener('click', () => (this.svira ? this.pauziraj() : this.pusti()));
    e.prethodni.addEventListener('click', () => this.pomeri(-1));
    e.sledeci.addEventListener('click', () => this.pomeri(1));
    e['vremenska-linija'].addEventListener('input', () => this.idi(Number(e['vremenska-linija'].value), { trajanje: 0 }));
    e.koraci.addEventListener('change', () => { if (this.korakPoKorak()) { this.pauziraj(); } });
    e.brzina.addEventListener('change', () => { if (this.svira && this.brzina()[0] === 0) { this.naKraj(); } });
    this.panel.sekcija.addEventListener('keydown', (d) => this.taster(d));
  }

  // Space and the arrows, but not where the focused control has its own use
  // for them: text fields, the slider, selects, and the Space of buttons,
  // check boxes and summaries; nor in a region that scrolls sideways.
  // A check box has no use for the arrows, so they step there too.
  taster(d) {
    if (d.altKey || d.ctrlKey || d.metaKey || d.defaultPrevented || this.n === 0) { return; }
    const cilj = d.target;
    const svoje = cilj.closest('input:not([type=checkbox]), textarea, select, [contenteditable]') !== null;
    if (d.key === ' ' && !svoje && !cilj.closest('button, summary, a, [role=button], input[type=checkbox]')) {
      d.preventDefault();
      if (this.svira) { this.pauziraj(); } else { this.pusti(); }
    } else if ((d.key === 'ArrowLeft' || d.key === 'ArrowRight') && !svoje && !d.shiftKey &&
      !(cilj.scrollWidth > cilj.clientWidth && /(auto|scroll)/.test(getComputedStyle(cilj).overflowX))) {
      d.preventDefault();
      this.pomeri(d.key === 'ArrowLeft' ? -1 : 1);
    }
  }

  // ---- The timeline.
  postavi(n, { od = 0, odmah = false } = {}) {
    this.zaustavi();
    this.n = n;
    this.kraju = false;
    if (n === 0) { this.osvezi(); return; }
    const pocetak = Math.min(Math.max(od, 0), n - 1);
    if (odmah || (this.brzina()[0] === 0 && !this.korakPoKorak())) {
      this.pokazi(n - 1, 0, false);
    } else if (this.korakPoKorak()) {
      this.pokazi(pocetak, this.brzina()[0], false);
    } else {
      this.pusti(pocetak);
    }
  }

  // Plays on from step od (the current one by default; the first again
  // when the last is shown).
  pusti(od) {
    if (this.n === 0) { return; }
    let i = od !== undefined ? od : this.i + 1;
    if (od === undefined && this.i >= this.n - 1) { i = 0; }
    if (this.brzina()[0] === 0) { this.pokazi(this.n - 1, 0, false); return; }
    this.zaustaviTajmer();
    this.svira = true;
    this.panel.radi(this);
    const dalje = (j) => {
      const [klizanje, pauza] = this.brzina();
      const poslednji = j >= this.n - 1;
      this.pokazi(j, klizanje, !poslednji);
      if (poslednji) {
        this.pauziraj();
      } else {
        this.tajmer = setTimeout(() => dalje(j + 1), klizanje + pauza);
      }
    };
    dalje(i);
  }

  pauziraj() {
    this.zaustaviTajmer();
    this.svira = false;
    this.panel.gotovo(this);
    this.osvezi();
  }
  // The old timeline stops where it is; nothing more is shown of it.
  zaustavi() { this.pauziraj(); }
  zaustaviTajmer() {
    if (this.tajmer !== null) {
      clearTimeout(this.tajmer);
      this.tajmer = null;
    }
  }

  // Pauses and shows step i (previous, next and the slider go through here).
  idi(i, { trajanje } = {}) {
    if (this.n === 0) { return; }
    this.pauziraj();
    const j = Math.min(Math.max(i, 0), this.n - 1);
    this.pokazi(j, trajanje !== undefined ? trajanje : this.brzina()[0], false);
  }
  pomeri(smer) {
    const j = this.i + smer;
    if (this.n > 0 && j >= 0 && j < this.n) { this.idi(j); }
  }
  // The last step at once: tiho, when an action cuts the timeline short
  // (what it does next is announced instead).
  naKraj({ tiho = false } = {}) {
    if (this.n === 0) { return; }
    this.pauziraj();
    if (this.i !== this.n - 1 || !this.kraju) { this.pokazi(this.n - 1, 0, tiho); }
  }

  pokazi(i, trajanje, tiho) {
    this.i = i;
    this.prikazi(i, { trajanje, tiho });
    this.osvezi();
    if (i === this.n - 1 && !this.kraju) {
      this.kraju = true;
      this.kraj();
    }
  }

  // The controls for the state: the play button's word, the slider, the
  // position, and the step buttons that cannot go further.
  osvezi() {
    const { e } = this;
    const prazno = this.n === 0;
    e.pusti.textContent = Tekstovi.t(this.svira ? 'tok.pauza' : 'tok.pusti');
    e.pusti.setAttribute('aria-disabled', String(prazno));
    e.prethodni.setAttribute('aria-disabled', String(prazno || this.i === 0));
    e.sledeci.setAttribute('aria-disabled', String(prazno || this.i >= this.n - 1));
    const linija = e['vremenska-linija'];
    linija.min = '0';
    linija.max = String(Math.max(this.n - 1, 0));
    linija.value = String(this.i);
    linija.disabled = this.n < 2;
    const polozaj = prazno ? Tekstovi.t('tok.polozaj.prazno') : Tekstovi.t('tok.polozaj', this.i + 1, this.n);
    linija.setAttribute('aria-valuetext', polozaj);
    e.polozaj.textContent = polozaj;
  }
}
