// A panel's exercises: questions drawn from a seed shown on screen (taken
// from the address, #seme=N, so that a teacher can hand out one set), an
// answer typed or given by picking nodes in the drawing, its grade, and the
// score of the session, kept until the page is closed.
// Uses: Seme, Tekstovi, Panel (the panel the block lies in), the document.
// Offers: the global class `Vezbe`:
//   new Vezbe(panel, { prefiks, vrste: [{ ime, napravi(slucajno) -> pitanje }] })
//     fills the empty block #P-vezbe (P = prefiks) with its controls;
//   izabrano(tekst): a node picked in the drawing adds its key to the answer;
//   seme, vrsta(), pitanje (the question asked, or null).
// The block is a closed <details> (P-vezbe-okvir, its summary P-vezbe-otvori
// holding the heading) that opens when the address names a seed (a
// teacher's link) and with every question asked.
// A question:
//   { tekst: message, pripremi(): shows the panel as the question needs,
//     oceni(odgovor) -> { tacno, ocekivano: message (a clause, no final
//       period), korak?, pokazi?(korak) }
//       or { nerazumljivo: message } (an answer that cannot be read: not
//       graded, not counted, the message says what was not understood),
//     pomoc?: message (how to answer), oblici?: [[form, meaning message], ...] }
// A wrong answer with `korak` calls pokazi(korak): the panel opens its
// timeline where the answer and the module part. Only the first graded
// answer to a question counts in the score.
// Ids, all P-vezbe-*: okvir, otvori, naslov, seme, vrsta, novo, pitanje,
// odgovor, proveri, ocena, rezultat, oblici (a table, closed under its own
// summary oblici-naslov in oblici-okvir), pomoc, najava (the one polite announcement of
// each verdict).
'use strict';

class Vezbe {
  // The seed of the page when its address names none: drawn once, the same
  // for every panel; and every panel's exercises, which a seed typed in one
  // of them moves too.
  static semeStrane = null;
  static sve = [];

  constructor(panel, { prefiks, vrste }) {
    this.panel = panel;
    this.p = prefiks;
    this.blok = panel.el(`${prefiks}-vezbe`);
    this.vrste = vrste;
    this.seme = Seme.izAdrese(window.location.hash);
    if (this.seme === null) {
      Vezbe.semeStrane = Vezbe.semeStrane === null ? Seme.novo() : Vezbe.semeStrane;
      this.seme = Vezbe.semeStrane;
    }
    this.redni = new Map();    // kind -> questions of it asked with this seed
    this.pitanje = null;
    this.oceneno = false;      // the question's first answer has been counted
    this.tacnih = 0;
    this.odgovora = 0;
    this.napravi();
    this.povezi();
    this.prevedi();
    panel.naPromenuJezika(() => this.prevedi());
    Vezbe.sve.push(this);
  }

  id(ime) { return `${this.p}-vezbe-${ime}`; }
  el(ime) { return this.panel.el(this.id(ime)); }

