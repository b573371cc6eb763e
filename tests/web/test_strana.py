"""The page as a whole: the text tables, the language switch, the tabs, focus rings, the scrollable regions, text alternatives and announcements across panels, a panel that fails to build, the records' layout."""
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from driver import COLOURS, flat_items, both_languages, contrast, page_path
from panels import PanelTest


class TestStrana(PanelTest):
    def test_scrollable_regions_take_the_keyboard(self):
        self.tab("stablo")
        self.set_value("stablo-ulaz", "Array.from({length: 100000}, (_, i) => (i * 7919) % 100003).join(' ')")
        self.load("stablo-ucitaj-listu")
        self.load_levels("[" + ", ".join(str(i) for i in range(1, 200)) + "]")
        for _ in range(5):
            self.click("stablo-korak")
        for panel in ("stablo", "mapa", "programi"):
            self.tab(panel)
            if panel == "mapa":
                self.type_into("mapa-stepen", "9")
                self.click("mapa-init")
            if panel == "programi":
                self.run_program("avl_demo")
            unreachable = self.d.execute_script("""
                const focusable = 'a[href], button, input, textarea, select, [tabindex]';
                return Array.from(document.querySelectorAll('#panel-' + arguments[0] + ' *')).filter(e => {
                  const s = getComputedStyle(e);
                  const scrolls = (/(auto|scroll)/.test(s.overflowX) && e.scrollWidth > e.clientWidth) ||
                                  (/(auto|scroll)/.test(s.overflowY) && e.scrollHeight > e.clientHeight);
                  return scrolls && e.offsetParent !== null && e.tabIndex < 0 && !e.querySelector(focusable);
                }).map(e => e.id || e.className)""", panel)
            self.assertEqual(unreachable, [], panel)
            # Each region that may scroll is a named region, named from the tables.
            names = self.d.execute_script("""
                return Array.from(document.querySelectorAll(
                  '#panel-' + arguments[0] + ' :is(pre, .crtez-okvir, .tabela)')).map(e => [
                    e.id || e.className, e.getAttribute('role'), e.tabIndex,
                    e.getAttribute('aria-label') ||
                      (document.getElementById(e.getAttribute('aria-labelledby')) || {}).textContent || ''])""", panel)
            texts = set(self.d.execute_script("return Object.values(Tekstovi.tabele[Tekstovi.jezik()])"))
            for element, role, tab_index, name in names:
                self.assertEqual((role, tab_index), ("region", 0), element)
                self.assertIn(name, texts, element)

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

    @both_languages
    def test_missing_text_logs_a_console_error_and_shows_its_key(self, code):
        self.assertEqual(self.t("strana.nema.ovog.teksta"), "strana.nema.ovog.teksta")
        entries = self.console()
        ours = [e for e in entries if e["level"] == "SEVERE" and "strana.nema.ovog.teksta" in e["message"]]
        self.assertEqual(len(ours), 1, entries)
        self.assertIn("za jezik " + code, ours[0]["message"])
        self.expect_console("strana.nema.ovog.teksta")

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
        self.d.refresh()  # open_page would forget the choice
        self.wait_ready()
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
                ring = self.d.execute_script(COLOURS + """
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
                self.assertGreaterEqual(contrast(ring["colour"], ring["back"]), 3, ring)
                if ring["borderWidth"] > 0:
                    self.assertGreaterEqual(contrast(ring["border"], ring["back"]), 3, ring)

    @both_languages
    def test_screen_readers_hear_every_node_and_entry_but_not_the_drawings(self, code):
        self.tab("stablo")
        self.load_levels("[1, 2, 3, null, 4, 5]")
        self.click("stablo-korak")
        self.click("stablo-korak")
        t = self.t
        heard, exposed = self.heard_lists("#stablo-opis")
        self.assertEqual(heard, [[t("opis.koren", 1) + ", " + t("stablo.opis.znak.tekuci"), [
            [t("opis.levo", 2, 1) + ", " + t("stablo.opis.znak.red", 1), [[t("opis.desno", 4, 2), []]]],
            [t("opis.desno", 3, 1) + ", " + t("stablo.opis.znak.red", 2), [[t("opis.levo", 5, 3), []]]]]]])
        self.assertFalse(self.backend_ids("#stablo-crtez, #stablo-crtez *") & exposed)
        # Every drawn node, in a larger tree, is heard once with its mark.
        self.load_levels("[" + ", ".join(str(i) for i in range(1, 41)) + "]")
        for _ in range(8):
            self.click("stablo-korak")
        heard, exposed = self.heard_lists("#stablo-opis")
        flat = flat_items(heard)
        drawn = self.d.execute_script("""
            return Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => [
              g.querySelector('text.oznaka').textContent, (g.querySelector('text.oznaka-koraka') || {}).textContent || ''])""")
        self.assertEqual(len(drawn), 40)
        # A short mark on the drawing is heard in its long form.
        long_forms = {t("stablo.znak.tekuci"): t("stablo.opis.znak.tekuci")}
        for n in range(1, 41):
            long_forms[t("stablo.znak.red", n)] = t("stablo.opis.znak.red", n)
            long_forms[t("stablo.znak.ispisan", n)] = t("stablo.opis.znak.ispisan", n)
        self.assertEqual(sorted(flat), sorted(
            (t("opis.koren", k) if k == "1" else t("opis.levo" if int(k) % 2 == 0 else "opis.desno", k, int(k) // 2))
            + (", " + long_forms[mark] if mark else "") for k, mark in drawn))
        self.assertFalse(self.backend_ids("#stablo-crtez, #stablo-crtez *") & exposed)
        # The deepest tree drawn, a chain: heard whole, its lists nested only so deep
        # (thousands of nested lists took the page's renderer down).
        self.load_list(" ".join(str(i) for i in range(1, 2001)))
        heard, _ = self.heard_lists("#stablo-opis")
        depth, items, level = 0, 0, heard
        while level:
            depth += 1
            items += len(level)
            level = level[-1][1]
        self.assertEqual(items, 2000)
        self.assertLessEqual(depth, 20)
        self.assertEqual(heard[0][0], t("opis.koren", 1))

        self.tab("mapa")
        self.init_map(1)
        for key in range(6):
            self.map_call("mapa-ubaci", key, key * key)
        self.map_settled()
        heard, exposed = self.heard_lists("#mapa-tabela")
        drawn = self.d.execute_script("""
            return Array.from(document.querySelectorAll('#mapa-tabela .korpa')).map(row => [
              Number(row.dataset.korpa), Array.from(row.querySelectorAll('.unos')).map(e =>
                [...e.textContent.split(': ').map(Number), e.classList.contains('stigao')])])""")
        self.assertEqual(sum(len(chain) for _, chain in drawn), 6)
        self.assertEqual(sorted(k for _, chain in drawn for k, _, _ in chain), list(range(6)))
        self.assertEqual(heard, [
            [t("mapa.opis.korpa", i, len(chain)) if chain else t("mapa.opis.prazna", i),
             [[t("mapa.opis.unos", k, v) + (", " + t("mapa.opis.stigao") if new else ""), []]
              for k, v, new in chain]] for i, chain in drawn])
        self.assertTrue(any(new for _, chain in drawn for _, _, new in chain), "no entry marked as arrived")
        self.assertFalse(self.backend_ids(
            "#mapa-tabela .korpa > [aria-hidden], #mapa-tabela .korpa > [aria-hidden] *") & exposed)

    @both_languages
    def test_each_action_and_step_is_announced_once_and_focus_stays(self, code):
        t = self.t
        self.tab("stablo")
        self.announcements()
        message = self.load_levels("[1, 2, 3]")
        self.assertEqual(self.announced(), [["stablo-najava", message]])
        steps = [(t("stablo.korak.koren"), "1"),
                 (t("stablo.korak.dequeue", 1, "2, 3"), "2 3"),
                 (t("stablo.korak.dequeue.list", 2), "3"),
                 (t("stablo.korak.dequeue.list", 3), t("stablo.najava.prazan-red"))]
        for sentence, queue in steps:
            self.click("stablo-korak")
            self.assertEqual(self.announced(), [["stablo-najava", t("stablo.najava.korak", sentence, queue)]])
            self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-korak")
        # An animated walk, and a walk of 10^5 nodes: one announcement at the end.
        self.load_levels("[" + ", ".join(str(i) for i in range(1, 16)) + "]")
        self.announced()
        self.click("stablo-do-kraja")
        self.wait_until(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka"))
        self.assertEqual(self.announced(), [["stablo-najava", t("stablo.najava.korak", t("stablo.korak.isto"),
                                                                 t("stablo.najava.prazan-red"))]])
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-do-kraja")
        self.set_value("stablo-ulaz", "Array.from({length: 100000}, (_, i) => (i * 7919) % 100003).join(' ')")
        self.assertEqual(len(self.announced()), 0)
        self.load("stablo-ucitaj-listu")
        self.assertEqual(len(self.announced()), 1)
        self.click("stablo-do-kraja")
        self.wait_until(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka"), 60)
        self.assertEqual(self.announced(), [["stablo-najava", t("stablo.najava.korak", t("stablo.korak.isto"),
                                                                 t("stablo.najava.prazan-red"))]])

        self.tab("mapa")
        for step in range(1, 10):
            self.click("mapa-demo")
            heard = self.announced()
            self.assertEqual(len(heard), 1, heard)
            self.assertEqual(heard[0][0], "mapa-najava")
            self.assertTrue(heard[0][1].startswith(self.text("mapa-poruka")), heard)
            self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "mapa-demo")
        # The ninth step grows the table: the growth is in the same announcement.
        self.assertEqual(heard[0][1], self.text("mapa-poruka") + " " + self.text("mapa-rast"))
        self.assertTrue(self.text("mapa-rast").startswith(t("mapa.rast", 8, 16, 7)))
        self.map_settled()  # the arrivals are not announced
        self.assertEqual(self.announced(), [])
        # A refused field is told by the alert only.
        self.type_into("mapa-kljuc", "x")
        self.click("mapa-nadji")
        self.assertEqual(self.announced(), [])
        self.assertEqual(self.d.execute_script("return document.getElementById('mapa-greska').getAttribute('role')"),
                         "alert")

        self.tab("programi")
        self.click("program-hm_demo")
        self.wait_text("program-status", lambda s: s != "")
        self.assertEqual([h for h in self.announced() if h[0] == "program-najava"],
                         [["program-najava", t("programi.najava", "hm_demo", 0)]])
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "program-hm_demo")

    def test_texts_on_screen_follow_a_change_of_language(self):
        self.tab("stablo")
        self.load_levels("[1, 2, 3]")
        self.click("stablo-korak")
        self.click("stablo-korak")
        self.tab("mapa")
        for _ in range(9):
            self.click("mapa-demo")
        self.map_settled()
        self.type_into("mapa-kljuc", "x")
        self.click("mapa-nadji")
        self.run_program("avl_demo")
        self.d.execute_script("window.program_hm_demo = () => Promise.reject(new Error('x'))")
        self.click("program-hm_demo")
        self.wait_text("program-greska", lambda s: s != "")
        for code in ("en", "sr"):
            self.choose_language(code)
            t = self.t
            rezultat = t("stablo.poziv", "ulaz2.txt", "ucitaj_nesortirano_stablo", 0, t("stablo.nivoi.0"),
                         t("stablo.velicina", 3, 1))
            shown = {k: self.text(k) for k in ("stablo-rezultat", "stablo-korak-poruka", "stablo-red", "mapa-poruka",
                                               "mapa-rast", "mapa-greska", "program-status", "program-greska")}
            self.assertEqual(shown, {
                "stablo-rezultat": rezultat,
                "stablo-korak-poruka": t("stablo.korak.dequeue", 1, "2, 3"),
                "stablo-red": t("stablo.red", 2, "2 3", "1 "),
                "mapa-poruka": "",  # the key's error replaced the ninth step's result
                "mapa-rast": t("mapa.rast", 8, 16, 7) + " " + t("mapa.rast.provereno"),
                "mapa-greska": t("mapa.broj.greska", t("mapa.polje.kljuc"), -2147483648, 2147483647),
                "program-status": t("programi.status.greska"),
                "program-greska": t("programi.greska", "hm_demo", "x")})
            self.assertEqual(self.walk_marks(), [["1", "tekuci", t("stablo.znak.tekuci")],
                                            ["2", "u-redu", t("stablo.znak.red", 1)],
                                            ["3", "u-redu", t("stablo.znak.red", 2)]])
            self.assertEqual(self.d.execute_script("return document.querySelector('#stablo-opis li').firstChild.data"),
                             t("opis.koren", 1) + ", " + t("stablo.opis.znak.tekuci"))
            self.assertEqual(self.d.execute_script(
                "return Array.from(document.querySelectorAll('#mapa-tabela .glava, #mapa-pre .glava'))"
                ".map(e => e.textContent).filter(g => g !== arguments[0])", t("mapa.glava")), [])
            self.assertIn(t("mapa.opis.unos", 7, 49), self.text("mapa-tabela"))
            self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci", 16, 8, "0.500", 4, "", "", "")
                                                                .split(", a ")[0]))

    @both_languages
    def test_every_timeline_names_its_steps_alike_and_an_empty_code_view_says_what_will_show(self, code):
        for language in (code, "en" if code == "sr" else "sr"):
            self.choose_language(language)
            t = self.t
            buttons = self.d.execute_script(
                "return [['avl-prethodni', 'avl-sledeci'], ['stablo-prethodni', 'stablo-korak'], ['mapa-prethodni', 'mapa-sledeci']]"
                ".map(p => p.map(i => document.getElementById(i).textContent))")
            self.assertEqual(buttons, [[t("avl.prethodni"), t("avl.sledeci")]] * 3, language)
            titles = self.d.execute_script(
                "return ['avl', 'stablo', 'mapa'].map(p => document.getElementById(p + '-izvor-naslov').textContent)")
            self.assertEqual(titles, [t("izvor.naslov.prazno")] * 3, language)

    def test_a_panel_that_fails_to_build_is_shown_in_place_of_the_loading_message(self):
        script = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'MapaPanel', {
              get: function () { return this.mapaPanel; },
              set: function (v) { v.Panel = function () { throw new Error('panel ne moze'); }; this.mapaPanel = v; }
            });"""})
        try:
            self.d.get(page_path().as_uri())
            self.wait_until(lambda: self.text("ucitavanje") != self.t("strana.ucitavanje"))
            self.assertEqual(self.text("ucitavanje"), self.t("strana.neucitano", "panel ne moze"))
            self.assertIsNone(self.d.execute_script("return document.body.dataset.spremno || null"))
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        entries = self.console()
        self.assertTrue([e for e in entries if "panel ne moze" in e["message"]], entries)
        self.expect_console("panel ne moze")

    def test_layout_table_mismatch_fails_at_start(self):
        errors = self.d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Memorija.pokreni(StruktureModul).then(i => done([{'cvor.vrednost': 8}, {'cvor.roditelj': 4}, undefined].map(p => {
              try { new Memorija.Pogled(i, p); return 'ok'; } catch (e) { return e.message; }
            })));""")
        self.assertEqual(errors, ["most_polja: cvor.vrednost ima 4 bajtova, citac ocekuje 8",
                                  "most_polja: nema polja cvor.roditelj", "ok"])

    @both_languages
    def test_a_confirmation_is_the_pages_own_dialog_for_the_keyboard_and_screen_readers(self, code):
        # A replay of the first of two log entries, then an operation that would drop the second.
        self.build([10, 20])
        self.speed(0)
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[0].click()
        self.type_into("avl-kljuc", "5")
        self.d.find_element(By.ID, "avl-ubaci").send_keys(Keys.ENTER)
        question = self.confirmation()
        self.assertEqual(question, self.t("avl.dnevnik.brise", 1))
        # A modal alert dialog, named by its heading and described by its question.
        (dialog,) = self.backend_ids("#dijalog")
        node = [n for n in self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                if n.get("backendDOMNodeId") == dialog][0]
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        self.assertEqual((node["role"]["value"], node["name"]["value"], node["description"]["value"]),
                         ("alertdialog", self.t("dijalog.naslov"), question))
        self.assertTrue(properties.get("modal"))
        self.axe("the page's confirmation dialog open")
        # The keyboard starts on the choice that changes nothing and stays in the dialog.
        focused = lambda: self.d.switch_to.active_element.get_attribute("id")  # noqa: E731
        self.assertEqual(focused(), "dijalog-ne")
        seen = []
        for keys in (Keys.TAB, Keys.TAB, Keys.SHIFT + Keys.TAB):
            self.d.switch_to.active_element.send_keys(keys)
            seen.append(focused())
        self.assertEqual(seen, ["dijalog-da", "dijalog-ne", "dijalog-da"])
        # Escape refuses, and the focus goes back to the button that asked.
        self.d.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_until("!document.getElementById('dijalog').open", 10)
        self.assertEqual(focused(), "avl-ubaci")
        self.assertEqual(len(self.log()), 2)
        self.assertEqual(self.text("avl-poruka"), self.t("avl.dnevnik.zadrzano"))
        # Enter on "go on" goes on.
        self.d.find_element(By.ID, "avl-ubaci").send_keys(Keys.ENTER)
        self.confirmation()
        self.d.switch_to.active_element.send_keys(Keys.TAB)
        self.d.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_until("!document.getElementById('dijalog').open", 10)
        self.assertEqual(focused(), "avl-ubaci")
        self.assertEqual(len(self.log()), 2)
        self.assertTrue(self.log()[-1].startswith("avl_ubaci(5): "))
        self.assertEqual(self.d.execute_script("return Array.from(document.querySelectorAll('#dijalog [data-tekst]'))"
                                               ".map(e => e.textContent)"),
                         [self.t("dijalog.naslov"), self.t("dijalog.da"), self.t("dijalog.ne")])

    @both_languages
    def test_no_panel_scrolls_sideways_at_phone_widths(self, code):
        # A control wider than its column (a file chooser, say) makes the
        # whole page scroll sideways on a phone.
        for width in (320, 375):
            self.d.set_window_size(width, 667)
            for name in ("avl", "stablo", "mapa", "programi"):
                self.tab(name)
                self.wait_until(f"!document.getElementById('panel-{name}').hidden", 10)
                widths = self.d.execute_script(
                    "const e = document.scrollingElement;"
                    "const panel = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "const widest = Math.max(0, ...Array.from(document.querySelectorAll("
                    "`#${arguments[0]} input, #${arguments[0]} textarea, #${arguments[0]} select`))"
                    ".map(c => c.getBoundingClientRect().right));"
                    "return [e.scrollWidth, e.clientWidth, Math.round(widest), Math.round(panel.right)];",
                    f"panel-{name}")
                self.assertLessEqual(widths[0], widths[1], f"{name} at {width} px: the page scrolls sideways")
                self.assertLessEqual(widths[2], widths[3], f"{name} at {width} px: a control ends past its panel")
        self.d.set_window_size(1280, 900)

    # ---- One screen: the timeline, the drawing and the step's lines together.
    def one_screen(self, width, height, keys, key):
        """The page opened at width x height with the keys in the AVL tree
        and key inserted step by step; yields the geometry at each step."""
        self.viewport(width, height)
        language = self.d.execute_script("return Tekstovi.jezik()")
        self.d.get(page_path().as_uri())
        self.wait_ready()
        self.assertEqual(self.d.execute_script("return Tekstovi.jezik()"), language)
        self.speed(0)
        self.d.execute_script("strana.avl.postaviKljuceve(arguments[0])", keys)
        self.click("avl-koraci")
        self.speed(3)
        self.avl("ubaci", key)
        steps = self.timeline()["steps"]
        self.assertGreater(steps, 3, "no rebalancing to watch")
        for step in range(1, steps + 1):
            if step > 1:
                self.click("avl-sledeci")
            geometry = self.settled()
            self.assertEqual(self.d.execute_script("return scrollY"), 0, "the page scrolled")
            yield step, geometry

    @both_languages
    def test_one_screen_at_1280x720(self, code):
        lowest = 0
        for step, g in self.one_screen(1280, 720, list(range(1001, 1031)), 1031):
            with self.subTest(step=step):
                self.in_view("the timeline", self.rects("#panel-avl .tok")[0], 1280, 720)
                for n in g["nodes"]:
                    self.in_view(n["full"], n["rect"], 1280, 720)
                    self.assertGreaterEqual(n["font"], 9 - 0.01)
                lines = self.rects("#avl-izvor-kod .red.istaknuta")
                self.assertTrue(lines)
                box = self.rects("#avl-izvor-kod")[0]
                for r in lines[:3]:
                    self.in_view("a highlighted line", r, 1280, 720)
                    self.assertTrue(box["top"] - 0.5 <= r["top"] and r["bottom"] <= box["bottom"] + 0.5, (r, box))
                lowest = max(lowest, max(n["rect"]["bottom"] for n in g["nodes"]), lines[0]["bottom"])
                if step == 4 and code == "en":
                    self.shoot_view("avl-timeline-1280x720")
        self.assertEqual(len(g["nodes"]), 31)
        self.assertNotEqual(self.d.execute_script("return document.getElementById('avl-crtez').dataset.natpisi"), "kljucevi")
        self.measured(f"1280x720, 31 nodes: the lowest node or first highlighted line ends at y = {lowest:.0f} of 720")

    @both_languages
    def test_one_screen_at_375x667_with_the_code_one_tap_away(self, code):
        lowest = 0
        for step, g in self.one_screen(375, 667, [8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 15], 16):
            with self.subTest(step=step):
                self.in_view("the timeline", self.rects("#panel-avl .tok")[0], 375, 667)
                for n in g["nodes"]:
                    self.in_view(n["full"], n["rect"], 375, 667)
                    self.assertGreaterEqual(n["font"], 9 - 0.01)
                self.assertLessEqual(g["scroll"][0], g["scroll"][1], "the drawing scrolls sideways")
                lowest = max(lowest, max(n["rect"]["bottom"] for n in g["nodes"]))
                if self.step() == "rebalansiraj" and code == "en":
                    self.shoot_view("avl-timeline-375x667")
        self.assertEqual(len(g["nodes"]), 15)
        self.assertNotEqual(self.d.execute_script("return document.getElementById('avl-crtez').dataset.natpisi"), "kljucevi")
        self.measured(f"375x667, 15 nodes: the lowest node ends at y = {lowest:.0f} of 667")
        # The code waits closed right under the drawing; one tap opens it with the step's lines in view.
        self.assertFalse(self.d.execute_script("return document.getElementById('avl-izvor').open"))
        summary = self.rects("#avl-izvor-naslov")[0]
        self.assertGreaterEqual(summary["top"], self.rects("#panel-avl .crtez-okvir")[0]["bottom"])
        self.click("avl-izvor-naslov")
        self.wait_until("document.getElementById('avl-izvor').open")
        line = self.wait_until(lambda: (lambda r: r and r[0]["top"] >= 0 and r[0]["bottom"] <= 667 and r)(
            self.rects("#avl-izvor-kod .red.istaknuta")), 10, "the highlighted line never came into view")[0]
        box = self.rects("#avl-izvor-kod")[0]
        self.assertTrue(box["top"] - 0.5 <= line["top"] and line["bottom"] <= box["bottom"] + 0.5, (line, box))

    # ---- The exercises beside the drawing they ask about.
    EXERCISES = (("avl", "avl.vezbe.vrsta.neuravnotezen", "#avl-crtez g.cvor"),
                 ("stablo", "stablo.vezbe.vrsta.roditelj", "#stablo-crtez g.cvor"),
                 ("mapa", "mapa.vezbe.vrsta.lanac", "#mapa-tabela .korpa"))

    def exercise_asked(self, width, height, prefix, kind):
        """The page at width x height, the panel's exercises opened and a
        question of the kind asked."""
        self.viewport(width, height)
        self.d.get(page_path().as_uri())
        self.wait_ready()
        self.tab(prefix)
        self.assertFalse(self.d.execute_script("return document.getElementById(arguments[0]).open", prefix + "-vezbe-okvir"))
        self.click(prefix + "-vezbe-otvori")
        Select(self.d.find_element(By.ID, prefix + "-vezbe-vrsta")).select_by_value(kind)
        self.click(prefix + "-vezbe-novo")
        self.wait_idle(prefix)
        if prefix != "mapa":
            self.settled(prefix + "-crtez")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), prefix + "-vezbe-odgovor")

    @both_languages
    def test_an_exercise_stands_beside_its_drawing_at_1280x720(self, code):
        for prefix, kind, drawn in self.EXERCISES:
            with self.subTest(prefix):
                self.exercise_asked(1280, 720, prefix, kind)
                question, answer = (self.rects(f"#{prefix}-vezbe-{i}")[0] for i in ("pitanje", "odgovor"))
                parts = self.rects(drawn)
                self.assertTrue(parts)
                self.in_view("the question", question, 1280, 720)
                self.in_view("the answer field", answer, 1280, 720)
                for r in parts:
                    self.in_view("a part of the drawing", r, 1280, 720)
                self.measured(f"{prefix} at 1280x720: question at y = {question['top']:.0f}, answer field ends at "
                              f"y = {answer['bottom']:.0f}, drawing from y = {min(r['top'] for r in parts):.0f} to "
                              f"{max(r['bottom'] for r in parts):.0f} of 720, page scrolled by "
                              f"{self.d.execute_script('return scrollY')}")
                if code == "en":
                    self.shoot_view(f"{prefix}-vezbe-1280x720")

    @both_languages
    def test_an_exercise_answers_right_under_its_drawing_at_375x667(self, code):
        for prefix, kind, drawn in self.EXERCISES:
            with self.subTest(prefix):
                self.exercise_asked(375, 667, prefix, kind)
                answer = self.rects(f"#{prefix}-vezbe-odgovor")[0]
                self.in_view("the answer field, focused", answer, 375, 667)
                bottom = max(r["bottom"] for r in self.rects(drawn))
                code_box = self.rects(f"#{prefix}-izvor")[0]
                self.assertGreaterEqual(answer["top"], bottom, "the answer field above the drawing's end")
                self.assertGreaterEqual(code_box["top"], answer["bottom"], "the code between the drawing and the answer")
                self.measured(f"{prefix} at 375x667: the answer field starts {answer['top'] - bottom:.0f} px below "
                              "the drawing's last part")
                if code == "en":
                    self.d.execute_script("document.getElementById(arguments[0]).scrollIntoView({block: 'end'})",
                                          prefix + "-vezbe-odgovor")
                    self.shoot_view(f"{prefix}-vezbe-375x667")

    @both_languages
    def test_printouts_that_scroll_say_so(self, code):
        self.viewport(375, 667)

        def note(element_id):
            return self.d.execute_script(
                "const n = document.getElementById(arguments[0]).nextElementSibling;"
                "return n.classList.contains('klizi-napomena') && !n.hidden ? n.textContent : null", element_id)

        self.assertIsNone(note("avl-inorder"))
        self.build([10, 20, 30, 40, 50, 60, 70])
        self.assertEqual(note("avl-inorder"), self.t("strana.klizi.sirina"))
        self.assertTrue(self.d.find_element("css selector", "#avl-inorder + .klizi-napomena").is_displayed())
        other = {"sr": "en", "en": "sr"}[code]
        self.choose_language(other)
        self.assertEqual(note("avl-inorder"), self.t("strana.klizi.sirina"))
        self.click("avl-oslobodi")
        self.assertIsNone(note("avl-inorder"))
        self.axe("the AVL panel with a printout that scrolls")
