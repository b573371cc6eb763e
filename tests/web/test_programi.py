"""The program tab: the programs' output beside the native programs', a program that fails to start, axe-core."""
from driver import EXAMPLES, both_languages, native, native_tree_demo
from panels import PanelTest


class TestProgrami(PanelTest):
    @both_languages
    def test_programs_print_what_the_native_programs_print(self, code):
        # The output is the program's own, the same in either language.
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

    @both_languages
    def test_axe_finds_nothing_in_the_program_tab(self, code):
        for program in ("avl_demo", "tree_demo", "hm_demo"):
            self.run_program(program)
            self.axe("the program tab after " + program)

    @both_languages
    def test_a_program_that_fails_to_start_is_shown_as_an_error(self, code):
        t = self.t
        self.run_program("avl_demo")
        self.d.execute_script("window.program_hm_demo = () => Promise.reject(new Error('nema memorije za modul'));"
                              "document.getElementById('program-status').textContent = ''")
        self.click("program-hm_demo")
        self.wait_text("program-status", lambda s: s != "")
        self.assertEqual((self.text("program-ime"), self.text("program-status"), self.text("program-izlaz")),
                         ("hm_demo", t("programi.status.greska"), ""))
        self.assertEqual(self.text("program-greska"), t("programi.greska", "hm_demo", "nema memorije za modul"))
        self.assertEqual(self.run_program("avl_demo"), native("avl_demo"))
        self.assertEqual(self.text("program-greska"), "")

    def test_the_tab_is_busy_while_a_program_runs_and_a_new_run_replaces_the_last(self):
        self.assertEqual(self.run_program("hm_demo"), native("hm_demo"))
        # avl_demo's module starts only when the test lets it.
        self.d.execute_script("""
            const fabrika = window.program_avl_demo;
            window.pusti = null;
            window.program_avl_demo = (opcije) => new Promise(r => { window.pusti = r; }).then(() => fabrika(opcije));""")
        self.click("program-avl_demo")
        self.wait_until("window.pusti !== null", 10)
        self.assertEqual(self.d.execute_script("return document.getElementById('panel-programi').getAttribute('aria-busy')"),
                         "true")
        self.assertEqual((self.text("program-ime"), self.text("program-status")), (self.t("programi.radi", "avl_demo"), ""))
        self.d.execute_script("pusti()")
        self.wait_idle("programi")
        self.assertEqual((self.text("program-izlaz"), int(self.text("program-status"))), native("avl_demo"))
        self.assertEqual(self.text("program-najava"), self.t("programi.najava", "avl_demo", 0))
