"""The search tree panel: the loaders' results, the drawing, the breadth-first walk, failed allocations, the largest lists, axe-core."""
import os
import pathlib
import tempfile

from selenium.webdriver.common.by import By

from driver import EXAMPLES, ROOT, both_languages, large_input, native, native_tree_demo
from panels import PanelTest

CASES = ROOT / "tests" / "data" / "input_cases.txt"

# The walk's marks and the drawn boxes, in client coordinates.
MARKS = """
const box = e => { const r = e.getBoundingClientRect(); return {left: r.left, right: r.right, top: r.top, bottom: r.bottom}; };
return Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => ({
  label: g.querySelector('text.oznaka').textContent,
  node: box(g.querySelector('rect')),
  mark: g.querySelector('text.oznaka-koraka') ? box(g.querySelector('text.oznaka-koraka')) : null,
  text: (g.querySelector('text.oznaka-koraka') || {}).textContent || ''}));
"""

# Copying as a learner does (a real click): the longest task seen (over 50
# ms) and the length of the text the page put on the clipboard.
COPY_WATCH = """
window.najduzi = 0;
window.kopirano = -1;
window.addEventListener('copy', e => { kopirano = e.clipboardData.getData('text/plain').length; }, {once: true});
if (!window.posmatrac) {
  window.posmatrac = new PerformanceObserver(l => l.getEntries().forEach(
    e => { window.najduzi = Math.max(window.najduzi, e.duration); }));
  window.posmatrac.observe({type: 'longtask'});
}
"""
LONGEST = "return Math.max(window.najduzi, ...window.posmatrac.takeRecords().map(e => e.duration))"


def gap(a, b):
    """The horizontal gap between two boxes that share some height, or None
    when one is wholly above the other."""
    if a["bottom"] <= b["top"] or b["bottom"] <= a["top"]:
        return None
    return max(b["left"] - a["right"], a["left"] - b["right"])


def input_cases():
    """The shared table's cases (its format is at its top) as (kind, name, bytes)."""
    escapes = {"\\": b"\\", "n": b"\n", "r": b"\r", "t": b"\t", "v": b"\v", "f": b"\f"}
    cases = []
    for line in CASES.read_text(encoding="latin1").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        kind, name, rest = line.split(None, 2)
        text = rest[1:rest.index('"', 1)]
        data, i = bytearray(), 0
        while i < len(text):
            if text[i] != "\\":
                data += text[i].encode("latin1")
            elif text[i + 1] == "x":
                data.append(int(text[i + 2:i + 4], 16))
                i += 2
            else:
                data += escapes[text[i + 1]]
                i += 1
            i += 1
        cases.append((kind, name, bytes(data)))
    return cases


