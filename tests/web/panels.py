"""The panels' controls as the tests drive them, on top of driver.PageTest:
PanelTest is the base class of every test class.

AVL:      avl(operation, key), speed(value), build(keys), rl_case_at_step(step),
          marks(), step(), log(),
          rebalancings(named), highlighted(), model_inorder(), heard_avl()
Stablo:   load(button), load_levels(line), load_list(numbers), walk_marks(),
          call_message(file, function, code, state), drawn_at()
Mapa:     map_call(button, key, value), init_map(exponent, seed), map_settled(), map_speed(value),
          map_record(), map_scene(), map_walk(), map_bucket(record, key)
Programi: run_program(name)
"""
import re

from selenium.webdriver.support.ui import Select

from driver import PageTest


class AvlControls:
    def avl(self, operation, key):
        self.type_into("avl-kljuc", str(key))
        self.click("avl-" + operation)

    def speed(self, value):
        Select(self.d.find_element("id", "avl-brzina")).select_by_value(str(value))

    def build(self, keys):
        """Inserts the keys with the animation off, then turns it back on: each
        key put in the field and its button clicked by a script (typing them
        would take 25 times as long)."""
        before = self.d.find_element("id", "avl-brzina").get_attribute("value")
        self.speed(0)
        self.d.execute_script("""
            for (const key of arguments[0]) {
              document.getElementById('avl-kljuc').value = key;
              document.getElementById('avl-ubaci').click();
            }""", [str(k) for k in keys])
        self.speed(before)

    def rl_case_at_step(self, step):
        """A fresh tree of 10 and 30, then 20 inserted step by step and shown at
        the step numbered `step` (3 is the rebalancing, 4 the first rotation)."""
        self.click("avl-oslobodi")
        self.build([10, 30])
        self.click("avl-koraci")
        self.avl("ubaci", 20)
        for _ in range(step - 1):
            self.click("avl-sledeci")

    def marks(self):
        """The marked nodes: [label, classes but cvor, mark text]."""
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor')).filter(g => g.querySelector('.oznaka-koraka'))"
            ".map(g => [g.querySelector('title').textContent, g.getAttribute('class').split(' ').slice(1).join(' '),"
            " g.querySelector('.oznaka-koraka').textContent])")

    def step(self):
        """The function the shown step names."""
        return self.d.execute_script("return document.getElementById('avl-crtez').dataset.funkcija")

    def log(self):
        """The log's entries as the page words them."""
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-dnevnik li span')).map(s => s.textContent)")

    def rebalancings(self, named):
        """The list of rebalancings as the page words it, from (kind, key) pairs."""
        return ", ".join(self.t("avl.rebalans.kod", self.t("avl.rebalans." + kind), key) for kind, key in named) \
            or self.t("avl.rebalans.nema")

    def highlighted(self, code_id="avl-izvor-kod"):
        """The function whose lines the source view marks, and the marked
        lines' text, one line each (values beside them included); every
        marked line must carry aria-current="step", and only those."""
        function, lines, current = self.d.execute_script(
            "const k = document.getElementById(arguments[0]);"
            "return [k.dataset.funkcija, Array.from(k.querySelectorAll('.red.istaknuta')).map(r => r.textContent),"
            " Array.from(k.querySelectorAll('[aria-current]')).map(r => r.classList.contains('istaknuta') &&"
            " r.getAttribute('aria-current') === 'step')]", code_id)
        self.assertEqual(current, [True] * len(lines), "aria-current stands on the marked lines alone")
        return function, "\n".join(lines)

    def source_lines(self, function, file="avl.cpp"):
        """The lines of the function's definition in the module's source as the page holds it."""
        return self.d.execute_script(
            "const t = IZVORI[arguments[1]], d = Linije.funkcija(t, arguments[0]);"
            "return d && t.split('\\n').slice(d.prva, d.poslednja + 1)", function, file)

    def model_inorder(self):
        """The drawn labels in key order: the in-order of a step's tree, whose
        keys are distinct in the textbook cases, before the module's printout
        applies."""
        return sorted(self.d.execute_script(
            "return Array.from(document.querySelectorAll('#avl-crtez g.cvor title')).map(t => t.textContent)"),
            key=lambda label: int(label.split("(")[0]))

    def heard_avl(self):
        """The AVL drawing's text alternative as the accessibility tree holds it,
        and whether any part of the SVG is exposed."""
        heard, exposed = self.heard_lists("#avl-opis")
        return heard, bool(self.backend_ids("#avl-crtez, #avl-crtez *") & exposed)


