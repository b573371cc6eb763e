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
import random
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
from selenium.webdriver.support.ui import Select, WebDriverWait

import axe

PAGE, NATIVE, SHOTS = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"


def native(program, folder=None):
    r = subprocess.run([str(NATIVE / program)], cwd=folder, capture_output=True, check=False)
    return r.stdout.decode("latin1"), r.returncode


def native_tree_demo(ulaz, ulaz2):
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "ulaz.txt").write_text(ulaz)
        pathlib.Path(folder, "ulaz2.txt").write_text(ulaz2)
        return native("tree_demo", folder)


# Textbook cases of AVL rebalancing: the keys inserted first, the operation
# watched step by step, the rebalancings the page must name, and each step as
# the function it names and the tree drawn then, written key(left,right) with
# "-" for an absent child.
# Each case: its name, the keys inserted first, the operation, its
# rebalancings bottom-up as (kind, key), and its steps as (function, tree).
TEXTBOOK = [
    ("LL on insertion", [30, 20], ("ubaci", 10), [("D", 30)], [
        ("ubaci_rec", "30(20,-)"), ("ubaci_rec", "30(20(10,-),-)"), ("rebalansiraj", "30(20(10,-),-)"),
        ("rotiraj_desno", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("RR on insertion", [10, 20], ("ubaci", 30), [("L", 10)], [
        ("ubaci_rec", "10(-,20)"), ("ubaci_rec", "10(-,20(-,30))"), ("rebalansiraj", "10(-,20(-,30))"),
        ("rotiraj_levo", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("LR on insertion", [30, 10], ("ubaci", 20), [("LD", 30)], [
        ("ubaci_rec", "30(10,-)"), ("ubaci_rec", "30(10(-,20),-)"), ("rebalansiraj", "30(10(-,20),-)"),
        ("rotiraj_levo", "30(20(10,-),-)"), ("rotiraj_desno", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("RL on insertion", [10, 30], ("ubaci", 20), [("DL", 10)], [
        ("ubaci_rec", "10(-,30)"), ("ubaci_rec", "10(-,30(20,-))"), ("rebalansiraj", "10(-,30(20,-))"),
        ("rotiraj_desno", "10(-,20(-,30))"), ("rotiraj_levo", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("LL on deletion", [30, 20, 40, 10], ("obrisi", 40), [("D", 30)], [
        ("obrisi_rec", "30(20(10,-),40)"), ("izbaci_cvor", "30(20(10,-),-)"), ("rebalansiraj", "30(20(10,-),-)"),
        ("rotiraj_desno", "20(10,30)"), ("avl_obrisi", "20(10,30)")]),
    ("RR on deletion", [20, 10, 30, 40], ("obrisi", 10), [("L", 20)], [
        ("obrisi_rec", "20(10,30(-,40))"), ("izbaci_cvor", "20(-,30(-,40))"), ("rebalansiraj", "20(-,30(-,40))"),
        ("rotiraj_levo", "30(20,40)"), ("avl_obrisi", "30(20,40)")]),
    ("LR on deletion", [30, 10, 40, 20], ("obrisi", 40), [("LD", 30)], [
        ("obrisi_rec", "30(10(-,20),40)"), ("izbaci_cvor", "30(10(-,20),-)"), ("rebalansiraj", "30(10(-,20),-)"),
        ("rotiraj_levo", "30(20(10,-),-)"), ("rotiraj_desno", "20(10,30)"), ("avl_obrisi", "20(10,30)")]),
    ("RL on deletion", [20, 10, 30, 25], ("obrisi", 10), [("DL", 20)], [
        ("obrisi_rec", "20(10,30(25,-))"), ("izbaci_cvor", "20(-,30(25,-))"), ("rebalansiraj", "20(-,30(25,-))"),
        ("rotiraj_desno", "20(-,25(-,30))"), ("rotiraj_levo", "25(20,30)"), ("avl_obrisi", "25(20,30)")]),
    ("deletion, balanced right child: one rotation", [20, 10, 30, 25, 35], ("obrisi", 10),
     [("L", 20)], [
        ("obrisi_rec", "20(10,30(25,35))"), ("izbaci_cvor", "20(-,30(25,35))"), ("rebalansiraj", "20(-,30(25,35))"),
        ("rotiraj_levo", "30(20(-,25),35)"), ("avl_obrisi", "30(20(-,25),35)")]),
    ("deletion, balanced left child: one rotation", [20, 10, 30, 5, 15], ("obrisi", 30),
     [("D", 20)], [
        ("obrisi_rec", "20(10(5,15),30)"), ("izbaci_cvor", "20(10(5,15),-)"), ("rebalansiraj", "20(10(5,15),-)"),
        ("rotiraj_desno", "10(5,20(15,-))"), ("avl_obrisi", "10(5,20(15,-))")]),
    ("two children: izvadi_min rebalances before the key is copied", [20, 10, 30, 5, 25, 40, 35], ("obrisi", 20),
     [("DL", 30)], [
        ("obrisi_rec", "20(10(5,-),30(25,40(35,-)))"), ("izvadi_min", "20(10(5,-),30(-,40(35,-)))"),
        ("rebalansiraj", "20(10(5,-),30(-,40(35,-)))"), ("rotiraj_desno", "20(10(5,-),30(-,35(-,40)))"),
        ("rotiraj_levo", "20(10(5,-),35(30,40))"), ("izbaci_cvor", "25(10(5,-),35(30,40))"),
        ("avl_obrisi", "25(10(5,-),35(30,40))")]),
    ("deletion with two rebalancings", [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], ("obrisi", 1),
     [("DL", 5), ("L", 11)], [
        ("obrisi_rec", "11(5(1,9(7,-)),29(25(-,28),34(32,36(-,39))))"),
        ("izbaci_cvor", "11(5(-,9(7,-)),29(25(-,28),34(32,36(-,39))))"),
        ("rebalansiraj", "11(5(-,9(7,-)),29(25(-,28),34(32,36(-,39))))"),
        ("rotiraj_desno", "11(5(-,7(-,9)),29(25(-,28),34(32,36(-,39))))"),
        ("rotiraj_levo", "11(7(5,9),29(25(-,28),34(32,36(-,39))))"),
        ("rebalansiraj", "11(7(5,9),29(25(-,28),34(32,36(-,39))))"),
        ("rotiraj_levo", "29(11(7(5,9),25(-,28)),34(32,36(-,39)))"),
        ("avl_obrisi", "29(11(7(5,9),25(-,28)),34(32,36(-,39)))")]),
]

# The drawing as the browser lays it out: each node's box and label, and the
# bounding box of each edge, in client coordinates.
DRAWING = """
const svg = document.getElementById(arguments[0]);
const frame = svg.parentNode.getBoundingClientRect();
const box = r => ({left: r.left, right: r.right, top: r.top, bottom: r.bottom});
return {
  frame: box(frame),
  scroll: [svg.parentNode.scrollWidth, svg.parentNode.clientWidth],
  nodes: Array.from(svg.querySelectorAll('g.cvor')).map(g => ({
    label: g.querySelector('text.oznaka').textContent,
    full: g.querySelector('title').textContent,
    classes: g.getAttribute('class'),
    mark: (g.querySelector('text.oznaka-koraka') || {}).textContent || '',
    font: parseFloat(getComputedStyle(g.querySelector('text.oznaka')).fontSize),
    rect: box(g.querySelector('rect').getBoundingClientRect())})),
  edges: Array.from(svg.querySelectorAll('.ivice line')).map(l => box(l.getBoundingClientRect())),
};
"""


def shape(node):
    if node is None:
        return "-"
    if node["left"] is None and node["right"] is None:
        return node["key"]
    return f'{node["key"]}({shape(node["left"])},{shape(node["right"])})'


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

    def speed(self, value):
        Select(self.d.find_element(By.ID, "avl-brzina")).select_by_value(str(value))

    def build(self, keys):
        """Inserts the keys with the animation off, then turns it back on."""
        before = self.d.find_element(By.ID, "avl-brzina").get_attribute("value")
        self.speed(0)
        for key in keys:
            self.avl("ubaci", key)
        self.speed(before)

    def drawn(self, svg_id="avl-crtez"):
        """Waits until the drawing's animation has ended and it is laid out
        for the frame's current width."""
        WebDriverWait(self.d, 20).until(lambda d: d.execute_script(
            "const s = document.getElementById(arguments[0]);"
            "return s.dataset.animacija === 'gotovo' && Number(s.dataset.okvir) === s.parentNode.clientWidth",
            svg_id))

    def drawing(self, svg_id="avl-crtez", inorder=None, scrolls_down=False):
        """Reads the drawing's geometry, checks it, and returns its tree as
        key(left,right). Checked: every node inside the frame (only between
        its sides where the frame may scroll down), the frame not scrolling
        sideways, every edge joining a parent's centre to a child's centre
        below it, and the keys left to right in in-order."""
        self.drawn(svg_id)
        g = self.d.execute_script(DRAWING, svg_id)
        frame, nodes = g["frame"], g["nodes"]
        for n in nodes:
            r = n["rect"]
            self.assertTrue(frame["left"] - 0.5 <= r["left"] and r["right"] <= frame["right"] + 0.5 and
                            (scrolls_down or frame["top"] - 0.5 <= r["top"] and r["bottom"] <= frame["bottom"] + 0.5),
                            f"node {n['full']} at {r} is outside the frame {frame}")
            self.assertGreaterEqual(n["font"], 9 - 0.01, n["full"])
            n["key"] = re.match(r"-?\d+", n["label"]).group(0)
            n["x"], n["y"] = (r["left"] + r["right"]) / 2, (r["top"] + r["bottom"]) / 2
            n["left"] = n["right"] = None
        self.assertLessEqual(g["scroll"][0], g["scroll"][1], "the frame scrolls sideways")

        def at(x, y):
            found = [n for n in nodes if abs(n["x"] - x) < 1.5 and abs(n["y"] - y) < 1.5]
            return found[0] if len(found) == 1 else None

        children = set()
        for e in g["edges"]:
            ends = [(at(e["left"], e["top"]), at(e["right"], e["bottom"])),
                    (at(e["right"], e["top"]), at(e["left"], e["bottom"]))]
            pair = [(a, b) for a, b in ends if a is not None and b is not None and a is not b]
            self.assertTrue(pair, f"edge {e} does not join two nodes")
            parent, child = pair[0]
            self.assertGreater(child["y"], parent["y"] + 5, f"{child['full']} is not below {parent['full']}")
            side = "left" if child["x"] < parent["x"] else "right"
            self.assertIsNone(parent[side], f"{parent['full']} has two {side} children")
            self.assertNotIn(id(child), children, f"{child['full']} has two parents")
            parent[side] = child
            children.add(id(child))
        roots = [n for n in nodes if id(n) not in children]
        self.assertLessEqual(len(roots), 1, "the edges do not join the nodes into one tree")
        if inorder is None:
            inorder = self.text("avl-inorder").split()
        by_x = [n["full"] for n in sorted(nodes, key=lambda n: n["x"])]
        self.assertEqual(by_x, inorder, "keys left to right are not in in-order")
        return shape(roots[0]) if roots else "-"

    def marks(self):
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor')).filter(g => g.querySelector('.oznaka-koraka'))"
            ".map(g => [g.querySelector('title').textContent, g.getAttribute('class').split(' ').slice(1).join(' '),"
            " g.querySelector('.oznaka-koraka').textContent])")

    def step(self):
        return self.d.execute_script("return document.getElementById('avl-crtez').dataset.funkcija")

    def shoot(self, name):
        SHOTS.mkdir(parents=True, exist_ok=True)
        for width, height, suffix in ((1280, 900, "full"), (390, 844, "phone")):
            self.d.set_window_size(width, height)
            for svg_id in self.d.execute_script(
                    "return Array.from(document.querySelectorAll('svg[data-animacija]'))"
                    ".filter(s => s.parentNode.clientWidth > 0).map(s => s.id)"):
                self.drawn(svg_id)
            self.d.save_screenshot(str(SHOTS / f"{name}-{suffix}.png"))
        self.d.set_window_size(1280, 900)

    def shoot_at(self, name, width, height):
        SHOTS.mkdir(parents=True, exist_ok=True)
        self.d.set_window_size(width, height)
        self.drawn()
        self.d.execute_script("document.getElementById('avl-crtez').parentNode.scrollIntoView()")
        self.d.save_screenshot(str(SHOTS / f"{name}.png"))

    # ---- the AVL panel
    def test_avl_demo_run_shows_avl_demo_tree_and_lines(self):
        out, _ = native("avl_demo")
        lines = out.split("\n")
        after_insertions = lines[1] + "\n"
        after_deletion = lines[lines.index("Inorder posle brisanja 40:") + 1] + "\n"
        self.speed(0)
        for _ in range(6):
            self.click("avl-demo")
        self.assertEqual(self.text("avl-inorder"), after_insertions)
        for width in (1280, 375):
            self.d.set_window_size(width, 900)
            self.assertEqual(self.drawing(), "30(20(10,25),40(-,50))", width)
        self.assertEqual(self.text("avl-provera"), "OK")
        sideways = out.split("Stablo (sideways) posle ubacivanja:\n")[1].split("\n\n")[0] + "\n"
        self.assertEqual(self.text("avl-sideways"), sideways)
        self.shoot_at("avl-demo-375", 375, 800)
        self.d.set_window_size(1280, 900)
        self.click("avl-demo")  # the lookup of 25
        self.assertEqual(self.text("avl-poruka"), self.t("avl.poruka.demo", 7, 8, "avl_nadji(25): " + self.t("avl.rezultat.postoji")))
        self.assertCountEqual(self.marks(), [["30(h=2,f=0)", "put", self.t("avl.oznaka.put")],
                                        ["20(h=1,f=0)", "put", self.t("avl.oznaka.put")],
                                        ["25(h=0,f=0)", "nadjen", self.t("avl.oznaka.nadjen")]])
        self.click("avl-demo")  # the deletion of 40
        self.assertEqual(self.text("avl-inorder"), after_deletion)
        self.assertEqual(self.drawing(), "30(20(10,25),50)")
        self.assertEqual(self.text("avl-model"), "")

    def rebalancings(self, named):
        """The list of rebalancings as the page words it, from (kind, key) pairs."""
        return ", ".join(self.t("avl.rebalans.kod", self.t("avl.rebalans." + kind), key) for kind, key in named) \
            or self.t("avl.rebalans.nema")

    def test_textbook_cases_step_by_step(self):
        for code in self.LANGUAGES:
            self.open_in(code)
            for name, keys, (operation, key), named, steps in TEXTBOOK:
                with self.subTest(name, language=code):
                    self.click("avl-oslobodi")
                    self.build(keys)
                    if not self.d.find_element(By.ID, "avl-koraci").is_selected():
                        self.click("avl-koraci")
                    self.avl(operation, key)
                    seen = []
                    for i in range(len(steps)):
                        if i:
                            self.click("avl-sledeci")
                        tree = self.drawing(inorder=None if i == len(steps) - 1 else self.model_inorder())
                        seen.append((self.step(), tree))
                        self.assertTrue(self.text("avl-korak").startswith(
                            self.t("avl.korak.broj", i + 1, len(steps), self.step(), "")),
                            f"steps so far {seen}, expected {steps}; the page says: {self.text('avl-korak')}")
                        if i < len(steps) - 1:
                            self.assertEqual(self.text("avl-izlaz-napomena"), self.t("avl.izlaz.konacno", i + 1, len(steps)))
                        if self.step() == "rebalansiraj":
                            marked = {c for _, c, _ in self.marks()}
                            self.assertEqual(marked, {"neuravnotezen", "pivot"})
                        highlighted, source = self.highlighted()
                        self.assertEqual(highlighted, self.step())
                        self.assertRegex(source, rf"(?m)^[A-Za-z_][^;(\n]*\b{self.step()}\(")
                    self.assertEqual(seen, steps)
                    self.assertEqual(self.text("avl-izlaz-napomena"), "")
                    self.assertEqual(self.text("avl-rebalans"), self.t("avl.rebalans.spisak", self.rebalancings(named)))
                    self.assertEqual(self.text("avl-model"), "")
                    self.assertEqual(self.text("avl-provera"), self.t("avl.provera.ok"))
                    self.click("avl-prethodni")
                    self.assertEqual((self.step(), self.drawing(inorder=self.model_inorder())), steps[-2])

    def highlighted(self):
        """The function named above the module's source, and its marked text."""
        return self.d.execute_script(
            "const k = document.getElementById('avl-izvor-kod');"
            "return [k.dataset.funkcija, (k.querySelector('mark') || {}).textContent || '']")

    def test_source_beside_the_steps_is_the_module_itself(self):
        source = (ROOT / "avl_demo" / "avl.cpp").read_text()
        self.assertEqual(self.d.execute_script("return AVL_IZVOR"), source)
        named = {function for *_, steps in TEXTBOOK for function, _ in steps} | {"avl_nadji", "avl_oslobodi"}
        for function in sorted(named):
            found = self.d.execute_script(
                "const g = AvlIzvor.granice(AVL_IZVOR, arguments[0]); return g && AVL_IZVOR.slice(g.od, g.do)", function)
            self.assertIsNotNone(found, function)
            self.assertRegex(found, rf"(?m)^[A-Za-z_][^;(\n]*\b{function}\([^;]*$", function)
            self.assertTrue(found.rstrip().endswith("}"), function)
        self.speed(0)
        self.build([10])
        for operation, function in (("nadji", "avl_nadji"), ("oslobodi", "avl_oslobodi")):
            self.avl(operation, 10)
            self.assertEqual(self.highlighted()[0], function)

    def model_inorder(self):
        """The drawn labels in key order: the in-order of a step's tree, whose
        keys are distinct in the textbook cases, before the module's printout
        applies."""
        return sorted(self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor title')).map(t => t.textContent)"),
            key=lambda label: int(label.split("(")[0]))

    def test_step_shows_the_model_heights_and_marks_not_by_colour_alone(self):
        self.build([10, 30])
        self.click("avl-koraci")
        self.avl("ubaci", 20)
        self.assertEqual(self.text("avl-korak"),
                         "Korak 1 od 6, ubaci_rec: put pretrage za 20: 10 -> 30; 20 ide levo od 30, na prazno mesto.")
        self.assertCountEqual(self.marks(), [["10(h=1,f=-1)", "put", "put"], ["30(h=0,f=0)", "put", "put"]])
        # At the first step only "next" goes on, and the other one says so by its border too.
        self.assertEqual(self.d.execute_script(
            "return ['avl-prethodni', 'avl-sledeci'].map(i => [document.getElementById(i).getAttribute('aria-disabled'),"
            " getComputedStyle(document.getElementById(i)).borderTopStyle])"), [["true", "dashed"], ["false", "solid"]])
        self.click("avl-sledeci")
        self.click("avl-sledeci")
        self.drawn()
        self.assertEqual(self.text("avl-korak"),
                         "Korak 3 od 6, rebalansiraj: čvor 10 (h=2) ima levo podstablo visine -1 i desno visine 1, "
                         "balans -2; teže je desno dete 30, sa balansom +1: slučaj RL, dvostruka rotacija desno-levo.")
        self.assertCountEqual(self.marks(), [["10(h=2,f=-2)", "neuravnotezen", "f=-2"], ["30(h=1,f=1)", "pivot", "teže dete"]])
        styles = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor rect'))"
            ".map(r => getComputedStyle(r).strokeDasharray + ' ' + getComputedStyle(r).strokeWidth)")
        self.assertEqual(len(set(styles)), 3, f"the unbalanced node, the heavy child and the plain node look alike: {styles}")
        self.click("avl-sledeci")
        self.drawn()
        self.assertEqual(self.text("avl-korak"),
                         "Korak 4 od 6, rotiraj_desno: 20 se penje na mesto cvora 30, a 30 postaje njegovo desno dete; "
                         "nove visine: 30 h=0, 20 h=1. To je prvi deo dvostruke rotacije.")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-sledeci")
        # The verdict and printouts meanwhile are the module's final ones.
        self.assertEqual(self.text("avl-inorder"), "10(h=0,f=0)  20(h=1,f=0)  30(h=0,f=0)  \n")

    def test_playback_runs_through_the_steps_and_a_new_operation_ends_it(self):
        self.build([10, 20])
        self.speed(1)
        self.avl("ubaci", 30)
        self.assertEqual(self.d.execute_script("return document.getElementById('avl-crtez').dataset.animacija"), "radi")
        self.avl("ubaci", 40)
        self.assertEqual(self.drawing(), "20(10,30(-,40))")
        self.assertEqual(self.step(), "avl_ubaci")
        self.assertEqual(self.log()[2], "avl_ubaci(30): true: ubacen; jednostruka rotacija ulevo kod 10")
        self.assertEqual(self.log()[3], "avl_ubaci(40): true: ubacen; nema rebalansiranja")

    def log(self):
        """The log's entries as the page words them."""
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-dnevnik li span')).map(s => s.textContent)")

    def test_log_replays_an_earlier_step(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.build([10, 20, 30, 40])
                self.speed(0)
                self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[2].click()
                self.assertEqual(self.text("avl-poruka"),
                                 t("avl.poruka.ponovljeno", "avl_ubaci(30): " + t("avl.rezultat.ubacen")))
                self.assertEqual(self.d.switch_to.active_element.get_attribute("data-indeks"), "2")
                self.assertEqual(self.drawing(), "20(10,30)")
                self.assertEqual(self.text("avl-rebalans"), t("avl.rebalans.spisak", self.rebalancings([("L", 10)])))
                self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li.neprimenjeno")), 1)
                self.click_text(t("avl.dnevnik.nazad"))
                self.assertEqual(self.d.switch_to.active_element.get_attribute("data-indeks"), "3")
                self.assertEqual(self.drawing(), "20(10,30(-,40))")

    def test_log_entries_stay_and_a_replayed_deletion_moves_the_key(self):
        self.build([20, 10, 30, 5, 25, 40, 35])
        self.speed(0)
        self.avl("obrisi", 20)
        log = self.text("avl-dnevnik")
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[0].click()
        self.click_text(self.t("avl.dnevnik.nazad"))
        self.assertEqual(self.text("avl-dnevnik"), log)
        self.click("avl-koraci")
        self.speed(3)
        self.d.execute_script("""
            window.putnici = [];
            new MutationObserver(ms => ms.forEach(m => m.addedNodes.forEach(n => {
              if (n.classList && n.classList.contains('putnik')) { window.putnici.push(n.textContent); }
            }))).observe(document.getElementById('avl-crtez'), {childList: true, subtree: true});""")
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[7].click()
        for _ in range(6):
            self.drawn()
            self.click("avl-sledeci")
        self.assertEqual(self.drawing(), "25(10(5,-),35(30,40))")
        self.assertEqual(self.d.execute_script("return window.putnici"), ["25"])
        self.assertEqual(self.text("avl-dnevnik"), log)

    def test_a_new_operation_after_a_replay_warns_before_dropping_entries(self):
        self.build([10, 20, 30, 40])
        self.speed(0)
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[1].click()
        log = self.text("avl-dnevnik")
        self.avl("ubaci", 99)
        self.assertEqual(self.text("avl-greska"), self.t("avl.dnevnik.brise", 2))
        self.assertEqual(self.text("avl-dnevnik"), log)
        self.assertEqual(self.drawing(), "10(-,20)")
        self.avl("ubaci", 99)
        self.assertEqual(self.text("avl-greska"), "")
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li")), 3)
        self.assertEqual(self.drawing(), "20(10,99)")

    def test_practice_mode_asks_once_per_operation(self):
        for code, nothing in (("sr", "nema"), ("en", "none")):
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.speed(0)
                self.click("avl-vezba")
                self.type_into("avl-kljuc", "10")
                self.click("avl-ubaci")
                self.assertEqual(self.text("avl-vezba-ocena"), t("avl.vezba.pitanje", "avl_ubaci(10)"))
                self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-predvidjanje")
                self.d.switch_to.active_element.send_keys(nothing, Keys.ENTER)
                self.assertEqual(self.text("avl-vezba-ocena"), t("avl.vezba.tacno"))
                self.assertEqual(self.d.find_element(By.ID, "avl-predvidjanje").get_attribute("value"), "")
                self.type_into("avl-predvidjanje", "D 10")
                self.avl("ubaci", 20)
                self.assertEqual(self.text("avl-vezba-ocena"),
                                 t("avl.vezba.netacno", self.rebalancings([("D", 10)]), self.rebalancings([])))
                self.assertEqual(self.d.find_element(By.ID, "avl-predvidjanje").get_attribute("value"), "")
                self.avl("ubaci", 30)
                # The previous verdict and message are gone while the new question waits.
                self.assertEqual(self.text("avl-vezba-ocena"), t("avl.vezba.pitanje", "avl_ubaci(30)"))
                self.assertEqual(self.text("avl-poruka"), "")
                self.d.switch_to.active_element.send_keys("L 10", Keys.ENTER)
                self.assertEqual(self.text("avl-vezba-ocena"), t("avl.vezba.tacno"))
                self.assertEqual(self.log()[-1], "avl_ubaci(30): " + t("avl.rezultat.ubacen") + "; " +
                                 self.rebalancings([("L", 10)]) + t("avl.dnevnik.vezba", t("avl.dnevnik.tacno")))
                self.d.switch_to.active_element.send_keys(Keys.ENTER)
                self.assertEqual(self.text("avl-dnevnik").count("avl_ubaci(30)"), 1, "an answer was graded twice")
                self.assertEqual(self.text("avl-greska"), t("avl.vezba.bezOperacije"))

    def test_random_keys_are_new_and_never_graded(self):
        self.speed(0)
        self.click("avl-vezba")
        for _ in range(5):
            self.click("avl-slucajni")
        keys = [int(k.split("(")[0]) for k in self.text("avl-inorder").split()]
        self.assertEqual(len(keys), 35)
        self.assertEqual(len(set(keys)), 35)
        self.assertEqual(self.text("avl-provera"), "OK")
        self.assertNotIn("vežba", self.text("avl-dnevnik"))
        self.assertEqual(self.text("avl-vezba-ocena"), "")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-slucajni")
        self.drawing()

    def test_equal_key_moved_right_is_explained_and_marked(self):
        for code, verdict in (("sr", "NE VALJA"), ("en", "INVALID")):
            with self.subTest(language=code):
                self.open_in(code)
                self.build([5, 5, 5])
                self.assertEqual(self.text("avl-provera"), verdict)
                self.assertEqual(self.text("avl-provera"), self.t("avl.provera.lose"))
                self.assertEqual(self.text("avl-provera-zasto"), self.t("avl.provera.jednaki", 5))
                self.assertEqual(self.marks(), [["5(h=0,f=0)", "pogresan", self.t("avl.oznaka.vanReda")]])

    def test_malformed_key_is_refused_and_changes_nothing(self):
        self.speed(0)
        self.avl("ubaci", 7)
        before = (self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder"))
        for bad in ("12a", "2147483648", "1.5", "", "0x10"):
            self.avl("ubaci", bad)
            self.assertEqual(self.text("avl-greska"), self.t("avl.greska.kljuc"), bad)
            self.assertEqual((self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder")), before)

    # ---- the AVL panel for a screen reader, in both languages
    def heard_avl(self):
        """The AVL drawing's text alternative as the accessibility tree holds it,
        and whether any part of the SVG is exposed."""
        heard, exposed = self.heard_lists("#avl-opis")
        return heard, bool(self.backend_ids("#avl-crtez, #avl-crtez *") & exposed)

    def test_screen_readers_hear_every_avl_node_with_its_mark_but_not_the_drawing(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.assertEqual(self.heard_avl(), ([[t("opis.prazno"), []]], False))
                self.build([10, 30])
                self.click("avl-koraci")
                self.avl("ubaci", 20)
                self.assertEqual(self.heard_avl(), ([[t("opis.koren", "10(h=1,f=-1)") + ", " + t("avl.oznaka.put"), [
                    [t("opis.desno", "30(h=0,f=0)", "10(h=1,f=-1)") + ", " + t("avl.oznaka.put"), []]]]], False))
                self.click("avl-sledeci")
                self.click("avl-sledeci")
                # The double rotation's first step: the unbalanced node and the heavier child.
                self.assertEqual(self.heard_avl(), ([[
                    t("opis.koren", "10(h=2,f=-2)") + ", " + t("avl.opis.neuravnotezen", "-2"), [
                        [t("opis.desno", "30(h=1,f=1)", "10(h=2,f=-2)") + ", " + t("avl.oznaka.teze"), [
                            [t("opis.levo", "20(h=0,f=0)", "30(h=1,f=1)"), []]]]]]], False))
                self.click("avl-sledeci")
                self.assertEqual(self.heard_avl(), ([[
                    t("opis.koren", "10(h=2,f=-2)") + ", " + t("avl.opis.neuravnotezen", "-2"), [
                        [t("opis.desno", "20(h=1,f=-1)", "10(h=2,f=-2)") + ", " + t("avl.oznaka.pivot"), [
                            [t("opis.desno", "30(h=0,f=0)", "20(h=1,f=-1)"), []]]]]]], False))
                self.click("avl-koraci")
                # A lookup: the path and the node found; then equal keys out of order.
                self.speed(0)
                self.avl("nadji", 30)
                self.assertEqual(self.heard_avl(), ([[t("opis.koren", "20(h=1,f=0)") + ", " + t("avl.oznaka.put"), [
                    [t("opis.levo", "10(h=0,f=0)", "20(h=1,f=0)"), []],
                    [t("opis.desno", "30(h=0,f=0)", "20(h=1,f=0)") + ", " + t("avl.oznaka.nadjen"), []]]]], False))
                self.click("avl-oslobodi")
                self.build([5, 5, 5])
                self.assertEqual(self.heard_avl(), ([[t("opis.koren", "5(h=1,f=0)"), [
                    [t("opis.levo", "5(h=0,f=0)", "5(h=1,f=0)"), []],
                    [t("opis.desno", "5(h=0,f=0)", "5(h=1,f=0)") + ", " + t("avl.oznaka.vanReda"), []]]]], False))
                # Every drawn node of a larger tree is heard once, with its key, height and balance.
                for _ in range(4):
                    self.click("avl-slucajni")
                heard, exposed = self.heard_avl()
                self.assertFalse(exposed)
                flat = []

                def walk(items):
                    for text, below in items:
                        flat.append(text)
                        walk(below)
                walk(heard)
                drawn = self.d.execute_script(
                    "return Array.from(document.querySelectorAll('#avl-crtez g.cvor title')).map(e => e.textContent)")
                self.assertEqual(len(drawn), 31)
                self.assertEqual(sorted(re.match(r".*?(-?\d+\(h=\d+,f=-?\d+\))", h).group(1) for h in flat), sorted(drawn))

    def test_avl_scrollable_regions_take_the_keyboard_and_are_named(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.d.set_window_size(390, 844)
                self.speed(0)
                for _ in range(6):
                    self.click("avl-slucajni")
                self.d.find_element(By.CSS_SELECTOR, "#panel-avl .izlaz summary").click()
                regions = self.d.execute_script("""
                    return Array.from(document.querySelectorAll('#panel-avl :is(pre, .crtez-okvir)')).map(e => {
                      const s = getComputedStyle(e);
                      return [e.id || e.className, e.getAttribute('role'), e.tabIndex, e.getAttribute('aria-label'),
                              /(auto|scroll)/.test(s.overflowX + s.overflowY) &&
                              (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight)]})""")
                self.d.set_window_size(1280, 900)
                self.assertEqual({r[0] for r in regions}, {"crtez-okvir", "avl-inorder", "avl-sideways", "avl-izvor-kod"})
                self.assertTrue(any(r[4] for r in regions), "nothing scrolls: the check shows nothing")
                names = {"crtez-okvir": "avl.oznaka.crtez", "avl-inorder": "avl.oznaka.inorder",
                         "avl-sideways": "avl.oznaka.sideways.region", "avl-izvor-kod": "avl.oznaka.izvor"}
                for element, role, tab_index, name, _ in regions:
                    self.assertEqual((role, tab_index, name), ("region", 0, self.t(names[element])), element)

    def test_each_avl_action_and_step_is_announced_once_and_focus_stays(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t

                def heard_once(control):
                    heard = [h for h in self.announced() if h[1]]
                    self.assertEqual(len(heard), 1, heard)
                    self.assertEqual(heard[0][0], "avl-najava")
                    self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), control)
                    return heard[0][1]

                self.speed(0)
                self.announcements()
                self.avl("ubaci", 10)
                said = heard_once("avl-ubaci")
                self.assertEqual(said, " ".join([
                    "avl_ubaci(10): " + t("avl.rezultat.ubacen"), self.text("avl-korak"),
                    t("avl.rebalans.spisak", t("avl.rebalans.nema")), t("avl.najava.provera", t("avl.provera.ok"))]))
                self.assertTrue(self.text("avl-korak").startswith(t("avl.korak.broj", 3, 3, "avl_ubaci", "")))
                # Seven insertions in one action, one announcement: the last one's.
                self.click("avl-slucajni")
                self.assertIn(self.log()[-1].split(";")[0], heard_once("avl-slucajni"))
                self.click("avl-oslobodi")
                heard_once("avl-oslobodi")
                # The demo's first click frees the tree and inserts 10: one announcement.
                self.click("avl-demo")
                self.assertTrue(heard_once("avl-demo").startswith(t("avl.poruka.demo", 1, 8, "avl_ubaci(10): " +
                                                                    t("avl.rezultat.ubacen"))))
                self.build([20, 30])
                self.announced()
                # Step by step: the first step with the result, then one step each.
                self.click("avl-koraci")
                self.avl("ubaci", 40)
                self.assertEqual(heard_once("avl-ubaci"), self.text("avl-poruka") + " " + self.text("avl-korak"))
                for i in range(2, 4):
                    self.click("avl-sledeci")
                    said = heard_once("avl-sledeci")
                    self.assertIn(self.text("avl-korak"), said)
                    self.assertTrue(self.text("avl-korak").startswith(t("avl.korak.broj", i, 3, self.step(), "")))
                # The last step says also the result, the rebalancings and the verdict.
                self.assertEqual(said, " ".join([self.text("avl-poruka"), self.text("avl-korak"), self.text("avl-rebalans"),
                                                 t("avl.najava.provera", t("avl.provera.ok"))]))
                self.click("avl-prethodni")
                self.assertTrue(heard_once("avl-prethodni").startswith(t("avl.korak.broj", 2, 3, self.step(), "")))
                self.click("avl-koraci")
                self.announced()
                # Playback at speed: nothing during the glides, one announcement at the end.
                self.speed(3)
                self.avl("ubaci", 50)
                self.assertEqual(self.announced(), [])
                self.assertTrue(self.wait_for(lambda: self.step() == "avl_ubaci" and self.d.execute_script(
                    "return document.getElementById('avl-crtez').dataset.animacija") == "gotovo"))
                self.assertIn(t("avl.najava.provera", t("avl.provera.ok")), heard_once("avl-ubaci"))
                # A replay from the log, at speed 0; the focus stays on its button.
                self.speed(0)
                self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[1].click()
                heard = [h for h in self.announced() if h[1]]
                self.assertEqual(len(heard), 1, heard)
                self.assertTrue(heard[0][1].startswith(t("avl.poruka.ponovljeno", self.log()[1].split(";")[0])), heard)
                self.assertEqual(self.d.switch_to.active_element.get_attribute("data-indeks"), "1")
                self.click_text(t("avl.dnevnik.nazad"))
                self.assertEqual([h for h in self.announced() if h[1]],
                                 [["avl-najava", t("avl.najava.provera", t("avl.provera.ok"))]])
                # A refused key is told by the alert only.
                self.avl("ubaci", "x")
                self.assertEqual([h for h in self.announced() if h[1]], [])

    def test_avl_texts_on_screen_follow_a_change_of_language(self):
        self.build([5, 5])
        self.click("avl-koraci")
        self.avl("ubaci", 5)
        self.click("avl-sledeci")
        self.click("avl-sledeci")  # the rebalancing step of the equal keys' rotation
        self.drawn()
        self.click("avl-vezba")
        self.avl("obrisi", 7)  # a question waits
        self.click("avl-koraci")
        for code in ("en", "sr"):
            self.choose_language(code)
            t = self.t
            self.assertEqual(self.text("avl-vezba-ocena"), t("avl.vezba.pitanje", "avl_obrisi(7)"))
            self.assertEqual(self.text("avl-provera"), t("avl.provera.lose"))
            self.assertEqual(self.text("avl-provera-zasto"), t("avl.provera.jednaki", 5))
            self.assertEqual(self.log(), ["avl_ubaci(5): " + t("avl.rezultat.ubacen") + "; " + self.rebalancings([])] * 2 +
                             ["avl_ubaci(5): " + t("avl.rezultat.ubacen") + "; " + self.rebalancings([("D", 5)])])
            self.assertEqual(self.d.execute_script("return document.getElementById('avl-predvidjanje').placeholder"),
                             t("avl.predvidjanje.primer"))
            self.assertEqual([b.text for b in self.d.find_elements(By.CSS_SELECTOR, "#panel-avl .kontrole button")],
                             [t(k) for k in ("avl.dugme.ubaci", "avl.dugme.obrisi", "avl.dugme.nadji", "avl.dugme.oslobodi",
                                             "avl.dugme.slucajni", "avl.dugme.demo", "avl.prethodni", "avl.sledeci")])
            self.assertEqual(self.d.execute_script(
                "return document.querySelector('#avl-brzina option:checked').textContent"), t("avl.brzina.2"))
            self.assertEqual(self.text("avl-izvor-naslov"), t("avl.izvor.naslov", "avl_ubaci"))
        # Mid-trace: the step's sentence, the message and the marks follow too.
        self.click("avl-vezba")
        self.click("avl-oslobodi")
        self.build([10, 30])
        self.click("avl-koraci")
        self.avl("ubaci", 20)
        self.click("avl-sledeci")
        self.click("avl-sledeci")
        self.drawn()
        for code in ("en", "sr"):
            self.choose_language(code)
            t = self.t
            self.assertEqual(self.text("avl-korak"), t("avl.korak.broj", 3, 6, "rebalansiraj", t(
                "avl.korak.rebalans", 10, 2, -1, 1, "-2", t("avl.strana.desno"), 30, "+1", "RL", t("avl.rebalans.DL"))))
            self.assertEqual(self.text("avl-poruka"), "avl_ubaci(20): " + t("avl.rezultat.ubacen"))
            self.assertEqual(self.text("avl-izlaz-napomena"), t("avl.izlaz.konacno", 3, 6))
            self.assertCountEqual([m[2] for m in self.marks()], [t("avl.oznaka.neuravnotezen", "-2"), t("avl.oznaka.teze")])
            self.assertIn(t("avl.opis.neuravnotezen", "-2"), self.text("avl-opis"))
            self.assertEqual(self.text("avl-najava"), "")

    # ---- holds: how long one click keeps the page busy
    def hold(self, element_id, label, done=None):
        """Clicks the element from a script and prints the longest task it
        caused: the handler itself, and any long task seen until the page is
        idle again and `done` holds (Long Tasks API, tasks over 50 ms)."""
        self.d.execute_script("""
            window.najduzi = 0;
            if (!window.posmatrac) {
              window.posmatrac = new PerformanceObserver(l => l.getEntries().forEach(
                e => { window.najduzi = Math.max(window.najduzi, e.duration); }));
              window.posmatrac.observe({type: 'longtask'});
            }""")
        handler = self.d.execute_script(
            "const t = performance.now(); document.getElementById(arguments[0]).click();"
            "return performance.now() - t;", element_id)
        self.wait_idle()
        if done:
            self.assertTrue(self.wait_for(done, 60), label)
        time.sleep(0.2)
        longest = max(handler, self.d.execute_script("return window.najduzi"))
        print(f"\n  longest hold, {label}: {longest:.0f} ms", file=sys.stderr)
        return longest

    def set_value(self, element_id, script_expression):
        self.d.execute_script(f"document.getElementById('{element_id}').value = {script_expression}")

    def set_text(self, element_id, text):
        self.d.execute_script("document.getElementById(arguments[0]).value = arguments[1]", element_id, text)

    def wait_idle(self):
        """Waits until no panel is busy with work it split into tasks."""
        self.assertTrue(self.wait_for(lambda: self.d.execute_script(
            "return document.querySelector('[aria-busy=true]') === null"), 60))

    def wait_for(self, condition, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            if condition():
                return True
            time.sleep(0.05)
        return condition()

    def fill_heap(self, leave=0):
        """Takes every free byte of the structures' module but one block of
        `leave` bytes, so that the allocations that do not fit there fail;
        free_heap gives it all back."""
        self.d.execute_script("""
            const m = strana.stablo.modul;
            const ostavi = arguments[0] > 0 ? m._malloc(arguments[0]) : 0;
            window.zauzeto = [];
            for (let n = 1 << 30; n >= 1; n = Math.floor(n / 2)) {
              for (let a = m._malloc(n); a !== 0; a = m._malloc(n)) { zauzeto.push(a); }
            }
            if (ostavi) { m._free(ostavi); }""", leave)

    def free_heap(self):
        self.d.execute_script("const m = strana.stablo.modul; zauzeto.forEach(a => m._free(a)); zauzeto = [];")

    def test_trees_fit_their_frame(self):
        def level_order(low, high):
            keys, ranges = [], [(low, high)]
            while ranges:
                a, b = ranges.pop(0)
                if a <= b:
                    mid = (a + b) // 2
                    keys.append(mid)
                    ranges += [(a, mid - 1), (mid + 1, b)]
            return keys

        rng = random.Random(20)
        cases = [(1280, level_order(1001, 1063)), (1280, level_order(1001, 1031)),
                 (1280, list(range(1001, 1064))), (1280, rng.sample(range(-999, 10000), 63)),
                 (375, level_order(1001, 1015)), (375, list(range(1001, 1016))), (375, list(range(-999, -984))[::-1]),
                 (375, rng.sample(range(-999, 10000), 15))]
        for width, keys in cases:
            with self.subTest(width=width, keys=keys):
                self.d.set_window_size(width, 900)
                self.click("avl-oslobodi")
                self.build(keys)
                self.drawing()
                if len(keys) == 31 and keys[0] == 1016:
                    self.shoot_at("avl-31-1280", 1280, 900)

    def test_a_larger_tree_scrolls_with_the_new_node_in_view(self):
        self.d.set_window_size(375, 900)
        self.build(range(1001, 1041))
        self.click("avl-koraci")
        self.avl("ubaci", 1041)
        self.click("avl-sledeci")
        self.drawn()
        self.assertIn(["1041(h=0,f=0)", "nov", "nov"], self.marks())
        g = self.d.execute_script(DRAWING, "avl-crtez")
        self.assertGreater(g["scroll"][0], g["scroll"][1], "40 nodes should not fit at 375 px")
        new = [n for n in g["nodes"] if n["full"].startswith("1041(")][0]
        self.assertTrue(g["frame"]["left"] <= new["rect"]["left"] and new["rect"]["right"] <= g["frame"]["right"],
                        (g["frame"], new["rect"]))
        self.assertTrue(all(n["font"] >= 9 - 0.01 for n in g["nodes"]))

    def test_nothing_is_clipped_while_nodes_move(self):
        watch = """
            const svg = document.getElementById('avl-crtez');
            window.seen = {frames: 0, clipped: []};
            window.watching = true;
            (function frame() {
              const r = svg.getBoundingClientRect();
              svg.querySelectorAll('g.cvor rect, text.putnik').forEach(e => {
                const b = e.getBoundingClientRect();
                if (b.left < r.left - 0.5 || b.right > r.right + 0.5 || b.top < r.top - 0.5 || b.bottom > r.bottom + 0.5) {
                  window.seen.clipped.push(e.parentNode.textContent || e.textContent);
                }
              });
              if (svg.dataset.animacija === 'radi') { window.seen.frames++; }
              if (window.watching) { requestAnimationFrame(frame); }
            })();"""
        cases = [(1280, [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], 1),
                 (375, [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], 1),
                 (375, list(range(1001, 1031)), 1016)]
        for width, keys, deleted in cases:
            with self.subTest(width=width, deleted=deleted):
                self.d.set_window_size(width, 900)
                self.click("avl-oslobodi")
                self.build(keys)
                self.speed(3)
                self.d.execute_script(watch)
                self.avl("obrisi", deleted)
                self.drawn()
                seen = self.d.execute_script("window.watching = false; return window.seen")
                self.assertGreater(seen["frames"], 5, "no animation was watched")
                self.assertEqual(seen["clipped"], [])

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

    # ---- the search-tree panel
    def load(self, button):
        self.click(button)
        self.wait_idle()
        return self.text("stablo-rezultat")

    def load_levels(self, line):
        self.set_text("stablo-ulaz2", line)
        return self.load("stablo-ucitaj-nivoe")

    def load_list(self, numbers):
        self.set_text("stablo-ulaz", numbers)
        return self.load("stablo-ucitaj-listu")

    def walk_marks(self):
        """Each drawn node's label with its walk mark and mark text."""
        return self.d.execute_script("""
            return Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => [
              g.querySelector('text.oznaka').textContent,
              ['tekuci', 'u-redu', 'ispisan'].filter(k => g.classList.contains(k)).join(),
              (g.querySelector('text.oznaka-koraka') || {}).textContent || '']).sort((a, b) => a[0] - b[0])""")

    def test_search_tree_panel_prints_tree_demo_lines_on_the_examples(self):
        out, _ = native("tree_demo", EXAMPLES)
        lines = out.split("\n")
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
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
                self.assertTrue(self.wait_for(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka")))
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

    def call_message(self, file, function, code, state):
        """The beginning of a load's message, up to the tree it leaves, in the page's language."""
        return self.t("stablo.poziv", file, function, code, state, "\x00").split("\x00")[0]

    def test_level_order_results_state_the_root_as_the_header_does(self):
        previous = sorted(["5", "3", "8", "1", "4", "9"])
        for code in self.LANGUAGES:
            self.open_in(code)
            self.tab("stablo")
            for line, result, state, drawn in self.LEVEL_CASES:
                with self.subTest(language=code, line=line):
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

    def test_number_list_results_state_the_tree_as_the_header_does(self):
        for code in self.LANGUAGES:
            self.open_in(code)
            self.tab("stablo")
            for numbers, result, state, line in self.LIST_CASES:
                with self.subTest(language=code, numbers=numbers):
                    message = self.load_list(numbers)
                    self.assertTrue(message.startswith(self.call_message(
                        "ulaz.txt", "ucitaj_stablo_iz_datoteke", result, self.t(*state))), message)
                    self.assertEqual(self.text("stablo-sirina"), line)
                    self.assertEqual(sorted(self.labels("stablo-crtez")), sorted(line.split()))

    def test_failed_allocations_name_the_state_of_the_tree(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.check_failed_allocations()

    def check_failed_allocations(self):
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
        print("\n  messages by the free block's size:", seen, file=sys.stderr)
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

    def node_boxes(self):
        """Each drawn node's label, screen rectangle and opacity."""
        return self.d.execute_script("""
            return Object.fromEntries(Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => {
              const r = g.querySelector('rect').getBoundingClientRect();
              return [g.querySelector('text.oznaka').textContent,
                      {x: r.x, y: r.y, w: r.width, nov: g.classList.contains('nov'), opacity: g.style.opacity}];
            }))""")

    def drawn_at(self):
        """Each drawn node's label, place in the drawing and opacity."""
        return self.d.execute_script("""
            return Object.fromEntries(Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => {
              const t = g.transform.baseVal.consolidate().matrix;
              return [g.querySelector('text.oznaka').textContent,
                      {x: t.e, y: t.f, nov: g.classList.contains('nov'), opacity: g.style.opacity}];
            }))""")

    def test_insertion_keeps_the_drawn_nodes_and_fades_in_only_the_new_one(self):
        self.tab("stablo")
        self.load_levels("[5, 3, 8, 1, 4, null, 9]")
        time.sleep(0.7)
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
        time.sleep(0.7)
        after = self.drawn_at()
        self.assertEqual(after["6"]["opacity"], "1")
        self.assertTrue(after["3"]["x"] < after["5"]["x"] < after["6"]["x"] < after["8"]["x"], after)
        self.assertGreater(after["6"]["y"], after["8"]["y"])

    def test_walk_marks_the_drawing_with_the_queue_in_view(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.check_walk_marks(code)

    def check_walk_marks(self, code):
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
            time.sleep(0.2)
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

    def test_run_to_the_end_animates_small_trees_and_stops(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.tab("stablo")
                self.load_levels("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]")
                self.click("stablo-do-kraja")
                time.sleep(0.5)
                self.click("stablo-zaustavi")
                stopped = self.text("stablo-red")
                self.assertTrue(self.text("stablo-korak-poruka").endswith(" " + t("stablo.korak.zaustavljeno")))
                time.sleep(0.6)
                self.assertEqual(self.text("stablo-red"), stopped)
                printed = stopped.split("\n")[1].split()[1:]
                self.assertLess(len(printed), 15)
                self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-do-kraja")
                self.click("stablo-do-kraja")
                self.assertTrue(self.wait_for(lambda: t("stablo.korak.isto") == self.text("stablo-korak-poruka")))
                self.assertTrue(self.d.find_element(By.ID, "stablo-zaustavi").get_attribute("disabled"))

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
            print("  ", self.text("stablo-vreme"), file=sys.stderr)
            self.assertTrue(self.text("stablo-sazetak").startswith(t("stablo.sazetak", 1000001, "\x00", "").split("\x00")[0]))
        self.set_value("stablo-ulaz2", "'[' + Array.from({length: 1000000}, (_, i) => i).join(', ') + ']'")
        self.hold("stablo-ucitaj-nivoe", "10^6 tokens, ucitaj_nesortirano_stablo")
        self.assertTrue(self.text("stablo-rezultat").startswith(
            self.call_message("ulaz2.txt", "ucitaj_nesortirano_stablo", 0, self.t("stablo.nivoi.0"))))
        self.assertTrue(self.text("stablo-sazetak").startswith(self.t("stablo.sazetak", 1000000, 19, "")))

    def test_longer_lists_ask_first(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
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

    # ---- the hash-map panel
    def map_call(self, button, key=None, value=None):
        if key is not None:
            self.type_into("mapa-kljuc", str(key))
        if value is not None:
            self.type_into("mapa-vrednost", str(value))
        self.click(button)
        return self.text("mapa-poruka")

    def init_map(self, exponent, seed=1):
        self.type_into("mapa-stepen", str(exponent))
        self.type_into("mapa-seme", str(seed))
        self.click("mapa-init")
        return self.text("mapa-poruka")

    def test_hash_map_demo_is_the_whole_run_of_hm_demo(self):
        out, _ = native("hm_demo")
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.tab("mapa")
                for _ in range(9):
                    self.click("mapa-demo")
                self.assertEqual(self.text("mapa-rast"), t("mapa.rast", 8, 16, 7) + " " + t("mapa.rast.provereno"))
                self.shoot("mapa-rast-" + code)
                for _ in range(43):
                    self.click("mapa-demo")
                time.sleep(0.2)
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

    def test_every_result_of_the_map_operations_is_named(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.check_map_results()

    def check_map_results(self):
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
            too_large = t("mapa.potvrda.size_t")
            message = said(f"hm_inicijalizuj({exponent})", 1, "mapa.init.1.size_t", exponent)
            self.type_into("mapa-stepen", exponent)
            self.click("mapa-init")
            alert = self.d.switch_to.alert
            self.assertIn(too_large, alert.text)
            alert.accept()
            self.assertTrue(self.text("mapa-poruka").startswith(message), self.text("mapa-poruka"))
            self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci.null", "\x00").split("\x00")[0]))
        self.init_map(3)
        self.map_call("mapa-ubaci", 7, 49)
        ask = re.escape(t("mapa.potvrda", 25, 33554432, 640, 2048, "\x00", "\x01", "")).replace(
            "\x00", "[0-9.]+").replace("\x01", ".*")
        self.type_into("mapa-stepen", "25")
        self.click("mapa-init")
        alert = self.d.switch_to.alert
        self.assertRegex(alert.text, "^" + ask + "$")
        alert.dismiss()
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
        self.assertTrue(self.init_map(6).startswith(said("hm_inicijalizuj(6)", 1, "mapa.init.1.memorija", 6)))
        self.free_heap()
        self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci.null", "\x00").split("\x00")[0]))

    def test_number_fields_are_read_by_one_rule(self):
        cases = [("mapa-stepen", "mapa-init", "-1", "mapa.polje.stepen", 0, 4294967295),
                 ("mapa-seme", "mapa-init", "abc", "mapa.polje.seme", 0, 4294967295),
                 ("mapa-seme", "mapa-demo", "abc", "mapa.polje.seme", 0, 4294967295),
                 ("mapa-kljuc", "mapa-ubaci", "1.5", "mapa.polje.kljuc", -2147483648, 2147483647),
                 ("mapa-vrednost", "mapa-ubaci", "2147483648", "mapa.polje.vrednost", -2147483648, 2147483647),
                 ("mapa-kljuc", "mapa-nadji", "0x10", "mapa.polje.kljuc", -2147483648, 2147483647),
                 ("mapa-kljuc", "mapa-obrisi", "", "mapa.polje.kljuc", -2147483648, 2147483647)]
        for code in self.LANGUAGES:
            self.open_in(code)
            self.tab("mapa")
            self.init_map(3)
            kept = self.text("mapa-podaci")
            for field, button, bad, name, low, high in cases:
                with self.subTest(language=code, field=field, button=button, bad=bad):
                    self.type_into("mapa-stepen", "3")
                    self.type_into("mapa-seme", "1")
                    self.type_into("mapa-kljuc", "1")
                    self.type_into("mapa-vrednost", "1")
                    self.type_into(field, bad)
                    self.click(button)
                    self.assertEqual(self.text("mapa-greska"), self.t("mapa.broj.greska", self.t(name), low, high))
                    self.assertEqual(self.text("mapa-podaci"), kept)

    def test_chains_are_boxes_linked_by_arrows(self):
        self.tab("mapa")
        self.init_map(1)
        for key in range(5):
            self.map_call("mapa-ubaci", key, key)
        time.sleep(1.5)  # the last growth's arrivals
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

    def test_large_table_is_drawn_by_its_first_non_empty_buckets(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.check_large_table(code)

    def check_large_table(self, code):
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
        pattern = re.escape(self.t("mapa.korpe.vise", 16777216, "\x00", "\x00", "\x00")).replace("\x00", r"(\d+)")
        nonempty, shown, rest = (int(n) for n in re.fullmatch(pattern, note).groups())
        self.assertEqual((shown, rest), (256, nonempty - 256))
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#mapa-tabela .korpa")), 256)
        self.hold("mapa-init", f"hm_unisti and hm_inicijalizuj(24) ({code})")
        self.hold("mapa-unisti", f"hm_unisti of 2^24 buckets ({code})")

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
        # The output is the program's own, the same in either language.
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.assertEqual(self.run_program("avl_demo"), native("avl_demo"))
                self.assertEqual(self.run_program("hm_demo"), native("hm_demo"))
                self.assertEqual(self.run_program("tree_demo"), native("tree_demo", EXAMPLES))
                self.assertEqual(self.text("program-ime"), "tree_demo")
                self.shoot("programi-" + code)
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
        self.avl("obrisi", 20)  # 25 travels into the deleted key's node at the copy step
        travelling = None

        def read_travelling():
            nonlocal travelling
            travelling = self.d.execute_script(self.COLOURS + """
              var t = document.querySelector('#avl-crtez text.putnik');
              return t && {fill: rgba(getComputedStyle(t).fill),
                           frame: behind(document.getElementById('avl-crtez'))}""")
            return travelling is not None
        self.wait_for(read_travelling)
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
                self.click_text(self.t("avl.dnevnik.nazad"))
                self.avl("obrisi", 5)
                self.assertEqual(self.text("avl-vezba-ocena"), self.t("avl.vezba.pitanje", "avl_obrisi(5)"))
                self.axe("the AVL panel asking for a prediction")
                self.click("avl-vezba")
                self.click("avl-oslobodi")
                self.build([10, 30])
                self.click("avl-koraci")
                self.avl("ubaci", 20)
                self.click("avl-sledeci")
                self.click("avl-sledeci")
                self.click("avl-sledeci")
                self.assertEqual(self.step(), "rotiraj_desno")
                self.axe("the AVL panel in the middle of a double rotation, step by step")

    def test_axe_finds_nothing_in_the_search_tree_panel(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("stablo")
                self.load("stablo-ucitaj-listu")
                self.axe("the search tree after ulaz.txt")
                self.load("stablo-ucitaj-nivoe")
                self.click("stablo-korak")
                self.axe("the search tree after ulaz2.txt and one breadth-first step")
                self.click("stablo-do-kraja")
                self.assertTrue(self.wait_for(lambda: self.t("stablo.korak.isto") in self.text("stablo-korak-poruka")))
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
                self.assertTrue(self.wait_for(lambda: self.t("stablo.korak.isto") in self.text("stablo-korak-poruka"), 60))
                self.axe("the search tree of 10^5 numbers after the whole walk")

    def test_axe_finds_nothing_in_the_hash_map_panel(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("mapa")
                for _ in range(8):
                    self.click("mapa-demo")
                self.axe("the hash map while growing to 16 buckets")
                time.sleep(1)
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

    def test_a_program_that_fails_to_start_is_shown_as_an_error(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.run_program("avl_demo")
                self.d.execute_script("window.program_hm_demo = () => Promise.reject(new Error('nema memorije za modul'))")
                self.click("program-hm_demo")
                self.assertTrue(self.wait_for(lambda: self.text("program-status") != ""))
                self.assertEqual((self.text("program-ime"), self.text("program-status"), self.text("program-izlaz")),
                                 ("hm_demo", t("programi.status.greska"), ""))
                self.assertEqual(self.text("program-greska"), t("programi.greska", "hm_demo", "nema memorije za modul"))
                self.assertEqual(self.run_program("avl_demo"), native("avl_demo"))
                self.assertEqual(self.text("program-greska"), "")

    # ---- the search tree, hash map and program panels for a screen reader
    def backend_ids(self, selector):
        """The DevTools protocol's backend ids of the elements that match selector."""
        root = self.d.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        found = self.d.execute_cdp_cmd("DOM.querySelectorAll", {"nodeId": root, "selector": selector})["nodeIds"]
        return {self.d.execute_cdp_cmd("DOM.describeNode", {"nodeId": i})["node"]["backendNodeId"] for i in found}

    def heard_lists(self, selector):
        """The list items inside the element as the browser's accessibility tree
        holds them: each as [its own text, [the items of its lists]]. Also the
        backend ids of the DOM nodes that the tree exposes (not ignored)."""
        nodes = {n["nodeId"]: n for n in self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
        exposed = {n["backendDOMNodeId"] for n in nodes.values() if not n.get("ignored") and "backendDOMNodeId" in n}
        (container,) = self.backend_ids(selector)
        (start,) = [n for n in nodes.values() if n.get("backendDOMNodeId") == container]

        def below(n):
            texts, items = [], []
            for c in (nodes[i] for i in n.get("childIds", []) if i in nodes):
                role = c.get("role", {}).get("value")
                if role == "listitem" and not c.get("ignored"):
                    items.append(item(c))
                elif role == "StaticText":
                    if not c.get("ignored"):
                        texts.append(c["name"]["value"])
                else:
                    t, i = below(c)
                    texts += t
                    items += i
            return texts, items

        def item(n):
            texts, items = below(n)
            return [" ".join(texts), items]

        return below(start)[1], exposed

    def test_screen_readers_hear_every_node_and_entry_but_not_the_drawings(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                self.tab("stablo")
                self.load_levels("[1, 2, 3, null, 4, 5]")
                self.click("stablo-korak")
                self.click("stablo-korak")
                t = self.t
                heard, exposed = self.heard_lists("#stablo-opis")
                self.assertEqual(heard, [[t("opis.koren", 1) + ", " + t("stablo.znak.tekuci"), [
                    [t("opis.levo", 2, 1) + ", " + t("stablo.znak.red", 1), [[t("opis.desno", 4, 2), []]]],
                    [t("opis.desno", 3, 1) + ", " + t("stablo.znak.red", 2), [[t("opis.levo", 5, 3), []]]]]]])
                self.assertFalse(self.backend_ids("#stablo-crtez, #stablo-crtez *") & exposed)
                # Every drawn node, in a larger tree, is heard once with its mark.
                self.load_levels("[" + ", ".join(str(i) for i in range(1, 41)) + "]")
                for _ in range(8):
                    self.click("stablo-korak")
                heard, exposed = self.heard_lists("#stablo-opis")
                flat = []

                def walk(items):
                    for text, below in items:
                        flat.append(text)
                        walk(below)
                walk(heard)
                drawn = self.d.execute_script("""
                    return Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => [
                      g.querySelector('text.oznaka').textContent, (g.querySelector('text.oznaka-koraka') || {}).textContent || ''])""")
                self.assertEqual(len(drawn), 40)
                self.assertEqual(sorted(flat), sorted(
                    (t("opis.koren", k) if k == "1" else t("opis.levo" if int(k) % 2 == 0 else "opis.desno", k, int(k) // 2))
                    + (", " + mark if mark else "") for k, mark in drawn))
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
                time.sleep(1.5)  # the last growth's arrivals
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

    def announcements(self):
        """Starts counting what the polite live regions of the panels announce."""
        self.d.execute_script("""
            window.najave = [];
            if (window.najavljivac) { window.najavljivac.disconnect(); }
            window.najavljivac = new MutationObserver(l => l.forEach(z => {
              var e = z.target.nodeType === 1 ? z.target : z.target.parentNode;
              najave.push([e.id, e.textContent]);
            }));
            document.querySelectorAll('[role=status], [aria-live]').forEach(e =>
              najavljivac.observe(e, {childList: true, characterData: true, subtree: true}));""")

    def announced(self):
        """What was announced since the last call, as [region id, text]."""
        return self.d.execute_script("var n = najave; window.najave = []; return n;")

    def test_each_action_and_step_is_announced_once_and_focus_stays(self):
        for code in self.LANGUAGES:
            with self.subTest(language=code):
                self.open_in(code)
                t = self.t
                self.tab("stablo")
                self.announcements()
                message = self.load_levels("[1, 2, 3]")
                self.assertEqual(self.announced(), [["stablo-najava", message]])
                steps = [(t("stablo.korak.koren"), "1"),
                         (t("stablo.korak.dequeue", 1, "2, 3"), "2 3"),
                         (t("stablo.korak.dequeue", 2, t("stablo.korak.nista")), "3"),
                         (t("stablo.korak.dequeue", 3, t("stablo.korak.nista")), t("stablo.najava.prazan-red"))]
                for sentence, queue in steps:
                    self.click("stablo-korak")
                    self.assertEqual(self.announced(), [["stablo-najava", t("stablo.najava.korak", sentence, queue)]])
                    self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-korak")
                # An animated walk, and a walk of 10^5 nodes: one announcement at the end.
                self.load_levels("[" + ", ".join(str(i) for i in range(1, 16)) + "]")
                self.announced()
                self.click("stablo-do-kraja")
                self.assertTrue(self.wait_for(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka")))
                self.assertEqual(self.announced(), [["stablo-najava", t("stablo.najava.korak", t("stablo.korak.isto"),
                                                                         t("stablo.najava.prazan-red"))]])
                self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "stablo-do-kraja")
                self.set_value("stablo-ulaz", "Array.from({length: 100000}, (_, i) => (i * 7919) % 100003).join(' ')")
                self.assertEqual(len(self.announced()), 0)
                self.load("stablo-ucitaj-listu")
                self.assertEqual(len(self.announced()), 1)
                self.click("stablo-do-kraja")
                self.assertTrue(self.wait_for(lambda: t("stablo.korak.isto") in self.text("stablo-korak-poruka"), 60))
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
                time.sleep(1)  # the arrivals are not announced
                self.assertEqual(self.announced(), [])
                # A refused field is told by the alert only.
                self.type_into("mapa-kljuc", "x")
                self.click("mapa-nadji")
                self.assertEqual(self.announced(), [])
                self.assertEqual(self.d.execute_script("return document.getElementById('mapa-greska').getAttribute('role')"),
                                 "alert")

                self.tab("programi")
                self.click("program-hm_demo")
                self.assertTrue(self.wait_for(lambda: self.text("program-status") != ""))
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
        time.sleep(1.5)  # the growth's arrivals
        self.type_into("mapa-kljuc", "x")
        self.click("mapa-nadji")
        self.run_program("avl_demo")
        self.d.execute_script("window.program_hm_demo = () => Promise.reject(new Error('x'))")
        self.click("program-hm_demo")
        self.assertTrue(self.wait_for(lambda: self.text("program-greska") != ""))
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
                "mapa-poruka": t("mapa.demo", 9, 55, t("mapa.poziv", "hm_ubaci(7, 49)", 0, t("mapa.ubaci.0.dodat"))),
                "mapa-rast": t("mapa.rast", 8, 16, 7) + " " + t("mapa.rast.provereno"),
                "mapa-greska": t("mapa.broj.greska", t("mapa.polje.kljuc"), -2147483648, 2147483647),
                "program-status": t("programi.status.greska"),
                "program-greska": t("programi.greska", "hm_demo", "x")})
            self.assertEqual(self.walk_marks(), [["1", "tekuci", t("stablo.znak.tekuci")],
                                            ["2", "u-redu", t("stablo.znak.red", 1)],
                                            ["3", "u-redu", t("stablo.znak.red", 2)]])
            self.assertEqual(self.d.execute_script("return document.querySelector('#stablo-opis li').firstChild.data"),
                             t("opis.koren", 1) + ", " + t("stablo.znak.tekuci"))
            self.assertEqual(self.d.execute_script(
                "return Array.from(document.querySelectorAll('#mapa-tabela .glava, #mapa-pre .glava'))"
                ".map(e => e.textContent).filter(g => g !== arguments[0])", t("mapa.glava")), [])
            self.assertIn(t("mapa.opis.unos", 7, 49), self.text("mapa-tabela"))
            self.assertTrue(self.text("mapa-podaci").startswith(t("mapa.podaci", 16, 8, "0.500", 4, "", "", "")
                                                                .split(", a ")[0]))

    def test_a_panel_that_fails_to_build_is_shown_in_place_of_the_loading_message(self):
        script = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'MapaPanel', {
              get: function () { return this.mapaPanel; },
              set: function (v) { v.Panel = function () { throw new Error('panel ne moze'); }; this.mapaPanel = v; }
            });"""})
        try:
            self.d.get(PAGE.as_uri())
            self.assertTrue(self.wait_for(lambda: self.text("ucitavanje") != self.t("strana.ucitavanje")))
            self.assertEqual(self.text("ucitavanje"), self.t("strana.neucitano", "panel ne moze"))
            self.assertIsNone(self.d.execute_script("return document.body.dataset.spremno || null"))
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        entries = self.d.get_log("browser")
        self.assertTrue([e for e in entries if "panel ne moze" in e["message"]], entries)
        type(self).console += [e for e in entries if e["level"] == "SEVERE" and "panel ne moze" not in e["message"]]
        self.setUp()

    # ---- the records' layout
    def test_layout_table_mismatch_fails_at_start(self):
        errors = self.d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Memorija.pokreni(StruktureModul).then(i => done([{'cvor.vrednost': 8}, {'cvor.roditelj': 4}, undefined].map(p => {
              try { new Memorija.Pogled(i, p); return 'ok'; } catch (e) { return e.message; }
            })));""")
        self.assertEqual(errors, ["most_polja: cvor.vrednost ima 4 bajtova, citac ocekuje 8",
                                  "most_polja: nema polja cvor.roditelj", "ok"])

    def test_zz_console_has_no_errors(self):
        self.assertEqual(type(self).console, [])


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    # A failed subtest is reported under its test: count each test once.
    failed = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
    print(f"{result.testsRun - len(failed)} passed, {len(failed)} failed")
    sys.exit(0 if result.wasSuccessful() else 1)
