"""The search tree panel: the loaders' results, the drawing, the breadth-first walk, failed allocations, the largest lists, axe-core."""
import os
import pathlib
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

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
        steps = [
            (t("stablo.korak.koren"), t("stablo.red", 1, "1", ""), {"1": queued[0]}),
            (t("stablo.korak.dequeue", 1, "2, 3"), t("stablo.red", 2, "2 3", "1 "),
             {"1": current, "2": queued[0], "3": queued[1]}),
            (t("stablo.korak.dequeue", 2, "4"), t("stablo.red", 2, "3 4", "1 2 "),
             {"1": printed[0], "2": current, "3": queued[0], "4": queued[1]}),
            (t("stablo.korak.dequeue", 3, "5"), t("stablo.red", 2, "4 5", "1 2 3 "),
             {"1": printed[0], "2": printed[1], "3": current, "4": queued[0], "5": queued[1]}),
            (t("stablo.korak.dequeue.list", 4), t("stablo.red", 1, "5", "1 2 3 4 "), None),
            (t("stablo.korak.dequeue.list", 5), t("stablo.red", 0, "", "1 2 3 4 5 "), None),
        ]
        for n, (message, queue, marked) in enumerate(steps, 1):
            self.click("stablo-korak")
            self.assertEqual(self.text("stablo-korak-poruka"), message)
            # The printout and the loader's message are the final state: a note says so.
            self.assertEqual(self.text("stablo-izlaz-napomena"), t("stablo.izlaz.konacno", n, len(steps) + 1))
            self.assertEqual(self.text("stablo-red"), queue)
            if marked:
                self.assertEqual(self.walk_marks(), [[k, *marked.get(k, ["", ""])] for k in ("1", "2", "3", "4", "5")])
        self.click("stablo-korak")
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.isto"))
        self.assertEqual(self.text("stablo-izlaz-napomena"), "")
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

    def test_marked_lines_wrap_whole_with_a_hanging_indent_and_values_break_between_values(self):
        self.d.set_window_size(1280, 720)
        self.tab("stablo")
        self.load_levels("[5, 3, 8, 1, 4, 6]")
        for _ in range(4):
            self.click("stablo-korak")  # the walk's fourth step: 8 dequeued, its loop's long lines marked
        lines, values = self.d.execute_script("""
            const kod = document.getElementById('stablo-izvor-kod');
            const right = kod.getBoundingClientRect().left + kod.clientLeft + kod.clientWidth;
            const rows = r => [...new Set(Array.from(r.getClientRects()).filter(b => b.width > 0).map(b => Math.round(b.top)))].length;
            return [Array.from(kod.querySelectorAll('.red.istaknuta > span:first-child')).map(line => {
                      const range = document.createRange();
                      range.selectNodeContents(line);
                      const boxes = Array.from(range.getClientRects()).filter(b => b.width > 0);
                      const first = Math.min(...boxes.map(b => b.top));
                      return {text: line.textContent, right: range.getBoundingClientRect().right - right,
                              rows: rows(range), left: boxes.find(b => b.top === first).left,
                              rest: Math.min(...boxes.filter(b => b.top > first + 2).map(b => b.left))};
                    }),
                    Array.from(kod.querySelectorAll('.vrednosti .bez-preloma')).map(v => [v.textContent, rows(v)])]""")
        self.assertGreater(len(lines), 0)
        for line in lines:
            self.assertLessEqual(line["right"], 1, line)  # its end shows, no sideways scrolling needed
        wrapped = [line for line in lines if line["rows"] > 1]
        self.assertGreater(len(wrapped), 0, "a long marked line wraps at 1280 px")
        for line in wrapped:
            self.assertGreater(line["rest"], line["left"], line)  # the rest hangs right of the line's start
        self.assertGreater(len(values), 1)
        self.assertEqual([v for v in values if v[1] != 1], [], "a value is split across rows")
        self.shoot("stablo-izvor-prelom")

    @both_languages
    def test_play_animates_the_walk_and_pause_stops_it(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]")
        # Next starts the walk after the load; play plays it on.
        self.click("stablo-korak")
        self.click("stablo-pusti")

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
        self.click("stablo-korak")
        self.click("stablo-pusti")
        self.assertEqual(self.d.execute_script(self.BUSY), ["true", "radi"])
        self.wait_text("stablo-korak-poruka", lambda text: text == self.t("stablo.korak.isto"), 60)
        # The last step glides into place like the others; then all rests.
        self.wait_idle("stablo")
        self.assertEqual(self.d.execute_script(self.BUSY), [None, "gotovo"])
        self.load_levels("[1, 2, 3, 4, 5, 6, 7]")
        self.click("stablo-korak")
        self.click("stablo-pusti")
        self.click("stablo-zaustavi")
        self.assertEqual(self.d.execute_script(self.BUSY), [None, "gotovo"])