class TestStablo(PanelTest):
    def choose_file(self, element_id, data):
        """Loads the bytes through the panel's file chooser; returns the result."""
        self.d.find_element(By.ID, element_id).send_keys(self.temporary(data))
        self.wait_until(lambda: self.d.execute_script(
            "return document.getElementById(arguments[0]).value === ''", element_id), 120)
        self.wait_idle("stablo", 120)
        return self.text("stablo-rezultat")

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
        # The largest inputs the panel takes without asking, from files (a
        # text area of a million lines would take gigabytes to lay out).
        # One order in each language: the figures are the same, and each load is long.
        for code, name, values in (
                ("sr", "sorted", range(1, 1000001)),
                ("en", "random", ((i + 1) * 2654435761 % 2 ** 32 >> 1 for i in range(1000000)))):
            self.open_in(code)
            t = self.t
            self.tab("stablo")
            self.hold_file("stablo-datoteka", "\n".join(map(str, values)).encode(),
                           f"10^6 {name} numbers, ucitaj_stablo_iz_datoteke")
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
            self.copy_hold(f"copying the line of 10^6 + 1 {name}")
            self.switch_hold("en" if code == "sr" else "sr", f"switching language with 10^6 + 1 {name}")
        self.hold_file("stablo-datoteka2", ("[" + ", ".join(map(str, range(1000000))) + "]").encode(),
                       "10^6 tokens, ucitaj_nesortirano_stablo")
        self.assertTrue(self.text("stablo-rezultat").startswith(
            self.call_message("ulaz2.txt", "ucitaj_nesortirano_stablo", 0, self.t("stablo.nivoi.0"))))
        self.assertTrue(self.text("stablo-sazetak").startswith(self.t("stablo.sazetak", 1000000, 19, "")))
        self.copy_hold("copying the line of 10^6 tokens")
        self.renderer_peak("10^6-value lists and 10^6 tokens")

    @large_input
    def test_copying_five_million_values_holds_the_page_briefly(self):
        self.tab("stablo")
        numbers = " ".join(map(str, range(5000000, 0, -1))).encode()
        self.d.find_element(By.ID, "stablo-datoteka").send_keys(self.temporary(numbers))
        self.confirmation()
        self.watch_longest()
        self.click("dijalog-da")
        self.wait_idle("stablo", 300)
        self.measured(f"longest hold, 5*10^6 numbers after the confirmation: {self.d.execute_script(LONGEST):.0f} ms")
        self.assertIn(self.t("stablo.lista.0.kraj", 5000000), self.text("stablo-rezultat"))
        self.copy_hold("copying the line of 5*10^6")
        self.switch_hold("en", "switching language with 5*10^6")
        # A walk longer than one slice keeps the panel busy between its slices.
        self.assertEqual(self.d.execute_script("document.getElementById('stablo-do-kraja').click();"
                                               "return document.getElementById('panel-stablo').getAttribute('aria-busy')"),
                         "true")
        self.wait_idle("stablo", 120)
        self.assertEqual(self.text("stablo-korak-poruka"), self.t("stablo.korak.isto"))
        self.renderer_peak("5*10^6 numbers")

    def watch_longest(self):
        self.d.execute_script(COPY_WATCH)

    def hold_file(self, element_id, data, label):
        """Loads a file and reports the longest task until the panel is idle."""
        self.watch_longest()
        self.choose_file(element_id, data)
        self.measured(f"longest hold, {label}: {self.d.execute_script(LONGEST):.0f} ms")

    def copy_hold(self, label):
        self.watch_longest()
        self.click("stablo-kopiraj")
        self.wait_until("window.kopirano >= 0", 30, "nothing was copied")
        self.assertEqual(self.d.execute_script("return kopirano"),
                         len(self.d.execute_script("return strana.stablo.red()")))
        self.assertEqual(self.text("stablo-korak-poruka"), self.t("stablo.kopirano"))
        self.measured(f"longest hold, {label}: {self.d.execute_script(LONGEST):.0f} ms")

    def switch_hold(self, code, label):
        self.watch_longest()
        self.choose_language(code)
        # Two animation frames: the style and layout of the switch are done.
        self.d.set_script_timeout(30)
        self.d.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        self.measured(f"longest hold, {label}: {self.d.execute_script(LONGEST):.0f} ms")

    @both_languages
    def test_longer_lists_ask_first(self, code):
        self.tab("stablo")
        self.load_levels("[5, 3, 8]")
        numbers = " ".join(map(str, range(1000001))).encode()
        for answer, message in (("dijalog-ne", "stablo.odustato"), ("dijalog-da", "stablo.lista.0.kraj")):
            with self.subTest(answer=answer):
                self.d.find_element(By.ID, "stablo-datoteka").send_keys(self.temporary(numbers))
                self.assertEqual(self.confirmation(), self.t("stablo.potvrda", 1000001, 1000000))
                self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "dijalog-ne")
                self.click(answer)
                self.wait_idle("stablo", 120)
                if answer == "dijalog-ne":
                    self.assertEqual(self.text("stablo-rezultat"), self.t(message))
                    self.assertEqual(sorted(self.labels("stablo-crtez")), ["3", "5", "8"])
                else:
                    self.assertIn(self.t(message, 1000001), self.text("stablo-rezultat"))

    def temporary(self, data):
        """A file of the bytes, removed after the test."""
        f = tempfile.NamedTemporaryFile(suffix=".txt", delete=False)
        f.write(data)
        f.close()
        self._node.addfinalizer(lambda: os.unlink(f.name))
        return f.name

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

    # ---- the walk's marks
    def check_marks_apart(self, where):
        """No two marks of the walk closer than 6 px side by side, and no
        mark over another node's box; returns how many marks are drawn."""
        marks = self.d.execute_script(MARKS)
        marked = [m for m in marks if m["mark"]]
        for i, a in enumerate(marked):
            for b in marked[i + 1:]:
                apart = gap(a["mark"], b["mark"])
                if apart is not None:
                    self.assertGreaterEqual(apart, 6, f"{where}: marks '{a['text']}' of {a['label']} and "
                                                      f"'{b['text']}' of {b['label']}")
            for n in marks:
                apart = gap(a["mark"], n["node"])
                if n is not a and apart is not None:
                    self.assertGreater(apart, 0, f"{where}: mark '{a['text']}' of {a['label']} covers {n['label']}")
        return len(marked)

    @both_languages
    def test_walk_marks_never_overlap_or_touch_at_any_width(self, code):
        trees = ["[" + ", ".join(map(str, range(1, 16))) + "]",
                 "[" + ", ".join(map(str, range(1000001, 1000032))) + "]",
                 "[5, 3, 8, 1, 4, 7, 9, -2147483648, 2, null, null, 6]"]
        self.tab("stablo")
        for width in (1280, 375, 320):
            self.d.set_window_size(width, 900)
            for tree in trees:
                with self.subTest(width=width, tree=tree[:30]):
                    self.load_levels(tree)
                    seen = 0
                    for step in range(tree.count(",") + 3):
                        self.click("stablo-korak")
                        self.drawn("stablo-crtez")
                        seen += self.check_marks_apart(f"{width} px, step {step + 1}")
                    self.assertGreater(seen, 0, "no mark was drawn")

    # ---- results, errors and plural forms
    @both_languages
    def test_a_new_result_or_error_replaces_the_old(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[5, 3, 8]")
        self.wait_text("stablo-vreme", lambda s: s != "")
        self.type_into("stablo-vrednost", "6")
        self.click("stablo-dodaj")
        self.assertTrue(self.text("stablo-rezultat").startswith("dodaj_u_stablo(6)"))
        self.assertEqual(self.text("stablo-vreme"), "", "the load's timing stays beside the insertion")
        for wrong in ("abc", "2147483648", ""):
            with self.subTest(value=wrong):
                self.type_into("stablo-vrednost", wrong)
                self.click("stablo-dodaj")
                self.assertEqual((self.text("stablo-rezultat"), self.text("stablo-greska")),
                                 ("", t("stablo.vrednost.greska")))
        self.type_into("stablo-vrednost", "7")
        self.click("stablo-dodaj")
        self.assertEqual(self.text("stablo-greska"), "")
        self.assertTrue(self.text("stablo-rezultat").startswith("dodaj_u_stablo(7)"))
        self.type_into("stablo-vrednost", "x")
        self.click("stablo-dodaj")
        message = self.load_levels("[1]")
        self.assertEqual(self.text("stablo-greska"), "")
        self.assertTrue(message.startswith("ulaz2.txt"), message)

    PLURALS = {
        "sr": [("list", "7 x", "1 broj pre njega je u stablu"), ("list", "7", "u stablu je 1 broj"),
               ("list", "7 8 9", "u stablu su 3 broja"), ("list", "1 2 3 4 5", "u stablu je 5 brojeva"),
               ("list", " ".join(map(str, range(21))), "u stablu je 21 broj"),
               ("list", "7 2147483648", "1 broj pre njega je u stablu"),
               ("level", "[1]", "Sada: 1 čvor, visina 0."), ("level", "[1, 2, 3]", "Sada: 3 čvora, visina 1."),
               ("level", "[1, 2, 3, 4, 5]", "Sada: 5 čvorova, visina 2."), ("length", "[1]", "(2 znaka)"),
               ("length", "[12345678]", "(9 znakova)")],
        "en": [("list", "7 x", "the 1 number before it is in the tree"), ("list", "7", "the one number is in the tree"),
               ("list", "7 8 9", "all 3 numbers are in the tree"),
               ("list", "7 2147483648", "the 1 number before it is in the tree"),
               ("level", "[1]", "Now: 1 node, height 0."), ("level", "[1, 2, 3]", "Now: 3 nodes, height 1."),
               ("length", "[1]", "(2 characters)"), ("length", "[]", "(0 characters)")],
    }

    @both_languages
    def test_counts_take_their_plural_forms(self, code):
        self.tab("stablo")
        for kind, text, expected in self.PLURALS[code]:
            with self.subTest(text=text):
                message = self.load_list(text) if kind == "list" else self.load_levels(text)
                shown = self.text("stablo-duzina") if kind == "length" else message
                self.assertIn(expected, shown)

    @both_languages
    def test_a_text_area_takes_no_more_than_it_can_lay_out(self, code):
        self.tab("stablo")
        field = self.d.find_element(By.ID, "stablo-ulaz")
        field.clear()
        field.click()
        length = lambda: self.d.execute_script("return document.getElementById('stablo-ulaz').value.length")  # noqa: E731
        # What a learner types or pastes reaches the field as inserted text.
        part = "1 " * 30000
        self.d.execute_cdp_cmd("Input.insertText", {"text": part})
        self.assertEqual((length(), self.text("stablo-greska")), (len(part), ""))
        self.d.execute_cdp_cmd("Input.insertText", {"text": part})
        self.assertEqual(length(), len(part))
        self.assertEqual(self.text("stablo-greska"), self.t("stablo.polje.veliko", 2 * len(part), 100000))

    # ---- a chosen file, byte for byte
    @both_languages
    def test_a_chosen_file_loads_as_tree_demo_reads_it(self, code):
        chosen = [c for c in input_cases() if any(b == 0 or b > 127 or b in b"\r\v\f" for b in c[2])]
        self.assertTrue(chosen)
        self.tab("stablo")
        for kind, name, data in chosen:
            with self.subTest(case=f"{kind} {name}"):
                if kind == "list":
                    message = self.choose_file("stablo-datoteka", data)
                    out, status = native_tree_demo(data, b"[1]")
                    line = 6
                else:
                    message = self.choose_file("stablo-datoteka2", data)
                    out, status = native_tree_demo(b"1", data)
                    line = 7
                self.assertNotIn(self.t("stablo.neslaganje"), message)
                if status == 0:
                    self.assertEqual(self.text("stablo-sirina"), out.split("\n")[line])
                    self.assertTrue(message.startswith(self.call_message(
                        "ulaz.txt" if kind == "list" else "ulaz2.txt",
                        "ucitaj_stablo_iz_datoteke" if kind == "list" else "ucitaj_nesortirano_stablo", 0, "\x00")), message)
                else:
                    self.assertTrue(message.startswith(self.call_message(
                        "ulaz.txt" if kind == "list" else "ulaz2.txt",
                        "ucitaj_stablo_iz_datoteke" if kind == "list" else "ucitaj_nesortirano_stablo", 2, "\x00")), message)

    # ---- the page's state while the walk runs
    BUSY = ("return [document.getElementById('panel-stablo').getAttribute('aria-busy'),"
            " document.getElementById('stablo-crtez').dataset.animacija]")

    def test_the_walk_keeps_the_panel_busy_until_it_ends(self):
        self.tab("stablo")
        self.load_levels("[" + ", ".join(map(str, range(1, 16))) + "]")
        self.click("stablo-do-kraja")
        self.assertEqual(self.d.execute_script(self.BUSY), ["true", "radi"])
        self.wait_text("stablo-korak-poruka", lambda text: text == self.t("stablo.korak.isto"), 60)
        self.assertEqual(self.d.execute_script(self.BUSY), [None, "gotovo"])
        self.load_levels("[1, 2, 3, 4, 5, 6, 7]")
        self.click("stablo-do-kraja")
        self.click("stablo-zaustavi")
        self.assertEqual(self.d.execute_script(self.BUSY), [None, "gotovo"])
