"""The hash map panel: hm_demo's run, every result named, the number fields, the chains as drawn, the entry just
arrived, the counted words, a large table and its estimate; each operation step by step on the timeline with its
index computation and its lines of korvel.cpp, a growth entry by entry in both tables, pause, slider and keys, the
list and the run to a step, the exercises graded as the module decides, the one-screen figures; axe-core."""
import pathlib
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from driver import SETTINGS, both_languages, large_input, native
from panels import PanelTest


class TestMapa(PanelTest):
    @both_languages
    def test_hash_map_demo_is_the_whole_run_of_hm_demo(self, code):
        out, _ = native("hm_demo")
        t = self.t
        self.tab("mapa")
        self.map_speed(0)
        for _ in range(9):
            self.click("mapa-demo")
        self.assertEqual(self.text("mapa-rast"), t("mapa.rast", 8, 16, 7) + " " + t("mapa.rast.provereno"))
        self.shoot("mapa-rast-" + code)
        for _ in range(43):
            self.click("mapa-demo")
        self.map_settled()
        self.assertIn("broj_korpi 128, broj_elemenata 50,", self.text("mapa-podaci"))
        self.assertTrue(self.text("mapa-rast").endswith(" " + t("mapa.rast.provereno")))
        self.assertEqual(self.text("mapa-poruka"), t("mapa.demo", 52, 55, t(
            "mapa.poziv", "hm_nadji(13)", 0, t("mapa.nadji.0", 13, 169))))
        self.assertEqual(self.text("mapa-demo-izlaz"), "13 -> 169\n")
        self.shoot("mapa-" + code)
        for _ in range(2):
            self.click("mapa-demo")
        self.assertIn("broj_elemenata 49,", self.text("mapa-podaci"))
        self.assertEqual(self.text("mapa-demo-izlaz"), out)
        self.click("mapa-demo")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.demo", 55, 55, t("mapa.unisti")) + " " +
                         t("mapa.demo.kraj", 0))
        self.assertEqual(self.text("mapa-podaci"), t("mapa.podaci.null", *self.d.execute_script(
            "return document.getElementById('mapa-podaci').textContent.match(/\\d+/g).slice(-4)")))

    @both_languages
    def test_every_result_of_the_map_operations_is_named(self, code):
        t = self.t

        def said(call, result, meaning, *args):
            return t("mapa.poziv", call, result, t(meaning, *args))
        self.tab("mapa")
        uninitialised = [
            ("mapa-ubaci", said("hm_ubaci(5, 25)", 1, "mapa.ubaci.1.null")),
            ("mapa-nadji", said("hm_nadji(5)", 2, "mapa.nadji.2.null")),
            ("mapa-obrisi", said("hm_obrisi(5)", 1, "mapa.obrisi.1")),
        ]
        for button, message in uninitialised:
            self.assertEqual(self.map_call(button, 5, 25), message)
        self.assertTrue(self.init_map(3).startswith(said("hm_inicijalizuj(3)", 0, "mapa.init.0", 8)))
        live = [
            ("mapa-ubaci", 5, 25, said("hm_ubaci(5, 25)", 0, "mapa.ubaci.0.dodat")),
            ("mapa-ubaci", 5, 26, said("hm_ubaci(5, 26)", 0, "mapa.ubaci.0.zamenjen")),
            ("mapa-nadji", 5, None, said("hm_nadji(5)", 0, "mapa.nadji.0", 5, 26)),
            ("mapa-nadji", 6, None, said("hm_nadji(6)", 2, "mapa.nadji.2")),
            ("mapa-obrisi", 6, None, said("hm_obrisi(6)", 2, "mapa.obrisi.2")),
            ("mapa-obrisi", 5, None, said("hm_obrisi(5)", 0, "mapa.obrisi.0")),
        ]
        for button, key, value, message in live:
            self.assertEqual(self.map_call(button, key, value), message)
        self.map_call("mapa-ubaci", 7, 49)
        found = said("hm_nadji(7)", 0, "mapa.nadji.0", 7, 49)
        # Refused exponents reach the module, which leaves the map as it is.
        kept = self.text("mapa-podaci")
        for exponent in ("0", "32", "4294967295"):
            self.assertEqual(self.init_map(exponent), said(f"hm_inicijalizuj({exponent})", 1, "mapa.init.opseg"))
            self.assertEqual(self.text("mapa-podaci"), kept)
            self.assertEqual(self.map_call("mapa-nadji", 7), found)
        # A valid exponent that cannot be met: the old map is gone, and why.
        for exponent in ("30", "31"):
            message = said(f"hm_inicijalizuj({exponent})", 1, "mapa.init.1.size_t", exponent, 2 ** int(exponent))
            self.type_into("mapa-stepen", exponent)
            self.click("mapa-init")
            self.assertIn(t("mapa.potvrda.size_t"), self.confirmation())
            self.click("dijalog-da")
            self.assertTrue(self.text("mapa-poruka").startswith(message), self.text("mapa-poruka"))
            self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci.null", "\x00").split("\x00")[0]))
        self.init_map(3)
        self.map_call("mapa-ubaci", 7, 49)
        ask = re.escape(t("mapa.potvrda", 25, 33554432, 640, 2048, t("mapa.potvrda.vreme", "\x00", "\x00", "\x00"),
                              "")).replace(
            "\x00", "[0-9.]+")
        self.type_into("mapa-stepen", "25")
        self.click("mapa-init")
        self.assertRegex(self.confirmation(), "^" + ask + "$")
        self.click("dijalog-ne")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.init.otkazano"))
        self.assertEqual(self.map_call("mapa-nadji", 7), found)
        # Out of memory: for the table, and for one entry.
        self.fill_heap()
        self.assertEqual(self.map_call("mapa-ubaci", 8, 64), said("hm_ubaci(8, 64)", 1, "mapa.ubaci.1.unos"))
        self.free_heap()
        for key in range(1, 7):
            self.map_call("mapa-ubaci", key, key)
        self.fill_heap()
        self.assertIn("broj_korpi 8, broj_elemenata 7,", self.text("mapa-podaci"))
        self.assertEqual(self.map_call("mapa-ubaci", 9, 81), said("hm_ubaci(9, 81)", 1, "mapa.ubaci.1.rast"))
        self.assertIn("broj_korpi 8, broj_elemenata 7,", self.text("mapa-podaci"))
        self.assertTrue(self.init_map(6).startswith(said("hm_inicijalizuj(6)", 1, "mapa.init.1.memorija", 6, 64)))
        self.free_heap()
        self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci.null", "\x00").split("\x00")[0]))

    @both_languages
    def test_number_fields_are_read_by_one_rule(self, code):
        # The exponent's error names the exponents the module accepts.
        for bad in ("x", "-1", "4294967296", "3.0"):
            with self.subTest(bad=bad):
                self.tab("mapa")
                self.type_into("mapa-stepen", bad)
                self.click("mapa-init")
                self.assertEqual(self.text("mapa-greska"), self.t("mapa.stepen.greska"))
                self.assertIn({"sr": "od 1 do 31", "en": "1 to 31"}[code], self.text("mapa-greska"))
        cases = [("mapa-seme", "mapa-init", "abc", "mapa.polje.seme", 0, 4294967295),
                 ("mapa-seme", "mapa-demo", "abc", "mapa.polje.seme", 0, 4294967295),
                 ("mapa-kljuc", "mapa-ubaci", "1.5", "mapa.polje.kljuc", -2147483648, 2147483647),
                 ("mapa-vrednost", "mapa-ubaci", "2147483648", "mapa.polje.vrednost", -2147483648, 2147483647),
                 ("mapa-kljuc", "mapa-nadji", "0x10", "mapa.polje.kljuc", -2147483648, 2147483647),
                 ("mapa-kljuc", "mapa-obrisi", "", "mapa.polje.kljuc", -2147483648, 2147483647)]
        self.tab("mapa")
        self.init_map(3)
        kept = self.text("mapa-podaci")
        for field, button, bad, name, low, high in cases:
            with self.subTest(field=field, button=button, bad=bad):
                self.type_into("mapa-stepen", "3")
                self.type_into("mapa-seme", "1")
                self.type_into("mapa-kljuc", "1")
                self.type_into("mapa-vrednost", "1")
                self.type_into(field, bad)
                self.click(button)
                self.assertEqual(self.text("mapa-greska"), self.t("mapa.broj.greska", self.t(name), low, high))
                self.assertEqual(self.text("mapa-podaci"), kept)

    @both_languages
    def test_a_new_result_or_error_replaces_the_one_before(self, code):
        t = self.t
        self.tab("mapa")
        refused = t("mapa.poziv", "hm_inicijalizuj(32)", 1, t("mapa.init.opseg"))
        key_error = t("mapa.broj.greska", t("mapa.polje.kljuc"), -2147483648, 2147483647)
        steps = [
            (lambda: self.init_map(32), refused, ""),
            (lambda: self.init_map("x"), "", t("mapa.stepen.greska")),
            (lambda: self.init_map(32), refused, ""),
            (lambda: self.map_call("mapa-nadji", "abc"), "", key_error),
            (lambda: self.map_call("mapa-ubaci", 5, 25), t("mapa.poziv", "hm_ubaci(5, 25)", 1, t("mapa.ubaci.1.null")), ""),
            (lambda: self.map_call("mapa-obrisi", ""), "", key_error),
        ]
        for n, (step, result, error) in enumerate(steps):
            step()
            self.assertEqual([self.text("mapa-poruka"), self.text("mapa-greska")], [result, error], f"step {n}")
        # Whichever is shown is worded again in the other language.
        self.map_call("mapa-nadji", 5)
        self.choose_language("en" if code == "sr" else "sr")
        self.assertEqual([self.text("mapa-poruka"), self.text("mapa-greska")],
                         [self.t("mapa.poziv", "hm_nadji(5)", 2, self.t("mapa.nadji.2.null")), ""])

    def test_chains_are_boxes_linked_by_arrows(self):
        self.tab("mapa")
        self.map_speed(0)
        self.init_map(1)
        for key in range(5):
            self.map_call("mapa-ubaci", key, key)
        self.map_settled()
        # The boxes as drawn; what a screen reader hears instead is beside them, unseen.
        rows = self.d.execute_script("""
            return Array.from(document.querySelectorAll('#mapa-tabela .korpa')).map(row =>
              Array.from(row.children).filter(e => !e.matches('.za-citac')).map(e => {
                const r = e.getBoundingClientRect();
                return [e.className.baseVal !== undefined ? e.className.baseVal : e.className, r.left, r.right,
                        r.top + r.height / 2, e.textContent];
              }))""")
        entries = 0
        for row in rows:
            kinds = [c[0].split()[0] for c in row]
            self.assertEqual(kinds[:2], ["indeks", "glava"])
            self.assertEqual(kinds[2:], ["strelica", "unos"] * ((len(kinds) - 4) // 2) + ["strelica", "kraj-lanca"])
            entries += kinds.count("unos")
            for a, b in zip(row, row[1:]):
                # Side by side, each arrow touching the boxes it links.
                self.assertLessEqual(a[2], b[1] + 0.5, row)
                self.assertLessEqual(b[1] - a[2], 8, row)
                self.assertAlmostEqual(a[3], b[3], delta=4)
        self.assertEqual(entries, 5)
        # The entry just arrived differs by its border's style, not by its colours alone.
        styles = self.d.execute_script("""
            const style = e => e && getComputedStyle(e).borderTopStyle;
            return [style(document.querySelector('#mapa-tabela .unos.stigao')),
                    style(document.querySelector('#mapa-tabela .unos:not(.stigao)'))]""")
        self.assertNotIn(None, styles)
        self.assertNotEqual(styles[0], styles[1])
        # Only the changed bucket's row is drawn again.
        for button, key in (("mapa-ubaci", 100), ("mapa-obrisi", 100), ("mapa-nadji", 3)):
            self.d.execute_script("document.querySelectorAll('#mapa-tabela .korpa').forEach(e => { e.star = true; })")
            self.map_call(button, key, key)
            redrawn = self.d.execute_script(
                "return Array.from(document.querySelectorAll('#mapa-tabela .korpa')).filter(e => !e.star)"
                ".map(e => e.textContent)")
            if button == "mapa-nadji":
                self.assertEqual(redrawn, [])
            else:
                self.assertEqual(len(redrawn), 1, button)
                self.assertEqual("100: 100" in redrawn[0], button == "mapa-ubaci", redrawn)
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#mapa-tabela .korpa")), 8)

    def arrived(self):
        """The keys drawn as just arrived, and those a screen reader hears so."""
        return self.d.execute_script("""
            return [Array.from(document.querySelectorAll('#mapa-tabela .unos.stigao')).map(e => e.dataset.kljuc),
                    Array.from(document.querySelectorAll('#mapa-tabela li'))
                      .filter(li => li.textContent.endsWith(', ' + arguments[0])).map(li => li.textContent)]""",
            self.t("mapa.opis.stigao"))

    @both_languages
    def test_only_the_newest_entry_is_marked_as_arrived(self, code):
        t = self.t
        heard = lambda k, v: [t("mapa.opis.unos", k, v) + ", " + t("mapa.opis.stigao")]  # noqa: E731
        self.tab("mapa")
        self.map_speed(0)
        for step in range(1, 41):
            self.click("mapa-demo")
            self.map_settled()
            if step >= 2:
                key = step - 2
                self.assertEqual(self.arrived(), [[str(key)], heard(key, key * key)], f"hm_demo step {step}")
        # By hand: a growth before 5, then two insertions into the larger table.
        self.init_map(2)
        for key in (1, 2, 3, 4, 5, 7, 6):
            self.map_call("mapa-ubaci", key, key)
            self.map_settled()
            self.assertEqual(self.arrived(), [[str(key)], heard(key, key)], f"hm_ubaci({key})")
        # A replaced value and a lookup arrive nowhere; a deletion keeps the newest entry's mark.
        self.map_call("mapa-obrisi", 1)
        self.assertEqual(self.arrived(), [["6"], heard(6, 6)])
        self.map_call("mapa-nadji", 6)
        self.assertEqual(self.arrived(), [["6"], heard(6, 6)])
        self.map_call("mapa-ubaci", 6, 66)
        self.assertEqual(self.arrived(), [[], []])
        # The mark follows a change of language.
        other = "en" if code == "sr" else "sr"
        self.map_call("mapa-ubaci", 8, 8)
        self.choose_language(other)
        self.assertEqual(self.arrived(), [["8"], [self.t("mapa.opis.unos", 8, 8) + ", " + self.t("mapa.opis.stigao")]])

    def record_growth(self):
        """Starts recording, for each drawing of the table, how many entries it
        shows, and each state the drawing and the panel pass through."""
        self.d.execute_script("""
            const tabela = document.getElementById('mapa-tabela');
            const panel = document.getElementById('panel-mapa');
            window.rast = {unosi: [], stanja: []};
            new MutationObserver(() => rast.unosi.push(tabela.querySelectorAll('.unos').length))
              .observe(tabela, {childList: true});
            new MutationObserver(() => rast.stanja.push([panel.getAttribute('aria-busy'), tabela.dataset.animacija]))
              .observe(panel, {attributes: true, subtree: true, attributeFilter: ['aria-busy', 'data-animacija']});""")

    def recorded_growth(self):
        return self.d.execute_script("return rast")

    def test_the_growth_plays_on_the_timeline_with_its_state_exposed(self):
        self.tab("mapa")
        self.map_speed(3)
        for _ in range(8):
            self.click("mapa-demo")
        self.map_settled()
        self.record_growth()
        self.click("mapa-demo")  # 7 entries in 8 buckets: the table grows first
        self.assertEqual(self.d.execute_script(
            "return document.getElementById('panel-mapa').getAttribute('aria-busy')"), "true")
        self.map_settled()
        recorded = self.recorded_growth()
        # The new table drawn empty, then the whole table drawn once more only
        # where a step changes more than a few buckets; the drawing never moves
        # on its own, the timeline keeps the panel busy while it plays.
        self.assertEqual(recorded["unosi"][0], 0)
        self.assertEqual({tuple(state) for state in recorded["stanja"]} - {("true", "gotovo"), (None, "gotovo")}, set())
        self.assertEqual(recorded["stanja"][-1], [None, "gotovo"])
        self.assertEqual(self.arrived()[0], ["7"])
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#mapa-tabela .unos")), 8)

    def test_reduced_motion_shows_the_grown_table_at_once(self):
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            self.open_page()
            self.tab("mapa")
            for _ in range(8):
                self.click("mapa-demo")
            self.record_growth()
            self.click("mapa-demo")
            self.assertEqual(self.text("mapa-rast"), self.t("mapa.rast", 8, 16, 7) + " " + self.t("mapa.rast.provereno"))
            recorded = self.recorded_growth()
            self.assertEqual(recorded["unosi"], [8])
            self.assertEqual(self.d.find_element("id", "mapa-brzina").get_attribute("value"), "0")
            self.assertEqual({tuple(state) for state in recorded["stanja"]} - {(None, "gotovo")}, set())
            self.assertEqual(self.arrived()[0], ["7"])
        finally:
            self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    @both_languages
    def test_counted_words_agree_with_their_count(self, code):
        words = {"sr": ["tabela od 2 korpe", "tabela od 8 korpi", "tabela od 32 korpe", "16 -> 32 korpe,",
                        "lanac od 1 unosa:"],
                 "en": ["table of 2 buckets", "table of 8 buckets", "table of 32 buckets", "16 -> 32 buckets,",
                        "a chain of 1 entry:"]}[code]
        self.tab("mapa")
        self.map_speed(0)
        shown = [self.init_map(1), self.init_map(3), self.init_map(5)]
        self.init_map(4)
        for key in range(14):
            self.map_call("mapa-ubaci", key, key)
        self.map_settled()
        shown.append(self.text("mapa-rast"))
        self.init_map(3)
        self.map_call("mapa-ubaci", 0, 0)
        shown.append(self.d.execute_script(
            "return document.querySelector('#mapa-tabela .unos').closest('.korpa').querySelector('.za-citac').textContent"))
        for text, part in zip(shown, words):
            self.assertIn(part, text)

    @both_languages
    def test_question_says_when_no_rate_could_be_measured(self, code):
        self.tab("mapa")
        self.fill_heap()
        try:
            self.type_into("mapa-stepen", "25")
            self.click("mapa-init")
            self.assertIn(self.t("mapa.potvrda.bez-merenja"), self.confirmation())
            self.click("dijalog-ne")
            self.assertEqual(self.text("mapa-poruka"), self.t("mapa.init.otkazano"))
        finally:
            self.free_heap()

    @large_input
    def test_estimate_before_a_large_table_comes_from_measured_rates(self):
        """Prints how near the estimate came to the time taken, for a first
        large table, a larger one on its memory and a smaller one after it;
        asserts only that the question names measured rates and that the
        tables are built."""
        self.tab("mapa")
        pattern = re.escape(self.t("mapa.potvrda.vreme", "\x00", "\x00", "\x00")).replace("\x00", "([0-9.]+)")
        took = re.escape(self.t("mapa.seme", 1, "\x00")).replace("\x00", "([0-9]+)")
        for exponent in (25, 26, 25):
            self.type_into("mapa-stepen", str(exponent))
            self.click("mapa-init")
            estimated, fresh, freed = (float(n) for n in re.search(pattern, self.confirmation()).groups())
            self.click("dijalog-da")
            self.wait_idle("mapa", 120)
            message = self.text("mapa-poruka")
            self.assertTrue(message.startswith(self.t("mapa.poziv", f"hm_inicijalizuj({exponent})", 0,
                                                      self.t("mapa.init.0", 2 ** exponent))), message)
            measured = float(re.search(took, message).group(1)) / 1000
            self.measured(f"estimate before 2^{exponent} buckets: {estimated:.1f} s at {fresh:.1f} ns a bucket on fresh "
                          f"memory and {freed:.1f} on freed memory, measured {measured:.2f} s, "
                          f"ratio {estimated / measured:.2f}")
        self.renderer_peak("tables of 2^25, 2^26 and 2^25 buckets")

    @large_input
    @both_languages
    def test_large_table_is_drawn_by_its_first_non_empty_buckets(self, code):
        self.tab("mapa")
        self.map_speed(0)
        self.type_into("mapa-stepen", "24")
        self.hold("mapa-init", f"hm_inicijalizuj(24) ({code})")
        self.assertTrue(self.text("mapa-poruka").startswith(self.t(
            "mapa.poziv", "hm_inicijalizuj(24)", 0, self.t("mapa.init.0", 16777216))), self.text("mapa-poruka"))
        self.type_into("mapa-kljuc", "1")
        self.type_into("mapa-vrednost", "1")
        self.hold("mapa-ubaci", f"hm_ubaci into 2^24 buckets ({code})")
        self.d.execute_script("""
            for (let k = 2; k <= 300; ++k) {
              document.getElementById('mapa-kljuc').value = k;
              document.getElementById('mapa-ubaci').click();
            }""")
        self.type_into("mapa-kljuc", "7")
        self.hold("mapa-nadji", f"hm_nadji in 2^24 buckets ({code})")
        self.hold("mapa-obrisi", f"hm_obrisi in 2^24 buckets ({code})")
        self.assertIn("broj_korpi 16777216, broj_elemenata 299,", self.text("mapa-podaci"))
        note = self.d.execute_script("return document.querySelector('#mapa-tabela .pomoc').textContent")
        nonempty = int(re.findall(r"\d+", note)[1])
        self.assertEqual(note, self.t("mapa.korpe.vise", 16777216, nonempty, 256, nonempty - 256))
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#mapa-tabela .korpa")), 256)
        self.hold("mapa-init", f"hm_unisti and hm_inicijalizuj(24) ({code})")
        self.hold("mapa-unisti", f"hm_unisti of 2^24 buckets ({code})")
        self.renderer_peak(f"a table of 2^24 buckets ({code})")

    @both_languages
    def test_axe_finds_nothing_in_the_hash_map_panel(self, code):
        self.tab("mapa")
        self.map_speed(3)
        for _ in range(9):  # the ninth step grows the table first
            self.click("mapa-demo")
        self.assertEqual(self.d.execute_script(
            "return document.getElementById('panel-mapa').getAttribute('aria-busy')"), "true")
        self.axe("the hash map while growing to 16 buckets")
        self.map_settled()
        self.axe("the hash map after growing to 16 buckets")
        self.map_speed(0)
        for _ in range(41):
            self.click("mapa-demo")
        self.type_into("mapa-kljuc", "13")
        self.click("mapa-nadji")
        self.axe("the hash map with 50 entries in 128 buckets")
        self.type_into("mapa-stepen", "0")
        self.click("mapa-init")
        self.type_into("mapa-stepen", "x")
        self.click("mapa-init")
        self.axe("the hash map after a refused exponent and a malformed one")
        self.type_into("mapa-stepen", "25")
        self.click("mapa-init")
        self.confirmation()
        self.axe("the hash map's question before a large table")
        self.click("dijalog-ne")

    # ---- Each operation on the timeline, step by step.
    def stepwise(self, exponent=3, seed=1, keys=()):
        """A fresh map with the keys inserted at once, step mode on."""
        self.tab("mapa")
        self.map_speed(0)
        self.init_map(exponent, seed)
        if keys:
            self.open_setup()
            self.set_text("mapa-lista", " ".join(str(k) for k in keys))
            self.click("mapa-ubaci-listu")
        if not self.d.find_element("id", "mapa-koraci").is_selected():
            self.click("mapa-koraci")
        return self.map_record()

    def open_setup(self):
        """The set-up in one step, opened by its summary."""
        if not self.d.execute_script("return document.querySelector('#panel-mapa details.postavka').open"):
            self.d.find_element(By.CSS_SELECTOR, "#panel-mapa details.postavka summary").click()

    def same_bucket(self, record, count, bucket=None):
        """count keys from 1 up that share a bucket (the first that holds as many, or the one given)."""
        buckets = {}
        for key in range(1, 5000):
            buckets.setdefault(self.map_bucket(record, key), []).append(key)
        if bucket is None:
            bucket = min(b for b, keys in buckets.items() if len(keys) >= count)
        return bucket, buckets[bucket][:count]

    def index_steps(self, scenes, record, key):
        """The three steps of the index computation: each shows its part with the values worked out here."""
        k32 = key % 2 ** 32
        product = record["a"] * k32 % 2 ** 32
        total = (product + record["b"]) % 2 ** 32
        index = total >> (32 - record["bitovi"])
        computing = [s for s in scenes if s["funkcija"] == "indeks"]
        self.assertEqual(len(computing), 3)
        parts = [f"= {product}", f"= {total}", f">> {32 - record['bitovi']} = {index}"]
        for n, scene in enumerate(computing):
            self.assertTrue(scene["linije"].split("\n")[0].strip().startswith(
                "return (a * static_cast<uint32_t>(kljuc) + b) >> (32 - bitovi);"), scene["linije"])
            self.assertIn(f"a = {record['a']}, b = {record['b']}, bitovi = {record['bitovi']}, kljuc = {key}",
                          scene["linije"])
            for m, part in enumerate(parts):
                self.assertEqual(part in scene["racun"], m <= n, (scene["racun"], part))
        marked = [row[0] for row in computing[-1]["tabela"] if "trenutna" in row[1]]
        self.assertEqual(marked, [index])
        return index

    def changing(self, scenes, line):
        """The first step whose marked lines hold the line."""
        return next(n for n, s in enumerate(scenes) if line in s["linije"])

    @both_languages
    def test_an_insertion_into_an_empty_bucket_and_a_collision_step_by_step(self, code):
        record = self.stepwise()
        bucket, (x, y) = self.same_bucket(record, 2)
        for key, before in ((x, []), (y, [x])):
            self.map_call("mapa-ubaci", key, key * 10)
            scenes = self.map_walk()
            self.assertEqual(scenes[0]["funkcija"], "treba_rasti")
            self.assertEqual(self.index_steps(scenes, record, key), bucket)
            # The walk compares every key of the chain, from the head's sledeci.
            compared = [[k for k, classes in row[2] if "trenutni" in classes] for s in scenes for row in s["tabela"]
                        if row[0] == bucket and s["funkcija"] == "hm_ubaci" and "if (c->kljuc == kljuc)" in s["linije"]]
            self.assertEqual([k for ks in compared for k in ks], before)
            link = self.changing(scenes, "g->sledeci = novi;")
            chain = lambda s: next(row[2] for row in s["tabela"] if row[0] == bucket)  # noqa: E731
            self.assertEqual([k for k, _ in chain(scenes[link - 1])], before)
            self.assertEqual(chain(scenes[link])[0][0], key)
            self.assertLessEqual({"novi", "trenutni"}, set(chain(scenes[link])[0][1].split()))
            self.assertEqual([k for k, _ in chain(scenes[link])], [key] + before)
            self.assertIn("++m->broj_elemenata;", scenes[link]["linije"])
            self.assertIn(f"m->broj_elemenata = {len(before) + 1}", scenes[link]["linije"])
            # One polite announcement a click (the call's result) and one a step (its sentence).
            self.assertEqual(scenes[0]["najava"], self.text("mapa-poruka"))
            for scene in scenes[1:]:
                self.assertEqual(scene["najava"], scene["korak"])
            self.assertEqual(scenes[-1]["polozaj"], self.t("tok.polozaj", len(scenes), len(scenes)))
            # Before the last step a note says that the data line is the final state.
            self.assertEqual([s["napomena"] for s in scenes],
                             [self.t("mapa.podaci.konacno", n, len(scenes)) for n in range(1, len(scenes))] + [""])
        self.assertEqual(self.text("mapa-korak"), self.t("mapa.k.ulancan", y, bucket, 2))
        self.shoot("mapa-korak-" + code)
        # The step shown follows the language switch, its lines and values stay.
        lines = self.map_scene()["linije"]
        self.choose_language("en" if code == "sr" else "sr")
        self.assertEqual(self.text("mapa-korak"), self.t("mapa.k.ulancan", y, bucket, 2))
        self.assertEqual(self.map_scene()["linije"], lines)

    def test_an_update_a_deletion_from_the_middle_and_a_miss_step_by_step(self):
        record = self.stepwise()
        bucket, (x, y, z, w) = self.same_bucket(record, 4)
        self.click("mapa-koraci")
        for key in (x, y, z):
            self.map_call("mapa-ubaci", key, key)
        self.click("mapa-koraci")
        chain = lambda s: [k for row in s["tabela"] if row[0] == bucket for k, _ in row[2]]  # noqa: E731
        # An update: the walk stops at the key, its value changes, the chain stays.
        self.map_call("mapa-ubaci", y, -1)
        scenes = self.map_walk()
        self.index_steps(scenes, record, y)
        update = self.changing(scenes, "c->vrednost = vrednost;")
        self.assertIn(f"{y}: -1", self.d.execute_script(
            "return document.querySelector('#mapa-tabela .korpa[data-korpa=\"' + arguments[0] + '\"]').textContent", bucket))
        self.assertEqual(chain(scenes[update]), [z, y, x])
        # A deletion from the chain's middle: the predecessor is linked to the successor.
        self.map_call("mapa-obrisi", y)
        scenes = self.map_walk()
        self.index_steps(scenes, record, y)
        unlink = self.changing(scenes, "prethodni->sledeci = c->sledeci;")
        self.assertEqual(chain(scenes[unlink - 1]), [z, y, x])
        self.assertEqual(chain(scenes[unlink]), [z, x])
        for name, value in (("prethodni", z), ("c->kljuc", y), ("c->sledeci", x)):
            self.assertIn(f"{name} = {value}", scenes[unlink]["linije"])
        # A miss walks the whole chain and ends at null, changing nothing.
        self.map_call("mapa-nadji", w)
        scenes = self.map_walk()
        self.index_steps(scenes, record, w)
        visited = [k for s in scenes for row in s["tabela"] if row[0] == bucket for k, c in row[2] if "trenutni" in c]
        self.assertEqual(visited, [z, x])
        self.assertIn("c != nullptr; c = c->sledeci", scenes[-1]["linije"])
        self.assertEqual({tuple(chain(s)) for s in scenes}, {(z, x)})
        # A hit stores the value through the pointer.
        self.map_call("mapa-nadji", x)
        scenes = self.map_walk()
        self.assertEqual(self.index_steps(scenes, record, x), bucket)
        self.assertIn("*vrednost = c->vrednost;", scenes[-1]["linije"])
        self.assertIn(f"c->vrednost = {x}", scenes[-1]["linije"])

    def test_initialisation_and_destruction_step_by_step(self):
        self.stepwise(exponent=3, keys=[1, 2, 3])
        chains = sorted(row[0] for row in self.map_scene()["tabela"] if row[2])
        # hm_unisti: a chain a step, in index order, then the array.
        self.click("mapa-unisti")
        scenes = self.map_walk()
        self.assertEqual({s["funkcija"] for s in scenes}, {"hm_unisti"})
        released = [s for s in scenes if "std::free(c);" in s["linije"]]
        self.assertEqual([[r[0] for r in s["tabela"] if "trenutna" in r[1]][0] for s in released], chains)
        for n, scene in enumerate(released):
            self.assertEqual(sorted(r[0] for r in scene["tabela"] if r[2]), chains[n + 1:])
        self.assertIn("m->korpe = nullptr;", scenes[-1]["linije"])
        self.assertEqual(scenes[-1]["tabela"], [])
        # hm_inicijalizuj: the exponent checked, a and b drawn, the heads made.
        self.type_into("mapa-stepen", "2")
        self.click("mapa-init")
        scenes = self.map_walk()
        self.assertEqual([s["funkcija"] for s in scenes], ["hm_inicijalizuj"] * 3)
        record = self.map_record()
        self.assertIn(f"p.a = {record['a']}, p.b = {record['b']}", scenes[1]["linije"])
        self.assertIn("m->korpe = napravi_korpe(stepen);", scenes[2]["linije"])
        self.assertEqual([r[0] for r in scenes[2]["tabela"]], [0, 1, 2, 3])
        self.assertEqual([r[0] for r in scenes[1]["tabela"]], [])
        # A refused exponent: one step, the range check and return 1.
        self.type_into("mapa-stepen", "32")
        self.click("mapa-init")
        scenes = self.map_walk()
        self.assertEqual(len(scenes), 1)
        self.assertIn("return 1;", scenes[0]["linije"])
        self.assertEqual([r[0] for r in scenes[0]["tabela"]], [0, 1, 2, 3])

    @both_languages
    def test_a_growth_moves_entry_by_entry_marked_in_both_tables(self, code):
        self.stepwise(keys=range(7))
        old = {row[0]: [k for k, _ in row[2]] for row in self.map_scene()["tabela"]}
        self.map_call("mapa-ubaci", 7, 49)
        new = self.map_record()
        self.assertEqual(new["broj_korpi"], 16)
        scenes = self.map_walk()
        moves = [s for s in scenes if s["pre"] is not None and any("premesta" in c for r in s["tabela"] for _, c in r[2])]
        order = [k for b in sorted(old) for k in old[b]]
        self.assertEqual(len(moves), 7)
        arrived = {}
        for n, scene in enumerate(moves):
            moving_old = [(r[0], k) for r in scene["pre"] for k, c in r[2] if "premesta" in c]
            moving_new = [(r[0], k, i) for r in scene["tabela"] for i, (k, c) in enumerate(r[2]) if "premesta" in c]
            key = order[n]
            self.assertEqual(moving_old, [(next(b for b in old if key in old[b]), key)])
            target = self.map_bucket(new, key)
            # Marked in the new table too, at the front of its new chain, as the module puts it.
            self.assertEqual(moving_new, [(target, key, 0)])
            arrived.setdefault(target, []).insert(0, key)
            self.assertEqual({r[0]: [k for k, _ in r[2]] for r in scene["tabela"] if r[2]}, arrived)
            self.assertEqual(sum(len(r[2]) for r in scene["tabela"]), n + 1)
            moved = [k for r in scene["pre"] for k, c in r[2] if "premesten" in c]
            self.assertEqual(sorted(moved), sorted(order[:n]))
            # The bucket looked at: the old one in the old table, the new one in the new.
            self.assertEqual([r[0] for r in scene["pre"] if "trenutna" in r[1]], [moving_old[0][0]])
            self.assertEqual([r[0] for r in scene["tabela"] if "trenutna" in r[1]], [target])
            self.assertIn("nova_glava_lanca->sledeci = c;", scene["linije"])
            self.assertIn(f">> 28 = {target}", scene["racun"])
        self.shoot("mapa-rast-korak-" + code)
        self.assertEqual(self.text("mapa-rast"), self.t("mapa.rast", 8, 16, 7) + " " + self.t("mapa.rast.provereno"))
        self.axe("the hash map in the middle of a growth, step by step")

    def test_pause_slider_and_keys(self):
        self.tab("mapa")
        self.map_speed(1)
        self.init_map(3)
        self.map_speed(0)
        self.open_setup()
        self.set_text("mapa-lista", "0 1 2 3 4 5 6")
        self.click("mapa-ubaci-listu")
        self.map_speed(1)
        self.map_call("mapa-ubaci", 7, 7)
        busy = "return document.getElementById('panel-mapa').getAttribute('aria-busy')"
        self.assertEqual(self.d.execute_script(busy), "true")
        self.click("mapa-pusti")  # pause
        self.assertIsNone(self.d.execute_script(busy))
        where = self.text("mapa-polozaj")
        self.d.execute_script("""
            const s = document.getElementById('mapa-vremenska-linija');
            s.value = 4; s.dispatchEvent(new Event('input'));""")
        total = int(re.findall(r"\d+", where)[-1])
        self.assertEqual(self.text("mapa-polozaj"), self.t("tok.polozaj", 5, total))
        first = self.map_scene()
        table = self.d.find_element("id", "mapa-tabela")
        table.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.text("mapa-polozaj"), self.t("tok.polozaj", 6, total))
        table.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.map_scene(), first)
        # Not in a text field: there the arrows move the caret.
        self.d.find_element("id", "mapa-kljuc").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.text("mapa-polozaj"), self.t("tok.polozaj", 5, total))
        table.send_keys(" ")
        self.assertEqual(self.d.execute_script(busy), "true")
        self.click("mapa-koraci")  # step mode pauses
        self.assertIsNone(self.d.execute_script(busy))
        self.click("mapa-koraci")
        self.map_speed(0)
        table.send_keys(" ")
        self.assertEqual(self.text("mapa-polozaj"), self.t("tok.polozaj", total, total))
        # A new operation ends the old timeline.
        self.map_call("mapa-nadji", 3)
        self.assertNotEqual(self.text("mapa-polozaj"), self.t("tok.polozaj", total, total))
        self.assertEqual(self.map_scene()["funkcija"], "hm_nadji")

    @both_languages
    def test_a_list_in_one_step_and_hm_demo_to_any_step(self, code):
        t = self.t
        out, _ = native("hm_demo")
        self.tab("mapa")
        self.map_speed(0)
        self.init_map(3)
        self.open_setup()
        self.set_text("mapa-lista", "5 12=144, 7 5=-5")
        self.click("mapa-ubaci-listu")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.lista.gotovo", 4, 3, 1, 0, 8, 0))
        boxes = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#mapa-tabela .unos')).map(e => e.textContent).sort()")
        self.assertEqual(boxes, ["12: 144", "5: -5", "7: 7"])
        for bad in ("5 x", "1=2=3", "2147483648", ""):
            self.set_text("mapa-lista", bad)
            self.click("mapa-ubaci-listu")
            self.assertEqual(self.text("mapa-greska"), t("mapa.lista.duzina", 100000) if bad == "" else
                             t("mapa.lista.greska", bad.split()[-1]))
        self.set_text("mapa-lista", " ".join(map(str, range(50))))
        self.click("mapa-ubaci-listu")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.lista.gotovo", 50, 47, 3, 4, 128, 0))
        # hm_demo's run to step 52 in one click, then on to the end, then back to 3.
        self.type_into("mapa-demo-korak", "52")
        self.click("mapa-demo-do")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.demo", 52, 55, t(
            "mapa.poziv", "hm_nadji(13)", 0, t("mapa.nadji.0", 13, 169))))
        self.assertEqual(self.text("mapa-demo-izlaz"), "13 -> 169\n")
        self.assertIn("broj_korpi 128, broj_elemenata 50,", self.text("mapa-podaci"))
        self.type_into("mapa-demo-korak", "55")
        self.click("mapa-demo-do")
        self.assertEqual(self.text("mapa-demo-izlaz"), out)
        self.type_into("mapa-demo-korak", "3")
        self.click("mapa-demo-do")
        self.assertEqual(self.text("mapa-poruka"), t("mapa.demo", 3, 55, t(
            "mapa.poziv", "hm_ubaci(1, 1)", 0, t("mapa.ubaci.0.dodat"))))
        for bad in ("0", "56", "x"):
            self.type_into("mapa-demo-korak", bad)
            self.click("mapa-demo-do")
            self.assertEqual(self.text("mapa-greska"), t("mapa.broj.greska", t("mapa.polje.demo"), 1, 55))
        self.axe("the hash map's set-up opened, after a run to a step")

    # ---- The exercises, answered as worked out here from what the page shows.
    def question(self, kind):
        Select(self.d.find_element("id", "mapa-vezbe-vrsta")).select_by_value(kind)
        self.click("mapa-vezbe-novo")
        self.map_settled()
        return [int(n) for n in re.findall(r"-?\d+", self.text("mapa-vezbe-pitanje").split(": ", 1)[1])]

    def answer(self, text):
        self.type_into("mapa-vezbe-odgovor", text)
        self.click("mapa-vezbe-proveri")
        return self.text("mapa-vezbe-ocena")

    def drawn_chains(self):
        return {row[0]: [k for k, _ in row[2]] for row in self.map_scene()["tabela"] if row[2]}

    def relinked(self, chains, record, bits):
        new = {}
        for bucket in sorted(chains):
            for key in chains[bucket]:
                new.setdefault(self.map_bucket(record, key, bits), []).insert(0, key)
        return new

    @both_languages
    def test_exercises_are_graded_as_the_module_decides(self, code):
        t = self.t
        self.tab("mapa")
        self.map_speed(0)
        self.click("mapa-vezbe-otvori")
        shot = False
        for _ in range(3):
            # A key's bucket.
            a, b, size, bits, key = self.question("mapa.vezbe.vrsta.korpa")
            bucket = self.map_bucket({"a": a, "b": b, "bitovi": bits}, key)
            self.assertEqual(size, 2 ** bits)
            self.assertEqual(self.answer(str(bucket)), t("vezbe.tacno", t("mapa.vezbe.korpa.odgovor", bucket)))
            # Wrong at the shift, or without b (parting at the addition).
            without_b = (a * (key % 2 ** 32) % 2 ** 32) >> (32 - bits)
            other = next(j for j in range(size) if j not in (bucket, without_b))
            for given, part in ((other, ">>"), (without_b, "+ b")):
                if given == bucket:
                    continue
                wrong = self.answer(str(given))
                self.assertTrue(wrong.startswith(t("vezbe.netacno", t("mapa.vezbe.korpa.odgovor", bucket))), wrong)
                step = int(re.findall(r"\d+", wrong)[-1])
                scene = self.map_scene()
                self.assertEqual(scene["polozaj"].split()[1], str(step), wrong)
                self.assertEqual(scene["funkcija"], "indeks")
                self.assertTrue(scene["racun"].split("; ")[-1].startswith(part), scene["racun"])
                if part == ">>":
                    self.assertTrue(scene["racun"].endswith(f"= {bucket}"), scene["racun"])
            # A chain after a growth by a key already present.
            _, _, present, a, b, _, _, bucket = self.question("mapa.vezbe.vrsta.lanac")[:8]
            chains = self.drawn_chains()
            self.assertEqual(sum(len(c) for c in chains.values()), 7)
            chain = self.relinked(chains, {"a": a, "b": b}, 4).get(bucket, [])
            # Picked by clicking the entries in the drawing, in the chain's order.
            self.type_into("mapa-vezbe-odgovor", "")
            for k in chain:
                self.d.find_element(By.CSS_SELECTOR, f'#mapa-tabela .unos[data-kljuc="{k}"]').click()
            self.assertEqual(self.d.find_element("id", "mapa-vezbe-odgovor").get_attribute("value"),
                             " ".join(map(str, chain)))
            # Or focused and taken with Enter (Space for the last), each entry a button heard once, by its name.
            self.type_into("mapa-vezbe-odgovor", "")
            for n, k in enumerate(chain):
                box = self.d.find_element(By.CSS_SELECTOR, f'#mapa-tabela .unos[data-kljuc="{k}"]')
                self.assertEqual((box.get_attribute("role"), box.get_attribute("aria-hidden")), ("button", None))
                self.assertTrue(box.get_attribute("aria-label").startswith(t("mapa.opis.unos", k, k)))
                self.d.execute_script("arguments[0].focus()", box)
                self.d.switch_to.active_element.send_keys(Keys.SPACE if n == len(chain) - 1 else Keys.ENTER)
            self.assertEqual(self.d.find_element("id", "mapa-vezbe-odgovor").get_attribute("value"),
                             " ".join(map(str, chain)))
            self.assertEqual(self.d.find_elements(By.CSS_SELECTOR, "#mapa-tabela .korpa ol"), [])
            self.assertEqual(self.answer(" -> ".join(map(str, chain)) + " -> null"),
                             t("vezbe.tacno", t("mapa.vezbe.lanac.odgovor", bucket, " -> ".join(map(str, chain)))))
            if len(chain) >= 2:
                wrong = self.answer(" ".join(map(str, reversed(chain))))
                self.assertTrue(wrong.startswith(t("vezbe.netacno", "")[:8]), wrong)
                scene = self.map_scene()
                moving = [(r[0], k) for r in scene["tabela"] for k, c in r[2] if "premesta" in c]
                self.assertEqual(moving, [(bucket, chain[-1])])
                self.assertEqual([k for r in scene["pre"] for k, c in r[2] if "premesta" in c], [chain[-1]])
                if not shot:
                    self.d.execute_script("document.querySelector('#panel-mapa .tok').scrollIntoView()")
                    self.shoot("mapa-vezbe-lanac-" + code)
                    shot = True
            # The insertion that grows.
            entries, size, *keys = self.question("mapa.vezbe.vrsta.rast")
            stored = {k for c in self.drawn_chains().values() for k in c}
            self.assertEqual(len(stored), entries)
            count, grows = entries, None
            for k in keys:
                if count / size > 0.75:
                    grows = k
                    break
                count += k not in stored
                stored.add(k)
            self.assertIsNotNone(grows)
            place = keys.index(grows)
            self.assertEqual(self.answer(str(grows)), t("vezbe.tacno", t("mapa.vezbe.rast.odgovor", grows, place + 1)))
            if place > 0:
                wrong = self.answer(str(keys[place - 1]))
                self.assertIn(t("mapa.vezbe.rast.odgovor", grows, place + 1), wrong)
                scene = self.map_scene()
                self.assertEqual(scene["funkcija"], "treba_rasti")
                self.assertEqual(scene["korak"], t("mapa.k.raste.ne", *self.d.execute_script(
                    "return document.getElementById('mapa-korak').textContent.match(/\\d+(\\.\\d+)?/g).slice(0, 3)")))
        # Unreadable answers are not graded.
        self.question("mapa.vezbe.vrsta.korpa")
        self.assertEqual(self.answer("x y"), t("vezbe.nerazumljivo", t("mapa.vezbe.nerazumljivo.broj", "x y")))
        self.shoot("mapa-vezbe-" + code)
        self.axe("the hash map's exercises after a wrong answer")

    def test_exercises_leave_the_panels_rand_alone(self):
        """A growth in the panel after an exercise draws the a and b that the
        same map set up by hand draws: the grading seeds rand elsewhere."""
        self.tab("mapa")
        self.map_speed(0)
        self.click("mapa-vezbe-otvori")
        _, _, _, a, b, _, _, bucket = self.question("mapa.vezbe.vrsta.lanac")[:8]
        task = self.d.execute_script("return strana.mapaVezbe.vezbe.pitanje.zadatak")
        exponent, seed = (int(self.d.find_element("id", i).get_attribute("value")) for i in ("mapa-stepen", "mapa-seme"))
        self.assertEqual((exponent, seed), (task["stepen"], task["seme"]))
        # Answered right, so that the panel's map stays the question's (a wrong one replays the growth there).
        chain = self.relinked(self.drawn_chains(), {"a": a, "b": b}, 4).get(bucket, [])
        self.assertTrue(self.answer(" ".join(map(str, chain)) or "null").startswith(self.t("vezbe.tacno", "")[:6]))
        new_key = max(task["kljucevi"]) + 1

        def grown():
            before = self.map_record()
            self.map_call("mapa-ubaci", new_key, new_key)
            self.map_settled()
            after = self.map_record()
            self.assertGreater(after["bitovi"], before["bitovi"], "the insertion did not grow the table")
            return before["a"], before["b"], after["a"], after["b"]
        after_exercise = grown()
        self.open_page()
        self.tab("mapa")
        self.map_speed(0)
        self.init_map(exponent, seed)
        for key in task["kljucevi"]:
            self.map_call("mapa-ubaci", key, key)
        self.map_settled()
        by_hand = grown()
        self.measured(f"a, b before and after the growth: {after_exercise} after an exercise, {by_hand} by hand")
        self.assertEqual(after_exercise, by_hand)

    def test_one_screen_at_both_widths(self):
        figures = {}
        for width, height in ((1280, 720), (375, 667)):
            self.open_page()
            self.d.set_window_size(width, height)
            self.d.refresh()
            self.wait_ready()
            self.tab("mapa")
            self.stepwise(keys=[1, 2, 3])
            self.map_call("mapa-ubaci", 9, 9)
            self.d.find_element(By.CSS_SELECTOR, "#panel-mapa details.postavka summary").click()
            for _ in range(6):
                self.click("mapa-sledeci")
            # Wide: the timeline's bar at the top of the window; narrow: the page as the tab opens it.
            self.d.execute_script("window.scrollTo(0, 0)")
            if width == 1280:
                self.d.execute_script("document.querySelector('#panel-mapa .tok').scrollIntoView()")
            rects = self.d.execute_script("""
                const box = e => { const r = e.getBoundingClientRect(); return [r.top, r.bottom, r.left, r.right]; };
                const q = s => document.querySelector(s);
                return {bar: box(q('#panel-mapa .tok')), table: box(q('#mapa-tabela')),
                        row: box(q('#mapa-tabela .korpa.trenutna') || q('#mapa-tabela .korpa')),
                        first: box(q('#mapa-tabela .korpa')),
                        line: q('#mapa-izvor-kod .red.istaknuta') && box(q('#mapa-izvor-kod .red.istaknuta')),
                        open: q('#mapa-izvor').open, view: [innerHeight, innerWidth]}""")
            figures[width] = rects
            shots = pathlib.Path(SETTINGS["shots"])
            shots.mkdir(parents=True, exist_ok=True)
            self.d.save_screenshot(str(shots / f"mapa-ekran-{width}.png"))
            self.measured(f"hash map at {width}x{height}: bar {rects['bar'][:2]}, table top {rects['table'][0]:.0f}, "
                          f"marked row {rects['row'][:2]}, marked line {rects['line'] and rects['line'][:2]}")
            self.assertLessEqual(rects["bar"][1], height)
            if width == 1280:
                self.assertLessEqual(rects["row"][1], height)
                # Controls, table and the highlighted lines together, the code beside the table.
                self.assertIsNotNone(rects["line"])
                self.assertLessEqual(rects["line"][1], height)
                self.assertGreaterEqual(rects["line"][0], 0)
                self.assertLessEqual(rects["table"][1], height)
            else:
                # The drawing starts on the first screen, its first bucket in view; the code one tap away.
                self.assertLessEqual(rects["first"][1], height)
                self.assertFalse(rects["open"])
        self.d.set_window_size(1280, 900)
