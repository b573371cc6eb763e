"""The search-tree panel in headless Chromium: the walk's marks at every
width, results and errors, inputs from a chosen file, and the hold and the
renderer's memory at the largest inputs, measured and printed.

    python3 tests/web/test_stablo.py PAGE NATIVE_BUILD SCREENSHOT_FOLDER [TEST...]

The arguments are those of test_page.py, whose driver and helpers these tests
use; TEST names the tests to run (all by default).
"""
import os
import pathlib
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import test_page  # noqa: E402  (reads PAGE, NATIVE_BUILD and SCREENSHOT_FOLDER from the command line)

ROOT = test_page.ROOT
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


def gap(a, b):
    """The horizontal gap between two boxes that share some height, or None
    when one is wholly above the other."""
    if a["bottom"] <= b["top"] or b["bottom"] <= a["top"]:
        return None
    return max(b["left"] - a["right"], a["left"] - b["right"])


def input_cases():
    """The shared table's cases as (kind, name, bytes)."""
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


class SearchTree(test_page.Page):
    def renderer_peak(self):
        """The largest peak resident memory (VmHWM) of this browser's renderers, in MiB."""
        children, pending, peak = {}, [self.d.service.process.pid], 0
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                parent = int(pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(pid))
        while pending:
            pid = pending.pop()
            pending += children.get(pid, [])
            try:
                if b"--type=renderer" not in pathlib.Path(f"/proc/{pid}/cmdline").read_bytes():
                    continue
                status = pathlib.Path(f"/proc/{pid}/status").read_text()
            except OSError:
                continue
            peak = max([peak] + [int(line.split()[1]) // 1024 for line in status.splitlines() if line.startswith("VmHWM")])
        return peak

    def choose_file(self, element_id, data):
        """Loads the bytes through the panel's file chooser."""
        with tempfile.NamedTemporaryFile(suffix=".txt", delete=False) as f:
            f.write(data)
        try:
            self.d.find_element(test_page.By.ID, element_id).send_keys(f.name)
            self.assertTrue(self.wait_for(lambda: self.d.execute_script(
                "return document.getElementById('panel-stablo').getAttribute('aria-busy') !== 'true' &&"
                " document.getElementById(arguments[0]).value === ''", element_id), 120))
            return self.text("stablo-rezultat")
        finally:
            os.unlink(f.name)

    def copy_hold(self, label):
        """Clicks the copy button as a learner does (copying needs a real
        click) and returns the longest task seen (tasks over 50 ms) and the
        length of the text put on the clipboard."""
        self.d.execute_script("""
            window.najduzi = 0;
            window.kopirano = -1;
            window.addEventListener('copy', e => { kopirano = e.clipboardData.getData('text/plain').length; }, {once: true});
            if (!window.posmatrac) {
              window.posmatrac = new PerformanceObserver(l => l.getEntries().forEach(
                e => { window.najduzi = Math.max(window.najduzi, e.duration); }));
              window.posmatrac.observe({type: 'longtask'});
            }""")
        self.click("stablo-kopiraj")
        self.assertTrue(self.wait_for(lambda: self.d.execute_script("return kopirano") >= 0))
        time.sleep(0.2)
        longest = self.d.execute_script("return window.najduzi")
        print(f"\n  longest hold, {label}: {longest:.0f} ms", file=sys.stderr)
        return longest, self.d.execute_script("return kopirano")

    # ---- the walk's marks
    def check_marks_apart(self, where):
        marks = self.d.execute_script(MARKS)
        marked = [m for m in marks if m["mark"]]
        for i, a in enumerate(marked):
            for b in marked[i + 1:]:
                apart = gap(a["mark"], b["mark"])
                if apart is not None:
                    self.assertGreaterEqual(apart, 6, f"{where}: marks '{a['text']}' of {a['label']} and "
                                                      f"'{b['text']}' of {b['label']}")
            for n in marks:
                if n is not a:
                    apart = gap(a["mark"], n["node"])
                    if apart is not None:
                        self.assertGreater(apart, 0, f"{where}: mark '{a['text']}' of {a['label']} covers {n['label']}")
        return len(marked)

    def test_walk_marks_never_overlap_or_touch_at_any_width(self):
        trees = ["[" + ", ".join(map(str, range(1, 16))) + "]",
                 "[" + ", ".join(map(str, range(1000001, 1000032))) + "]",
                 "[5, 3, 8, 1, 4, 7, 9, -2147483648, 2, null, null, 6]"]
        for code in self.LANGUAGES:
            self.open_in(code)
            self.tab("stablo")
            for width in (1280, 375, 320):
                self.d.set_window_size(width, 900)
                for tree in trees:
                    with self.subTest(language=code, width=width, tree=tree[:30]):
                        self.load_levels(tree)
                        seen = 0
                        for step in range(40):
                            self.click("stablo-korak")
                            self.drawn("stablo-crtez")
                            seen += self.check_marks_apart(f"{code}, {width} px, step {step + 1}")
                        self.assertGreater(seen, 0, "no mark was drawn")

    # ---- results and errors
    def test_a_new_result_or_error_replaces_the_old(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.tab("stablo")
                self.load_levels("[5, 3, 8]")
                self.type_into("stablo-vrednost", "6")
                self.click("stablo-dodaj")
                self.assertTrue(self.text("stablo-rezultat").startswith("dodaj_u_stablo(6)"))
                for wrong in ("abc", "2147483648", ""):
                    self.type_into("stablo-vrednost", wrong)
                    self.click("stablo-dodaj")
                    self.assertEqual((self.text("stablo-rezultat"), self.text("stablo-greska")),
                                     ("", t("stablo.vrednost.greska")), wrong)
                self.type_into("stablo-vrednost", "7")
                self.click("stablo-dodaj")
                self.assertEqual(self.text("stablo-greska"), "")
                self.assertTrue(self.text("stablo-rezultat").startswith("dodaj_u_stablo(7)"))
                self.type_into("stablo-vrednost", "x")
                self.click("stablo-dodaj")
                message = self.load_levels("[1]")
                self.assertEqual(self.text("stablo-greska"), "")
                self.assertTrue(message.startswith("ulaz2.txt"), message)

    def test_a_text_area_takes_no_more_than_it_can_lay_out(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("stablo")
                field = self.d.find_element(test_page.By.ID, "stablo-ulaz")
                field.clear()
                field.click()
                # Text typed or pasted reaches the field as inserted text.
                big = "1 " * 30000
                self.d.execute_cdp_cmd("Input.insertText", {"text": big})
                self.assertEqual(self.d.execute_script("return document.getElementById('stablo-ulaz').value.length"),
                                 len(big))
                self.assertEqual(self.text("stablo-greska"), "")
                self.d.execute_cdp_cmd("Input.insertText", {"text": big})
                self.assertEqual(self.d.execute_script("return document.getElementById('stablo-ulaz').value.length"),
                                 len(big))
                self.assertEqual(self.text("stablo-greska"), self.t("stablo.polje.veliko", 2 * len(big), 100000))

    # ---- inputs from a file, byte for byte
    def test_a_chosen_file_loads_as_tree_demo_reads_it(self):
        chosen = [c for c in input_cases() if any(b == 0 or b > 127 or b in b"\r\v\f" for b in c[2])]
        self.assertTrue(chosen)
        for code in self.LANGUAGES:
            self.open_in(code)
            self.tab("stablo")
            for kind, name, data in chosen:
                with self.subTest(language=code, case=f"{kind} {name}"):
                    if kind == "list":
                        self.choose_file("stablo-datoteka", data)
                        out, status = self.native_bytes(data, b"[1]")
                        line = 6
                    else:
                        self.choose_file("stablo-datoteka2", data)
                        out, status = self.native_bytes(b"1", data)
                        line = 7
                    result = int(self.text("stablo-rezultat").split(": ")[1].split()[-1])
                    if status == 0:
                        self.assertEqual((result, self.text("stablo-sirina")), (0, out.split("\n")[line]))
                    else:
                        self.assertNotEqual(result, 0)
                        self.assertNotIn(self.t("stablo.neslaganje"), self.text("stablo-rezultat"))

    def native_bytes(self, ulaz, ulaz2):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "ulaz.txt").write_bytes(ulaz)
            pathlib.Path(folder, "ulaz2.txt").write_bytes(ulaz2)
            return test_page.native("tree_demo", folder)

    # ---- the largest inputs: the longest hold and the renderer's memory, printed
    def test_largest_inputs_hold_and_memory(self):
        before = self.renderer_peak()
        holds = []

        def hold(element_id, label, done=None):
            holds.append((self.hold(element_id, label, done), label))

        for code, name, values in (
                ("sr", "sorted", range(1, 1000001)),
                ("en", "random", ((i + 1) * 2654435761 % 2 ** 32 >> 1 for i in range(1000000)))):
            self.open_in(code)
            t = self.t
            self.tab("stablo")
            start = time.time()
            self.choose_file("stablo-datoteka", "\n".join(map(str, values)).encode())
            print(f"\n  10^6 {name} numbers from a file: {time.time() - start:.1f} s", file=sys.stderr)
            self.assertIn(t("stablo.lista.0.kraj", 1000000), self.text("stablo-rezultat"))
            self.type_into("stablo-vrednost", "0")
            hold("stablo-dodaj", f"dodaj_u_stablo into 10^6 {name}")
            hold("stablo-korak", f"first step of the walk, 10^6 {name}")
            hold("stablo-do-kraja", f"Do kraja, 10^6 + 1 {name}",
                 lambda: t("stablo.korak.isto") == self.text("stablo-korak-poruka"))
            copied = self.copy_hold(f"copying the line of 10^6 + 1 {name}")
            holds.append((copied[0], f"copying the line of 10^6 + 1 {name}"))
            self.assertEqual(copied[1], len(self.d.execute_script("return strana.stablo.red()")))
            self.assertEqual(self.text("stablo-korak-poruka"), t("stablo.kopirano"))
            self.d.execute_script("window.najduzi = 0")
            started = self.d.execute_script(
                "const t = performance.now(); const j = document.getElementById('jezik');"
                "j.value = arguments[0]; j.dispatchEvent(new Event('change')); return performance.now() - t;",
                "en" if code == "sr" else "sr")
            time.sleep(0.3)
            switched = max(started, self.d.execute_script("return window.najduzi"))
            print(f"  longest hold, language switch with 10^6 + 1 {name}: {switched:.0f} ms", file=sys.stderr)
            holds.append((switched, f"language switch, 10^6 + 1 {name}"))
        self.open_in("en")
        self.tab("stablo")
        self.choose_file("stablo-datoteka2", ("[" + ", ".join(map(str, range(1000000))) + "]").encode())
        self.assertTrue(self.text("stablo-rezultat").startswith(
            self.call_message("ulaz2.txt", "ucitaj_nesortirano_stablo", 0, self.t("stablo.nivoi.0"))))
        holds.append((self.copy_hold("copying the line of 10^6 tokens")[0], "copying the line of 10^6 tokens"))
        longest = max(holds)
        print(f"\n  renderer peak resident memory: {self.renderer_peak()} MiB (at the start {before} MiB);"
              f" longest hold {longest[0]:.0f} ms ({longest[1]})", file=sys.stderr)


def load_tests(loader, tests, pattern):
    own = [n for n in vars(SearchTree) if n.startswith("test_")]
    return unittest.TestSuite(SearchTree(n) for n in (sys.argv[4:] or own))


if __name__ == "__main__":
    names = sys.argv[4:]
    suite = load_tests(None, None, None)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
