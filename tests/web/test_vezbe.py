"""The exercises of the AVL panel: a seed from the address gives the same set,
each kind graded as the module decides in both languages, a wrong answer
opening the timeline where it parts, answers picked in the drawing, the
session's score, the accepted forms and the refusals, the keyboard alone,
one announcement per verdict, axe-core."""
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from driver import both_languages, page_path
from panels import PanelTest

KINDS = ["neuravnotezen", "rebalans", "visina", "brisanje", "inorder"]
CASES = {"D": "LL", "L": "RR", "LD": "LR", "DL": "RL"}


def level_order(node):
    """A drawn tree, key(left,right), written as ulaz2.txt writes a tree."""
    def parse(text, i=0):
        m = re.match(r"-?\d+", text[i:])
        if not m:
            return None, i + 1  # "-"
        key, i = m.group(0), i + len(m.group(0))
        if i < len(text) and text[i] == "(":
            left, i = parse(text, i + 1)
            right, i = parse(text, i + 1)  # after the comma
            return (key, left, right), i + 1  # after ")"
        return (key, None, None), i
    root, _ = parse(node)
    entries, queue = [], [root]
    while queue:
        n = queue.pop(0)
        entries.append("null" if n is None else n[0])
        if n is not None:
            queue += [n[1], n[2]]
    while entries[-1] == "null":
        entries.pop()
    return "[" + ", ".join(entries) + "]"


