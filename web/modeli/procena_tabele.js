// What a large table of the hash map costs before it is built: its memory,
// and its building time from a rate measured on this computer. Uses
// nothing; offers the global ProcenaTabele. No DOM and no module memory.
'use strict';

const ProcenaTabele = (() => {
  // A link in the array, and a 12-byte head in a 16-byte heap chunk.
  const BAJTOVA_PO_KORPI = 20;
  // The bucket array's size in bytes must fit the module's 32-bit size_t.
  const NAJVECI_NIZ = 2 ** 32 - 1;

  const korpi = (stepen) => 2 ** stepen;
  const bajtova = (stepen) => BAJTOVA_PO_KORPI * korpi(stepen);
  // Whether hm_inicijalizuj asks for the table at all.
  const trazi = (stepen) => 4 * korpi(stepen) <= NAJVECI_NIZ;

  // Nanoseconds per bucket of a build that took `ms` for `brojKorpi`.
  const brzina = (ms, brojKorpi) => (ms * 1e6) / brojKorpi;

  // Seconds to build the table at the measured rate; none when the module
  // refuses the size without allocating.
  const sekundi = (stepen, nsPoKorpi) => (trazi(stepen) ? (nsPoKorpi * korpi(stepen)) / 1e9 : 0);

  return { BAJTOVA_PO_KORPI, korpi, bajtova, trazi, brzina, sekundi };
})();

if (typeof module !== 'undefined') module.exports = ProcenaTabele;
