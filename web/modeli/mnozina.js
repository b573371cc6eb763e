// Plural forms and placeholders of the page's texts, in both languages.
// Uses: Intl.PluralRules. Offers: the global `Mnozina` (also module.exports):
//   kategorija(jezik, broj): 'one', 'few' or 'other', the form a count takes;
//   popuni(jezik, sablon, argumenti): the text with its placeholders filled.
// A placeholder is {i}, the i-th argument, or a choice of forms by the i-th
// argument's count, {i|one:čvor|few:čvora|other:čvorova}; a form may hold
// placeholders of its own, and a category the language lacks falls back to
// `other`. A form named by an exact count, `=0:no node`, goes before the
// count's category.
'use strict';

const Mnozina = (() => {
  const pravila = new Map();
  const praviloZa = (jezik) => {
    if (!pravila.has(jezik)) { pravila.set(jezik, new Intl.PluralRules(jezik)); }
    return pravila.get(jezik);
  };

  const kategorija = (jezik, broj) => {
    const n = Number(broj);
    return Number.isFinite(n) ? praviloZa(jezik).select(n) : 'other';
  };

  const IZBOR = /\{(\d+)\|((?:[^{}]|\{\d+\})*)\}/g;
  const MESTO = /\{(\d+)\}/g;

  const izaberi = (jezik, broj, oblici) => {
    const poKategoriji = new Map(oblici.split('|').map((oblik) => {
      const dvotacka = oblik.indexOf(':');
      return [oblik.slice(0, dvotacka), oblik.slice(dvotacka + 1)];
    }));
    const tacno = `=${Number(broj)}`;
    if (poKategoriji.has(tacno)) { return poKategoriji.get(tacno); }
    const trazena = kategorija(jezik, broj);
    return poKategoriji.has(trazena) ? poKategoriji.get(trazena) : poKategoriji.get('other') || '';
  };

  const popuni = (jezik, sablon, argumenti) => sablon
    .replace(IZBOR, (ceo, i, oblici) => (i < argumenti.length ? izaberi(jezik, argumenti[i], oblici) : ceo))
    .replace(MESTO, (ceo, i) => (i < argumenti.length ? String(argumenti[i]) : ceo));

  return { kategorija, popuni };
})();

if (typeof module !== 'undefined') module.exports = Mnozina;
