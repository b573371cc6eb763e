// The program tab's texts.
// Uses: Tekstovi. Offers: the texts under programi.*.
'use strict';

Tekstovi.dodaj({
  sr: {
    'programi.radi': '{0} (radi...)',
    'programi.status.greska': 'nije pokrenut',
    'programi.greska': '{0} nije pokrenut: {1}',
    'programi.uvod': 'Svaki program radi u novoj instanci svog modula. tree_demo čita ulaz.txt i ulaz2.txt iz polja panela Stablo pretrage.',
    'programi.dugme.avl_demo': 'Pokreni avl_demo',
    'programi.dugme.tree_demo': 'Pokreni tree_demo',
    'programi.dugme.hm_demo': 'Pokreni hm_demo',
    'programi.oznaka.ime': 'Program:',
    'programi.oznaka.status': ', izlazni status:',
    'programi.oznaka.izlaz': 'Standardni izlaz:',
    'programi.oznaka.greske': 'Standardni izlaz za greške:',
    'programi.najava': '{0} je završen, izlazni status {1}.',
  },
  en: {
    'programi.radi': '{0} (running...)',
    'programi.status.greska': 'not started',
    'programi.greska': '{0} did not start: {1}',
    'programi.uvod': 'Each program runs in a fresh instance of its module. tree_demo reads ulaz.txt and ulaz2.txt from the fields of the Search tree panel.',
    'programi.dugme.avl_demo': 'Run avl_demo',
    'programi.dugme.tree_demo': 'Run tree_demo',
    'programi.dugme.hm_demo': 'Run hm_demo',
    'programi.oznaka.ime': 'Program:',
    'programi.oznaka.status': ', exit status:',
    'programi.oznaka.izlaz': 'Standard output:',
    'programi.oznaka.greske': 'Standard error:',
    'programi.najava': '{0} has ended, exit status {1}.',
  },
});