  napravi() {
    const blok = this.blok;
    blok.classList.add('vezbe');
    blok.setAttribute('aria-labelledby', this.id('naslov'));
    blok.innerHTML = `
      <details id="${this.id('okvir')}" class="vezbe-okvir">
      <summary id="${this.id('otvori')}"><h2 id="${this.id('naslov')}" data-tekst="vezbe.naslov"></h2></summary>
      <div class="kontrole">
        <label for="${this.id('vrsta')}" data-tekst="vezbe.vrsta"></label>
        <select id="${this.id('vrsta')}"></select>
        <button id="${this.id('novo')}" data-tekst="vezbe.novo"></button>
      </div>
      <p id="${this.id('pitanje')}" class="poruka pitanje"></p>
      <div class="kontrole">
        <label for="${this.id('odgovor')}" data-tekst="vezbe.odgovor"></label>
        <input id="${this.id('odgovor')}" autocomplete="off" spellcheck="false" aria-describedby="${this.id('pomoc')}">
        <button id="${this.id('proveri')}" data-tekst="vezbe.proveri"></button>
      </div>
      <p id="${this.id('pomoc')}" class="pomoc"></p>
      <p id="${this.id('ocena')}" class="poruka"></p>
      <p id="${this.id('rezultat')}"></p>
      <p id="${this.id('najava')}" class="za-citac" role="status"></p>
      <details id="${this.id('oblici-okvir')}" class="oblici-okvir" hidden>
        <summary id="${this.id('oblici-naslov')}" data-tekst="vezbe.oblici"></summary>
        <table id="${this.id('oblici')}" class="oblici" aria-labelledby="${this.id('oblici-naslov')}">
          <thead><tr><th scope="col" data-tekst="vezbe.oblik"></th><th scope="col" data-tekst="vezbe.znacenje"></th></tr></thead>
          <tbody></tbody>
        </table>
      </details>
      <div class="kontrole">
        <label for="${this.id('seme')}" data-tekst="vezbe.seme"></label>
        <input id="${this.id('seme')}" inputmode="numeric" autocomplete="off" size="11" aria-describedby="${this.id('seme-pomoc')}">
      </div>
      <p id="${this.id('seme-pomoc')}" class="pomoc"></p>
      </details>`;
    if (Seme.izAdrese(window.location.hash) !== null) { this.otvori(); }
    const izbor = this.el('vrsta');
    this.vrste.forEach((vrsta) => {
      const opcija = document.createElement('option');
      opcija.value = vrsta.ime;
      opcija.setAttribute('data-tekst', vrsta.ime);
      izbor.appendChild(opcija);
    });
    this.el('seme').value = String(this.seme);
    this.panel.pisi(this.id('pitanje'), Tekstovi.poruka('vezbe.uvod'));
  }

