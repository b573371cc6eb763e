"""The shared driver of the browser tests: one headless Chromium per test
worker, the page loaded fresh for every test, and the helpers that read what
the page shows.

What a panel module uses (see test_avl.py for examples):

    from driver import both_languages, large_input
    from panels import PanelTest

    class TestSomething(PanelTest):
        @both_languages
        def test_x(self, code):          # runs twice, test_x[sr] and test_x[en],
            ...                          # each on a page opened in that language
        @large_input
        def test_y(self):                # a fresh browser of its own, never beside
            ...                          # another large_input test

Every test starts on the page freshly loaded at 1280x900 in Serbian, with no
remembered language; after it, the browser's console must hold no error
(`expect_console(text)` allows the errors that name text). A test in which
the browser dies fails alone: the next test gets a fresh browser.

PageTest (this module): the page in general
    d                                  the selenium driver
    open_page(), open_in(code)         a fresh load (and a language chosen)
    t(key, *args), choose_language(code)
    text(id), click(id), click_text(text), type_into(id, value),
    set_value(id, js_expression), set_text(id, text), tab(name), labels(svg_id)
    wait_until(condition, seconds)     condition: a callable or a JS expression
    wait_idle(panel=None)              no aria-busy="true" nor data-animacija="radi"
    wait_text(id, predicate)           until predicate(text of id) holds
    confirmation()                     the page's open confirmation dialog's question
    settled(svg_id) -> geometry        the drawing idle, laid out for its frame,
                                       and the same over two animation frames
    drawn(svg_id)                      waits as settled does
    drawing(svg_id, inorder, scrolls_down) -> "key(left,right)"  geometry checked
    heard_lists(selector), backend_ids(selector)   the accessibility tree
    announcements(), announced()       what the live regions said
    axe(state)                         axe-core clean at 1280 and 390 px
    viewport(width, height)            the window sized so that the page gets exactly that viewport
    rects(selector)                    client rectangles of the matching elements
    in_view(name, rect, width, height) asserts containment in the viewport
    timeline(prefix)                   a panel's timeline as shown: step, steps, playing, position, busy
    wait_step(prefix, step)            until the timeline shows that step (1-based)
    hold(id, label, done)              clicks; prints the longest task it caused
    renderer_peak(label)               prints the renderer's peak resident memory
    measured(text)                     a figure printed in the run's summary
    console(), expect_console(text)    the browser's console
    shoot(name), shoot_at(name, w, h)  screenshots into the screenshot folder
    shoot_view(name)                   a screenshot of the viewport as it is
    fill_heap(leave), free_heap()      the structures' module out of memory
Module functions: native(program, folder), native_tree_demo(ulaz, ulaz2),
contrast(rgb, rgb), flat_items(heard); COLOURS starts a script that reads
computed colours.
The panels' own controls (avl(), build(), load_list(), map_call(), run_program()
and the like) are in panels.py.
"""
import contextlib
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

import pytest
from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import Select, WebDriverWait

import axe

ROOT = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = ROOT / "examples"
LANGUAGES = ("sr", "en")

# Where the page, the native programs and the screenshots are: set by conftest.py.
SETTINGS = {"page": None, "native": None, "shots": None}

# Headless, and off every network service the browser would call on its own.
FLAGS = ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--window-size=1280,900")


def both_languages(test):
    """Runs the test once per language, as test[sr] and test[en]: it takes
    `code` and starts on the page opened in that language."""
    return pytest.mark.parametrize("code", LANGUAGES)(test)


def large_input(test):
    """A test of the largest inputs: a fresh browser of its own, closed after
    it, and never at the same time as another such test."""
    return pytest.mark.xdist_group("large_input")(pytest.mark.large_input(test))


def page_path():
    return pathlib.Path(SETTINGS["page"])


def native(program, folder=None):
    """A native program's standard output (latin1) and exit status."""
    r = subprocess.run([str(pathlib.Path(SETTINGS["native"]) / program)], cwd=folder, capture_output=True, check=False)
    return r.stdout.decode("latin1"), r.returncode


def native_tree_demo(ulaz, ulaz2):
    """tree_demo run on the two inputs, each text (written as latin1) or bytes."""
    with tempfile.TemporaryDirectory() as folder:
        for name, data in (("ulaz.txt", ulaz), ("ulaz2.txt", ulaz2)):
            pathlib.Path(folder, name).write_bytes(data.encode("latin1") if isinstance(data, str) else data)
        return native("tree_demo", folder)


