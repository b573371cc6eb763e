// Every sentence and label that the page's scripts write, one table per
// language, looked up by key. A text may hold {0}, {1}, ... for its
// arguments. The module's own printouts, its function names and the
// programs' output are never translated: they are shown as the module
// prints them.
'use strict';

var Tekstovi = (function () {
  var tabele = {
    sr: {
      // The page
      'strana.naslov': 'Strukture: AVL stablo, stablo pretrage, hes mapa',
      'strana.ime': 'Strukture',
      'strana.podnaslov': 'AVL stablo, stablo pretrage i hes mapa: na ovoj strani rade isti moduli koje programi linkuju.',
      'strana.jezik': 'Jezik',
      'strana.paneli': 'Paneli',
      'strana.tab.avl': 'AVL stablo',
      'strana.tab.stablo': 'Stablo pretrage',
      'strana.tab.mapa': 'Hes mapa',
      'strana.tab.programi': 'Programi',
      'strana.ucitavanje': 'Ucitavam module...',
      'strana.neucitano': 'Moduli nisu ucitani: {0}',
      'strana.jezik.sr': 'Srpski',
      'strana.jezik.en': 'English',

      // AVL panel


      // Text alternatives of the drawn trees (opis.js)
      'opis.koren': 'koren {0}',
      'opis.levo': 'levo dete {0} cvora {1}',
      'opis.desno': 'desno dete {0} cvora {1}',
      'opis.prazno': 'stablo je prazno',

      // Search tree panel
      'stablo.sazetak': 'Stablo je preveliko za crtez.\ncvorova: {0}\nvisina: {1}\nprvi nivoi:\n{2}',
      'stablo.duzina': '({0} znakova)',
      'stablo.duzina.pocetak': '({0} znakova, prikazan pocetak)',
      'stablo.sirina.0': 'vraca 0: obilazak je dovrsen.',
      'stablo.sirina.-1': 'vraca -1: celija reda ne moze da se alocira; ispisano ostaje, obilazak nije dovrsen.',
      'stablo.prazno': 'stablo je prazno (koren null)',
      'stablo.velicina': '{0} cvorova, visina {1}',
      'stablo.poziv': '{0}: {1} vraca {2}: {3}. Sada: {4}.',
      'stablo.sveze': 'Strana je pre poziva oslobodila staro stablo (obrisi_stablo), kao tree_demo, jer ga ucitavanje prosiruje.',
      'stablo.lista.0.kraj': 'procitano je do kraja datoteke; svih {0} brojeva je u stablu',
      'stablo.lista.0.tekst': 'citanje staje kod teksta "{1}", koji ne pocinje broj; {0} brojeva pre njega je u stablu, ostatak se zanemaruje',
      'stablo.lista.1': 'cvor ne moze da se alocira; brojevi pre njega su u stablu',
      'stablo.lista.2.opseg': 'broj {0} nije u 32-bitnom opsegu; {1} brojeva pre njega je u stablu',
      'stablo.lista.2.datoteka': 'datoteka ne moze da se otvori (stablo je netaknuto) ili procita (brojevi pre greske su u stablu)',
      'stablo.nivoi.0': 'stablo je izgradjeno po nivoima; prethodno stablo je oslobodjeno',
      'stablo.nivoi.0.null': 'prvi token je "null": stablo je prazno (koren null); prethodno stablo je oslobodjeno',
      'stablo.nivoi.1.red': 'nema memorije za citanje prvog reda; stablo je netaknuto',
      'stablo.nivoi.1.gradnja': 'nema memorije tokom gradnje; prethodno i delimicno stablo su oslobodjeni, koren je null',
      'stablo.nivoi.1.prazno': 'nema memorije; koren je null, kao i pre poziva',
      'stablo.nivoi.2.prazna': 'datoteka je prazna (nema prvog reda); stablo je netaknuto',
      'stablo.nivoi.2.datoteka': 'datoteka ne moze da se otvori ili procita; stablo je netaknuto',
      'stablo.nivoi.2.nul': 'prvi red sadrzi NUL bajt; prethodno stablo je oslobodjeno, koren je null',
      'stablo.nivoi.2.bez': 'prvi red nema nijedan token; prethodno stablo je oslobodjeno, koren je null',
      'stablo.nivoi.2.token': 'token "{0}" (redni broj {1}) nije "null" ni 32-bitni ceo broj; prethodno i delimicno stablo su oslobodjeni, koren je null',
      'stablo.neslaganje': 'GRESKA: rezultat i koren posle poziva ne slazu se sa citanjem datoteke na strani',
      'stablo.potvrda': 'Tekst ima {0} brojeva ili tokena, vise od {1}. Ucitavanje moze da zadrzi stranu duze od sekunde. Nastaviti?',
      'stablo.odustato': 'Ucitavanje je otkazano; stablo je nepromenjeno.',
      'stablo.ucitavam': '{0}: {1} radi...',
      'stablo.bez-putanje': 'Nema memorije ni za ime datoteke; ucitavanje nije pozvano.',
      'stablo.vreme': 'ucitavanje {0} ms, ispis i crtez {1} ms',
      'stablo.vrednost.greska': 'Vrednost mora biti ceo dekadni broj od -2147483648 do 2147483647.',
      'stablo.dodaj': 'dodaj_u_stablo({0}) vraca {1}: {2}. Sada: {3}.',
      'stablo.dodaj.0': 'ubacen',
      'stablo.dodaj.1': 'cvor ne moze da se alocira; stablo je nepromenjeno',
      'stablo.kopirano': 'Ceo red je kopiran.',
      'stablo.korak.koren': 'inicijalizuj_red, pa enqueue korena: koren je u redu.',
      'stablo.korak.prazno': 'inicijalizuj_red: stablo je prazno, red ostaje prazan.',
      'stablo.korak.dequeue': 'dequeue: {0} je ispisan; enqueue dece: {1}.',
      'stablo.korak.nista': 'nema dece',
      'stablo.korak.enqueue.1': 'enqueue vraca 1: nema memorije; red je nepromenjen i obilazak staje.',
      'stablo.korak.isto': 'dequeue vraca 2: red je prazan, obilazak je gotov. Ponovljeni red je isti kao ispis ispisi_stablo_po_sirini.',
      'stablo.korak.razlika': 'dequeue vraca 2: red je prazan, obilazak je gotov. GRESKA: ponovljeni red se razlikuje od ispisa modula.',
      'stablo.korak.zaustavljeno': 'Zaustavljeno; Korak po sirini ili Do kraja nastavlja.',
      'stablo.korak.tece': 'Obilazak tece: {0} cvorova je ispisano...',
      'stablo.red': 'red ({0}): {1}\nispisano: {2}',
      'stablo.znak.ispisan': 'ispis {0}',
      'stablo.znak.red': 'red {0}',
      'stablo.znak.tekuci': 'dequeue',
      // Search tree panel: labels, live announcements and the drawing's text alternative
      'stablo.oznaka.ulaz': 'ulaz.txt (lista brojeva)',
      'stablo.oznaka.ulaz2': 'ulaz2.txt (po nivoima)',
      'stablo.dugme.lista': 'Ucitaj: ucitaj_stablo_iz_datoteke',
      'stablo.dugme.nivoi': 'Ucitaj: ucitaj_nesortirano_stablo',
      'stablo.oznaka.vrednost': 'Vrednost',
      'stablo.dugme.korak': 'Korak po sirini',
      'stablo.dugme.do-kraja': 'Do kraja',
      'stablo.dugme.zaustavi': 'Zaustavi',
      'stablo.dugme.kopiraj': 'Kopiraj ceo red',
      'stablo.oznaka.crtez': 'Crtez stabla pretrage',
      'stablo.oznaka.sazetak': 'Sazetak stabla',
      'stablo.oznaka.red': 'Red tokom obilaska po sirini:',
      'stablo.oznaka.sirina': 'Ispis po sirini',
      'stablo.pomoc.znaci': 'Na crtezu: "dequeue" je cvor upravo izvaden iz reda (deblji okvir), "red n" je n-ti u redu (isprekidan okvir), "ispis n" je n-ti ispisan.',
      'stablo.najava.korak': '{0} Red: {1}.',
      'stablo.najava.prazan-red': 'prazan',
      'stablo.opis.sazetak': 'Stablo nije nacrtano; sazetak je ispod.',

      // Hash map panel
      'mapa.korpe.vise': '{0} korpi, {1} nepraznih: prikazane su prve {2}, jos {3} nepraznih nije prikazano; prazne korpe se ne prikazuju.',
      'mapa.glava': 'glava',
      'mapa.podaci.null': 'Mapa nije inicijalizovana (korpe = null, broj_korpi 0, broj_elemenata 0); stepen {0}, a {1}, b {2}, bitovi {3}.',
      'mapa.podaci': 'broj_korpi {0}, broj_elemenata {1}, popunjenost {2}, stepen {3}, a {4}, b {5}, bitovi {6}',
      'mapa.broj.greska': '{0} mora biti ceo dekadni broj od {1} do {2}.',
      'mapa.polje.stepen': 'Stepen',
      'mapa.polje.seme': 'Seme',
      'mapa.polje.kljuc': 'Kljuc',
      'mapa.polje.vrednost': 'Vrednost',
      'mapa.poziv': '{0} vraca {1}: {2}',
      'mapa.ubaci.0.dodat': 'kljuc je dodat na pocetak svog lanca; broj_elemenata je veci za 1',
      'mapa.ubaci.0.zamenjen': 'kljuc je vec u mapi: vrednost je zamenjena, broj_elemenata je isti',
      'mapa.ubaci.1.null': 'mapa nije inicijalizovana (korpe null); nista se ne menja',
      'mapa.ubaci.1.rast': 'nema memorije za rast tabele; mapa je tacno kakva je bila, kljuc nije upisan',
      'mapa.ubaci.1.unos': 'nema memorije za unos; mapa je bez kljuca, inace nepromenjena',
      'mapa.ubaci.1.unos.rast': 'tabela je narasla, ali nema memorije za unos; mapa je bez kljuca, a rast ostaje',
      'mapa.rast': 'Rast pre ubacivanja: {0} -> {1} korpi, jer je {2}/{0} > 0.75; nova a i b. Unosi se premestaju redom starih korpi, svaki na pocetak svog novog lanca.',
      'mapa.rast.provereno': 'Provereno: premestanje daje isto sto i nova tabela modula.',
      'mapa.rast.greska': 'GRESKA: nova tabela modula se razlikuje od premestanja.',
      'mapa.init.opseg': 'stepen nije od 1 do 31; modul ga odbija i nista ne dira, mapa je ostala kakva je bila',
      'mapa.neslaganje': 'GRESKA: rezultat se ne slaze sa zaglavljem',
      'mapa.init.0': 'prethodna mapa je unistena (hm_unisti), napravljena je prazna tabela od {0} korpi',
      'mapa.init.1.memorija': 'prethodna mapa je unistena (hm_unisti), a za tabelu od 2^{0} korpi nema memorije: korpe je null, nista nije ostalo zauzeto',
      'mapa.init.1.size_t': 'prethodna mapa je unistena (hm_unisti), a tabela od 2^{0} korpi ne staje u 32-bitni size_t, pa je modul i ne trazi: korpe je null',
      'mapa.seme': '(seme {0}; {1} ms)',
      'mapa.potvrda': 'Stepen {0}: {1} korpi. Niz i glave zauzimaju oko {2} MiB (modul strane dobija najvise {3} MiB), a pravljenje glava traje oko {4} s ({5}). {6}Stara mapa se unistava pre poziva. Nastaviti?',
      'mapa.potvrda.procena': 'procena',
      'mapa.potvrda.mereno': 'prema poslednjem merenju na ovom racunaru',
      'mapa.potvrda.vise': 'To je vise nego sto strana ima: hm_inicijalizuj ce vratiti 1. ',
      'mapa.potvrda.size_t': 'Tabela ne staje u 32-bitni size_t: hm_inicijalizuj ce odmah vratiti 1. ',
      'mapa.init.otkazano': 'hm_inicijalizuj nije pozvan; mapa je ostala kakva je bila.',
      'mapa.unisti': 'hm_unisti: svi unosi, glave i niz su oslobodjeni; korpe je null, broj_korpi i broj_elemenata 0; stepen, a, b i bitovi ostaju.',
      'mapa.nadji.0': 'nadjen: {0} -> {1}',
      'mapa.nadji.2': 'kljuca nema u mapi',
      'mapa.nadji.2.null': 'mapa nije inicijalizovana (korpe null)',
      'mapa.obrisi.0': 'unos je uklonjen iz lanca; broj_elemenata je manji za 1, tabela se ne smanjuje',
      'mapa.obrisi.1': 'mapa nije inicijalizovana (korpe null); nista se ne menja',
      'mapa.obrisi.2': 'kljuca nema; nista se ne menja',
      'mapa.demo': 'hm_demo, korak {0} od {1}: {2}',
      'mapa.demo.kraj': 'Program bi se zavrsio sa izlaznim statusom {0}.',
      // Hash map panel: labels, live announcements and the table's text alternative
      'mapa.oznaka.seme': 'Seme (srand)',
      'mapa.pomoc.seme': 'Seme ponavlja tok samo na ovoj strani: rand u pregledacu nije glibc-ov, pa isto seme daje druge parametre a i b nego izvorni hm_demo.',
      'mapa.dugme.demo': 'Tok hm_demo: sledeci korak',
      'mapa.oznaka.izlaz': 'Standardni izlaz toka hm_demo:',
      'mapa.oznaka.pre': 'Tabela pre rasta',
      'mapa.oznaka.posle': 'Tabela posle rasta',
      'mapa.oznaka.tabela': 'Tabela hes mape',
      'mapa.opis.korpa': 'korpa {0}, lanac od {1}:',
      'mapa.opis.prazna': 'korpa {0}: prazan lanac (null)',
      'mapa.opis.unos': 'kljuc {0}, vrednost {1}',
      'mapa.opis.stigao': 'upravo stigao',

      // Programs panel
      'programi.radi': '{0} (radi...)',
      'programi.status.greska': 'nije pokrenut',
      'programi.greska': '{0} nije pokrenut: {1}',
      'programi.uvod': 'Svaki program radi u novoj instanci svog modula. tree_demo cita ulaz.txt i ulaz2.txt iz polja panela Stablo pretrage.',
      'programi.dugme.avl_demo': 'Pokreni avl_demo',
      'programi.dugme.tree_demo': 'Pokreni tree_demo',
      'programi.dugme.hm_demo': 'Pokreni hm_demo',
      'programi.oznaka.ime': 'Program:',
      'programi.oznaka.status': ', izlazni status:',
      'programi.oznaka.izlaz': 'Standardni izlaz:',
      'programi.oznaka.greske': 'Standardni izlaz za greske:',
      'programi.najava': '{0} je zavrsen, izlazni status {1}.',

    },
    en: {
      // The page
      'strana.naslov': 'Structures: AVL tree, search tree, hash map',
      'strana.ime': 'Structures',
      'strana.podnaslov': 'AVL tree, search tree and hash map: this page runs the same modules that the programs link.',
      'strana.jezik': 'Language',
      'strana.paneli': 'Panels',
      'strana.tab.avl': 'AVL tree',
      'strana.tab.stablo': 'Search tree',
      'strana.tab.mapa': 'Hash map',
      'strana.tab.programi': 'Programs',
      'strana.ucitavanje': 'Loading the modules...',
      'strana.neucitano': 'The modules did not load: {0}',
      'strana.jezik.sr': 'Srpski',
      'strana.jezik.en': 'English',

      // AVL panel


      // Text alternatives of the drawn trees (opis.js)
      'opis.koren': 'root {0}',
      'opis.levo': 'left child {0} of {1}',
      'opis.desno': 'right child {0} of {1}',
      'opis.prazno': 'the tree is empty',

      // Search tree panel
      'stablo.sazetak': 'The tree is too large to draw.\nnodes: {0}\nheight: {1}\nfirst levels:\n{2}',
      'stablo.duzina': '({0} characters)',
      'stablo.duzina.pocetak': '({0} characters, the beginning shown)',
      'stablo.sirina.0': 'returns 0: the walk is complete.',
      'stablo.sirina.-1': 'returns -1: a queue cell cannot be allocated; what was printed stays, the walk is not complete.',
      'stablo.prazno': 'the tree is empty (root null)',
      'stablo.velicina': '{0} nodes, height {1}',
      'stablo.poziv': '{0}: {1} returns {2}: {3}. Now: {4}.',
      'stablo.sveze': 'Before the call the page released the old tree (obrisi_stablo), as tree_demo does, since the loader extends it.',
      'stablo.lista.0.kraj': 'read to the end of the file; all {0} numbers are in the tree',
      'stablo.lista.0.tekst': 'reading stops at the text "{1}", which does not begin a number; the {0} numbers before it are in the tree, the rest is ignored',
      'stablo.lista.1': 'a node cannot be allocated; the numbers before it are in the tree',
      'stablo.lista.2.opseg': 'the number {0} is outside the 32-bit range; the {1} numbers before it are in the tree',
      'stablo.lista.2.datoteka': 'the file cannot be opened (the tree is untouched) or read (the numbers before the error are in the tree)',
      'stablo.nivoi.0': 'the tree is built level by level; the previous tree is released',
      'stablo.nivoi.0.null': 'the first token is "null": the tree is empty (root null); the previous tree is released',
      'stablo.nivoi.1.red': 'no memory to read the first line; the tree is untouched',
      'stablo.nivoi.1.gradnja': 'memory ran out while building; the previous and the partial tree are released, the root is null',
      'stablo.nivoi.1.prazno': 'no memory; the root is null, as it was before the call',
      'stablo.nivoi.2.prazna': 'the file is empty (no first line); the tree is untouched',
      'stablo.nivoi.2.datoteka': 'the file cannot be opened or read; the tree is untouched',
      'stablo.nivoi.2.nul': 'the first line holds a NUL byte; the previous tree is released, the root is null',
      'stablo.nivoi.2.bez': 'the first line holds no token; the previous tree is released, the root is null',
      'stablo.nivoi.2.token': 'the token "{0}" (number {1}) is neither "null" nor a 32-bit integer; the previous and the partial tree are released, the root is null',
      'stablo.neslaganje': 'ERROR: the result and the root after the call disagree with the page\'s reading of the file',
      'stablo.potvrda': 'The text holds {0} numbers or tokens, more than {1}. Loading may hold the page for more than a second. Go on?',
      'stablo.odustato': 'Loading cancelled; the tree is unchanged.',
      'stablo.ucitavam': '{0}: {1} is running...',
      'stablo.bez-putanje': 'No memory even for the file name; the loader was not called.',
      'stablo.vreme': 'loading {0} ms, printing and drawing {1} ms',
      'stablo.vrednost.greska': 'The value must be a decimal integer from -2147483648 to 2147483647.',
      'stablo.dodaj': 'dodaj_u_stablo({0}) returns {1}: {2}. Now: {3}.',
      'stablo.dodaj.0': 'inserted',
      'stablo.dodaj.1': 'a node cannot be allocated; the tree is unchanged',
      'stablo.kopirano': 'The whole line is copied.',
      'stablo.korak.koren': 'inicijalizuj_red, then enqueue of the root: the root is queued.',
      'stablo.korak.prazno': 'inicijalizuj_red: the tree is empty, the queue stays empty.',
      'stablo.korak.dequeue': 'dequeue: {0} is printed; enqueue of the children: {1}.',
      'stablo.korak.nista': 'no children',
      'stablo.korak.enqueue.1': 'enqueue returns 1: no memory; the queue is unchanged and the walk stops.',
      'stablo.korak.isto': 'dequeue returns 2: the queue is empty, the walk is over. The replayed line equals the output of ispisi_stablo_po_sirini.',
      'stablo.korak.razlika': 'dequeue returns 2: the queue is empty, the walk is over. ERROR: the replayed line differs from the module\'s output.',
      'stablo.korak.zaustavljeno': 'Stopped; the step button or the run button goes on.',
      'stablo.korak.tece': 'The walk is running: {0} nodes printed...',
      'stablo.red': 'queue ({0}): {1}\nprinted: {2}',
      'stablo.znak.ispisan': 'out {0}',
      'stablo.znak.red': 'queue {0}',
      'stablo.znak.tekuci': 'dequeue',
      // Search tree panel: labels, live announcements and the drawing's text alternative
      'stablo.oznaka.ulaz': 'ulaz.txt (a list of numbers)',
      'stablo.oznaka.ulaz2': 'ulaz2.txt (level by level)',
      'stablo.dugme.lista': 'Load: ucitaj_stablo_iz_datoteke',
      'stablo.dugme.nivoi': 'Load: ucitaj_nesortirano_stablo',
      'stablo.oznaka.vrednost': 'Value',
      'stablo.dugme.korak': 'Breadth-first step',
      'stablo.dugme.do-kraja': 'To the end',
      'stablo.dugme.zaustavi': 'Stop',
      'stablo.dugme.kopiraj': 'Copy the whole line',
      'stablo.oznaka.crtez': 'Drawing of the search tree',
      'stablo.oznaka.sazetak': 'Summary of the tree',
      'stablo.oznaka.red': 'The queue during the breadth-first walk:',
      'stablo.oznaka.sirina': 'Breadth-first printout',
      'stablo.pomoc.znaci': 'On the drawing: "dequeue" is the node just taken out of the queue (thicker frame), "queue n" is n-th in the queue (dashed frame), "out n" is printed n-th.',
      'stablo.najava.korak': '{0} Queue: {1}.',
      'stablo.najava.prazan-red': 'empty',
      'stablo.opis.sazetak': 'The tree is not drawn; its summary is below.',

      // Hash map panel
      'mapa.korpe.vise': '{0} buckets, {1} non-empty: the first {2} are shown, {3} more non-empty ones are not; empty buckets are not shown.',
      'mapa.glava': 'head',
      'mapa.podaci.null': 'The map is not initialised (korpe = null, broj_korpi 0, broj_elemenata 0); stepen {0}, a {1}, b {2}, bitovi {3}.',
      'mapa.podaci': 'broj_korpi {0}, broj_elemenata {1}, load {2}, stepen {3}, a {4}, b {5}, bitovi {6}',
      'mapa.broj.greska': '{0} must be a decimal integer from {1} to {2}.',
      'mapa.polje.stepen': 'The exponent',
      'mapa.polje.seme': 'The seed',
      'mapa.polje.kljuc': 'The key',
      'mapa.polje.vrednost': 'The value',
      'mapa.poziv': '{0} returns {1}: {2}',
      'mapa.ubaci.0.dodat': 'the key is added at the front of its chain; broj_elemenata is one higher',
      'mapa.ubaci.0.zamenjen': 'the key is already in the map: its value is replaced, broj_elemenata is the same',
      'mapa.ubaci.1.null': 'the map is not initialised (korpe null); nothing changes',
      'mapa.ubaci.1.rast': 'no memory to grow the table; the map is exactly as it was, the key is not stored',
      'mapa.ubaci.1.unos': 'no memory for the entry; the map is without the key, otherwise unchanged',
      'mapa.ubaci.1.unos.rast': 'the table grew, but there is no memory for the entry; the map is without the key, and the growth stays',
      'mapa.rast': 'Growth before the insertion: {0} -> {1} buckets, since {2}/{0} > 0.75; new a and b. The entries move in the order of the old buckets, each to the front of its new chain.',
      'mapa.rast.provereno': 'Checked: the relinking gives the module\'s new table.',
      'mapa.rast.greska': 'ERROR: the module\'s new table differs from the relinking.',
      'mapa.init.opseg': 'the exponent is not from 1 to 31; the module refuses it and touches nothing, the map is as it was',
      'mapa.neslaganje': 'ERROR: the result disagrees with the header',
      'mapa.init.0': 'the previous map is destroyed (hm_unisti), an empty table of {0} buckets is made',
      'mapa.init.1.memorija': 'the previous map is destroyed (hm_unisti), and there is no memory for a table of 2^{0} buckets: korpe is null, nothing stays allocated',
      'mapa.init.1.size_t': 'the previous map is destroyed (hm_unisti), and a table of 2^{0} buckets does not fit a 32-bit size_t, so the module never asks for it: korpe is null',
      'mapa.seme': '(seed {0}; {1} ms)',
      'mapa.potvrda': 'Exponent {0}: {1} buckets. The array and the heads take about {2} MiB (the page\'s module gets at most {3} MiB), and making the heads takes about {4} s ({5}). {6}The old map is destroyed before the call. Go on?',
      'mapa.potvrda.procena': 'an estimate',
      'mapa.potvrda.mereno': 'from the last measurement on this computer',
      'mapa.potvrda.vise': 'That is more than the page has: hm_inicijalizuj will return 1. ',
      'mapa.potvrda.size_t': 'The table does not fit a 32-bit size_t: hm_inicijalizuj will return 1 at once. ',
      'mapa.init.otkazano': 'hm_inicijalizuj was not called; the map is as it was.',
      'mapa.unisti': 'hm_unisti: every entry, head and the array are released; korpe is null, broj_korpi and broj_elemenata 0; stepen, a, b and bitovi stay.',
      'mapa.nadji.0': 'found: {0} -> {1}',
      'mapa.nadji.2': 'the key is not in the map',
      'mapa.nadji.2.null': 'the map is not initialised (korpe null)',
      'mapa.obrisi.0': 'the entry is unlinked from its chain; broj_elemenata is one lower, the table never shrinks',
      'mapa.obrisi.1': 'the map is not initialised (korpe null); nothing changes',
      'mapa.obrisi.2': 'the key is absent; nothing changes',
      'mapa.demo': 'hm_demo, step {0} of {1}: {2}',
      'mapa.demo.kraj': 'The program would end with exit status {0}.',
      // Hash map panel: labels, live announcements and the table's text alternative
      'mapa.oznaka.seme': 'Seed (srand)',
      'mapa.pomoc.seme': 'The seed repeats a run only on this page: the browser\'s rand is not glibc\'s, so the same seed gives other parameters a and b than the original hm_demo.',
      'mapa.dugme.demo': 'The hm_demo run: next step',
      'mapa.oznaka.izlaz': 'Standard output of the hm_demo run:',
      'mapa.oznaka.pre': 'The table before the growth',
      'mapa.oznaka.posle': 'The table after the growth',
      'mapa.oznaka.tabela': 'The hash map\'s table',
      'mapa.opis.korpa': 'bucket {0}, a chain of {1}:',
      'mapa.opis.prazna': 'bucket {0}: an empty chain (null)',
      'mapa.opis.unos': 'key {0}, value {1}',
      'mapa.opis.stigao': 'just arrived',

      // Programs panel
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

    }
  };
  // The learner's choice is remembered under this key; Serbian is the default.
  var KLJUC = 'strukture.jezik';
  var jezik = 'sr';
  var slusaoci = [];
  try {
    var zapamcen = window.localStorage.getItem(KLJUC);
    if (zapamcen && tabele.hasOwnProperty(zapamcen)) { jezik = zapamcen; }
  } catch (e) {
    // Storage refused (private mode, a policy): the page stays in Serbian.
  }
  document.documentElement.lang = jezik;

  // The text under kljuc in the current language, with {i} replaced by the
  // i-th further argument. A missing text logs a console error and shows its
  // key, so that a gap is seen rather than hidden.
  function t(kljuc) {
    var tekst = tabele[jezik].hasOwnProperty(kljuc) ? tabele[jezik][kljuc] : undefined;
    if (tekst === undefined) {
      console.error('nema teksta "' + kljuc + '" za jezik ' + jezik);
      return kljuc;
    }
    var argumenti = Array.prototype.slice.call(arguments, 1);
    return tekst.replace(/\{(\d+)\}/g, function (ceo, i) {
      return i < argumenti.length ? String(argumenti[i]) : ceo;
    });
  }

  // Switches to the language novi ('sr' or 'en'; anything else is ignored),
  // remembers it, sets the page's lang attribute and calls every function
  // given to naPromenu, in the order given, with the new language.
  function postavi(novi) {
    if (!tabele.hasOwnProperty(novi) || novi === jezik) { return; }
    jezik = novi;
    document.documentElement.lang = jezik;
    try { window.localStorage.setItem(KLJUC, jezik); } catch (e) { /* not remembered */ }
    slusaoci.forEach(function (f) { f(jezik); });
  }

  // Fills every element under koren that names a text: data-tekst for its
  // content, data-tekst-oznaka for its aria-label.
  function prevedi(koren) {
    Array.prototype.forEach.call(koren.querySelectorAll('[data-tekst]'), function (e) {
      e.textContent = t(e.getAttribute('data-tekst'));
    });
    Array.prototype.forEach.call(koren.querySelectorAll('[data-tekst-oznaka]'), function (e) {
      e.setAttribute('aria-label', t(e.getAttribute('data-tekst-oznaka')));
    });
  }

  return {
    t: t,
    tabele: tabele,
    kljuc: KLJUC,
    jezik: function () { return jezik; },
    postavi: postavi,
    // f(jezik) after each change of language: a panel re-renders its texts.
    naPromenu: function (f) { slusaoci.push(f); },
    prevedi: prevedi
  };
})();
