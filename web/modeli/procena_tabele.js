// What a large table of the hash map costs before it is built: its memory,
// and its building time from rates measured on this computer. Building on
// memory the module's heap has already grown to, and freed, is some three
// times faster than on memory it must grow to, so the two are told apart.
// Uses nothing; offers the global ProcenaTabele. No DOM and no module memory.
'use strict';

const ProcenaTabele = (() => {
  // A link in the array, and a 12-byte head in a 16-byte heap chunk.
  const BAJTOVA_PO_KORPI = 20;
  // An entry's 12-byte node in a 16-byte heap chunk.
  const BAJTOVA_PO_UNOSU = 16;
  // The bucket array's size in bytes must fit the module's 32-bit size_t.
  const NAJVECI_NIZ = 2 ** 32 - 1;

  const korpi = (stepen) => 2 ** stepen;
  const bajtova = (stepen) => BAJTOVA_PO_KORPI * korpi(stepen);
  // What hm_unisti frees of a map with this many buckets and entries.
  const bajtovaMape = (brojKorpi, brojElemenata) => BAJTOVA_PO_KORPI * brojKorpi + BAJTOVA_PO_UNOSU * brojElemenata;
  // Whether hm_inicijalizuj asks for the table at all.
  const trazi = (stepen) => 4 * korpi(stepen) <= NAJVECI_NIZ;

  // Nanoseconds per bucket of a build that took `ms` for `brojKorpi`.
  const brzina = (ms, brojKorpi) => (ms * 1e6) / brojKorpi;

  // Seconds to build the table, at `brzine.ponovljene` ns a bucket on the
  // `slobodno` bytes freed before and at `brzine.nove` on the rest; none
  // when the module refuses the size without allocating.
  function sekundi(stepen, brzine, slobodno = 0) {
    if (!trazi(stepen)) return 0;
    const naSlobodnoj = Math.min(korpi(stepen), Math.floor(slobodno / BAJTOVA_PO_KORPI));
    return (naSlobodnoj * brzine.ponovljene + (korpi(stepen) - naSlobodnoj) * brzine.nove) / 1e9;
  }

  return { korpi, bajtova, bajtovaMape, trazi, brzina, sekundi };
})();

if (typeof module !== 'undefined') module.exports = ProcenaTabele;
