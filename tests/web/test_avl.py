"""The AVL panel: step-by-step traces, the log, practice, the drawing's geometry, its text alternative and announcements, axe-core."""
import random
import re

import pytest
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from driver import COLOURS, flat_items, ROOT, both_languages, contrast, native, page_path
from panels import PanelTest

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


# The lines of avl.cpp a step highlights, by the function it names: one of
# the alternatives, each a set of lines that must all be marked. A rotation
# marks its two relinkings, a removal the line that unlinks or copies.
LINES_OF_STEP = {
    "ubaci_rec": [["return novi_list(kljuc, ok);"], ["grana = ubaci_rec(grana, kljuc, ok);"]],
    "obrisi_rec": [["return izbaci_cvor(n);"], ["grana = obrisi_rec(grana, kljuc, nadjen);"]],
    "rebalansiraj": [["if (b > 1) {"], ["if (b < -1) {"]],
    "rotiraj_desno": [["y->levo = x->desno;", "x->desno = y;"]],
    "rotiraj_levo": [["x->desno = y->levo;", "y->levo = x;"]],
    "izvadi_min": [["min = n;", "return n->desno;"]],
    "izbaci_cvor": [["n->kljuc = min->kljuc;", "std::free(min);"], ["return desno;"], ["return levo;"]],
    "avl_ubaci": [["return ok;"]],
    "avl_obrisi": [["return nadjen;"]],
}


def case_id(name):
    return re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-")


def level_order(low, high):
    """The keys low..high in the order that builds a complete tree without rotations."""
    keys, ranges = [], [(low, high)]
    while ranges:
        a, b = ranges.pop(0)
        if a <= b:
            mid = (a + b) // 2
            keys.append(mid)
            ranges += [(a, mid - 1), (mid + 1, b)]
    return keys


_rng = random.Random(20)
# Trees that must fit their frame: name, window width, keys inserted.
FITTING = [("1280px-complete-63", 1280, level_order(1001, 1063)), ("1280px-complete-31", 1280, level_order(1001, 1031)),
           ("1280px-ascending-63", 1280, list(range(1001, 1064))),
           ("1280px-random-63", 1280, _rng.sample(range(-999, 10000), 63)),
           ("375px-complete-15", 375, level_order(1001, 1015)), ("375px-ascending-15", 375, list(range(1001, 1016))),
           ("375px-descending-15", 375, list(range(-999, -984))[::-1]),
           ("375px-random-15", 375, _rng.sample(range(-999, 10000), 15))]