# The source view's highlighted lines (their code, without the values beside
# them), each checked to carry aria-current="step", and the function named.
HIGHLIGHTED = """
const k = document.getElementById('stablo-izvor-kod');
const redovi = Array.from(k.querySelectorAll('.red.istaknuta'));
return [k.dataset.funkcija, redovi.map(r => r.firstChild.textContent.trim()),
        redovi.every(r => r.getAttribute('aria-current') === 'step')];
"""
# The step shown by the slider, set as a learner drags it.
SLIDE = """
const s = document.getElementById('stablo-vremenska-linija');
s.value = String(arguments[0]);
s.dispatchEvent(new Event('input', {bubbles: true}));
"""
# Client rectangles of elements by id (null for one not laid out).
RECTS = """
return arguments[0].map(id => { const e = document.getElementById(id) || document.querySelector(id);
  if (!e) return null; const r = e.getBoundingClientRect();
  return {top: r.top, bottom: r.bottom, left: r.left, right: r.right}; });
"""
WALK = ["while (okno.dopuni(red)) {", "const CvorStabla *cvor = okno.uzmi();", "ispis.broj(cvor->vrednost);"]


def bst_parent(keys, key):
    """The parent dodaj_u_stablo gives key in the tree of keys inserted in
    order (a greater value right, else left), worked out here."""
    tree = {}
    root = None
    for k in keys + [key]:
        node = {"key": k, "levo": None, "desno": None}
        if root is None:
            root = node
            continue
        c = root
        while True:
            side = "desno" if k > c["key"] else "levo"
            if c[side] is None:
                c[side] = node
                parent = c
                break
            c = c[side]
    return parent["key"], side, root


def level_line(root):
    """A tree as a level-order line, as ulaz2.txt writes it."""
    out, queue = [root["key"]], [root]
    for n in queue:
        for d in (n["levo"], n["desno"]):
            out.append(d["key"] if d else None)
            if d:
                queue.append(d)
    while out[-1] is None:
        out.pop()
    return "[" + ", ".join("null" if v is None else str(v) for v in out) + "]"


def from_level_line(line):
    tokens = [t for t in line.replace("[", " ").replace("]", " ").replace(",", " ").split()]
    root = {"key": int(tokens[0]), "levo": None, "desno": None}
    queue, i = [root], 1
    for n in queue:
        for side in ("levo", "desno"):
            if i >= len(tokens):
                return root
            if tokens[i] != "null":
                n[side] = {"key": int(tokens[i]), "levo": None, "desno": None}
                queue.append(n[side])
            i += 1
    return root


def insert(root, key):
    c = root
    while True:
        side = "desno" if key > c["key"] else "levo"
        if c[side] is None:
            c[side] = {"key": key, "levo": None, "desno": None}
            return root
        c = c[side]


