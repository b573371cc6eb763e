"""The page in headless Chromium, driven as a learner would drive it: clicks and
typed keys, with the text and drawings it shows compared with the native
programs' output.

    python3 tests/web/test_page.py PAGE NATIVE_BUILD SCREENSHOT_FOLDER

PAGE is build-web/web/index.html, NATIVE_BUILD the folder holding the native
avl_demo, tree_demo and hm_demo. Screenshots of every panel, at full and at
phone width, go to SCREENSHOT_FOLDER. Needs Debian's chromium,
chromium-driver and python3-selenium.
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
TEXTBOOK = [
    ("LL on insertion", [30, 20], ("ubaci", 10), "jednostruka rotacija udesno kod 30", [
        ("ubaci_rec", "30(20,-)"), ("ubaci_rec", "30(20(10,-),-)"), ("rebalansiraj", "30(20(10,-),-)"),
        ("rotiraj_desno", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("RR on insertion", [10, 20], ("ubaci", 30), "jednostruka rotacija ulevo kod 10", [
        ("ubaci_rec", "10(-,20)"), ("ubaci_rec", "10(-,20(-,30))"), ("rebalansiraj", "10(-,20(-,30))"),
        ("rotiraj_levo", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("LR on insertion", [30, 10], ("ubaci", 20), "dvostruka rotacija levo-desno kod 30", [
        ("ubaci_rec", "30(10,-)"), ("ubaci_rec", "30(10(-,20),-)"), ("rebalansiraj", "30(10(-,20),-)"),
        ("rotiraj_levo", "30(20(10,-),-)"), ("rotiraj_desno", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("RL on insertion", [10, 30], ("ubaci", 20), "dvostruka rotacija desno-levo kod 10", [
        ("ubaci_rec", "10(-,30)"), ("ubaci_rec", "10(-,30(20,-))"), ("rebalansiraj", "10(-,30(20,-))"),
        ("rotiraj_desno", "10(-,20(-,30))"), ("rotiraj_levo", "20(10,30)"), ("avl_ubaci", "20(10,30)")]),
    ("LL on deletion", [30, 20, 40, 10], ("obrisi", 40), "jednostruka rotacija udesno kod 30", [
        ("obrisi_rec", "30(20(10,-),40)"), ("izbaci_cvor", "30(20(10,-),-)"), ("rebalansiraj", "30(20(10,-),-)"),
        ("rotiraj_desno", "20(10,30)"), ("avl_obrisi", "20(10,30)")]),
    ("RR on deletion", [20, 10, 30, 40], ("obrisi", 10), "jednostruka rotacija ulevo kod 20", [
        ("obrisi_rec", "20(10,30(-,40))"), ("izbaci_cvor", "20(-,30(-,40))"), ("rebalansiraj", "20(-,30(-,40))"),
        ("rotiraj_levo", "30(20,40)"), ("avl_obrisi", "30(20,40)")]),
    ("LR on deletion", [30, 10, 40, 20], ("obrisi", 40), "dvostruka rotacija levo-desno kod 30", [
        ("obrisi_rec", "30(10(-,20),40)"), ("izbaci_cvor", "30(10(-,20),-)"), ("rebalansiraj", "30(10(-,20),-)"),
        ("rotiraj_levo", "30(20(10,-),-)"), ("rotiraj_desno", "20(10,30)"), ("avl_obrisi", "20(10,30)")]),
    ("RL on deletion", [20, 10, 30, 25], ("obrisi", 10), "dvostruka rotacija desno-levo kod 20", [
        ("obrisi_rec", "20(10,30(25,-))"), ("izbaci_cvor", "20(-,30(25,-))"), ("rebalansiraj", "20(-,30(25,-))"),
        ("rotiraj_desno", "20(-,25(-,30))"), ("rotiraj_levo", "25(20,30)"), ("avl_obrisi", "25(20,30)")]),
    ("deletion, balanced right child: one rotation", [20, 10, 30, 25, 35], ("obrisi", 10),
     "jednostruka rotacija ulevo kod 20", [
        ("obrisi_rec", "20(10,30(25,35))"), ("izbaci_cvor", "20(-,30(25,35))"), ("rebalansiraj", "20(-,30(25,35))"),
        ("rotiraj_levo", "30(20(-,25),35)"), ("avl_obrisi", "30(20(-,25),35)")]),
    ("deletion, balanced left child: one rotation", [20, 10, 30, 5, 15], ("obrisi", 30),
     "jednostruka rotacija udesno kod 20", [
        ("obrisi_rec", "20(10(5,15),30)"), ("izbaci_cvor", "20(10(5,15),-)"), ("rebalansiraj", "20(10(5,15),-)"),
        ("rotiraj_desno", "10(5,20(15,-))"), ("avl_obrisi", "10(5,20(15,-))")]),
    ("two children: izvadi_min rebalances before the key is copied", [20, 10, 30, 5, 25, 40, 35], ("obrisi", 20),
     "dvostruka rotacija desno-levo kod 30", [
        ("obrisi_rec", "20(10(5,-),30(25,40(35,-)))"), ("izvadi_min", "20(10(5,-),30(-,40(35,-)))"),
        ("rebalansiraj", "20(10(5,-),30(-,40(35,-)))"), ("rotiraj_desno", "20(10(5,-),30(-,35(-,40)))"),
        ("rotiraj_levo", "20(10(5,-),35(30,40))"), ("izbaci_cvor", "25(10(5,-),35(30,40))"),
        ("avl_obrisi", "25(10(5,-),35(30,40))")]),
    ("deletion with two rebalancings", [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], ("obrisi", 1),
     "dvostruka rotacija desno-levo kod 5, jednostruka rotacija ulevo kod 11", [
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
            "return s.dataset.animacija === 'gotova' && Number(s.dataset.okvir) === s.parentNode.clientWidth",
            svg_id))

    def drawing(self, svg_id="avl-crtez", inorder=None):
        """Reads the drawing's geometry, checks it, and returns its tree as
        key(left,right). Checked: every node inside the frame, the frame not
        scrolling sideways, every edge joining a parent's centre to a child's
        centre below it, and the keys left to right in in-order."""
        self.drawn(svg_id)
        g = self.d.execute_script(DRAWING, svg_id)
        frame, nodes = g["frame"], g["nodes"]
        for n in nodes:
            r = n["rect"]
            self.assertTrue(frame["left"] - 0.5 <= r["left"] and r["right"] <= frame["right"] + 0.5 and
                            frame["top"] - 0.5 <= r["top"] and r["bottom"] <= frame["bottom"] + 0.5,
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
        self.assertIn("POSTOJI", self.text("avl-poruka"))
        self.assertCountEqual(self.marks(), [["30(h=2,f=0)", "put", "put"], ["20(h=1,f=0)", "put", "put"],
                                        ["25(h=0,f=0)", "nadjen", "nadjen"]])
        self.click("avl-demo")  # the deletion of 40
        self.assertEqual(self.text("avl-inorder"), after_deletion)
        self.assertEqual(self.drawing(), "30(20(10,25),50)")
        self.assertEqual(self.text("avl-model"), "")

    def test_textbook_cases_step_by_step(self):
        for name, keys, (operation, key), named, steps in TEXTBOOK:
            with self.subTest(name):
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
                    self.assertTrue(self.text("avl-korak").startswith(f"Korak {i + 1} od {len(steps)}, {self.step()}: "),
                                    f"steps so far {seen}, expected {steps}; the page says: {self.text('avl-korak')}")
                    if i < len(steps) - 1:
                        self.assertIn("konacno stanje modula", self.text("avl-izlaz-napomena"))
                    if self.step() == "rebalansiraj":
                        marked = {c for _, c, _ in self.marks()}
                        self.assertEqual(marked, {"neuravnotezen", "pivot"})
                    highlighted, code = self.highlighted()
                    self.assertEqual(highlighted, self.step())
                    self.assertRegex(code, rf"(?m)^[A-Za-z_][^;(\n]*\b{self.step()}\(")
                self.assertEqual(seen, steps)
                self.assertEqual(self.text("avl-izlaz-napomena"), "")
                self.assertEqual(self.text("avl-rebalans"), "Rebalansiranja (odozdo nagore): " + named)
                self.assertEqual(self.text("avl-model"), "")
                self.assertEqual(self.text("avl-provera"), "OK")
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
        self.click("avl-sledeci")
        self.click("avl-sledeci")
        self.drawn()
        self.assertEqual(self.text("avl-korak"),
                         "Korak 3 od 6, rebalansiraj: cvor 10 (h=2) ima levo podstablo visine -1 i desno visine 1, "
                         "balans -2; teze je desno dete 30, sa balansom +1: slucaj RL, dvostruka rotacija desno-levo.")
        self.assertCountEqual(self.marks(), [["10(h=2,f=-2)", "neuravnotezen", "f=-2"], ["30(h=1,f=1)", "pivot", "teze dete"]])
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
        entries = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-dnevnik li span')).map(s => s.textContent)")
        self.assertEqual(entries[2], "avl_ubaci(30): true: ubacen; jednostruka rotacija ulevo kod 10")
        self.assertEqual(entries[3], "avl_ubaci(40): true: ubacen; nema rebalansiranja")

    def test_log_replays_an_earlier_step(self):
        self.build([10, 20, 30, 40])
        self.speed(0)
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[2].click()
        self.assertEqual(self.text("avl-poruka"), "Ponovljeno polako: avl_ubaci(30): true: ubacen")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("data-indeks"), "2")
        self.assertEqual(self.drawing(), "20(10,30)")
        self.assertEqual(self.text("avl-rebalans"), "Rebalansiranja (odozdo nagore): jednostruka rotacija ulevo kod 10")
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li.neprimenjeno")), 1)
        self.click_text("Nazad na kraj dnevnika")
        self.assertEqual(self.drawing(), "20(10,30(-,40))")

    def test_log_entries_stay_and_a_replayed_deletion_moves_the_key(self):
        self.build([20, 10, 30, 5, 25, 40, 35])
        self.speed(0)
        self.avl("obrisi", 20)
        log = self.text("avl-dnevnik")
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[0].click()
        self.click_text("Nazad na kraj dnevnika")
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
        self.assertIn("brise kasnije unose dnevnika (2)", self.text("avl-greska"))
        self.assertEqual(self.text("avl-dnevnik"), log)
        self.assertEqual(self.drawing(), "10(-,20)")
        self.avl("ubaci", 99)
        self.assertEqual(self.text("avl-greska"), "")
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li")), 3)
        self.assertEqual(self.drawing(), "20(10,99)")

    def test_practice_mode_asks_once_per_operation(self):
        self.speed(0)
        self.click("avl-vezba")
        self.type_into("avl-kljuc", "10")
        self.click("avl-ubaci")
        self.assertEqual(self.text("avl-vezba-ocena"), "Predvidi rebalansiranja za avl_ubaci(10), pa pritisni Enter.")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-predvidjanje")
        self.d.switch_to.active_element.send_keys("nema", Keys.ENTER)
        self.assertEqual(self.text("avl-vezba-ocena"), "Tacno predvidjanje.")
        self.assertEqual(self.d.find_element(By.ID, "avl-predvidjanje").get_attribute("value"), "")
        self.type_into("avl-predvidjanje", "D 10")
        self.avl("ubaci", 20)
        self.assertTrue(self.text("avl-vezba-ocena").startswith("Netacno"), self.text("avl-vezba-ocena"))
        self.assertEqual(self.d.find_element(By.ID, "avl-predvidjanje").get_attribute("value"), "")
        self.avl("ubaci", 30)
        # The previous verdict and message are gone while the new question waits.
        self.assertEqual(self.text("avl-vezba-ocena"), "Predvidi rebalansiranja za avl_ubaci(30), pa pritisni Enter.")
        self.assertEqual(self.text("avl-poruka"), "")
        self.d.switch_to.active_element.send_keys("L 10", Keys.ENTER)
        self.assertEqual(self.text("avl-vezba-ocena"), "Tacno predvidjanje.")
        self.assertIn("avl_ubaci(30): true: ubacen; jednostruka rotacija ulevo kod 10 (vezba: tacno)", self.text("avl-dnevnik"))
        self.d.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.text("avl-dnevnik").count("avl_ubaci(30)"), 1, "an answer was graded twice")

    def test_random_keys_are_new_and_never_graded(self):
        self.speed(0)
        self.click("avl-vezba")
        for _ in range(5):
            self.click("avl-slucajni")
        keys = [int(k.split("(")[0]) for k in self.text("avl-inorder").split()]
        self.assertEqual(len(keys), 35)
        self.assertEqual(len(set(keys)), 35)
        self.assertEqual(self.text("avl-provera"), "OK")
        self.assertNotIn("vezba", self.text("avl-dnevnik"))
        self.assertEqual(self.text("avl-vezba-ocena"), "")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-slucajni")
        self.drawing()

    def test_equal_key_moved_right_is_explained_and_marked(self):
        self.build([5, 5, 5])
        self.assertEqual(self.text("avl-provera"), "NE VALJA")
        self.assertIn("Modul stavlja jednak kljuc levo, ali rotacija moze da ga prenese desno od blizanca. "
                      "Stablo je i dalje uravnotezeno po visini; narusen je samo redosled pretrage po \"<\".",
                      self.text("avl-provera-zasto"))
        self.assertEqual(self.marks(), [["5(h=0,f=0)", "pogresan", "van reda"]])

    def test_malformed_key_is_refused_and_changes_nothing(self):
        self.speed(0)
        self.avl("ubaci", 7)
        before = (self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder"))
        for bad in ("12a", "2147483648", "1.5", "", "0x10"):
            self.avl("ubaci", bad)
            self.assertIn("Kljuc mora biti ceo dekadni broj", self.text("avl-greska"), bad)
            self.assertEqual((self.labels("avl-crtez"), self.text("avl-dnevnik"), self.text("avl-inorder")), before)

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
                tree = self.drawing("stablo-crtez", inorder=[str(v) for v in values])
                chain = str(values[-1])
                for v in reversed(values[:-1]):
                    chain = f"{v}(-,{chain})"
                self.assertEqual(tree, chain)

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

    def test_zz_console_has_no_errors(self):
        self.assertEqual(type(self).console, [])


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    # A failed subtest is reported under its test: count each test once.
    failed = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
    print(f"{result.testsRun - len(failed)} passed, {len(failed)} failed")
    sys.exit(0 if result.wasSuccessful() else 1)
