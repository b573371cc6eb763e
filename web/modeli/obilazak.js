// The breadth-first walk of a binary tree, one step at a time, the way the
// module prints it: dequeue a node, print its value with one space, enqueue
// its left child, then its right child. Uses nothing; offers the global
// ObilazakPoSirini (a class) and ObilazakPoSirini.RedNiz, a queue of its
// own. No DOM and no module memory: the tree is read through the functions
// it is given, and the queue is any object with the operations of RedNiz
// (the page gives one that calls the module's queue unit).
'use strict';

const ObilazakPoSirini = (() => {
  // A first-in first-out queue of node ids in an array.
  class RedNiz {
    constructor() { this.isprazni(); }
    // True when the id was appended.
    enqueue(id) { this.ids.push(id); return true; }
    // The id next in line, or null when the queue is empty.
    dequeue() {
      if (this.pocetak === this.ids.length) { return null; }
      const id = this.ids[this.pocetak++];
      if (this.pocetak * 2 > this.ids.length && this.pocetak > 1024) {
        this.ids = this.ids.slice(this.pocetak);
        this.pocetak = 0;
      }
      return id;
    }
    get duzina() { return this.ids.length - this.pocetak; }
    // The first ids in line, at most `najvise`.
    prvi(najvise) { return this.ids.slice(this.pocetak, this.pocetak + najvise); }
    isprazni() { this.ids = []; this.pocetak = 0; }
  }

  class Obilazak {
    // stablo: {koren, levo(id), desno(id), vrednost(id)}, with 0 or null for
    // no node; red: a queue as above; linija: the line the walk must print
    // (the module's own), checked as the walk goes; cuvaj: characters of the
    // printed line kept for showing.
    constructor(stablo, red, linija, cuvaj) {
      this.stablo = stablo;
      this.red = red;
      this.ocekivana = linija;
      this.cuvaj = cuvaj;
      this.pocetakLinije = '';
      this.duzinaLinije = 0;
      this.slaze = true;
      this.ispisano = 0;
      this.zapoceta = false;
      this.gotov = false;
    }

    // One step: the start (the root enqueued), one dequeue with the
    // enqueues of its children, or the dequeue that finds the queue empty.
    // Returns what the step did: {vrsta: 'koren' | 'prazno' | 'dequeue' |
    // 'kraj' | 'enqueue.1', cvor, deca}; 'enqueue.1' is a queue that could
    // not take a node, which ends the walk as the module's printing ends.
    korak() {
      if (this.gotov) { return { vrsta: 'kraj' }; }
      if (!this.zapoceta) { return this.pocni(); }
      const cvor = this.red.dequeue();
      if (!cvor) {
        this.gotov = true;
        return { vrsta: 'kraj' };
      }
      this.ispisi(this.stablo.vrednost(cvor) + ' ');
      const deca = [this.stablo.levo(cvor), this.stablo.desno(cvor)].filter((d) => d);
      for (const dete of deca) {
        if (!this.red.enqueue(dete)) { return this.prekini(); }
      }
      return { vrsta: 'dequeue', cvor, deca };
    }

    // True once the walk has ended and printed exactly the expected line.
    get isto() {
      return this.gotov && this.slaze && this.duzinaLinije === this.ocekivana.length;
    }

    pocni() {
      this.zapoceta = true;
      const koren = this.stablo.koren;
      if (!koren) {
        return { vrsta: 'prazno' };
      }
      if (!this.red.enqueue(koren)) { return this.prekini(); }
      return { vrsta: 'koren', cvor: koren };
    }

    prekini() {
      this.gotov = true;
      return { vrsta: 'enqueue.1' };
    }

    ispisi(tekst) {
      this.slaze = this.slaze && this.ocekivana.startsWith(tekst, this.duzinaLinije);
      this.duzinaLinije += tekst.length;
      ++this.ispisano;
      if (this.pocetakLinije.length < this.cuvaj) { this.pocetakLinije += tekst; }
    }
  }

  Obilazak.RedNiz = RedNiz;
  return Obilazak;
})();

if (typeof module !== 'undefined') module.exports = ObilazakPoSirini;
