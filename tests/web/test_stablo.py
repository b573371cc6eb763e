"""The search tree panel: the loaders' results, the drawing, the breadth-first walk, failed allocations, the largest lists, axe-core."""
from selenium.webdriver.common.by import By

from driver import EXAMPLES, both_languages, large_input, native, native_tree_demo
from panels import PanelTest


class TestStablo(PanelTest):
    def test_search_tree_drawing_fits_a_deep_chain_sideways(self):
        self.tab("stablo")
        for width, count in ((1280, 63), (375, 15)):
            with self.subTest(width=width):
                self.d.set_window_size(width, 900)
                values = list(range(1001, 1001 + count))
                self.type_into("stablo-ulaz", " ".join(map(str, values)))
                self.click("stablo-ucitaj-listu")
                tree = self.drawing("stablo-crtez", inorder=[str(v) for v in values], scrolls_down=True)
                chain = str(values[-1])
                for v in reversed(values[:-1]):
                    chain = f"{v}(-,{chain})"
                self.assertEqual(tree, chain)

    @both_languages
    def test_search_tree_panel_prints_tree_demo_lines_on_the_examples(self, code):
        out, _ = native("tree_demo", EXAMPLES)
        lines = out.split("\n")
        t = self.t
        self.tab("stablo")
        self.load("stablo-ucitaj-listu")
        self.assertEqual(self.text("stablo-sirina"), lines[6])
        self.assertEqual(self.text("stablo-rezultat"), t(
            "stablo.poziv", "ulaz.txt", "ucitaj_stablo_iz_datoteke", 0, t("stablo.lista.0.kraj", 5),
            t("stablo.velicina", 5, 2)) + " " + t("stablo.sveze"))
        self.load("stablo-ucitaj-nivoe")
        self.assertEqual(self.text("stablo-sirina"), lines[7])
        self.click("stablo-do-kraja")
        self.wait_until(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka"))
        self.assertEqual(self.walk_marks(), [[str(v), "ispisan", t("stablo.znak.ispisan", i + 1)]
                                        for i, v in enumerate(range(1, 6))])
        self.shoot("stablo-" + code)

    LEVEL_CASES = [
        ("", 2, ("stablo.nivoi.2.prazna",), None),
        ("\n", 2, ("stablo.nivoi.2.bez",), []),
        ("[]", 2, ("stablo.nivoi.2.bez",), []),
        ("[1, x]", 2, ("stablo.nivoi.2.token", "x", 2), []),
        ("[1, 2, 3, null, 4, 7.5, 2147483648]", 2, ("stablo.nivoi.2.token", "7.5", 6), []),
        ("[1, 2, 2147483648]", 2, ("stablo.nivoi.2.token", "2147483648", 3), []),
        ("[NULL]", 2, ("stablo.nivoi.2.token", "NULL", 1), []),
        ("[1, null, null, x]", 0, ("stablo.nivoi.0",), ["1"]),
        ("[1,\x00 2]", 2, ("stablo.nivoi.2.nul",), []),
        ("[1, 2]\n[x", 0, ("stablo.nivoi.0",), ["1", "2"]),
        ("[null, x]", 0, ("stablo.nivoi.0.null",), []),
        ("+7 -7 \v8", 0, ("stablo.nivoi.0",), ["7", "-7", "8"]),
    ]

    @both_languages
    def test_level_order_results_state_the_root_as_the_header_does(self, code):
        previous = sorted(["5", "3", "8", "1", "4", "9"])
        self.tab("stablo")
        for line, result, state, drawn in self.LEVEL_CASES:
            with self.subTest(line=line):
                self.load_levels("[5, 3, 8, 1, 4, null, 9]")
                message = self.load_levels(line)
                self.assertTrue(message.startswith(self.call_message(
                    "ulaz2.txt", "ucitaj_nesortirano_stablo", result, self.t(*state))), message)
                self.assertNotIn(self.t("stablo.neslaganje"), message)
                self.assertEqual(sorted(self.labels("stablo-crtez")), previous if drawn is None else sorted(drawn))
                out, status = native_tree_demo("1\n", line)
                if result == 0:
                    self.assertEqual((self.text("stablo-sirina"), status), (out.split("\n")[7], 0))
                else:
                    self.assertEqual(status, 255)

    LIST_CASES = [
        ("5 3 8 1 4", 0, ("stablo.lista.0.kraj", 5), "5 3 8 1 4 "),
        ("7 x 9", 0, ("stablo.lista.0.tekst", 1, "x"), "7 "),
        ("3-4 +x 5", 0, ("stablo.lista.0.tekst", 2, "+x"), "3 -4 "),
        ("1 2147483648 3", 2, ("stablo.lista.2.opseg", "2147483648", 1), "1 "),
        ("", 0, ("stablo.lista.0.kraj", 0), ""),
    ]

    @both_languages
    def test_number_list_results_state_the_tree_as_the_header_does(self, code):
        self.tab("stablo")
        for numbers, result, state, line in self.LIST_CASES:
            with self.subTest(numbers=numbers):
                message = self.load_list(numbers)
                self.assertTrue(message.startswith(self.call_message(
                    "ulaz.txt", "ucitaj_stablo_iz_datoteke", result, self.t(*state))), message)
                self.assertEqual(self.text("stablo-sirina"), line)
                self.assertEqual(sorted(self.labels("stablo-crtez")), sorted(line.split()))

    @both_languages
    def test_failed_allocations_name_the_state_of_the_tree(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[5, 3, 8]")
        self.fill_heap()
        self.type_into("stablo-vrednost", "6")
        self.click("stablo-dodaj")
        self.assertEqual(self.text("stablo-rezultat"),
                         t("stablo.dodaj", 6, 1, t("stablo.dodaj.1"), t("stablo.velicina", 3, 1)))
        self.assertEqual(sorted(self.labels("stablo-crtez")), ["3", "5", "8"])
        self.assertIn(t("stablo.sirina.-1"), self.text("stablo-duzina"))
        self.click("stablo-korak")
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.enqueue.1"))
        self.free_heap()
        # One block left free, from too small for the file to enough for all.
        levels = "[" + ", ".join(str(i) for i in range(1, 400)) + "]"
        numbers = " ".join(str(i) for i in range(1, 400))
        seen = {}
        now = t("stablo.poziv", "", "", "", "", "\x00").split("\x00")[0]
        now = now[now.rindex("."):]  # what follows the result's meaning, before the tree's size
        for shift in range(4, 21):
            self.load_levels("[5, 3, 8]")
            self.set_text("stablo-ulaz2", levels)
            self.set_text("stablo-ulaz", numbers)
            self.fill_heap(1 << shift)
            self.load("stablo-ucitaj-nivoe")
            seen.setdefault(self.text("stablo-rezultat").split(now)[0], shift)
            self.assertIn(sorted(self.labels("stablo-crtez"), key=int), (["3", "5", "8"], [], levels[1:-1].split(", ")))
            self.free_heap()
            self.fill_heap(1 << shift)
            self.load("stablo-ucitaj-listu")
            seen.setdefault(self.text("stablo-rezultat").split(now)[0], shift)
            self.free_heap()
        self.measured(f"messages by the free block's size: {seen}")
        levels_call = ("ulaz2.txt", "ucitaj_nesortirano_stablo")
        list_call = ("ulaz.txt", "ucitaj_stablo_iz_datoteke")
        for call, result, state in (
                (levels_call, 2, ("stablo.nivoi.2.datoteka",)),
                (levels_call, 1, ("stablo.nivoi.1.red",)),
                (levels_call, 1, ("stablo.nivoi.1.gradnja",)),
                (levels_call, 0, ("stablo.nivoi.0",)),
                (list_call, 1, ("stablo.lista.1",)),
                (list_call, 0, ("stablo.lista.0.kraj", 399))):
            self.assertIn(t("stablo.poziv", *call, result, t(*state), "\x00").split(now)[0], seen)
        self.assertFalse([m for m in seen if t("stablo.neslaganje") in m], seen)

    def test_insertion_keeps_the_drawn_nodes_and_fades_in_only_the_new_one(self):
        self.tab("stablo")
        self.load_levels("[5, 3, 8, 1, 4, null, 9]")
        self.drawn("stablo-crtez")
        before = self.drawn_at()
        self.type_into("stablo-vrednost", "6")
        self.click("stablo-dodaj")
        start = self.drawn_at()
        self.assertEqual([k for k, v in start.items() if v["nov"]], ["6"])
        self.assertTrue(all(v["opacity"] == "1" for k, v in start.items() if k != "6"), start)
        # The old nodes set out from where they were drawn.
        for label, place in before.items():
            self.assertAlmostEqual(start[label]["x"], place["x"], delta=8, msg=label)
            self.assertAlmostEqual(start[label]["y"], place["y"], delta=8, msg=label)
        self.drawn("stablo-crtez")
        after = self.drawn_at()
        self.assertEqual(after["6"]["opacity"], "1")
        self.assertTrue(after["3"]["x"] < after["5"]["x"] < after["6"]["x"] < after["8"]["x"], after)
        self.assertGreater(after["6"]["y"], after["8"]["y"])

    @both_languages
    def test_walk_marks_the_drawing_with_the_queue_in_view(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[1, 2, 3, null, 4, 5]")
        queued = ["u-redu", t("stablo.znak.red", 1)], ["u-redu", t("stablo.znak.red", 2)]
        current = ["tekuci", t("stablo.znak.tekuci")]
        printed = ["ispisan", t("stablo.znak.ispisan", 1)], ["ispisan", t("stablo.znak.ispisan", 2)]
        none = t("stablo.korak.nista")
        steps = [
            (t("stablo.korak.koren"), t("stablo.red", 1, "1", ""), {"1": queued[0]}),
            (t("stablo.korak.dequeue", 1, "2, 3"), t("stablo.red", 2, "2 3", "1 "),
             {"1": current, "2": queued[0], "3": queued[1]}),
            (t("stablo.korak.dequeue", 2, "4"), t("stablo.red", 2, "3 4", "1 2 "),
             {"1": printed[0], "2": current, "3": queued[0], "4": queued[1]}),
            (t("stablo.korak.dequeue", 3, "5"), t("stablo.red", 2, "4 5", "1 2 3 "),
             {"1": printed[0], "2": printed[1], "3": current, "4": queued[0], "5": queued[1]}),
            (t("stablo.korak.dequeue", 4, none), t("stablo.red", 1, "5", "1 2 3 4 "), None),
            (t("stablo.korak.dequeue", 5, none), t("stablo.red", 0, "", "1 2 3 4 5 "), None),
        ]
        for message, queue, marked in steps:
            self.click("stablo-korak")
            self.assertEqual(self.text("stablo-korak-poruka"), message)
            self.assertEqual(self.text("stablo-red"), queue)
            if marked:
                self.assertEqual(self.walk_marks(), [[k, *marked.get(k, ["", ""])] for k in ("1", "2", "3", "4", "5")])
        self.click("stablo-korak")
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.isto"))
        # A chain 40 levels deep: the queue stays under the drawing, in view.
        self.load_list(" ".join(str(i) for i in range(1, 41)))
        for _ in range(3):
            self.click("stablo-korak")
        for width in (1280, 390):
            self.d.set_window_size(width, 900)
            self.drawn("stablo-crtez")
            self.d.find_element(By.ID, "stablo-korak").click()
            # Scrolled to the drawing, as a learner would: the queue is in view too.
            frame, queue, height = self.d.execute_script(
                "const f = document.getElementById('stablo-crtez').parentNode; f.scrollIntoView();"
                "const r = e => { const b = e.getBoundingClientRect(); return [b.top, b.bottom]; };"
                "return [r(f), r(document.getElementById('stablo-red')), window.innerHeight];")
            self.assertGreater(height - frame[0], 100, width)
            self.assertGreaterEqual(queue[0], 0, width)
            self.assertLessEqual(queue[1], height, width)
        self.shoot("stablo-obilazak-" + code)

    @both_languages
    def test_run_to_the_end_animates_small_trees_and_stops(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]")
        self.click("stablo-do-kraja")

        def printed():
            return (self.text("stablo-red").split("\n") + [""])[1].split()[1:]
        self.wait_until(lambda: len(printed()) >= 2, 30, "the walk to the end never started")
        self.click("stablo-zaustavi")
        stopped = self.text("stablo-red")
        self.assertTrue(self.text("stablo-korak-poruka").endswith(" " + t("stablo.korak.zaustavljeno")))
        # Stopped: the stop button goes off with the walk's timer; nothing moves after.
        self.wait_until(lambda: self.d.find_element(By.ID, "stablo-zaustavi").get_attribute("disabled"))
        self.wait_idle("stablo")
        self.drawn("stablo-crtez")
        self.assertEqual(self.text("stablo-red"), stopped)
        self.assertLess(len(printed()), 15)
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-do-kraja")
        self.click("stablo-do-kraja")
        self.wait_until(lambda: t("stablo.korak.isto") == self.text("stablo-korak-poruka"))
        self.assertTrue(self.d.find_element(By.ID, "stablo-zaustavi").get_attribute("disabled"))

    @large_input
    def test_largest_lists_hold_the_page_under_a_second_each(self):
        # One order in each language: the figures are the same, and each load is long.
        for code, name, values in (
                ("sr", "sorted", "Array.from({length: 1000000}, (_, i) => i + 1)"),
                ("en", "random", "Array.from({length: 1000000}, (_, i) => (Math.imul(i + 1, 2654435761) >>> 1))")):
            self.open_in(code)
            t = self.t
            self.tab("stablo")
            self.set_value("stablo-ulaz", values + ".join('\\n')")
            self.hold("stablo-ucitaj-listu", f"10^6 {name} numbers, ucitaj_stablo_iz_datoteke")
            self.assertIn(t("stablo.lista.0.kraj", 1000000), self.text("stablo-rezultat"))
            summary = t("stablo.sazetak", 1000000, "\x00", "").split("\x00")[0]
            self.assertTrue(self.text("stablo-sazetak").startswith(summary), self.text("stablo-sazetak"))
            line = self.d.execute_script("return strana.stablo.red()")
            self.assertEqual(len(line.split()), 1000000)
            self.type_into("stablo-vrednost", "0")
            self.hold("stablo-dodaj", f"dodaj_u_stablo into 10^6 {name}")
            self.hold("stablo-korak", f"first step of the walk, 10^6 {name}")
            self.hold("stablo-korak", f"second step of the walk, 10^6 {name}")
            self.hold("stablo-do-kraja", f"Do kraja, 10^6 + 1 {name}",
                      lambda: t("stablo.korak.isto") == self.text("stablo-korak-poruka"))
            self.measured(f"10^6 {name}: {self.text('stablo-vreme')}")
            self.assertTrue(self.text("stablo-sazetak").startswith(t("stablo.sazetak", 1000001, "\x00", "").split("\x00")[0]))
        self.set_value("stablo-ulaz2", "'[' + Array.from({length: 1000000}, (_, i) => i).join(', ') + ']'")
        self.hold("stablo-ucitaj-nivoe", "10^6 tokens, ucitaj_nesortirano_stablo")
        self.assertTrue(self.text("stablo-rezultat").startswith(
            self.call_message("ulaz2.txt", "ucitaj_nesortirano_stablo", 0, self.t("stablo.nivoi.0"))))
        self.assertTrue(self.text("stablo-sazetak").startswith(self.t("stablo.sazetak", 1000000, 19, "")))
        self.renderer_peak("10^6-value lists and 10^6 tokens")

    @both_languages
    def test_longer_lists_ask_first(self, code):
        self.tab("stablo")
        self.load_levels("[5, 3, 8]")
        ask = self.t("stablo.potvrda", 1000001, 1000000)  # no script runs while the question is open
        self.set_value("stablo-ulaz", "Array.from({length: 1000001}, (_, i) => i).join(' ')")
        self.click("stablo-ucitaj-listu")
        alert = self.d.switch_to.alert
        self.assertEqual(alert.text, ask)
        alert.dismiss()
        self.assertEqual(self.text("stablo-rezultat"), self.t("stablo.odustato"))
        self.assertEqual(sorted(self.labels("stablo-crtez")), ["3", "5", "8"])

    @both_languages
    def test_axe_finds_nothing_in_the_search_tree_panel(self, code):
        self.tab("stablo")
        self.load("stablo-ucitaj-listu")
        self.axe("the search tree after ulaz.txt")
        self.load("stablo-ucitaj-nivoe")
        self.click("stablo-korak")
        self.axe("the search tree after ulaz2.txt and one breadth-first step")
        self.click("stablo-do-kraja")
        self.wait_until(lambda: self.t("stablo.korak.isto") in self.text("stablo-korak-poruka"))
        self.type_into("stablo-vrednost", "6")
        self.click("stablo-dodaj")
        self.axe("the search tree after the whole walk and an insertion")
        self.d.execute_script("document.getElementById('stablo-ulaz').value = "
                              "Array.from({length: 100000}, (_, i) => (i * 7919) % 100003).join(' ')")
        self.load("stablo-ucitaj-listu")
        self.axe("the search tree after 10^5 numbers")
        self.click("stablo-korak")
        self.click("stablo-korak")
        self.axe("the search tree of 10^5 numbers after two breadth-first steps")
        self.click("stablo-do-kraja")
        self.wait_until(lambda: self.t("stablo.korak.isto") in self.text("stablo-korak-poruka"), 60)
        self.axe("the search tree of 10^5 numbers after the whole walk")