  povezi() {
    this.el('novo').addEventListener('click', () => this.novo());
    this.el('proveri').addEventListener('click', () => this.proveri());
    this.el('odgovor').addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); this.proveri(); } });
    const seme = this.el('seme');
    seme.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); this.promeniSeme(seme.value); } });
    seme.addEventListener('change', () => this.promeniSeme(seme.value));
    window.addEventListener('hashchange', () => {
      const izAdrese = Seme.izAdrese(window.location.hash);
      if (izAdrese === null) { return; }
      this.otvori();
      if (izAdrese !== this.seme) { this.postaviSeme(izAdrese); }
    });
  }

  otvori() { this.el('okvir').open = true; }

  vrsta() { return this.vrste.find((v) => v.ime === this.el('vrsta').value); }

  // A seed typed into its field: the set starts again from its first
  // question, in every panel (an emptied field waits for the new seed).
  promeniSeme(tekst) {
    if (tekst.trim() === '') { return; }
    const seme = Seme.citaj(tekst);
    if (seme === null) {
      this.panel.pisi(this.id('ocena'), Tekstovi.poruka('vezbe.seme.lose'), 'poruka lose');
      this.el('seme').value = String(this.seme);
      this.el('najava').textContent = this.panel.tekst(this.id('ocena'));
      return;
    }
    if (seme === this.seme) { return; }
    Vezbe.sve.forEach((vezbe) => vezbe.postaviSeme(seme));
    this.upisiAdresu();
  }
  postaviSeme(seme) {
    this.seme = seme;
    this.el('seme').value = String(seme);
    this.redni.clear();
    this.pitanje = null;
    this.panel.pisi(this.id('pitanje'), Tekstovi.poruka('vezbe.uvod'));
    ['ocena', 'pomoc'].forEach((ime) => this.panel.pisi(this.id(ime), null));
    this.prevedi();
  }
  // The seed goes into the address, so that the link shown can be handed out.
  upisiAdresu() {
    const hash = '#seme=' + this.seme;
    if (window.location.hash === hash) { return; }
    try {
      window.history.replaceState(null, '', hash);
    } catch (e) {
      window.location.hash = hash;
    }
  }

  // The next question of the kind chosen: question n of a kind is the same
  // for the same seed, whatever was asked before.
  novo() {
    const vrsta = this.vrsta();
    const n = (this.redni.get(vrsta.ime) || 0) + 1;
    this.redni.set(vrsta.ime, n);
    this.pitanje = vrsta.napravi(Seme.generator(Seme.izvedi(this.seme, vrsta.ime, n)));
    this.oceneno = false;
    this.otvori();
    this.upisiAdresu();
    this.pitanje.pripremi();
    this.panel.pisi(this.id('pitanje'), Tekstovi.poruka('vezbe.pitanje', n, this.seme, this.pitanje.tekst));
    this.panel.pisi(this.id('pomoc'), this.pitanje.pomoc || null);
    this.panel.pisi(this.id('ocena'), null);
    this.el('odgovor').value = '';
    this.prikaziOblike();
    this.el('najava').textContent = this.panel.tekst(this.id('pitanje'));
    this.el('odgovor').focus();
  }

  proveri() {
    const odgovor = this.el('odgovor').value;
    let ocena;
    let poruka;
    if (!this.pitanje) {
      poruka = Tekstovi.poruka('vezbe.bezPitanja');
    } else if (odgovor.trim() === '') {
      poruka = Tekstovi.poruka('vezbe.prazno');
    } else {
      ocena = this.pitanje.oceni(odgovor);
      poruka = this.presudi(ocena);
    }
    const klasa = !ocena || ocena.nerazumljivo ? 'poruka' : 'poruka ' + (ocena.tacno ? 'dobro' : 'lose');
    this.panel.pisi(this.id('ocena'), poruka, klasa);
    this.pisiRezultat();
    this.el('najava').textContent = [this.panel.tekst(this.id('ocena')), ocena && !ocena.nerazumljivo ? this.panel.tekst(this.id('rezultat')) : '']
      .filter((d) => d).join(' ');
    if (ocena && !ocena.tacno && ocena.korak !== undefined && ocena.pokazi) { ocena.pokazi(ocena.korak); }
  }
  // The verdict's message; the first graded answer to a question counts.
  presudi(ocena) {
    if (ocena.nerazumljivo) { return Tekstovi.poruka('vezbe.nerazumljivo', ocena.nerazumljivo); }
    if (!this.oceneno) {
      this.oceneno = true;
      ++this.odgovora;
      if (ocena.tacno) { ++this.tacnih; }
    }
    if (ocena.tacno) { return Tekstovi.poruka('vezbe.tacno', ocena.ocekivano); }
    const korak = ocena.korak !== undefined && ocena.pokazi ? Tekstovi.poruka('vezbe.korak', ocena.korak + 1) : '';
    return [Tekstovi.poruka('vezbe.netacno', ocena.ocekivano), korak ? ' ' : '', korak];
  }
  pisiRezultat() {
    this.panel.pisi(this.id('rezultat'), this.odgovora ? Tekstovi.poruka('vezbe.rezultat', this.tacnih, this.odgovora) : null);
  }

  // A node picked in the drawing: its key goes at the end of the answer.
  izabrano(tekst) {
    const polje = this.el('odgovor');
    const bilo = polje.value;
    polje.value = bilo === '' || /[\s,[]$/.test(bilo) ? bilo + tekst : bilo + ' ' + tekst;
    this.el('najava').textContent = Tekstovi.t('vezbe.izabrano', tekst, polje.value);
  }

  prikaziOblike() {
    const tabela = this.el('oblici');
    const oblici = (this.pitanje && this.pitanje.oblici) || [];
    this.el('oblici-okvir').hidden = oblici.length === 0;
    const telo = tabela.tBodies[0];
    telo.replaceChildren(...oblici.map(([oblik, znacenje]) => {
      const red = document.createElement('tr');
      const celija = document.createElement('td');
      const kod = document.createElement('code');
      kod.textContent = oblik;
      celija.appendChild(kod);
      const opis = document.createElement('td');
      opis.textContent = Tekstovi.sroci(znacenje);
      red.append(celija, opis);
      return red;
    }));
  }

  prevedi() {
    Tekstovi.prevedi(this.blok);
    this.panel.pisi(this.id('seme-pomoc'), Tekstovi.poruka('vezbe.seme.pomoc', this.seme));
    this.el('najava').textContent = '';
    this.prikaziOblike();
  }
}
