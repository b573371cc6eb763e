// Decimal integers typed into the page's fields, read as the programs take
// them. Uses: nothing. Offers: the global `Brojevi` (also module.exports):
//   ceoBroj(tekst, najmanji, najveci): the integer, or null when the text is
//     not a decimal integer (an optional sign, digits, blanks around) within
//     the bounds;
//   kljuc32(tekst): the same for a 32-bit signed key.
'use strict';

const Brojevi = (() => {
  const ceoBroj = (tekst, najmanji, najveci) => {
    const t = String(tekst).trim();
    if (!/^[+-]?[0-9]+$/.test(t)) { return null; }
    const v = Number(t);
    return v >= najmanji && v <= najveci ? v + 0 : null;
  };
  const kljuc32 = (tekst) => ceoBroj(tekst, -2147483648, 2147483647);
  return { ceoBroj, kljuc32 };
})();

if (typeof module !== 'undefined') module.exports = Brojevi;