class Browser:
    """One headless Chromium with a profile of its own (CHROMIUM and
    CHROMEDRIVER name the binaries; by default those found on PATH)."""

    def __init__(self):
        options = webdriver.ChromeOptions()
        for flag in FLAGS:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        self.profile = tempfile.mkdtemp(prefix="web-tests-")
        options.add_argument("--user-data-dir=" + self.profile)
        options.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        chromedriver = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
        try:
            self.driver = webdriver.Chrome(service=Service(chromedriver), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise

    def alive(self):
        """Whether the page still answers (a crashed renderer does not)."""
        try:
            return self.driver.execute_script("return 1") == 1
        except Exception:  # a dead browser or driver fails in ways of its own
            return False

    def quit(self):
        try:
            self.driver.quit()
        except Exception:
            self.driver.service.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def renderer_peak_kb(self):
        """The largest peak resident set (VmHWM) among this browser's renderers."""
        peaks = [0]
        for pid in _descendants(self.driver.service.process.pid):
            try:
                if b"--type=renderer" not in pathlib.Path(f"/proc/{pid}/cmdline").read_bytes():
                    continue
                status = pathlib.Path(f"/proc/{pid}/status").read_text()
            except OSError:
                continue
            found = re.search(r"^VmHWM:\s+(\d+) kB", status, re.M)
            if found:
                peaks.append(int(found.group(1)))
        return max(peaks)


def _descendants(pid):
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                parent = int(re.search(r"^PPid:\s+(\d+)", (entry / "status").read_text(), re.M).group(1))
            except (OSError, AttributeError):
                continue
            children.setdefault(parent, []).append(int(entry.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


class _Checks(unittest.TestCase):
    maxDiff = None

    def runTest(self):
        pass


_CHECKS = _Checks()

# The drawing as the browser lays it out: each node's box and label, and the
# bounding box of each edge, in client coordinates.
MEASURE = """
function measure(svg) {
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
}
"""

# Resolves with the drawing's geometry once the drawing and its panel are idle, laid out for
# its frame's width, and measured the same in two animation frames running
# (a scroll bar that appears meanwhile lays it out again in between).
SETTLED = MEASURE + """
const id = arguments[0], done = arguments[arguments.length - 1];
let last = null;
(function frame() {
  const svg = document.getElementById(id);
  const ready = svg.dataset.animacija !== 'radi' && !svg.closest('[aria-busy=true]') &&
    Number(svg.dataset.okvir) === svg.parentNode.clientWidth;
  const now = ready ? JSON.stringify(measure(svg)) : null;
  if (now !== null && now === last) { done(JSON.parse(now)); return; }
  last = now;
  requestAnimationFrame(frame);
})();
"""

# Nothing in the scope works or animates.
IDLE = ("!document.querySelector(arguments[0] + '[aria-busy=true], ' + arguments[0] + ' [aria-busy=true], ' "
        "+ arguments[0] + ' [data-animacija=radi]')")


def _luminance(rgb):
    c = [v / 255 for v in rgb]
    c = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def contrast(a, b):
    """WCAG's contrast ratio of two colours given as [r, g, b]."""
    la, lb = sorted((_luminance(a), _luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# Computed colours as [r, g, b], for scripts to start with: a colour over the
# background behind the element (the nearest ancestor's opaque background,
# white at the root).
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


def flat_items(items):
    """The own texts of nested list items from heard_lists, depth first."""
    return [text for own, below in items for text in [own] + flat_items(below)]


def shape(node):
    if node is None:
        return "-"
    if node["left"] is None and node["right"] is None:
        return node["key"]
    return f'{node["key"]}({shape(node["left"])},{shape(node["right"])})'


class PageTest:
    """The page in one test; see the module's text for the helpers."""

    @pytest.fixture(autouse=True)
    def _page(self, request, browser):
        self.d = browser.driver
        self._browser = browser
        self._node = request.node
        self._console, self._expected = [], []
        # Media features a test emulated stay with the tab: none for the next one.
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
        self.open_page()
        params = getattr(request.node, "callspec", None)
        if params and "code" in params.params:
            self.choose_language(params.params["code"])
        yield
        if browser.alive():
            self._check_console()

    # ---- unittest's assertions, for tests written with them
    def __getattr__(self, name):
        if name.startswith("assert") or name == "fail":
            return getattr(_CHECKS, name)
        raise AttributeError(name)

    @contextlib.contextmanager
    def subTest(self, *case, **values):
        """Names the case in a failure raised inside."""
        try:
            yield
        except Exception as e:
            e.add_note("in case " + ", ".join([repr(c) for c in case] + [f"{k}={v!r}" for k, v in values.items()]))
            raise

    # ---- loading
    def open_page(self):
        """The page freshly loaded at 1280x900, without a remembered language."""
        with contextlib.suppress(NoAlertPresentException):
            self.d.switch_to.alert.dismiss()
        self.d.set_window_size(1280, 900)
        if self.d.current_url.startswith("file:"):
            self.d.execute_script("if (window.Tekstovi) { localStorage.removeItem(Tekstovi.kljuc); }")
        self.console()
        self.d.get(page_path().as_uri())
        self.wait_ready()

    def wait_ready(self):
        self.wait_until("document.body.dataset.spremno === 'da'", 60, "modules did not load")

    def open_in(self, code):
        self.open_page()
        self.choose_language(code)

    # ---- texts and languages
    def t(self, key, *args):
        return self.d.execute_script("return Tekstovi.t.apply(null, arguments)", key, *args)

    def choose_language(self, code):
        Select(self.d.find_element("id", "jezik")).select_by_value(code)
        self.assertEqual(self.d.execute_script("return document.documentElement.lang"), code)

    # ---- elements
    def text(self, element_id):
        return self.d.execute_script("return document.getElementById(arguments[0]).textContent", element_id)

    def click(self, element_id):
        self.d.find_element("id", element_id).click()

    def click_text(self, text):
        self.d.find_element("xpath", f"//button[text()='{text}']").click()

    def type_into(self, element_id, value):
        field = self.d.find_element("id", element_id)
        field.clear()
        field.send_keys(value)

    def set_value(self, element_id, script_expression):
        self.d.execute_script(f"document.getElementById('{element_id}').value = {script_expression}")

    def set_text(self, element_id, text):
        self.d.execute_script("document.getElementById(arguments[0]).value = arguments[1]", element_id, text)

    def tab(self, name):
        self.click("tab-" + name)

    def labels(self, svg_id):
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll('#' + arguments[0] + ' text.oznaka')).map(t => t.textContent)",
            svg_id)

    # ---- waits, on conditions only
    def wait_until(self, condition, seconds=30, message=None):
        """Waits until condition (a callable, or a JS expression) is true,
        and returns its value."""
        if isinstance(condition, str):
            check = lambda: self.d.execute_script("return (" + condition + ")")  # noqa: E731
        else:
            check = condition
        try:
            return WebDriverWait(self.d, seconds, poll_frequency=0.02, ignored_exceptions=()).until(lambda _: check())
        except TimeoutException:
            self.fail(message or f"waited {seconds} s in vain for {condition}")

    def wait_idle(self, panel=None, seconds=60):
        """Until the panel (or the whole page) is neither busy nor animating."""
        scope = "#panel-" + panel if panel else "body"
        self.wait_until(lambda: self.d.execute_script("return " + IDLE, scope), seconds,
                        f"{scope} stayed busy for {seconds} s")

    def confirmation(self):
        """Until the page's confirmation dialog is open; returns its question
        (answer with click("dijalog-da") or click("dijalog-ne"))."""
        self.wait_until("document.getElementById('dijalog').open", 10, "the page's dialog never opened")
        return self.text("dijalog-tekst")

    def wait_text(self, element_id, predicate, seconds=30):
        """Until predicate holds for the element's text; returns the text."""
        found = []

        def holds():
            found[:] = [self.text(element_id)]
            return predicate(found[0])
        self.wait_until(holds, seconds, f"#{element_id} never came to the expected text")
        return found[0]

    def drawn(self, svg_id="avl-crtez"):
        """Until the drawing is idle and its layout stable."""
        self.settled(svg_id)

    def settled(self, svg_id="avl-crtez"):
        """The drawing's geometry (see MEASURE) once its layout is stable."""
        self.d.set_script_timeout(60)
        return self.d.execute_async_script(SETTLED, svg_id)

    # ---- what a drawing shows
    def drawing(self, svg_id="avl-crtez", inorder=None, scrolls_down=False):
        """Reads the drawing's geometry once stable, checks it, and returns
        its tree as key(left,right). Checked: every node inside the frame
        (only between its sides where the frame may scroll down), the frame
        not scrolling sideways, every edge joining a parent's centre to a
        child's centre below it, and the keys left to right in in-order
        (by default the AVL panel's printed in-order)."""
        g = self.settled(svg_id)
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

    # ---- what a screen reader gets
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

    def axe(self, state):
        """axe-core finds nothing at full and at phone width."""
        for width, height in ((1280, 900), (390, 844)):
            self.d.set_window_size(width, height)
            axe.assert_clean(self, f"{state}, {width} px wide")
        self.d.set_window_size(1280, 900)

    # ---- layout and the timeline
    def viewport(self, width, height):
        """Sizes the window so that the page's viewport is width x height
        (the headless window keeps room for a browser's frame)."""
        self.d.set_window_size(width, height)
        inner = self.d.execute_script("return [innerWidth, innerHeight]")
        self.d.set_window_size(2 * width - inner[0], 2 * height - inner[1])
        self.assertEqual(self.d.execute_script("return [innerWidth, innerHeight]"), [width, height])

    def rects(self, selector):
        """The client rectangles of the elements that match, in document order."""
        return self.d.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0])).map(e => {"
            " const r = e.getBoundingClientRect(); return {left: r.left, right: r.right, top: r.top, bottom: r.bottom}; })",
            selector)

    def in_view(self, name, rect, width, height):
        """Asserts the rectangle lies inside the viewport of width x height."""
        self.assertTrue(rect["left"] >= -0.5 and rect["top"] >= -0.5 and rect["right"] <= width + 0.5 and
                        rect["bottom"] <= height + 0.5, f"{name} at {rect} is not inside {width}x{height}")

    def timeline(self, prefix="avl"):
        """The panel's timeline as the page shows it: the step (1-based), the
        number of steps, whether it plays (its button says pause), the
        position's text and the panel's aria-busy."""
        return self.d.execute_script("""
            const p = arguments[0], el = (s) => document.getElementById(p + '-' + s);
            const slider = el('vremenska-linija');
            return {step: Number(slider.value) + 1, steps: Number(slider.max) + 1,
                    playing: el('pusti').textContent === Tekstovi.t('tok.pauza'),
                    position: el('polozaj').textContent,
                    busy: el('pusti').closest('section').getAttribute('aria-busy') === 'true'};""", prefix)

    def wait_step(self, prefix, step, seconds=30):
        self.wait_until(lambda: self.timeline(prefix)["step"] == step, seconds, f"{prefix}'s timeline never showed step {step}")

    # ---- figures: printed, never asserted
    def measured(self, text):
        """A figure shown in the run's summary (and in the test's output)."""
        print("  " + text)
        self._node.user_properties.append(("figure", f"{self._node.name}: {text}"))

    def hold(self, element_id, label, done=None):
        """Clicks the element from a script and reports the longest task it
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
            self.wait_until(done, 120, label)
        # Entries of tasks already over but not yet delivered to the observer.
        longest = max(handler, self.d.execute_script(
            "return Math.max(window.najduzi, ...window.posmatrac.takeRecords().map(e => e.duration))"))
        self.measured(f"longest hold, {label}: {longest:.0f} ms")
        return longest

    def renderer_peak(self, label):
        """Reports the peak resident memory of the browser's renderer so far
        (a test that wants its own figure is marked large_input)."""
        self.measured(f"renderer's peak resident memory, {label}: {self._browser.renderer_peak_kb() / 1024:.0f} MB")

    # ---- the console
    def console(self):
        """The console's entries since the last call; kept for the check after the test."""
        entries = self.d.get_log("browser")
        self._console += entries
        return entries

    def expect_console(self, text):
        """Errors that name text are expected in this test."""
        self._expected.append(text)

    def _check_console(self):
        self.console()
        errors = [e for e in self._console if e["level"] == "SEVERE" and
                  not any(x in e["message"] for x in self._expected)]
        self.assertEqual(errors, [], "errors in the browser's console")

    # ---- screenshots
    def shoot(self, name):
        """Screenshots at full and at phone width, every visible drawing laid out."""
        shots = pathlib.Path(SETTINGS["shots"])
        shots.mkdir(parents=True, exist_ok=True)
        for width, height, suffix in ((1280, 900, "full"), (390, 844, "phone")):
            self.d.set_window_size(width, height)
            for svg_id in self.d.execute_script(
                    "return Array.from(document.querySelectorAll('svg[data-animacija]'))"
                    ".filter(s => s.parentNode.clientWidth > 0).map(s => s.id)"):
                self.settled(svg_id)
            self.d.save_screenshot(str(shots / f"{name}-{suffix}.png"))
        self.d.set_window_size(1280, 900)

    def shoot_view(self, name):
        """A screenshot of the viewport as it is."""
        shots = pathlib.Path(SETTINGS["shots"])
        shots.mkdir(parents=True, exist_ok=True)
        self.d.save_screenshot(str(shots / f"{name}.png"))

    def shoot_at(self, name, width, height, svg_id="avl-crtez"):
        shots = pathlib.Path(SETTINGS["shots"])
        shots.mkdir(parents=True, exist_ok=True)
        self.d.set_window_size(width, height)
        self.settled(svg_id)
        self.d.execute_script("document.getElementById(arguments[0]).parentNode.scrollIntoView()", svg_id)
        self.d.save_screenshot(str(shots / f"{name}.png"))

    # ---- the structures' module out of memory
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