class TestStabloTimeline(PanelTest):
    """Every operation of the panel on the timeline, with the module's lines."""

    def highlighted(self):
        funkcija, lines, current = self.d.execute_script(HIGHLIGHTED)
        self.assertTrue(current, f"{funkcija}: a highlighted line without aria-current=step")
        return funkcija, lines

    def step_mode(self):
        self.click("stablo-koraci")

    def position(self, i, n):
        self.assertEqual(self.text("stablo-polozaj"), self.t("tok.polozaj", i, n))

    def below(self, child, parent, side):
        """The drawn child hangs below the parent on that side."""
        self.drawn("stablo-crtez")
        at = self.drawn_at()
        self.assertGreater(at[child]["y"], at[parent]["y"], f"{child} under {parent}")
        if side == "levo":
            self.assertLess(at[child]["x"], at[parent]["x"], f"{child} left of {parent}")
        else:
            self.assertGreater(at[child]["x"], at[parent]["x"], f"{child} right of {parent}")

    def walk_through(self, n):
        """Steps from the first to the last step of a timeline opened at its
        first: each step's (function, highlighted lines, sentence, queue)."""
        seen = []
        for i in range(n):
            if i:
                self.click("stablo-korak")
            self.position(i + 1, n)
            seen.append((*self.highlighted(), self.text("stablo-korak-poruka"), self.text("stablo-red")))
        return seen

    @both_languages
    def test_insertion_plays_step_by_step_with_its_lines(self, code):
        t = self.t
        self.tab("stablo")
        self.load_list("3 5 4 2")
        self.step_mode()
        self.type_into("stablo-vrednost", "1")
        self.announcements()
        self.click("stablo-dodaj")
        walk = ["while (*veza != nullptr) {", "veza = vrednost > (*veza)->vrednost ? &(*veza)->desno : &(*veza)->levo;"]
        steps = [(t("stablo.trag.novi", 1), ["CvorStabla *novi = novi_cvor_stabla(vrednost);"], None),
                 (t("stablo.trag.levo", 1, 3), walk, "3"), (t("stablo.trag.levo", 1, 2), walk, "2"),
                 (t("stablo.trag.kaci", 1, 2, t("stablo.strana.levo")), ["*veza = novi;", "return 0;"], None)]
        seen = self.walk_through(len(steps))
        for (funkcija, lines, message, _), (expected, expected_lines, compared) in zip(seen, steps):
            self.assertEqual((funkcija, lines, message), ("dodaj_u_stablo", expected_lines, expected))
        # Each step is announced once, politely.
        said = [text for region, text in self.announced() if region == "stablo-najava"]
        for message, _, _ in steps[1:]:
            self.assertEqual(said.count(message), 1, message)
        self.below("1", "2", "levo")
        self.click("stablo-prethodni")
        self.drawn("stablo-crtez")
        self.assertNotIn("1", self.labels("stablo-crtez"))
        self.assertEqual([m[0] for m in self.walk_marks() if m[1] == "tekuci"], ["2"])

    @both_languages
    def test_level_order_loader_plays_with_its_queue(self, code):
        t = self.t
        self.tab("stablo")
        self.step_mode()
        self.load_levels("[5, 3, 8, 1, 4, null, 9]")
        seen = self.walk_through(20)
        functions = [s[0] for s in seen]
        enq, deq, child = "enqueue", "dequeue", "dodaj_dete"
        self.assertEqual(functions, ["ucitaj_nesortirano_stablo", "izgradi_po_nivoima", child, enq, deq, child, enq, child, enq,
                                     deq, child, enq, child, enq, deq, child, child, enq, deq, "izgradi_po_nivoima"])
        for f, lines, message, queue in seen:
            if f == enq:
                self.assertEqual(lines, ["const int rezultat = dodaj_na_kraj(red->pocetak, red->kraj, cvor);",
                                         "++red->broj_elemenata;"])
            if f == deq:
                self.assertEqual(lines[1], "--red->broj_elemenata;")
        self.assertEqual(seen[8][3], t("stablo.red.nivoi", 2, "3 8"))
        self.assertEqual(seen[9][2], t("stablo.trag.nivoi.dequeue", 3))
        self.assertEqual(seen[15][2], t("stablo.trag.nivoi.prazno-dete", 8, t("stablo.strana.levo")))
        self.assertEqual(seen[19][2], t("stablo.trag.nivoi.bez-tokena"))
        self.assertTrue(self.d.execute_script("return document.getElementById('stablo-izvor-naslov').textContent")
                        .find("izgradi_po_nivoima") >= 0)
        # Back to the step that made 9: it hangs right of 8, marked new.
        self.d.execute_script(SLIDE, 16)
        self.below("9", "8", "desno")
        self.assertIn(["9", "", t("stablo.znak.novi")], self.walk_marks())
        self.d.execute_script(SLIDE, 19)
        self.drawn("stablo-crtez")
        self.assertEqual(sorted(self.labels("stablo-crtez"), key=int), ["1", "3", "4", "5", "8", "9"])

    @both_languages
    def test_number_list_loader_shows_the_module_passes(self, code):
        t = self.t
        self.tab("stablo")
        self.step_mode()
        self.load_list("5 3 8 1 4")
        seen = self.walk_through(19)
        L, S, P = "ucitaj_listu", "Zapis::sortiraj", "Zapis::povezi"
        self.assertEqual([s[0] for s in seen], [L, L, "Jednosmerni::dodaj", L, L, L, L, L, P, S, S, S, S, P, P, P, P, P, L])
        self.assertEqual(seen[2][1], ["poslednji_->levo = cvor;"])
        self.assertEqual(seen[3][2], t("stablo.trag.lista.razvezi", 8, 2))
        self.assertEqual(seen[3][3], t("stablo.trag.zapis", "5 3"))
        self.assertEqual([s[2] for s in seen[9:13]], [t("stablo.trag.lista.prolaz", 0)] +
                         [t("stablo.trag.lista.preskok", b) for b in (1, 2, 3)])
        self.assertEqual(seen[9][3], t("stablo.trag.zapis", "1 3 4 5 8"))
        for f, lines, _, _ in seen[13:18]:
            self.assertIn("cvor->levo = levo;", lines)
        # The stretch 5 3 is drawn as read; in the record the tree is empty.
        self.d.execute_script(SLIDE, 2)
        self.below("3", "5", "levo")
        self.d.execute_script(SLIDE, 5)
        self.drawn("stablo-crtez")
        self.assertEqual(self.labels("stablo-crtez"), [])
        self.d.execute_script(SLIDE, 18)
        for child, parent, side in (("3", "5", "levo"), ("8", "5", "desno"), ("1", "3", "levo"), ("4", "3", "desno")):
            self.below(child, parent, side)

    def test_a_long_number_list_is_a_timeline_of_its_passes(self):
        t = self.t
        self.tab("stablo")
        values = [(i * 7919) % 100003 for i in range(100000)]
        self.set_text("stablo-ulaz", " ".join(map(str, values)))
        self.hold("stablo-ucitaj-listu", "loading 10^5 numbers with the pass-by-pass trace",
                  lambda: self.text("stablo-polozaj") == t("tok.polozaj", 12, 12))
        self.wait_idle("stablo")
        messages = []
        for i in range(12):
            self.d.execute_script(SLIDE, i)
            messages.append(self.text("stablo-korak-poruka"))
        keys = [(v ^ 0x80000000) & 0xffffffff for v in values]
        skipped = [b > 0 and len({(k >> (8 * b)) & 0xff for k in keys}) == 1 for b in range(4)]
        passes = [t("stablo.trag.lista.preskok" if skipped[b] else "stablo.trag.lista.prolaz", b) for b in range(4)]
        self.assertEqual([m.split(" " + t("stablo.trag.nije-nacrtano"))[0] for m in messages[6:10]], passes)
        # The first number that breaks the way the list goes, worked out here.
        way, broken = 0, len(values)
        for i in range(1, len(values)):
            if values[i] != values[i - 1]:
                now = 1 if values[i] > values[i - 1] else -1
                if way and now != way:
                    broken = i
                    break
                way = now
        self.assertTrue(messages[2].startswith(t("stablo.trag.lista.razvezi", values[broken], broken)), messages[2])
        self.assertTrue(messages[-1].startswith(t("stablo.trag.lista.gotovo.sve", 100000)))

    @both_languages
    def test_walk_timeline_takes_the_slider_the_keys_and_pause(self, code):
        t = self.t
        self.tab("stablo")
        self.load_levels("[" + ", ".join(map(str, range(1, 16))) + "]")
        self.click("stablo-korak")
        self.position(1, 17)
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.koren"))
        self.d.execute_script(SLIDE, 5)
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.dequeue", 5, "10, 11"))
        funkcija, lines = self.highlighted()
        self.assertEqual((funkcija, lines[:3]), ("ispisi_stablo_po_sirini", WALK))
        frame = self.d.find_element(By.CSS_SELECTOR, "#stablo-scena .crtez-okvir")
        frame.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.dequeue", 4, "8, 9"))
        frame.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.dequeue", 6, "12, 13"))
        self.assertEqual([m[0] for m in self.walk_marks() if m[1] == "tekuci"], ["6"])
        frame.send_keys(Keys.SPACE)
        self.assertEqual(self.d.execute_script(TestStablo.BUSY)[0], "true")
        self.assertEqual(self.text("stablo-pusti"), t("tok.pauza"))
        frame.send_keys(Keys.SPACE)
        self.wait_idle("stablo")
        self.assertEqual(self.text("stablo-pusti"), t("tok.pusti"))
        at = self.text("stablo-polozaj")
        # In a text field the arrows are the field's.
        field = self.d.find_element(By.ID, "stablo-vrednost")
        field.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.text("stablo-polozaj"), at)
        self.click("stablo-do-kraja")
        self.position(17, 17)
        self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.korak.isto"))

    @both_languages
    def test_the_default_level_order_example_says_it_is_no_search_tree(self, code):
        t = self.t
        self.tab("stablo")
        self.assertTrue(self.text("stablo-ulaz2-pomoc"))
        line = (EXAMPLES / "ulaz2.txt").read_text().split("\n")[0]
        self.load("stablo-ucitaj-nivoe")
        root = from_level_line(line)
        # The first node, level by level, that the order rule fails for, worked out here.
        found = None
        queue = [(root, None, None)]
        for n, low, high in queue:
            if low is not None and n["key"] <= low:
                found = ("desno", n["key"], low)
            elif high is not None and n["key"] > high:
                found = ("levo", n["key"], high)
            if found:
                break
            queue += [(n["levo"], low, n["key"])] if n["levo"] else []
            queue += [(n["desno"], n["key"], high)] if n["desno"] else []
        self.assertIsNotNone(found, "examples/ulaz2.txt holds a search tree")
        side, value, ancestor = found
        self.type_into("stablo-vrednost", "2")
        parent, where = None, None
        c = root
        while c:
            parent, where = c, ("desno" if 2 > c["key"] else "levo")
            c = c[where]
        self.assertEqual(self.text("stablo-napomena"), t("stablo.napomena." + side, value, ancestor) + " " +
                         t("stablo.napomena.dodaj", 2, parent["key"], t("stablo.strana." + where)))
        self.click("stablo-dodaj")
        self.assertIn(t("stablo.napomena." + side, value, ancestor), self.text("stablo-rezultat"))
        self.below("2", str(parent["key"]), where)
        self.load_levels("[5, 3, 8]")
        self.assertEqual(self.text("stablo-napomena"), "")