class StabloControls:
    def load(self, button):
        """Clicks a load button and returns the result once the panel is idle."""
        self.click(button)
        self.wait_idle("stablo")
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

    def call_message(self, file, function, code, state):
        """The beginning of a load's message, up to the tree it leaves, in the page's language."""
        return self.t("stablo.poziv", file, function, code, state, "\x00").split("\x00")[0]

    def drawn_at(self):
        """Each drawn node's label, place in the drawing and opacity."""
        return self.d.execute_script("""
            return Object.fromEntries(Array.from(document.querySelectorAll('#stablo-crtez g.cvor')).map(g => {
              const t = g.transform.baseVal.consolidate().matrix;
              return [g.querySelector('text.oznaka').textContent,
                      {x: t.e, y: t.f, nov: g.classList.contains('nov'), opacity: g.style.opacity}];
            }))""")


class MapaControls:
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

    def map_settled(self):
        """Until the panel is idle: the operation's timeline has played."""
        self.wait_idle("mapa")

    def map_speed(self, value):
        Select(self.d.find_element("id", "mapa-brzina")).select_by_value(str(value))

    def map_record(self):
        """The map record as the panel shows it: broj_korpi, broj_elemenata, stepen, a, b, bitovi."""
        numbers = [int(n) for n in re.findall(r"\d+(?:\.\d+)?", self.text("mapa-podaci")) if "." not in n]
        return dict(zip(["broj_korpi", "broj_elemenata", "stepen", "a", "b", "bitovi"], numbers))

    @staticmethod
    def map_bucket(record, key, bits=None):
        """The bucket of a key, worked out here in unsigned 32 bits."""
        bits = record["bitovi"] if bits is None else bits
        return ((record["a"] * (key % 2 ** 32) + record["b"]) % 2 ** 32) >> (32 - bits)

    def map_scene(self):
        """What the step shows: its position, sentence, computation and
        announcement, the marked source lines, and both tables as drawn:
        rows of [bucket, row classes, [[key, box classes], ...]]."""
        scene = self.d.execute_script("""
            const rows = id => Array.from(document.querySelectorAll('#' + id + ' .korpa')).map(r => [
              Number(r.dataset.korpa), Array.from(r.classList).filter(c => c !== 'korpa').sort().join(' '),
              Array.from(r.querySelectorAll('.unos')).map(u => [Number(u.dataset.kljuc),
                Array.from(u.classList).filter(c => c !== 'unos').sort().join(' ')])]);
            const text = id => document.getElementById(id).textContent;
            return {polozaj: text('mapa-polozaj'), korak: text('mapa-korak'), najava: text('mapa-najava'),
                    napomena: text('mapa-podaci-napomena'),
                    racun: document.getElementById('mapa-racun').hidden ? '' : text('mapa-racun'),
                    tabela: rows('mapa-tabela'),
                    pre: document.getElementById('mapa-pre-okvir').hidden ? null : rows('mapa-pre')};""")
        scene["funkcija"], scene["linije"] = self.highlighted("mapa-izvor-kod")
        return scene

    def map_walk(self):
        """Every step of the operation shown paused (step mode), from the
        first to the last by the next button; the page has found the
        trace's last table to be the module's."""
        self.assertEqual(self.text("mapa-model"), "")
        scenes = [self.map_scene()]
        while self.d.find_element("id", "mapa-sledeci").get_attribute("aria-disabled") != "true":
            self.click("mapa-sledeci")
            scenes.append(self.map_scene())
        return scenes


class ProgramiControls:
    def run_program(self, name):
        """Runs a program from its tab: its output and exit status."""
        self.tab("programi")
        self.d.execute_script("document.getElementById('program-status').textContent = ''")
        self.click("program-" + name)
        status = self.wait_text("program-status", lambda s: s != "")
        return self.text("program-izlaz"), int(status)


class PanelTest(PageTest, AvlControls, StabloControls, MapaControls, ProgramiControls):
    """The base class of the test classes."""
