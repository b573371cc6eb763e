// Seeds of the exercises: a number in the address (#seme=N) that a teacher
// hands out, and the repeatable random numbers drawn from it, so that the
// same seed gives every learner the same questions.
// Uses: nothing. Offers: the global `Seme` (also module.exports):
//   izAdrese(hash): N from '#seme=N' (0 <= N < 2^32), else null;
//   citaj(tekst): a seed typed into a field, else null;
//   novo(): a seed drawn for a page opened without one;
//   generator(N): a function giving floats in [0, 1), the same run for the same N;
//   izvedi(N, ...delovi): the seed of one question, from the set's seed and
//     the question's name and number;
//   ceo(slucajno, od, doKraja): an integer in [od, doKraja];
//   izaberi(slucajno, niz), razliciti(slucajno, n, od, doKraja).
'use strict';

const Seme = (() => {
  const NAJVECE = 4294967295;

  const citaj = (tekst) => {
    const t = String(tekst).trim();
    if (!/^[0-9]{1,10}$/.test(t)) { return null; }
    const n = Number(t);
    return n <= NAJVECE ? n : null;
  };
  const izAdrese = (hash) => {
    const m = /^#(?:.*&)?seme=([0-9]+)(?:&|$)/.exec(String(hash || ''));
    return m ? citaj(m[1]) : null;
  };
  const novo = () => 1 + Math.floor(Math.random() * 999999);

  // mulberry32: small, fast, and the same in every browser and in Node.
  const generator = (seme) => {
    let stanje = seme >>> 0;
    return () => {
      stanje = (stanje + 0x6d2b79f5) >>> 0;
      let t = Math.imul(stanje ^ (stanje >>> 15), 1 | stanje);
      t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  };

  // FNV-1a over the seed and the parts, so that each question has a stream
  // of its own whatever was asked before it.
  const izvedi = (seme, ...delovi) => {
    let h = 0x811c9dc5;
    for (const znak of [seme, ...delovi].join('\u0001')) {
      h = Math.imul(h ^ znak.charCodeAt(0), 0x01000193) >>> 0;
    }
    return h;
  };

  const ceo = (slucajno, od, doKraja) => od + Math.floor(slucajno() * (doKraja - od + 1));
  const izaberi = (slucajno, niz) => niz[Math.floor(slucajno() * niz.length)];
  // n distinct integers of [od, doKraja], in the order drawn.
  const razliciti = (slucajno, n, od, doKraja) => {
    const izabrani = new Set();
    while (izabrani.size < Math.min(n, doKraja - od + 1)) { izabrani.add(ceo(slucajno, od, doKraja)); }
    return [...izabrani];
  };

  return { izAdrese, citaj, novo, generator, izvedi, ceo, izaberi, razliciti };
})();

if (typeof module !== 'undefined') { module.exports = Seme; }
