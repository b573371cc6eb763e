// The AVL panel's log as a list: one item per entry, kept and updated in
// place, with a button that replays the entry and is named after it; after
// a replay, a last item leads back to the end.
// Uses: Tekstovi, the document. Offers: the global class `AvlDnevnik`:
//   new AvlDnevnik(lista, {ponovi(i), nazad()}), the actions of the buttons;
//   osvezi(unosi, primenjeno, opis): the list for the entries, of which the
//     first `primenjeno` are applied; opis(unos, i) gives {potpis, tekst,
//     ime}, and an item is worded again only when its entry or potpis changes;
//   fokusPoslednji(): the focus on the last entry's button.
'use strict';

class AvlDnevnik {
  constructor(lista, akcije) {
    this.lista = lista;
    this.akcije = akcije;
    this.stavke = [];
    this.povratak = null;
  }

  osvezi(unosi, primenjeno, opis) {
    while (this.stavke.length > unosi.length) { this.stavke.pop().li.remove(); }
    unosi.forEach((unos, i) => {
      if (!this.stavke[i]) { this.stavke[i] = this.novaStavka(i); }
      const stavka = this.stavke[i];
      if (stavka.li.parentNode !== this.lista) { this.lista.appendChild(stavka.li); }
      const { potpis, tekst, ime } = opis(unos, i);
      if (stavka.unos !== unos || stavka.potpis !== potpis) {
        stavka.unos = unos;
        stavka.potpis = potpis;
        stavka.tekst.textContent = tekst();
        stavka.dugme.setAttribute('aria-label', ime());
        stavka.dugme.textContent = Tekstovi.t('avl.dnevnik.ponovi');
      }
      stavka.li.classList.toggle('neprimenjeno', i >= primenjeno);
    });
    this.osveziPovratak(primenjeno < unosi.length);
  }

  novaStavka(i) {
    const li = document.createElement('li');
    const tekst = li.appendChild(document.createElement('span'));
    const dugme = li.appendChild(document.createElement('button'));
    dugme.className = 'malo';
    dugme.dataset.indeks = String(i);
    dugme.addEventListener('click', () => this.akcije.ponovi(i));
    return { li, tekst, dugme };
  }

  osveziPovratak(potreban) {
    if (potreban) {
      if (!this.povratak) {
        this.povratak = document.createElement('li');
        const dugme = this.povratak.appendChild(document.createElement('button'));
        dugme.className = 'malo';
        dugme.dataset.indeks = 'kraj';
        dugme.addEventListener('click', () => this.akcije.nazad());
      }
      this.povratak.firstChild.textContent = Tekstovi.t('avl.dnevnik.nazad');
      this.lista.appendChild(this.povratak);
    } else if (this.povratak) {
      if (this.povratak.contains(document.activeElement)) { this.fokusPoslednji(); }
      this.povratak.remove();
    }
  }

  fokusPoslednji() {
    if (this.stavke.length > 0) { this.stavke[this.stavke.length - 1].dugme.focus(); }
  }
}
