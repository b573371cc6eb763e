// The page's own confirmation dialog, in place of the browser's confirm():
// a modal <dialog> (role alertdialog) named by its heading and described by
// its question, that keeps the keyboard inside it, closes with Escape as a
// refusal, and gives the focus back where it was.
// Uses: Tekstovi, the <dialog id="dijalog"> of index.html.
// Offers: the global `Dijalog`: potvrdi(poruka) resolves to true when the
// learner goes on, false when they cancel (or another question replaces it).
'use strict';

const Dijalog = (() => {
  const dijalog = document.getElementById('dijalog');
  const pitanje = document.getElementById('dijalog-tekst');
  let otvoren = null; // {poruka, odgovori, pre}

  const zatvori = (odgovor) => {
    if (!otvoren) { return; }
    const { odgovori, pre } = otvoren;
    otvoren = null;
    if (dijalog.open) { dijalog.close(); }
    if (pre && pre.isConnected) { pre.focus(); }
    odgovori(odgovor);
  };

  document.getElementById('dijalog-da').addEventListener('click', () => zatvori(true));
  document.getElementById('dijalog-ne').addEventListener('click', () => zatvori(false));
  dijalog.addEventListener('cancel', (dogadjaj) => { dogadjaj.preventDefault(); zatvori(false); });
  // Tab and Shift+Tab go round the dialog's buttons, never out of the page.
  const dugmad = [...dijalog.querySelectorAll('button')];
  dijalog.addEventListener('keydown', (dogadjaj) => {
    if (dogadjaj.key !== 'Tab') { return; }
    dogadjaj.preventDefault();
    const sada = dugmad.indexOf(document.activeElement);
    const korak = dogadjaj.shiftKey ? -1 : 1;
    dugmad[(sada + korak + dugmad.length) % dugmad.length].focus();
  });
  Tekstovi.naPromenu(() => { if (otvoren) { pitanje.textContent = Tekstovi.sroci(otvoren.poruka); } });

  const potvrdi = (poruka) => {
    zatvori(false);
    return new Promise((odgovori) => {
      otvoren = { poruka, odgovori, pre: document.activeElement };
      pitanje.textContent = Tekstovi.sroci(poruka);
      dijalog.showModal();
      document.getElementById('dijalog-ne').focus();
    });
  };

  return { potvrdi };
})();