class TestVezbe(PanelTest):
    # ---- the frame's controls
    def kind(self, name):
        Select(self.d.find_element(By.ID, "avl-vezbe-vrsta")).select_by_value("avl.vezbe.vrsta." + name)

    def new_question(self, name=None):
        if name:
            self.kind(name)
        self.click("avl-vezbe-novo")
        self.wait_idle("avl")
        return self.task()

    def task(self):
        return self.d.execute_script("return strana.avlVezbe.vezbe.pitanje.zadatak")

    def answer(self, text):
        self.type_into("avl-vezbe-odgovor", text)
        self.click("avl-vezbe-proveri")
        self.wait_idle("avl")
        return self.text("avl-vezbe-ocena"), self.d.find_element(By.ID, "avl-vezbe-ocena").get_attribute("class")

    def module_after(self, task):
        """The task's operation run in the panel's own module, with no
        animation: its printout, the tree drawn and the rebalancings named."""
        self.step_mode(False)
        self.speed(0)
        self.avl(task["op"], task["kljuc"])
        self.wait_idle("avl")
        return {"inorder": self.text("avl-inorder"), "tree": self.drawing(), "rebalans": self.text("avl-rebalans"),
                "zapis": self.d.execute_script("return strana.avl.dnevnik[strana.avl.dnevnik.length - 1].zapis")}

    def step_mode(self, on):
        if self.d.find_element(By.ID, "avl-koraci").is_selected() != on:
            self.click("avl-koraci")

    def right_answer(self, task, after):
        zapis = after["zapis"]
        if task["vrsta"].endswith("neuravnotezen"):
            return str(zapis[0]["kljuc"]) if zapis else self.t("avl.vezbe.nema")
        if task["vrsta"].endswith("rebalans"):
            return ", ".join(f'{CASES[z["vrsta"]]} {z["kljuc"]}' for z in zapis) or self.t("avl.vezbe.nema")
        if task["vrsta"].endswith("visina"):
            h, f = re.search(rf'(?<![\d-]){task["cvor"]}\(h=(-?\d+),f=(-?\d+)\)', after["inorder"]).groups()
            return f"h={h}, f={f}"
        if task["vrsta"].endswith("brisanje"):
            return level_order(after["tree"])
        return after["inorder"]

    def wrong_answer(self, task, after):
        zapis = after["zapis"]
        if task["vrsta"].endswith("neuravnotezen"):
            return self.t("avl.vezbe.nema") if zapis else str(task["kljucevi"][0])
        if task["vrsta"].endswith("rebalans"):
            return self.t("avl.vezbe.nema") if zapis else f'LL {task["kljucevi"][0]}'
        if task["vrsta"].endswith("visina"):
            return "h=9, f=0"
        if task["vrsta"].endswith("brisanje"):
            return "[" + ", ".join(str(k) for k in sorted(task["kljucevi"])) + "]"
        return re.sub(r"h=(\d+)", lambda m: f"h={int(m.group(1)) + 1}", after["inorder"], count=1)

    def before_argument(self, key):
        """The text's beginning, up to its argument."""
        return self.t(key, "\x00").split("\x00")[0]

    def shown(self, element_id):
        """Whether the element can be seen (Selenium's is_displayed takes the
        content of a closed <details> for shown)."""
        return self.d.execute_script("return document.getElementById(arguments[0]).checkVisibility()", element_id)

    def shown_step(self):
        return int(self.d.execute_script("return document.getElementById('avl-crtez').dataset.korak"))

    # ---- the tests
    def test_the_same_seed_gives_the_same_questions_and_the_address_hands_it_out(self):
        def questions(seed_in_address):
            self.d.get(page_path().as_uri() + f"#seme={seed_in_address}")
            self.d.refresh()
            self.wait_ready()
            self.assertEqual(self.d.find_element(By.ID, "avl-vezbe-seme").get_attribute("value"), str(seed_in_address))
            found = []
            for name in KINDS:
                self.kind(name)
                for _ in range(2):
                    self.click("avl-vezbe-novo")
                    found.append((self.text("avl-vezbe-pitanje"), self.task()))
            return found
        first = questions(77)
        self.assertEqual(questions(77), first)
        self.assertNotEqual([q for q, _ in questions(78)], [q for q, _ in first])
        self.assertTrue(first[0][0].startswith(self.t("vezbe.pitanje", 1, 77, "")[:-1]))
        # Without a seed in the address one is drawn, shown, and put in the address with the first question.
        self.open_page()
        shown = self.d.find_element(By.ID, "avl-vezbe-seme").get_attribute("value")
        self.assertRegex(shown, r"^\d+$")
        self.assertIn(shown, self.text("avl-vezbe-seme-pomoc"))
        self.assertFalse(self.shown("avl-vezbe-novo"), "the exercises start closed")
        self.click("avl-vezbe-otvori")
        self.click("avl-vezbe-novo")
        self.assertTrue(self.d.current_url.endswith("#seme=" + shown), self.d.current_url)
        # A seed typed in its field starts its set; one that is not a seed is refused.
        self.type_into("avl-vezbe-seme", "77" + Keys.ENTER)
        self.kind(KINDS[0])
        self.click("avl-vezbe-novo")
        self.assertEqual(self.text("avl-vezbe-pitanje"), first[0][0])
        self.assertTrue(self.d.current_url.endswith("#seme=77"))
        self.type_into("avl-vezbe-seme", "x7" + Keys.ENTER)
        self.assertEqual(self.text("avl-vezbe-ocena"), self.t("vezbe.seme.lose"))
        self.assertEqual(self.d.find_element(By.ID, "avl-vezbe-seme").get_attribute("value"), "77")

    @both_languages
    def test_every_kind_is_graded_as_the_module_decides_and_a_wrong_answer_opens_the_step_where_it_parts(self, code):
        self.d.get(page_path().as_uri() + "#seme=2026")
        for name in KINDS:
            with self.subTest(name):
                task = self.new_question(name)
                after = self.module_after(task)
                right = self.right_answer(task, after)
                verdict, classes = self.answer(right)
                self.assertTrue(verdict.startswith(self.before_argument("vezbe.tacno")), (right, verdict))
                self.assertIn("dobro", classes)
                wrong = self.wrong_answer(task, after)
                self.step_mode(True)  # the timeline opens paused at its step
                verdict, classes = self.answer(wrong)
                self.assertTrue(verdict.startswith(self.before_argument("vezbe.netacno")), (wrong, verdict))
                self.assertIn("lose", classes)
                said = re.search(re.escape(self.t("vezbe.korak", 999)).replace("999", r"(\d+)"), verdict)
                self.assertIsNotNone(said, verdict)
                step = int(said.group(1))
                self.wait_idle("avl")
                self.assertEqual(self.shown_step(), step, verdict)
                self.assertEqual(self.text("avl-polozaj"), self.t("tok.polozaj", step, self.d.execute_script(
                    "return strana.avl.tok.n")))
                function = self.step()
                if name in ("neuravnotezen", "rebalans") and after["zapis"]:
                    # The first rebalancing, which the answer denied.
                    self.assertEqual(function, "rebalansiraj", verdict)
                    unbalanced = [label for label, classes, _ in self.marks() if "neuravnotezen" in classes.split()]
                    self.assertEqual([label.split("(")[0] for label in unbalanced], [str(after["zapis"][0]["kljuc"])])
                if name == "visina":
                    # From this step on the node shows what the module ends with; not before it.
                    final = re.search(rf'(?<![\d-]){task["cvor"]}\(h=-?\d+,f=-?\d+\)', after["inorder"]).group(0)
                    self.assertIn(final, self.labels_full())
                    if step > 1:
                        self.click("avl-prethodni")
                        self.wait_idle("avl")
                        self.assertNotIn(final, self.labels_full())

    def test_a_wrong_answer_opens_its_step_paused_and_each_action_is_heard_once(self):
        self.d.get(page_path().as_uri() + "#seme=11")
        self.wait_idle("avl")
        self.step_mode(False)
        self.announcements()
        for speed in (0, 3):
            with self.subTest(speed=speed):
                self.speed(speed)
                self.announced()
                self.new_question("brisanje")
                self.assertEqual(self.announced(), [["avl-vezbe-najava", self.text("avl-vezbe-pitanje")]])
                verdict, _ = self.answer("[1]")  # no key where the module has it: they part at the first step
                said = re.search(re.escape(self.t("vezbe.korak", 999)).replace("999", r"(\d+)"), verdict)
                self.assertIsNotNone(said, verdict)
                self.assertEqual(self.shown_step(), int(said.group(1)))
                self.assertLess(self.shown_step(), self.d.execute_script("return strana.avl.tok.n"))
                self.assertFalse(self.d.execute_script("return strana.avl.tok.svira"))
                heard = [[region, text] for region, text in self.announced() if text]
                self.assertEqual(heard, [["avl-vezbe-najava", self.text("avl-vezbe-ocena") + " " + self.text("avl-vezbe-rezultat")]])

    def test_a_wrong_answer_logs_the_question_s_tree_once_and_its_operation_after_it(self):
        self.d.get(page_path().as_uri() + "#seme=7")
        task = self.new_question("visina")
        set_up = self.log()
        self.assertEqual(len(set_up), 1, set_up)
        self.answer("h=9, f=0")
        self.wait_idle("avl")
        log = self.log()
        self.assertEqual(log[0], set_up[0])
        self.assertEqual(len(log), 2, log)
        self.assertIn(f'({task["kljuc"]})', log[1])
        # The tree has changed since: a second wrong answer sets it up again.
        self.answer("h=9, f=0")
        self.wait_idle("avl")
        self.assertEqual(self.log()[2:], log, self.log())

    def labels_full(self):
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor title')).map(t => t.textContent)")

    def test_a_node_picked_by_click_or_enter_goes_into_the_answer(self):
        self.d.get(page_path().as_uri() + "#seme=5")
        task = self.new_question("neuravnotezen")
        nodes = self.d.find_elements(By.CSS_SELECTOR, "#avl-crtez g.cvor[role=button]")
        self.assertEqual(len(nodes), len(task["kljucevi"]))
        keys = [n.find_element(By.CSS_SELECTOR, "text.oznaka").text.split("(")[0] for n in nodes]
        nodes[0].click()
        self.assertEqual(self.d.find_element(By.ID, "avl-vezbe-odgovor").get_attribute("value"), keys[0])
        self.assertEqual(self.text("avl-vezbe-najava"), self.t("vezbe.izabrano", keys[0], keys[0]))
        self.d.execute_script("arguments[0].focus()", nodes[1])
        self.d.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.d.find_element(By.ID, "avl-vezbe-odgovor").get_attribute("value"), f"{keys[0]} {keys[1]}")
        # Picking answers; before any question the drawing stays out of the tab order and hidden.
        self.open_page()
        self.assertEqual(self.d.find_elements(By.CSS_SELECTOR, "#avl-crtez g.cvor[role=button]"), [])
        self.assertEqual(self.d.find_element(By.ID, "avl-crtez").get_attribute("aria-hidden"), "true")

    @both_languages
    def test_keyboard_alone_score_and_one_announcement_per_verdict(self, code):
        self.d.get(page_path().as_uri() + "#seme=11")
        self.d.find_element(By.ID, "avl-vezbe-vrsta").send_keys(Keys.END)  # the last kind: the in-order line
        self.assertEqual(self.d.find_element(By.ID, "avl-vezbe-vrsta").get_attribute("value"), "avl.vezbe.vrsta.inorder")
        self.d.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-vezbe-novo")
        self.d.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_idle("avl")
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "avl-vezbe-odgovor")
        task = self.task()
        self.assertEqual(self.text("avl-vezbe-rezultat"), "")
        self.announcements()
        self.d.switch_to.active_element.send_keys("1(h=0,f=0)" + Keys.ENTER)
        self.wait_idle("avl")
        heard = [[region, text] for region, text in self.announced() if text]
        self.assertEqual(heard, [["avl-vezbe-najava", self.text("avl-vezbe-ocena") + " " + self.text("avl-vezbe-rezultat")]])
        self.assertEqual(self.text("avl-vezbe-rezultat"), self.t("vezbe.rezultat", 0, 1))
        # The right answer to the same question is graded but not counted.
        after = self.module_after(task)
        verdict, _ = self.answer(after["inorder"])
        self.assertTrue(verdict.startswith(self.before_argument("vezbe.tacno")))
        self.assertEqual(self.text("avl-vezbe-rezultat"), self.t("vezbe.rezultat", 0, 1))
        # A new question answered right counts.
        task = self.new_question()
        after = self.module_after(task)
        self.answer(after["inorder"])
        self.assertEqual(self.text("avl-vezbe-rezultat"), self.t("vezbe.rezultat", 1, 2))
        # An answer not read is neither graded nor counted, and says what was not read.
        self.answer("1(h=0,f=0) 20")
        self.assertEqual(self.text("avl-vezbe-ocena"),
                         self.t("vezbe.nerazumljivo", self.t("avl.vezbe.citanje.inorder", "20", 2)))
        self.assertEqual(self.text("avl-vezbe-rezultat"), self.t("vezbe.rezultat", 1, 2))

    @both_languages
    def test_rebalancing_forms_of_both_languages_the_table_and_the_refusals(self, code):
        self.d.get(page_path().as_uri() + "#seme=3")
        self.new_question("rebalans")
        rows = self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-vezbe-oblici tbody tr')).map(r => Array.from(r.cells).map(c => c.textContent))")
        self.assertIn(["RL 30", self.t("avl.oblici.znacenje", self.t("avl.rebalans.DL"), 30, self.t("avl.oblici.jezik.oba"))], rows)
        self.assertIn(["R 30", self.t("avl.oblici.znacenje", self.t("avl.rebalans.D"), 30, self.t("avl.oblici.jezik.en"))], rows)
        self.assertIn(["DL 30", self.t("avl.oblici.znacenje", self.t("avl.rebalans.DL"), 30, self.t("avl.oblici.jezik.sr"))], rows)
        self.assertIn(["levo-desno 30", self.t("avl.oblici.znacenje", self.t("avl.rebalans.LD"), 30, self.t("avl.oblici.jezik.sr"))], rows)
        # The table waits closed under its own summary, so that it pushes nothing away.
        self.assertFalse(self.shown("avl-vezbe-oblici"))
        self.click("avl-vezbe-oblici-naslov")
        self.assertTrue(self.shown("avl-vezbe-oblici"))
        verdict, classes = self.answer("RL 20, up 30")
        self.assertEqual(verdict, self.t("vezbe.nerazumljivo", self.t("avl.oblici.vrsta", "up", "up 30")))
        self.assertNotIn("lose", classes)
        self.assertEqual(self.text("avl-vezbe-rezultat"), "")
        self.d.execute_script("document.querySelector('#panel-avl .tok').scrollIntoView()")
        self.shoot("avl-vezbe-" + code)
        # The table follows a change of language.
        other = "en" if code == "sr" else "sr"
        self.choose_language(other)
        self.assertEqual(self.d.execute_script(
            "return document.querySelector('#avl-vezbe-oblici tbody tr td + td').textContent"),
            self.t("avl.oblici.znacenje", self.t("avl.rebalans.D"), 30, self.t("avl.oblici.jezik.oba")))
        self.assertEqual(self.text("avl-vezbe-ocena"), self.t("vezbe.nerazumljivo", self.t("avl.oblici.vrsta", "up", "up 30")))
        self.assertEqual([self.text(i) for i in ("avl-vezbe-naslov", "avl-vezbe-novo", "avl-vezbe-proveri")],
                         [self.t(k) for k in ("vezbe.naslov", "vezbe.novo", "vezbe.proveri")])
        self.assertEqual(self.d.execute_script("return document.querySelector('#avl-vezbe-vrsta option:checked').textContent"),
                         self.t("avl.vezbe.vrsta.rebalans"))
        # A question of another kind has no table.
        self.new_question("visina")
        self.assertFalse(self.shown("avl-vezbe-oblici"))

    @both_languages
    def test_the_predictions_field_reads_the_same_forms(self, code):
        self.speed(0)
        self.click("avl-vezba")
        for keys, (operation, key), prediction, right in (
                ([10, 20], ("ubaci", 30), "RR 10", True), ([10, 20], ("ubaci", 30), "left 10", True),
                ([30, 10], ("ubaci", 20), "LR 30", True), ([30, 10], ("ubaci", 20), "levo-desno kod 30", True),
                ([30, 20], ("ubaci", 10), "R 30", True), ([30, 20], ("ubaci", 10), "L 30", False)):
            with self.subTest(prediction):
                self.d.execute_script("strana.avl.postaviKljuceve(arguments[0])", keys)
                self.type_into("avl-predvidjanje", prediction)
                self.avl(operation, key)
                self.wait_idle("avl")
                self.assertEqual(self.text("avl-greska"), "")
                self.assertEqual(self.text("avl-vezba-ocena").startswith(self.t("avl.vezba.tacno")), right, self.text("avl-vezba-ocena"))
        self.type_into("avl-predvidjanje", "RL 20,")
        self.avl("ubaci", 5)
        self.assertEqual(self.text("avl-greska"), self.t("avl.greska.predvidjanje", self.t("avl.oblici.prazanDeo", "RL 20,")))

    @both_languages
    def test_axe_finds_nothing_in_the_exercises(self, code):
        self.d.get(page_path().as_uri() + "#seme=9")
        self.axe("exercises before a question")
        self.new_question("rebalans")
        self.axe("a rebalancing question with its table of forms")
        self.answer(self.t("avl.vezbe.nema"))
        self.axe("a verdict, the timeline opened and the nodes clickable")
        self.answer("up 3")
        self.axe("an answer refused")