class TestAvl(PanelTest):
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

    @both_languages
    @pytest.mark.parametrize("case", TEXTBOOK, ids=[case_id(c[0]) for c in TEXTBOOK])
    def test_textbook_cases_step_by_step(self, code, case):
        _, keys, (operation, key), named, steps = case
        self.build(keys)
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
            function, lines = self.highlighted()
            self.assertEqual(function, self.step())
            own = self.source_lines(function)
            marked = [line.split("  // ")[0].strip() for line in lines.split("\n")]
            self.assertTrue(marked and all(line.split("  // ")[0] in own for line in lines.split("\n")), (function, lines))
            self.assertTrue(any(set(alternative) <= set(marked) for alternative in LINES_OF_STEP[function]),
                            f"step {i + 1}, {function}: marked {marked}")
            self.assertIn("  // ", lines, "no values beside the step's lines")
        self.assertEqual(seen, steps)
        # The operation's end: the line of the public operation that returns, with its result.
        result = {"ubaci": "    return ok;  // kljuc = {}, ok = true", "obrisi": "    return nadjen;  // kljuc = {}, nadjen = true"}
        self.assertEqual(self.highlighted()[1], result[operation].format(key))
        self.assertEqual(self.text("avl-izlaz-napomena"), "")
        self.assertEqual(self.text("avl-rebalans"), self.t("avl.rebalans.spisak", self.rebalancings(named)))
        self.assertEqual(self.text("avl-model"), "")
        self.assertEqual(self.text("avl-provera"), self.t("avl.provera.ok"))
        self.click("avl-prethodni")
        self.assertEqual((self.step(), self.drawing(inorder=self.model_inorder())), steps[-2])

    def test_source_beside_the_steps_is_the_module_itself(self):
        source = (ROOT / "avl_demo" / "avl.cpp").read_text()
        self.assertEqual(self.d.execute_script("return IZVORI['avl.cpp']"), source)
        named = {function for *_, steps in TEXTBOOK for function, _ in steps} | {"avl_nadji", "avl_oslobodi"}
        for function in sorted(named):
            found = self.source_lines(function)
            self.assertIsNotNone(found, function)
            self.assertRegex(found[0], rf"^[A-Za-z_][^;(\n]*\b{function}\([^;]*$", function)
            self.assertEqual(found[-1].rstrip()[-1:], "}", function)
        self.speed(0)
        self.build([10])
        # A lookup marks the line that returns, hit or miss; a release its whole function.
        for operation, key, function, lines in (
                ("nadji", 10, "avl_nadji", "            return n;  // kljuc = 10, n->kljuc = 10"),
                ("nadji", 11, "avl_nadji", "    return nullptr;  // kljuc = 11, n = nullptr"),
                ("oslobodi", 10, "avl_oslobodi", "\n".join(self.source_lines("avl_oslobodi")))):
            self.avl(operation, key)
            self.assertEqual(self.highlighted(), (function, lines))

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
                         "Korak 4 od 6, rotiraj_desno: 20 se penje na mesto čvora 30, a 30 postaje njegovo desno dete; "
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
        self.assertEqual(self.log()[2], "avl_ubaci(30): true: ubačen; jednostruka rotacija ulevo kod 10")
        self.assertEqual(self.log()[3], "avl_ubaci(40): true: ubačen; nema rebalansiranja")

    @both_languages
    def test_log_replays_an_earlier_step(self, code):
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

    @both_languages
    def test_a_new_operation_after_a_replay_asks_in_the_pages_dialog_before_dropping_entries(self, code):
        self.build([10, 20, 30, 40])
        self.speed(0)
        # After replaying entry 2 of 4, two later entries would go; after entry 3, one.
        for replayed, dropped in ((1, 2), (2, 1)):
            with self.subTest(replayed=replayed):
                self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[replayed].click()
                log = self.text("avl-dnevnik")
                drawn = self.drawing()
                self.avl("ubaci", 99)
                self.assertEqual(self.confirmation(), self.t("avl.dnevnik.brise", dropped))
                self.click("dijalog-ne")
                self.assertFalse(self.d.execute_script("return document.getElementById('dijalog').open"))
                self.assertEqual(self.text("avl-poruka"), self.t("avl.dnevnik.zadrzano"))
                self.assertEqual(self.text("avl-dnevnik"), log)
                self.assertEqual(self.drawing(), drawn)
        self.avl("ubaci", 99)
        self.click("dijalog-da")
        self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik li")), 4)
        self.assertEqual(self.drawing(), "20(10,30(-,99))")
        self.assertEqual(self.log()[-1], "avl_ubaci(99): " + self.t("avl.rezultat.ubacen") + "; " + self.rebalancings([]))

    @both_languages
    def test_practice_mode_asks_once_per_operation(self, code):
        nothing = {"sr": "nema", "en": "none"}[code]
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

    @both_languages
    def test_equal_key_moved_right_is_explained_and_marked(self, code):
        verdict = {"sr": "NE VALJA", "en": "INVALID"}[code]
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
            # The error replaces the last operation's result, step and rebalancing.
            self.assertEqual([self.text(i) for i in ("avl-poruka", "avl-korak", "avl-rebalans")], ["", "", ""], bad)

    @both_languages
    def test_screen_readers_hear_every_avl_node_with_its_mark_but_not_the_drawing(self, code):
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
        flat = flat_items(heard)
        drawn = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor title')).map(e => e.textContent)")
        self.assertEqual(len(drawn), 31)
        self.assertEqual(sorted(re.match(r".*?(-?\d+\(h=\d+,f=-?\d+\))", h).group(1) for h in flat), sorted(drawn))

    @both_languages
    def test_avl_scrollable_regions_take_the_keyboard_and_are_named(self, code):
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

    @both_languages
    def test_each_avl_action_and_step_is_announced_once_and_focus_stays(self, code):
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
        self.wait_until(lambda: self.step() == "avl_ubaci" and self.d.execute_script(
            "return document.getElementById('avl-crtez').dataset.animacija") != "radi")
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
            self.assertEqual(self.d.execute_script(
                "return Array.from(document.querySelectorAll('#panel-avl :is(.kontrole, .tok):not(#avl-vezbe *) button'))"
                ".map(b => b.textContent)"),
                [t(k) for k in ("avl.dugme.ubaci", "avl.dugme.obrisi", "avl.dugme.nadji", "avl.dugme.oslobodi",
                                "avl.dugme.slucajni", "avl.dugme.demo", "avl.dugme.lista", "avl.dugme.primer",
                                "tok.pusti", "avl.prethodni", "avl.sledeci")])
            self.assertEqual(self.d.execute_script(
                "return document.querySelector('#avl-brzina option:checked').textContent"), t("tok.brzina.2"))
            shown = int(self.d.execute_script("return document.getElementById('avl-crtez').dataset.korak"))
            self.assertEqual(self.text("avl-polozaj"), t("tok.polozaj", shown, shown))
            self.assertEqual(self.d.find_element(By.ID, "avl-vremenska-linija").get_attribute("aria-label"), t("tok.linija"))
            self.assertEqual(self.text("avl-izvor-naslov"), t("izvor.naslov", "avl.cpp", "avl_ubaci"))
        # Mid-trace: the step's sentence, the message and the marks follow too.
        self.click("avl-vezba")
        self.rl_case_at_step(3)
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

    @pytest.mark.parametrize("width, keys", [c[1:] for c in FITTING], ids=[c[0] for c in FITTING])
    def test_trees_fit_their_frame(self, width, keys):
        self.d.set_window_size(width, 900)
        self.build(keys)
        self.drawing()
        # Heights and balances stay on every node, in the printouts' notation.
        labels, lines = self.d.execute_script(
            "return [document.getElementById('avl-crtez').dataset.natpisi, Array.from(document.querySelectorAll("
            "'#avl-crtez g.cvor')).map(g => Array.from(g.querySelectorAll('text.oznaka, text.oznaka-dalje'))"
            ".map(t => t.textContent).join(' '))]")
        self.assertNotEqual(labels, "kljucevi")
        for line in lines:
            self.assertRegex(line, r"^-?\d+(\(h=\d+,f=-?\d+\)| h=\d+ f=-?\d+)$")
        if len(keys) == 31 and keys[0] == 1016:
            self.shoot_at("avl-31-1280", 1280, 900)

    def test_a_larger_tree_scrolls_with_the_new_node_in_view(self):
        self.d.set_window_size(375, 900)
        self.build(range(1001, 1041))
        self.click("avl-koraci")
        self.avl("ubaci", 1041)
        self.click("avl-sledeci")
        g = self.settled("avl-crtez")
        self.assertIn(["1041(h=0,f=0)", "nov", "nov"], self.marks())
        self.assertGreater(g["scroll"][0], g["scroll"][1], "40 nodes should not fit at 375 px")
        new = [n for n in g["nodes"] if n["full"].startswith("1041(")][0]
        self.assertTrue(g["frame"]["left"] <= new["rect"]["left"] and new["rect"]["right"] <= g["frame"]["right"],
                        (g["frame"], new["rect"]))
        self.assertTrue(all(n["font"] >= 9 - 0.01 for n in g["nodes"]))

    @pytest.mark.parametrize("width, keys, deleted", [
        (1280, [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], 1),
        (375, [25, 11, 5, 9, 29, 36, 34, 1, 28, 32, 7, 39], 1),
        (375, list(range(1001, 1031)), 1016)], ids=["1280px-two-rebalancings", "375px-two-rebalancings", "375px-chain"])
    def test_nothing_is_clipped_while_nodes_move(self, width, keys, deleted):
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
        self.d.set_window_size(width, 900)
        self.build(keys)
        self.speed(3)
        self.d.execute_script(watch)
        self.avl("obrisi", deleted)
        self.drawn()
        seen = self.d.execute_script("window.watching = false; return window.seen")
        self.assertGreater(seen["frames"], 5, "no animation was watched")
        self.assertEqual(seen["clipped"], [])

    def test_texts_in_the_drawing_have_4_5_to_1_on_every_fill(self):
        for key in (20, 10, 30, 25, 35):
            self.avl("ubaci", key)
        self.avl("obrisi", 20)  # 25 travels into the deleted key's node at the copy step
        travelling = self.wait_until(lambda: self.d.execute_script(COLOURS + """
              var t = document.querySelector('#avl-crtez text.putnik');
              return t && {fill: rgba(getComputedStyle(t).fill),
                           frame: behind(document.getElementById('avl-crtez'))}"""),
            20, "no travelling key after a two-child deletion")
        self.assertGreaterEqual(contrast(travelling["fill"][:3], travelling["frame"]), 4.5, travelling)
        # Every kind of node the style sheet styles, drawn in the frame with a label
        # (a page from file:// cannot read its own sheet's rules).
        kinds = sorted({""} | set(re.findall(r"\.cvor((?:\.[\w-]+)*)\s+(?:rect|text)\b",
                                             (page_path().parent / "style.css").read_text())))
        nodes = self.d.execute_script(COLOURS + """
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
            self.assertGreaterEqual(contrast(n["label"], n["fill"]), 4.5, n)
            self.assertGreaterEqual(contrast(n["stroke"], n["frame"]), 3, n)
        edge = self.d.execute_script(COLOURS + """
          var l = document.querySelector('#avl-crtez .ivice line');
          return {stroke: rgba(getComputedStyle(l).stroke), frame: behind(document.getElementById('avl-crtez'))}""")
        self.assertGreaterEqual(contrast(edge["stroke"][:3], edge["frame"]), 3, edge)

    @both_languages
    def test_deleting_a_node_with_two_children_says_at_step_1_which_node_really_goes(self, code):
        t = self.t
        # Each case: the keys, the key deleted, the successor that takes its place.
        for keys, deleted, successor, path in (([20, 10, 30, 5, 25, 40, 35], 20, 25, "20"),
                                               ([10, 20, 30, 40, 50, 25], 30, 40, "30"),
                                               ([50, 40, 60, 55, 30], 50, 55, "50")):
            with self.subTest(deleted=deleted):
                self.click("avl-oslobodi")
                self.build(keys)
                if not self.d.find_element(By.ID, "avl-koraci").is_selected():
                    self.click("avl-koraci")
                self.avl("obrisi", deleted)
                self.drawn()
                steps = int(re.match(r"\D*1\D+(\d+)", self.text("avl-korak")).group(1))
                self.assertEqual(self.text("avl-korak"), t("avl.korak.broj", 1, steps, "obrisi_rec",
                                                           t("avl.korak.nadjen.dvoje", deleted, path, successor)))
                marks = {m[0].split("(")[0]: m[1:] for m in self.marks()}
                self.assertEqual(marks[str(deleted)], ["cilj", t("avl.oznaka.dobija", successor)])
                self.assertEqual(marks[str(successor)], ["zamena", t("avl.oznaka.brise")])

    @both_languages
    def test_each_log_button_names_its_entry(self, code):
        self.build([10, 20])
        self.avl("nadji", 20)
        self.avl("obrisi", 10)
        self.avl("ubaci", 10)
        entries = ["avl_ubaci(10)", "avl_ubaci(20)", "avl_nadji(20)", "avl_obrisi(10)", "avl_ubaci(10)"]
        expected = [self.t("avl.dnevnik.ponovi.unos", i + 1, e) for i, e in enumerate(entries)]
        self.assertEqual(self.accessible_names("#avl-dnevnik button"), expected)
        # Each name holds the button's visible text, and follows the language.
        shown = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-dnevnik button')).map(b => b.textContent.trim())")
        self.assertEqual(len(shown), len(expected))
        for name, text in zip(self.accessible_names("#avl-dnevnik button"), shown):
            self.assertTrue(text and name.startswith(text), (name, text))
        other = {"sr": "en", "en": "sr"}[code]
        self.choose_language(other)
        self.assertEqual(self.accessible_names("#avl-dnevnik button"),
                         [self.t("avl.dnevnik.ponovi.unos", i + 1, e) for i, e in enumerate(entries)])

    def accessible_names(self, selector):
        """The names the accessibility tree gives the elements, in document order."""
        order = self.d.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0])).map((e, i) => { e.dataset.redosled = i; return i; })",
            selector)
        names = {}
        for node in self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            if node.get("ignored") or "backendDOMNodeId" not in node:
                continue
            names[node["backendDOMNodeId"]] = node.get("name", {}).get("value")
        result = []
        for i in order:
            (backend,) = self.backend_ids(f'{selector}[data-redosled="{i}"]')
            result.append(names.get(backend))
        return result

    def test_the_panel_is_busy_while_a_trace_plays_and_idle_after_it(self):
        self.build([10, 20])
        self.speed(3)
        state = ("const s = document.getElementById('panel-avl'), c = document.getElementById('avl-crtez');"
                 "return [s.getAttribute('aria-busy'), c.dataset.animacija, c.dataset.korak];")
        self.avl("ubaci", 30)
        # Between the steps as during each glide, until the last step rests.
        for shown in ("2", "3"):
            self.wait_until(lambda: self.d.execute_script(state)[2] == shown, 20)
            self.assertEqual(self.d.execute_script(state)[:2], ["true", "radi"], f"at step {shown}")
        self.wait_until(lambda: self.d.execute_script(state)[2] == "5", 20)
        self.wait_idle("avl")
        self.assertEqual(self.d.execute_script(state), [None, "gotovo", "5"])
        # Step by step, the panel waits for the learner without being busy.
        self.click("avl-koraci")
        self.avl("ubaci", 40)
        self.wait_idle("avl")
        self.assertEqual(self.d.execute_script(state), [None, "gotovo", "1"])

    def test_reduced_motion_starts_without_animation(self):
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            self.open_page()
            self.assertEqual(self.d.find_element(By.ID, "avl-brzina").get_attribute("value"), "0")
            self.build([10, 20])
            self.d.execute_script("window.klizi = false; new MutationObserver(() => {"
                                  " if (document.getElementById('avl-crtez').dataset.animacija === 'radi') { klizi = true; }"
                                  "}).observe(document.getElementById('avl-crtez'), {attributes: true});")
            self.avl("ubaci", 30)
            # The whole operation at once: its last step, and no glide on the way.
            self.assertEqual(self.step(), "avl_ubaci")
            self.assertEqual(self.drawing(), "20(10,30)")
            self.assertFalse(self.d.execute_script("return klizi"))
        finally:
            self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.open_page()
        self.assertEqual(self.d.find_element(By.ID, "avl-brzina").get_attribute("value"), "2")

    def test_random_keys_at_a_thousand_nodes(self):
        # A thousand keys in the order that builds a complete tree, put in by
        # the panel's own operation (a click each would take minutes).
        keys = level_order(20001, 21000)
        self.speed(0)
        self.d.set_script_timeout(300)
        self.d.execute_async_script("""
            const [keys, done] = arguments;
            for (const k of keys) { strana.avl.izvedi('ubaci', k, {brzo: true, tiho: true, potvrdjeno: true}); }
            done();""", keys)
        self.speed(2)
        self.hold("avl-slucajni", "random keys at 1,000 AVL nodes, medium speed")
        self.wait_idle("avl")
        printed = self.text("avl-inorder").split()
        self.assertEqual(len(printed), 1007)
        self.assertEqual(len(self.log()), 1007)
        self.assertEqual(self.text("avl-provera"), "OK")
        self.assertEqual(self.text("avl-poruka"), self.t("avl.poruka.slucajni", 7, 1007, self.log()[-1].split(";")[0]))
        self.speed(0)
        self.hold("avl-slucajni", "random keys at 1,007 AVL nodes, no animation")
        self.assertEqual(len(self.text("avl-inorder").split()), 1014)

    @both_languages
    def test_axe_finds_nothing_in_the_avl_panel(self, code):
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
        self.rl_case_at_step(4)
        self.assertEqual(self.step(), "rotiraj_desno")
        self.axe("the AVL panel in the middle of a double rotation, step by step")

    # ---- The timeline: play and pause, the slider, the keys, step mode, the replay.
    def test_play_pause_and_the_slider(self):
        t = self.t
        self.build([10, 20])
        self.speed(1)
        self.avl("ubaci", 30)  # ubaci_rec, ubaci_rec, rebalansiraj, rotiraj_levo, avl_ubaci
        state = self.timeline()
        self.assertEqual((state["steps"], state["playing"], state["busy"]), (5, True, True))
        self.click("avl-pusti")
        self.wait_idle("avl")
        paused = self.timeline()
        self.assertFalse(paused["playing"])
        self.assertLess(paused["step"], 5)
        self.assertEqual(paused["position"], t("tok.polozaj", paused["step"], 5))
        self.assertEqual(self.text("avl-pusti"), t("tok.pusti"))
        self.assertEqual(self.d.execute_script("return strana.avl.tok.tajmer"), None, "a paused timeline keeps a timer")
        self.assertTrue(self.log()[-1].endswith("; ..."), "an operation paused midway is listed as unfinished")
        self.axe("the AVL timeline paused midway")
        # The slider's own keys move it one step at a time; the panel adds none.
        slider = self.d.find_element(By.ID, "avl-vremenska-linija")
        slider.send_keys(Keys.HOME)
        self.assertEqual((self.timeline()["step"], self.step()), (1, "ubaci_rec"))
        slider.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.timeline()["step"], 2)
        slider.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual((self.timeline()["step"], self.step()), (3, "rebalansiraj"))
        self.assertEqual(self.drawing(inorder=self.model_inorder()), "10(-,20(-,30))")
        slider.send_keys(Keys.END)
        self.assertEqual((self.timeline()["step"], self.step()), (5, "avl_ubaci"))
        self.assertEqual(self.text("avl-rebalans"), t("avl.rebalans.spisak", self.rebalancings([("L", 10)])))
        self.assertFalse(self.log()[-1].endswith("; ..."))
        # Play from the end starts again from the first step and runs to the last.
        self.speed(3)
        self.click("avl-pusti")
        self.assertEqual(self.timeline()["step"], 1)
        self.assertTrue(self.timeline()["playing"])
        self.wait_step("avl", 5)
        self.wait_idle("avl")
        self.assertEqual(self.timeline()["playing"], False)
        self.assertEqual(self.drawing(), "20(10,30)")

    def test_keys_step_and_play_only_where_the_focus_lets_them(self):
        self.build([10, 30])
        self.click("avl-koraci")
        self.avl("ubaci", 20)  # six steps, shown from the first, paused
        self.assertEqual(self.timeline()["step"], 1)
        self.speed(1)
        frame = self.d.find_element(By.CSS_SELECTOR, "#panel-avl .crtez-okvir")
        self.d.execute_script("arguments[0].focus()", frame)
        scrolled = self.d.execute_script("return scrollY")
        for key, step in ((Keys.ARROW_RIGHT, 2), (Keys.ARROW_RIGHT, 3), (Keys.ARROW_LEFT, 2), (Keys.ARROW_RIGHT, 3)):
            self.d.switch_to.active_element.send_keys(key)
            self.assertEqual(self.timeline()["step"], step)
        self.assertEqual(self.step(), "rebalansiraj")
        # Space plays, and pauses again; the page itself does not scroll.
        self.d.switch_to.active_element.send_keys(" ")
        self.assertTrue(self.timeline()["playing"])
        self.d.switch_to.active_element.send_keys(" ")
        self.wait_idle("avl")
        self.assertFalse(self.timeline()["playing"])
        self.assertEqual(self.d.execute_script("return scrollY"), scrolled)
        # A button keeps its own Space: "next" steps once and nothing plays.
        self.click("avl-prethodni")
        here = self.timeline()["step"]
        self.d.find_element(By.ID, "avl-sledeci").send_keys(" ")
        self.assertEqual((self.timeline()["step"], self.timeline()["playing"]), (here + 1, False))
        # A check box keeps its Space (it is unticked, nothing plays) but the arrows step.
        box = self.d.find_element(By.ID, "avl-koraci")
        box.send_keys(Keys.ARROW_LEFT)
        self.assertEqual(self.timeline()["step"], here)
        box.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.timeline()["step"], here + 1)
        box.send_keys(" ")
        self.assertEqual((box.is_selected(), self.timeline()["playing"]), (False, False))
        # In the key field the arrows move the caret and Space is typed.
        field = self.d.find_element(By.ID, "avl-kljuc")
        field.send_keys(Keys.ARROW_LEFT, Keys.ARROW_RIGHT, " ")
        self.assertEqual((self.timeline()["step"], self.timeline()["playing"]), (here + 1, False))
        self.assertEqual(field.get_attribute("value"), "20 ")

    def test_ticking_step_mode_pauses_a_playback(self):
        self.build([10, 20])
        self.speed(1)
        self.avl("ubaci", 30)
        self.assertTrue(self.timeline()["playing"])
        self.click("avl-koraci")
        self.wait_idle("avl")
        state = self.timeline()
        self.assertEqual((state["playing"], state["busy"]), (False, False))
        self.assertLess(state["step"], 5)
        self.assertEqual(self.d.execute_script("return strana.avl.tok.tajmer"), None)
        # A new operation ends the paused one and shows its own first step.
        self.avl("ubaci", 40)
        self.assertEqual(self.timeline()["step"], 1)
        self.assertEqual(self.log()[2], "avl_ubaci(30): true: ubačen; jednostruka rotacija ulevo kod 10")

    def test_a_replay_plays_on_the_timeline_at_the_chosen_speed(self):
        self.build([10, 20, 30, 40])
        self.speed(3)
        started = self.d.execute_script("return performance.now()")
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[2].click()
        state = self.timeline()
        self.assertEqual((state["steps"], state["playing"]), (5, True))
        self.wait_step("avl", 5)
        self.wait_idle("avl")
        self.measured(f"a 5-step replay at the fast speed: {self.d.execute_script('return performance.now()') - started:.0f} ms")
        self.assertEqual(self.drawing(), "20(10,30)")
        # In step mode the replay waits at its first step.
        self.click("avl-koraci")
        self.d.find_elements(By.CSS_SELECTOR, "#avl-dnevnik button")[2].click()
        self.assertEqual(self.timeline(), {"step": 1, "steps": 5, "playing": False, "position": self.t("tok.polozaj", 1, 5),
                                           "busy": self.timeline()["busy"]})
        self.wait_idle("avl")
        self.assertEqual(self.step(), "ubaci_rec")

    # ---- Find: the path, and where a miss ends.
    @both_languages
    def test_find_marks_its_path_and_where_a_miss_ends(self, code):
        t = self.t
        self.build([20, 10, 30, 5, 15, 25, 40])
        self.speed(0)
        for key, marks, line, heard in (
                (15, [["20(h=2,f=0)", "put", t("avl.oznaka.put")], ["10(h=1,f=0)", "put", t("avl.oznaka.put")],
                      ["15(h=0,f=0)", "nadjen", t("avl.oznaka.nadjen")]],
                 "            return n;  // kljuc = 15, n->kljuc = 15", t("avl.oznaka.nadjen")),
                (27, [["20(h=2,f=0)", "put", t("avl.oznaka.put")], ["30(h=1,f=0)", "put", t("avl.oznaka.put")],
                      ["25(h=0,f=0)", "promasaj", t("avl.oznaka.promasaj", t("avl.strana.desno"))]],
                 "    return nullptr;  // kljuc = 27, n = nullptr", t("avl.opis.promasaj", 27, t("avl.strana.desno")))):
            with self.subTest(key=key):
                self.avl("nadji", key)
                self.assertEqual(self.drawing(), "20(10(5,15),30(25,40))")
                self.assertCountEqual(self.marks(), marks)
                self.assertEqual(self.highlighted(), ("avl_nadji", line))
                self.assertIn(heard, self.text("avl-opis"))

    # ---- Set-up in one step: a list of keys, textbook examples.
    @both_languages
    def test_a_list_of_keys_is_inserted_in_one_step(self, code):
        t = self.t
        self.d.find_element(By.CSS_SELECTOR, "#panel-avl .postavka summary").click()
        self.type_into("avl-lista", "50 20 70 10, 30 60 80 25")
        self.hold("avl-ubaci-listu", "8 keys from the list field")
        self.assertEqual(self.drawing(), "50(20(10,30(25,-)),70(60,80))")
        self.assertEqual(self.log(), [t("avl.operacija.lista", 8, "50 20 70 10 30 60 80 25") + ": " +
                                      t("avl.rezultat.lista", 8, 8) + "; " + t("avl.rebalans.nema")])
        self.assertEqual(self.timeline()["steps"], 1)
        self.assertEqual(self.text("avl-provera"), t("avl.provera.ok"))
        # Added to the tree there is; a bad token is named and changes nothing.
        self.type_into("avl-lista", "1 2")
        self.click("avl-ubaci-listu")
        self.assertEqual(self.text("avl-rebalans"), t("avl.rebalans.spisak", self.rebalancings([("LD", 10)])))
        before = (self.text("avl-inorder"), self.log())
        for bad, error in (("5 x 7", t("avl.greska.lista", "x")), ("  ", t("avl.greska.listaPrazna"))):
            self.type_into("avl-lista", bad)
            self.d.find_element(By.ID, "avl-lista").send_keys(Keys.ENTER)
            self.assertEqual(self.text("avl-greska"), error)
            self.assertEqual((self.text("avl-inorder"), self.log()), before)
        self.axe("the AVL panel's set-up open, with a list refused")
        # Many keys: one click, one drawing; its hold is printed.
        self.set_text("avl-lista", " ".join(str(k) for k in level_order(1001, 5095)))
        self.hold("avl-ubaci-listu", "4,095 keys from the list field")
        self.assertEqual(len(self.text("avl-inorder").split()), 4095 + 10)
        self.assertEqual(self.text("avl-provera"), t("avl.provera.ok"))

    # Each example: its name, the tree it sets up, the rebalancings and the tree after its operation.
    EXAMPLES = [("LL", "20(10,30)", [("D", 30)]), ("RR", "20(10,30)", [("L", 10)]), ("LR", "20(10,30)", [("LD", 30)]),
                ("RL", "20(10,30)", [("DL", 10)]), ("naslednik", "25(10(5,-),35(30,40))", [("DL", 30)]),
                ("brisanjeDva", "29(11(7(5,9),25(-,28)),34(32,36(-,39)))", [("DL", 5), ("L", 11)]),
                ("nadjen", "20(10(5,15),30(25,40))", None), ("promasaj", "20(10(5,15),30(25,40))", None)]

    def test_textbook_examples_set_up_their_tree_and_play_their_operation(self):
        self.speed(0)
        self.d.find_element(By.CSS_SELECTOR, "#panel-avl .postavka summary").click()
        names = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-primer option')).map(o => o.getAttribute('data-tekst'))")
        self.assertEqual(names, ["avl.primer." + name for name, _, _ in self.EXAMPLES])
        for i, (name, tree, named) in enumerate(self.EXAMPLES):
            with self.subTest(example=name):
                Select(self.d.find_element(By.ID, "avl-primer")).select_by_index(i)
                self.click("avl-postavi-primer")
                self.assertEqual(self.drawing(), tree)
                self.assertEqual(len(self.log()), 2 * (i + 1), "the set-up and the operation, one entry each")
                if named is not None:
                    self.assertEqual(self.text("avl-rebalans"), self.t("avl.rebalans.spisak", self.rebalancings(named)))
        # In step mode an example opens at its first step.
        self.click("avl-koraci")
        Select(self.d.find_element(By.ID, "avl-primer")).select_by_index(3)
        self.click("avl-postavi-primer")
        self.assertEqual((self.timeline()["step"], self.timeline()["steps"], self.step()), (1, 6, "ubaci_rec"))

    # ---- Clickable nodes, for the exercises.
    def test_nodes_become_buttons_only_when_asked(self):
        self.build([20, 10, 30])
        hidden = "return [document.getElementById('avl-crtez').getAttribute('aria-hidden'), " \
                 "document.querySelectorAll('#avl-crtez [tabindex], #avl-crtez [role=button]').length]"
        self.assertEqual(self.d.execute_script(hidden), ["true", 0])
        self.speed(0)
        self.d.execute_script("window.izabrani = []; strana.avl.naIzbor(c => izabrani.push(c.kljuc))")
        self.assertEqual(self.accessible_names("#avl-crtez g.cvor"), ["10(h=0,f=0)", "20(h=1,f=0)", "30(h=0,f=0)"])
        self.d.find_element(By.CSS_SELECTOR, "#avl-crtez g.cvor:nth-child(1)").click()
        node = self.d.find_element(By.CSS_SELECTOR, "#avl-crtez g.cvor:nth-child(3)")
        focused = node.get_attribute("data-id")
        self.d.execute_script("arguments[0].focus()", node)
        self.d.switch_to.active_element.send_keys(Keys.ENTER)
        self.d.switch_to.active_element.send_keys(" ")
        self.assertEqual(self.d.execute_script("return izabrani"), [10, 30, 30])
        self.assertFalse(self.timeline()["playing"], "Space on a node played the timeline")
        # A node's mark is part of its name, and the focus stays on it through a new drawing.
        self.d.execute_script("strana.avl.izvedi('nadji', 30)")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("data-id"), focused)
        self.assertEqual(self.accessible_names("#avl-crtez g.cvor"),
                         ["10(h=0,f=0)", "20(h=1,f=0) " + self.t("avl.oznaka.put"), "30(h=0,f=0) " + self.t("avl.oznaka.nadjen")])
        self.axe("the AVL drawing with clickable nodes")
        self.d.execute_script("strana.avl.naIzbor(null)")
        self.assertEqual(self.d.execute_script(hidden), ["true", 0])

    @both_languages
    def test_height_updates_and_old_heights_are_told_step_by_step(self, code):
        self.build([10, 30])
        self.click("avl-koraci")
        self.d.find_element(By.CSS_SELECTOR, "#panel-avl .postavka summary").click()
        self.click("avl-visine")
        self.avl("ubaci", 20)
        functions, old = [], 0
        for i in range(self.timeline()["steps"]):
            if i:
                self.click("avl-sledeci")
            functions.append(self.step())
            staro = self.d.execute_script(
                "const k = strana.avl.prikaz.unos.koraci[arguments[0]]; return k.staro ? Tekstovi.sroci(k.staro) : null", i)
            if staro:
                old += 1
                self.assertTrue(self.text("avl-korak").endswith(" " + staro), (i, self.text("avl-korak")))
            if self.step() == "azuriraj":
                self.assertIn("{ n->visina = veci(visina(n->levo), visina(n->desno)) + 1; }", self.highlighted()[1])
        self.assertIn("azuriraj", functions)
        self.assertGreater(old, 0, "no step said that heights shown are old")
        self.assertEqual(functions[-1], "avl_ubaci")

    def test_a_miss_marks_the_null_link_at_each_step_it_ends_in(self):
        self.build([20, 10, 30, 5, 15, 25, 40])
        self.click("avl-koraci")
        self.avl("nadji", 27)
        steps = self.timeline()["steps"]
        self.assertGreater(steps, 2, "the lookup has no steps of its own")
        self.d.find_element(By.ID, "avl-vremenska-linija").send_keys(Keys.END, Keys.ARROW_LEFT)
        self.assertEqual((self.timeline()["step"], self.step()), (steps - 1, "avl_nadji"))
        self.assertIn(["25(h=0,f=0)", "promasaj", self.t("avl.oznaka.promasaj", self.t("avl.strana.desno"))], self.marks())
        self.assertEqual(self.highlighted()[1].split("\n")[-1].split("  // ")[0].strip(), "return nullptr;")
        # A deletion that misses ends at the same null link; an insertion's empty place keeps its path mark.
        self.avl("obrisi", 27)
        self.assertEqual((self.timeline()["step"], self.step()), (1, "obrisi_rec"))
        self.assertIn(["25(h=0,f=0)", "promasaj", self.t("avl.oznaka.promasaj", self.t("avl.strana.desno"))], self.marks())
        self.assertEqual(self.highlighted()[1].split("\n")[-1].split("  // ")[0].strip(), "return nullptr;")
        self.avl("ubaci", 27)
        self.assertIn(["25(h=0,f=0)", "put", self.t("avl.oznaka.put")], self.marks())