class TestStabloExercises(PanelTest):
    """The exercises: seeded, graded by the module, a wrong answer opening the
    timeline where it parts."""

    def ask(self, kind):
        Select(self.d.find_element(By.ID, "stablo-vezbe-vrsta")).select_by_value("stablo.vezbe.vrsta." + kind)
        self.click("stablo-vezbe-novo")
        self.wait_idle("stablo")
        return self.d.execute_script("return strana.stabloVezbe.vezbe.pitanje.tekst.argumenti")

    def answer(self, text):
        self.type_into("stablo-vezbe-odgovor", text)
        self.click("stablo-vezbe-proveri")
        self.wait_idle("stablo")
        return self.text("stablo-vezbe-ocena")

    def verdict_is(self, right):
        classes = self.d.find_element(By.ID, "stablo-vezbe-ocena").get_attribute("class")
        self.assertIn("dobro" if right else "lose", classes)

    @both_languages
    def test_exercises_are_graded_as_the_module_decides(self, code):
        t = self.t
        self.d.execute_script("location.hash = '#seme=4242'")
        self.tab("stablo")
        self.assertEqual(self.d.find_element(By.ID, "stablo-vezbe-seme").get_attribute("value"), "4242")
        # The breadth-first line: the native tree_demo prints it for the keys.
        keys, = self.ask("sirina")
        out, _ = native_tree_demo(keys, "[1]")
        line = out.split("\n")[6].split()
        self.assertEqual(sorted(self.labels("stablo-crtez"), key=int), sorted(line, key=int))
        self.answer(" ".join(line))
        self.verdict_is(True)
        wrong = line[:1] + line[2:3] + line[1:2] + line[3:]
        message = self.answer(", ".join(wrong))
        self.verdict_is(False)
        self.assertIn(t("vezbe.korak", 3), message)
        self.assertEqual(self.text("stablo-polozaj"), t("tok.polozaj", 3, len(line) + 2))
        self.assertEqual(self.text("stablo-korak-poruka").split(":")[0], t("stablo.korak.dequeue", line[1], "").split(":")[0])
        # The parent of an inserted key, picked in the drawing.
        key, order = self.ask("roditelj")
        order = [int(k) for k in order.split()]
        parent, side, root = bst_parent(order, key)
        self.d.execute_script("document.getElementById('stablo-vezbe-odgovor').value = ''")
        node = [g for g in self.d.find_elements(By.CSS_SELECTOR, "#stablo-crtez g.cvor")
                if g.find_element(By.CSS_SELECTOR, "text.oznaka").text == str(parent)][0]
        node.click()
        self.assertEqual(self.d.find_element(By.ID, "stablo-vezbe-odgovor").get_attribute("value"), str(parent))
        self.click("stablo-vezbe-proveri")
        self.verdict_is(True)
        if root["key"] != parent:
            self.answer(str(root["key"]))
            self.verdict_is(False)
            self.assertTrue(self.text("stablo-polozaj").startswith(t("tok.polozaj", 2, "\x00").split("\x00")[0]))
            self.assertEqual(self.highlighted_function(), "dodaj_u_stablo")
        # The tree a level-order line and an insertion build, as a level-order line.
        line2, key2 = self.ask("nivoi")
        expected = level_line(insert(from_level_line(line2), key2))
        self.answer(expected)
        self.verdict_is(True)
        self.answer(line2)
        self.verdict_is(False)
        self.assertEqual(self.highlighted_function(), "dodaj_u_stablo")
        self.assertIn(t("vezbe.netacno", expected), self.text("stablo-vezbe-ocena"))
        message = self.answer("[1, x]")
        self.assertTrue(message.startswith(t("vezbe.nerazumljivo", t("stablo.vezbe.nije-linija", 2))), message)
        self.assertEqual(self.text("stablo-vezbe-rezultat"), t("vezbe.rezultat", 3, 3))
        self.axe("the search tree's exercises after a wrong answer")

    def test_a_question_and_a_wrong_answer_are_each_heard_once(self):
        self.d.execute_script("location.hash = '#seme=4242'")
        self.tab("stablo")
        self.announcements()
        for kind, wrong in (("sirina", "0"), ("roditelj", "0"), ("nivoi", "[0]")):
            with self.subTest(kind=kind):
                self.announced()
                self.ask(kind)
                self.assertEqual([[region, text] for region, text in self.announced() if text],
                                 [["stablo-vezbe-najava", self.text("stablo-vezbe-pitanje")]])
                self.answer(wrong)
                self.verdict_is(False)
                heard = [[region, text] for region, text in self.announced() if text]
                self.assertEqual(heard, [["stablo-vezbe-najava",
                                          self.text("stablo-vezbe-ocena") + " " + self.text("stablo-vezbe-rezultat")]])

    def highlighted_function(self):
        return self.d.execute_script("return document.getElementById('stablo-izvor-kod').dataset.funkcija")


