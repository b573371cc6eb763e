"""The page in headless Chromium, driven as a learner would drive it: clicks and
typed keys, with the text and drawings it shows compared with the native
programs' output.

    python3 tests/web/test_page.py PAGE NATIVE_BUILD SCREENSHOT_FOLDER

PAGE is build-web/web/index.html, NATIVE_BUILD the folder holding the native
avl_demo, tree_demo and hm_demo. Screenshots of every panel, at full and at
phone width, go to SCREENSHOT_FOLDER. Needs Debian's chromium,
chromium-driver and python3-selenium. The accessibility checks need
AXE_CORE, the path of axe.min.js from axe-core (see tests/web/axe.py); the
tests that run axe fail without it.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import axe

PAGE, NATIVE, SHOTS = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"


def native(program, folder=None):
    r = subprocess.run([str(NATIVE / program)], cwd=folder, capture_output=True, check=False)
    return r.stdout.decode("latin1"), r.returncode


def native_tree_demo(ulaz, ulaz2):
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "ulaz.txt").write_text(ulaz)
        pathlib.Path(folder, "ulaz2.txt").write_text(ulaz2)
        return native("tree_demo", folder)


# An AVL tree as the algorithm builds it, written here once more, to tell
# which rebalancings an operation must name: [key, height, left, right].
def _h(n):
    return n[1] if n else -1


def _update(n):
    n[1] = max(_h(n[2]), _h(n[3])) + 1


def _right(y):
    x = y[2]
    y[2], x[3] = x[3], y
    _update(y)
    _update(x)
    return x


def _left(x):
    y = x[3]
    x[3], y[2] = y[2], x
    _update(x)
    _update(y)
    return y


def _rebalance(n, log):
    b = _h(n[2]) - _h(n[3])
    if b > 1:
        if _h(n[2][2]) < _h(n[2][3]):
            log.append(("levo-desno", n[0]))
            n[2] = _left(n[2])
        else:
            log.append(("udesno", n[0]))
        return _right(n)
    if b < -1:
        if _h(n[3][2]) > _h(n[3][3]):
            log.append(("desno-levo", n[0]))
            n[3] = _right(n[3])
        else:
            log.append(("ulevo", n[0]))
        return _left(n)
    return n


def avl_insert(n, k, log):
    if not n:
        return [k, 0, None, None]
    if k > n[0]:
        n[3] = avl_insert(n[3], k, log)
    else:
        n[2] = avl_insert(n[2], k, log)
    _update(n)
    return _rebalance(n, log)


def _take_min(n, box, log):
    if not n[2]:
        box.append(n[0])
        return n[3]
    n[2] = _take_min(n[2], box, log)
    _update(n)
    return _rebalance(n, log)


def avl_erase(n, k, log):
    if not n:
        return None
    if k < n[0]:
        n[2] = avl_erase(n[2], k, log)
    elif k > n[0]:
        n[3] = avl_erase(n[3], k, log)
    else:
        if not n[2]:
            return n[3]
        if not n[3]:
            return n[2]
        box = []
        n[3] = _take_min(n[3], box, log)
        n[0] = box[0]
    _update(n)
    return _rebalance(n, log)


def named(log):
    words = {"udesno": "jednostruka rotacija udesno", "ulevo": "jednostruka rotacija ulevo",
             "levo-desno": "dvostruka rotacija levo-desno", "desno-levo": "dvostruka rotacija desno-levo"}
    return ", ".join(f"{words[kind]} kod {key}" for kind, key in log) or "nema rebalansiranja"


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        options = webdriver.ChromeOptions()
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=1280,900"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        cls.profile = tempfile.mkdtemp()
        options.add_argument("--user-data-dir=" + cls.profile)
        options.binary_location = os.environ.get("CHROMIUM", shutil.which("chromium") or "/usr/bin/chromium")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver = os.environ.get("CHROMEDRIVER", shutil.which("chromedriver") or "/usr/bin/chromedriver")
        cls.d = webdriver.Chrome(service=Service(driver), options=options)
        cls.console = []

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.d.set_window_size(1280, 900)
        # The tests share one browser profile: each starts without a remembered language.
        if self.d.current_url.startswith("file:"):
            self.d.execute_script("if (window.Tekstovi) { localStorage.removeItem(Tekstovi.kljuc); }")
        self.d.get(PAGE.as_uri())
        for _ in range(200):
            if self.d.execute_script("return document.body.dataset.spremno") == "da":
                break
            time.sleep(0.05)
        self.assertEqual(self.d.execute_script("return document.body.dataset.spremno"), "da", "modules did not load")

    def tearDown(self):
        # Every test's console, checked in the last test and shown on failure.
        type(self).console += [e for e in self.d.get_log("browser") if e["level"] == "SEVERE"]

    # ---- helpers
    def text(self, element_id):
        return self.d.execute_script(f"return document.getElementById('{element_id}').textContent")

    def click(self, element_id):
        self.d.find_element(By.ID, element_id).click()

    def click_text(self, text):
        self.d.find_element(By.XPATH, f"//button[text()='{text}']").click()

    def type_into(self, element_id, value):
        field = self.d.find_element(By.ID, element_id)
        field.clear()
        field.send_keys(value)

    def tab(self, name):
        self.click("tab-" + name)

    def labels(self, svg_id):
        return self.d.execute_script(
            f"return Array.from(document.querySelectorAll('#{svg_id} text.oznaka')).map(t => t.textContent)")

    def avl(self, operation, key):
        self.type_into("avl-kljuc", str(key))
        self.click("avl-" + operation)

    def shoot(self, name):
        SHOTS.mkdir(parents=True, exist_ok=True)
        for width, height, suffix in ((1280, 900, "full"), (390, 844, "phone")):
            self.d.set_window_size(width, height)
            time.sleep(0.3)
            self.d.save_screenshot(str(SHOTS / f"{name}-{suffix}.png"))
        self.d.set_window_size(1280, 900)

    # ---- the AVL panel
    def test_avl_demo_run_shows_avl_demo_tree_and_lines(self):
        out, _ = native("avl_demo")
        lines = out.split("\n")
        after_insertions = lines[1] + "\n"
        after_deletion = lines[lines.index("Inorder posle brisanja 40:") + 1] + "\n"
        for _ in range(6):
            self.click("avl-demo")
        self.assertEqual(self.text("avl-inorder"), after_insertions)
        self.assertEqual(sorted(self.labels("avl-crtez")), sorted(after_insertions.split()))
        self.assertEqual(self.text("avl-provera"), "OK")
        sideways = out.split("Stablo (sideways) posle ubacivanja:\n")[1].split("\n\n")[0] + "\n"
        self.assertEqual(self.text("avl-sideways"), sideways)
        self.click("avl-demo")  # the lookup of 25
        self.assertIn("POSTOJI", self.text("avl-poruka"))
        self.click("avl-demo")  # the deletion of 40
        self.assertEqual(self.text("avl-inorder"), after_deletion)
        self.assertEqual(sorted(self.labels("avl-crtez")), sorted(after_deletion.split()))
        self.assertEqual(self.text("avl-model"), "")
        self.shoot("avl")

    def test_insertions_name_the_right_left_rotation_at_20(self):
        for key in (10, 20, 30, 40, 50):
            self.avl("ubaci", key)
        self.avl("ubaci", 25)
        self.assertEqual(self.text("avl-rebalans"),
                         "Rebalansiranja (odozdo nagore): dvostruka rotacija desno-levo kod 20")
        self.assertIn("dvostruka rotacija desno-levo kod 20", self.text("avl-dnevnik"))

    def test_deletion_names_every_rebalancing(self):
        keys = [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39]
        root = None
        for key in keys:
            root = avl_insert(root, key, [])
            self.avl("ubaci", key)
        log = []
        avl_erase(root, 1, log)
        self.assertGreaterEqual(len(log), 2, "the case must rebalance at several nodes")
        self.avl("obrisi", 1)
        self.assertEqual(self.text("avl-rebalans"), "Rebalansiranja (odozdo nagore): " + named(log))
        self.assertEqual(self.text("avl-model"), "")
        self.assertEqual(self.text("avl-provera"), "OK")

    def test_log_replays_an_earlier_step(self):
        for key in (10, 20, 30, 40):
            self.avl("ubaci", key)
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[2].click()
        self.assertEqual(self.text("avl-poruka"), "Ponovljeno polako: avl_ubaci(30): true: ubacen")
        self.assertEqual(self.text("avl-rebalans"), "Rebalansiranja (odozdo nagore): jednostruka rotacija ulevo kod 10")
        self.assertEqual(sorted(self.labels("avl-crtez")), ["10(h=0,f=0)", "20(h=1,f=0)", "30(h=0,f=0)"])
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li.neprimenjeno")), 1)
        self.click_text("Nazad na kraj dnevnika")
        self.assertEqual(len(self.labels("avl-crtez")), 4)

    def test_practice_mode_marks_wrong_and_right_guesses(self):
        self.click("avl-vezba")
        self.type_into("avl-predvidjanje", "nema")
        self.avl("ubaci", 10)
        self.assertTrue(self.text("avl-vezba-ocena").startswith("Tacno"))
        self.type_into("avl-predvidjanje", "D 10")
        self.avl("ubaci", 20)
        self.assertTrue(self.text("avl-vezba-ocena").startswith("Netacno"), self.text("avl-vezba-ocena"))
        self.type_into("avl-predvidjanje", "L 10")
        self.avl("ubaci", 30)
        self.assertTrue(self.text("avl-vezba-ocena").startswith("Tacno"), self.text("avl-vezba-ocena"))

    def test_equal_key_moved_right_is_rejected_and_marked(self):
        for _ in range(3):
            self.avl("ubaci", 5)
        self.assertEqual(self.text("avl-provera"), "NE VALJA")
        marked = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.pogresan text')).map(t => t.textContent)")
        self.assertEqual(marked, ["5(h=0,f=0)"])

    def test_malformed_key_is_refused_and_changes_nothing(self):
        self.avl("ubaci", 7)
        before = (self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder"))
        for bad in ("12a", "2147483648", "1.5", "", "0x10"):
            self.avl("ubaci", bad)
            self.assertIn("Kljuc mora biti ceo dekadni broj", self.text("avl-greska"), bad)
            self.assertEqual((self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder")), before)

    # ---- the search-tree panel
    def test_search_tree_panel_prints_tree_demo_lines_on_the_examples(self):
        out, _ = native("tree_demo", EXAMPLES)
        lines = out.split("\n")
        self.tab("stablo")
        self.click("stablo-ucitaj-listu")
        self.assertEqual(self.text("stablo-sirina"), lines[6])
        self.assertTrue(self.text("stablo-rezultat").startswith("ulaz.txt: ucitaj_stablo_iz_datoteke vraca 0:"))
        self.click("stablo-ucitaj-nivoe")
        self.assertEqual(self.text("stablo-sirina"), lines[7])
        self.click("stablo-do-kraja")
        self.assertIn("Ponovljeni red je isti kao ispis", self.text("stablo-korak-poruka"))
        self.shoot("stablo")

    def test_sorted_million_numbers_load_as_a_summary(self):
        self.tab("stablo")
        self.d.execute_script(
            "document.getElementById('stablo-ulaz').value = Array.from({length: 1000000}, (_, i) => i + 1).join('\\n')")
        self.click("stablo-ucitaj-listu")
        self.assertIn("cvorova: 1000000\nvisina: 999999", self.text("stablo-sazetak"))
        self.assertIn("6888896 znakova", self.text("stablo-duzina"))
        line = self.d.execute_script("return document.getElementById('stablo-sirina').dataset.ceo")
        self.assertTrue(line.startswith("1 2 3 ") and line.endswith(" 999999 1000000 "))
        print("\n10^6 sorted numbers:", self.text("stablo-vreme"), file=sys.stderr)

    # ---- the hash-map panel
    def test_hash_map_demo_grows_to_128_buckets_and_deletes_13(self):
        self.tab("mapa")
        for _ in range(8):
            self.click("mapa-demo")
        self.assertIn("Rast pre ubacivanja: 8 -> 16 korpi", self.text("mapa-rast"))
        self.assertIn("Provereno", self.text("mapa-rast"))
        self.shoot("mapa-rast")
        for _ in range(42):
            self.click("mapa-demo")
        time.sleep(0.2)
        self.assertIn("broj_korpi 128, broj_elemenata 50,", self.text("mapa-podaci"))
        self.assertIn("Provereno: premestanje daje isto sto i nova tabela modula.", self.text("mapa-rast"))
        for key in range(50):
            self.type_into("mapa-kljuc", str(key))
            self.click("mapa-nadji")
            self.assertEqual(self.text("mapa-poruka"), f"hm_nadji vraca 0: nadjen: {key} -> {key * key}")
        self.type_into("mapa-kljuc", "13")
        self.click("mapa-obrisi")
        self.assertIn("broj_elemenata 49,", self.text("mapa-podaci"))
        self.click("mapa-nadji")
        self.assertTrue(self.text("mapa-poruka").startswith("hm_nadji vraca 2:"))
        self.shoot("mapa")

    def test_rejected_exponent_shows_its_result(self):
        self.tab("mapa")
        for exponent in ("0", "32", "31"):
            self.type_into("mapa-stepen", exponent)
            self.click("mapa-init")
            self.assertTrue(self.text("mapa-poruka").startswith("hm_inicijalizuj vraca 1:"), exponent)
        self.type_into("mapa-stepen", "-1")
        self.click("mapa-init")
        self.assertIn("Stepen mora biti", self.text("mapa-greska"))

    # ---- the program tab
    def run_program(self, name):
        self.tab("programi")
        self.d.execute_script("document.getElementById('program-status').textContent = ''")
        self.click("program-" + name)
        for _ in range(200):
            if self.text("program-status") != "":
                break
            time.sleep(0.05)
        return self.text("program-izlaz"), int(self.text("program-status"))

    def test_programs_print_what_the_native_programs_print(self):
        self.assertEqual(self.run_program("avl_demo"), native("avl_demo"))
        self.assertEqual(self.run_program("hm_demo"), native("hm_demo"))
        self.assertEqual(self.run_program("tree_demo"), native("tree_demo", EXAMPLES))
        self.shoot("programi")
        self.tab("stablo")
        self.type_into("stablo-ulaz2", "[1, x]")
        out, status = self.run_program("tree_demo")
        self.assertEqual((out, status), native_tree_demo((EXAMPLES / "ulaz.txt").read_text(), "[1, x]"))
        self.assertEqual(status, 255)

    # ---- both languages, keyboard, contrast and axe-core
    def t(self, key, *args):
        return self.d.execute_script("return Tekstovi.t.apply(null, arguments)", key, *args)

    def choose_language(self, code):
        Select(self.d.find_element(By.ID, "jezik")).select_by_value(code)
        self.assertEqual(self.d.execute_script("return document.documentElement.lang"), code)

    LANGUAGES = ("sr", "en")

    def open_in(self, code):
        """The page freshly loaded, in the language code."""
        self.setUp()
        self.choose_language(code)

    def axe(self, state):
        """axe-core finds nothing at full and at phone width."""
        for width, height in ((1280, 900), (390, 844)):
            self.d.set_window_size(width, height)
            axe.assert_clean(self, f"{state}, {width} px wide")
        self.d.set_window_size(1280, 900)

    def test_text_tables_have_the_same_keys_and_arguments(self):
        tables = self.d.execute_script("return Tekstovi.tabele")
        self.assertEqual(sorted(tables), ["en", "sr"])
        sr, en = tables["sr"], tables["en"]
        self.assertEqual(sorted(set(sr) - set(en)), [], "only in the Serbian table")
        self.assertEqual(sorted(set(en) - set(sr)), [], "only in the English table")
        for key in sr:
            self.assertTrue(sr[key] and en[key], key)
            self.assertEqual(sorted(set(re.findall(r"\{\d+\}", sr[key]))),
                             sorted(set(re.findall(r"\{\d+\}", en[key]))), key)

    def test_missing_text_logs_a_console_error_and_shows_its_key(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.assertEqual(self.t("strana.nema.ovog.teksta"), "strana.nema.ovog.teksta")
                entries = self.d.get_log("browser")
                ours = [e for e in entries if e["level"] == "SEVERE" and "strana.nema.ovog.teksta" in e["message"]]
                self.assertEqual(len(ours), 1, entries)
                self.assertIn("za jezik " + code, ours[0]["message"])
                type(self).console += [e for e in entries if e["level"] == "SEVERE" and e not in ours]

    def test_language_switch_translates_the_page_and_is_remembered(self):
        tables = self.d.execute_script("return Tekstovi.tabele")
        key = self.d.execute_script("return Tekstovi.kljuc")

        def shown():
            return self.d.execute_script("""
              return {lang: document.documentElement.lang, title: document.title,
                      choice: document.getElementById('jezik').value,
                      tabs: document.querySelector('[role=tablist]').getAttribute('aria-label'),
                      texts: Array.from(document.querySelectorAll('[data-tekst]'))
                        .map(e => [e.getAttribute('data-tekst'), e.textContent])}""")

        def check(code):
            page = shown()
            self.assertEqual((page["lang"], page["choice"]), (code, code))
            self.assertEqual(page["title"], tables[code]["strana.naslov"])
            self.assertEqual(page["tabs"], tables[code]["strana.paneli"])
            header = {"strana.ime", "strana.podnaslov", "strana.jezik", "strana.jezik.sr", "strana.jezik.en",
                      "strana.tab.avl", "strana.tab.stablo", "strana.tab.mapa", "strana.tab.programi"}
            self.assertLessEqual(header, {name for name, _ in page["texts"]})
            for name, text in page["texts"]:
                self.assertEqual(text, tables[code][name], name)

        self.assertIsNone(self.d.execute_script("return localStorage.getItem(arguments[0])", key))
        check("sr")
        self.d.execute_script("window.promene = []; Tekstovi.naPromenu(j => promene.push(j))")
        for code in ("en", "sr", "en"):
            self.choose_language(code)
            check(code)
            self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "jezik")
            self.assertEqual(self.d.execute_script("return localStorage.getItem(arguments[0])", key), code)
        self.assertEqual(self.d.execute_script("return promene"), ["en", "sr", "en"])
        self.d.refresh()  # setUp would forget the choice
        for _ in range(200):
            if self.d.execute_script("return document.body.dataset.spremno") == "da":
                break
            time.sleep(0.05)
        check("en")

    def test_tabs_follow_arrows_home_and_end_with_one_tab_in_the_tab_order(self):
        tabs = ["avl", "stablo", "mapa", "programi"]

        def state():
            return self.d.execute_script("""
              return Array.from(document.querySelectorAll('[role=tab]')).map(t => [
                t.id, t.getAttribute('aria-selected'), t.tabIndex,
                document.getElementById(t.getAttribute('aria-controls')).hidden])""")

        def expect(name):
            self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "tab-" + name)
            self.assertEqual(state(), [["tab-" + t, str(t == name).lower(), 0 if t == name else -1, t != name]
                                       for t in tabs])

        self.click("tab-mapa")
        expect("mapa")
        # Keys the tabs take must not also scroll the page.
        self.d.execute_script("window.nesprecene = [];"
                              "document.addEventListener('keydown', e => e.defaultPrevented || nesprecene.push(e.key))")
        for key, name in ((Keys.ARROW_RIGHT, "programi"), (Keys.ARROW_RIGHT, "avl"), (Keys.ARROW_LEFT, "programi"),
                          (Keys.HOME, "avl"), (Keys.ARROW_LEFT, "programi"), (Keys.END, "programi"),
                          (Keys.HOME, "avl"), (Keys.END, "programi"), (Keys.ARROW_LEFT, "mapa"),
                          (Keys.ARROW_LEFT, "stablo")):
            self.d.switch_to.active_element.send_keys(key)
            expect(name)
        self.assertEqual(self.d.execute_script("return nesprecene"), [])
        # Tab leaves the tab list for the panel, Shift+Tab comes back to the selected tab.
        self.d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertTrue(self.d.execute_script(
            "return document.getElementById('panel-stablo').contains(document.activeElement)"))
        self.d.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        expect("stablo")

    @staticmethod
    def _luminance(rgb):
        c = [v / 255 for v in rgb]
        c = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]

    @classmethod
    def contrast(cls, a, b):
        la, lb = sorted((cls._luminance(a), cls._luminance(b)), reverse=True)
        return (la + 0.05) / (lb + 0.05)

    # Computed colours as [r, g, b]: a colour over the background behind the
    # element (the nearest ancestor's opaque background, white at the root).
    COLOURS = """
      function rgba(s) {
        var m = /rgba?\\(([\\d.]+)[, ]+([\\d.]+)[, ]+([\\d.]+)(?:[, /]+([\\d.]+))?/.exec(s);
        return m ? [+m[1], +m[2], +m[3], m[4] === undefined ? 1 : +m[4]] : null;
      }
      function behind(e) {
        for (e = e.parentElement; e; e = e.parentElement) {
          var c = rgba(getComputedStyle(e).backgroundColor);
          if (c && c[3] === 1) { return c.slice(0, 3); }
        }
        return [255, 255, 255];
      }
      function over(c, b) { return c.slice(0, 3).map((v, i) => v * c[3] + b[i] * (1 - c[3])); }
    """

    def test_focus_rings_and_control_borders_have_3_to_1(self):
        controls = [("tab-avl", None), ("jezik", None), ("avl-kljuc", None), ("avl-ubaci", None),
                    ("avl-vezba", None), ("panel-avl summary", None), ("panel-avl .crtez-okvir", None),
                    ("avl-inorder", None), ("stablo-ulaz", "stablo"),
                    ("stablo-ucitaj-listu", "stablo")]
        for target, tab in controls:
            with self.subTest(control=target):
                if tab:
                    self.d.execute_script(f"document.getElementById('tab-{tab}').click()")
                selector = "#" + target
                ring = self.d.execute_script(self.COLOURS + """
                  var e = document.querySelector(arguments[0]);
                  e.focus();
                  var s = getComputedStyle(e);
                  var back = behind(e);
                  return {visible: e.matches(':focus-visible'), style: s.outlineStyle,
                          width: parseFloat(s.outlineWidth), colour: over(rgba(s.outlineColor), back),
                          border: over(rgba(s.borderTopColor), back), borderWidth: parseFloat(s.borderTopWidth),
                          back: back, inside: over(rgba(s.backgroundColor), back)}""", selector)
                self.assertTrue(ring["visible"], "focus by script after no pointer use shows the ring")
                self.assertNotEqual(ring["style"], "none")
                self.assertGreaterEqual(ring["width"], 2)
                self.assertGreaterEqual(self.contrast(ring["colour"], ring["back"]), 3, ring)
                if ring["borderWidth"] > 0:
                    self.assertGreaterEqual(self.contrast(ring["border"], ring["back"]), 3, ring)

    def test_texts_in_the_drawing_have_4_5_to_1_on_every_fill(self):
        for key in (20, 10, 30, 25, 35):
            self.avl("ubaci", key)
        self.avl("obrisi", 20)  # 25 travels into the deleted key's node
        travelling = self.d.execute_script(self.COLOURS + """
          var t = document.querySelector('#avl-crtez text.putnik');
          return t && {fill: rgba(getComputedStyle(t).fill),
                       frame: behind(document.getElementById('avl-crtez'))}""")
        self.assertIsNotNone(travelling, "no travelling key after a two-child deletion")
        self.assertGreaterEqual(self.contrast(travelling["fill"][:3], travelling["frame"]), 4.5, travelling)
        # Every kind of node the style sheet styles, drawn in the frame with a label
        # (a page from file:// cannot read its own sheet's rules).
        kinds = sorted({""} | set(re.findall(r"\.cvor((?:\.[\w-]+)*)\s+(?:rect|text)\b",
                                             (PAGE.parent / "style.css").read_text())))
        nodes = self.d.execute_script(self.COLOURS + """
          var svg = document.getElementById('avl-crtez');
          var frame = behind(svg);
          return arguments[0].map(function (kind) {
            var ns = 'http://www.w3.org/2000/svg';
            var g = document.createElementNS(ns, 'g');
            g.setAttribute('class', 'cvor' + kind.split('.').join(' '));
            var rect = g.appendChild(document.createElementNS(ns, 'rect'));
            var text = g.appendChild(document.createElementNS(ns, 'text'));
            text.setAttribute('class', 'oznaka');
            text.textContent = '1(h=0,f=0)';
            svg.appendChild(g);
            var r = getComputedStyle(rect), t = getComputedStyle(text);
            var fill = over(rgba(r.fill), frame);
            var result = {kind: kind, fill: fill, label: over(rgba(t.fill), fill),
                          stroke: over(rgba(r.stroke), frame), frame: frame};
            g.remove();
            return result;
          });""", kinds)
        self.assertLessEqual({"", ".nadjen", ".pogresan"}, set(kinds))
        for n in nodes:
            self.assertGreaterEqual(self.contrast(n["label"], n["fill"]), 4.5, n)
            self.assertGreaterEqual(self.contrast(n["stroke"], n["frame"]), 3, n)
        edge = self.d.execute_script(self.COLOURS + """
          var l = document.querySelector('#avl-crtez .ivice line');
          return {stroke: rgba(getComputedStyle(l).stroke), frame: behind(document.getElementById('avl-crtez'))}""")
        self.assertGreaterEqual(self.contrast(edge["stroke"][:3], edge["frame"]), 3, edge)

    def test_axe_finds_nothing_in_the_avl_panel(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.axe("the page at load")
                for _ in range(6):
                    self.click("avl-demo")
                self.click("avl-demo")  # the lookup of 25
                self.d.find_element(By.CSS_SELECTOR, "#panel-avl summary").click()
                self.axe("the AVL panel after avl_demo's insertions and lookup")
                self.click("avl-vezba")
                self.type_into("avl-predvidjanje", "D 10")
                for _ in range(3):
                    self.avl("ubaci", 5)
                self.axe("the AVL panel with equal keys out of order and a graded prediction")
                self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[0].click()
                self.axe("the AVL panel replaying its log")

    def test_axe_finds_nothing_in_the_search_tree_panel(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("stablo")
                self.click("stablo-ucitaj-listu")
                self.axe("the search tree after ulaz.txt")
                self.click("stablo-ucitaj-nivoe")
                self.click("stablo-korak")
                self.axe("the search tree after ulaz2.txt and one breadth-first step")
                self.click("stablo-do-kraja")
                self.type_into("stablo-vrednost", "6")
                self.click("stablo-dodaj")
                self.axe("the search tree after the whole walk and an insertion")
                self.d.execute_script("document.getElementById('stablo-ulaz').value = "
                                      "Array.from({length: 100000}, (_, i) => (i * 7919) % 100003).join(' ')")
                self.click("stablo-ucitaj-listu")
                self.axe("the search tree after 10^5 numbers")

    def test_axe_finds_nothing_in_the_hash_map_panel(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("mapa")
                for _ in range(8):
                    self.click("mapa-demo")
                self.axe("the hash map after growing to 16 buckets")
                for _ in range(42):
                    self.click("mapa-demo")
                self.type_into("mapa-kljuc", "13")
                self.click("mapa-nadji")
                self.axe("the hash map with 50 entries in 128 buckets")
                self.type_into("mapa-stepen", "0")
                self.click("mapa-init")
                self.type_into("mapa-stepen", "x")
                self.click("mapa-init")
                self.axe("the hash map after a refused exponent and a malformed one")

    def test_axe_finds_nothing_in_the_program_tab(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                for program in ("avl_demo", "tree_demo", "hm_demo"):
                    self.run_program(program)
                    self.axe("the program tab after " + program)

    def test_zz_console_has_no_errors(self):
        self.assertEqual(type(self).console, [])


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    print(f"{result.testsRun - len(result.failures) - len(result.errors)} passed, "
          f"{len(result.failures) + len(result.errors)} failed")
    sys.exit(0 if result.wasSuccessful() else 1)
