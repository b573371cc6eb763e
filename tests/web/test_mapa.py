"""The hash map panel: hm_demo's run, every result named, the number fields, the chains as drawn, the entry just
arrived, the counted words, a large table and its estimate, axe-core."""
import re

from selenium.webdriver.common.by import By

from driver import both_languages, large_input, native
from panels import PanelTest


class TestMapa(PanelTest):
    @both_languages
    def test_hash_map_demo_is_the_whole_run_of_hm_demo(self, code):
        out, _ = native("hm_demo")
        t = self.t
        self.tab("mapa")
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

    def test_the_growth_is_animated_with_its_state_exposed(self):
        self.tab("mapa")
        for _ in range(8):
            self.click("mapa-demo")
        self.record_growth()
        self.click("mapa-demo")  # 7 entries in 8 buckets: the table grows first
        self.assertEqual(self.d.execute_script(
            "return [document.getElementById('panel-mapa').getAttribute('aria-busy'),"
            " document.getElementById('mapa-tabela').dataset.animacija]"), ["true", "radi"])
        self.map_settled()
        recorded = self.recorded_growth()
        # The 7 old entries arrive one by one, then the table with the new one.
        self.assertEqual(recorded["unosi"], list(range(9)))
        self.assertEqual(recorded["stanja"][0][1], "radi")
        self.assertEqual(recorded["stanja"][-1], [None, "gotovo"])
        self.assertEqual(self.arrived()[0], ["7"])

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
        for _ in range(9):  # the ninth step grows the table first
            self.click("mapa-demo")
        self.assertEqual(self.d.execute_script(
            "return [document.getElementById('panel-mapa').getAttribute('aria-busy'),"
            " document.getElementById('mapa-tabela').dataset.animacija]"), ["true", "radi"])
        self.axe("the hash map while growing to 16 buckets")
        self.map_settled()
        self.axe("the hash map after growing to 16 buckets")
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