class TestStabloOneScreen(PanelTest):
    """The panel's one-screen figures, by client rectangles."""

    def test_controls_drawing_and_lines_share_the_screen(self):
        self.tab("stablo")
        for width, height, count, code_too in ((375, 667, 15, False), (1280, 720, 31, True)):
            with self.subTest(width=width):
                self.d.set_window_size(width, height)
                self.load_levels("[" + ", ".join(map(str, range(1, count + 1))) + "]")
                self.click("stablo-korak")
                self.click("stablo-korak")
                self.drawn("stablo-crtez")
                ids = ["stablo-dodaj", "stablo-pusti", "stablo-korak", "stablo-vremenska-linija", "#stablo-scena .crtez-okvir"]
                if code_too:
                    ids.append("#stablo-izvor-kod .istaknuta")
                    self.d.execute_script("document.querySelector('#panel-stablo .tok').scrollIntoView()")
                    self.d.execute_script("window.scrollBy(0, -document.getElementById('stablo-dodaj').getBoundingClientRect().height - 24)")
                else:
                    self.d.execute_script("window.scrollTo(0, 0)")
                rects = self.d.execute_script(RECTS, ids)
                for name, r in zip(ids, rects):
                    self.assertIsNotNone(r, name)
                    self.assertGreaterEqual(r["top"], 0, f"{width}: {name}")
                    self.assertLessEqual(r["bottom"], height, f"{width}: {name} {r}")
                nodes = self.d.execute_script(MARKS)
                frame = rects[4]
                self.assertEqual(len(nodes), count)
                for n in nodes:
                    self.assertLessEqual(n["node"]["bottom"], min(height, frame["bottom"]), f"{width}: node {n['label']}")
                    self.assertGreaterEqual(n["node"]["top"], max(0, frame["top"]), f"{width}: node {n['label']}")
                    self.assertGreaterEqual(n["node"]["left"], frame["left"], f"{width}: node {n['label']}")
                    self.assertLessEqual(n["node"]["right"], frame["right"], f"{width}: node {n['label']}")
                self.shoot_at(f"stablo-scena-{width}", width, height, "stablo-crtez")

    @both_languages
    def test_axe_finds_nothing_in_the_timeline_states(self, code):
        self.tab("stablo")
        self.click("stablo-koraci")
        self.load_list("5 3 8 1 4")
        for _ in range(4):
            self.click("stablo-korak")
        self.axe("the number-list loader at its record, step mode")
        self.load_levels("[5, 3, 8, 1, 4, null, 9]")
        for _ in range(9):
            self.click("stablo-korak")
        self.axe("the level-order loader with its queue")
        self.type_into("stablo-vrednost", "2")
        self.click("stablo-dodaj")
        self.click("stablo-korak")
        self.axe("an insertion at its first comparison, in a tree that is not a search tree")
