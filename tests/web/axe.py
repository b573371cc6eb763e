"""axe-core run in the page under test.

AXE_CORE names axe.min.js of the pinned axe-core that CI installs with npm.
Without it every check fails: a run without axe must not pass as accessible.
"""
import os
import pathlib

# The rules of WCAG 2.0, 2.1 and 2.2 at levels A and AA.
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa"]

_RUN = """
var tags = arguments[0], done = arguments[arguments.length - 1];
// No preload: from file:// the style sheets cannot be fetched, and the refused
// requests would fill the console.
axe.run(document, {runOnly: {type: 'tag', values: tags}, resultTypes: ['violations'], preload: false}).then(function (r) {
  done(r.violations.map(function (v) {
    return {id: v.id, impact: v.impact, help: v.help, nodes: v.nodes.map(function (n) {
      return {target: n.target.join(' '), html: n.html, summary: n.failureSummary};
    })};
  }));
}, function (e) { done({error: String(e)}); });
"""


def _source():
    path = os.environ.get("AXE_CORE")
    if not path:
        raise AssertionError("AXE_CORE is not set: it must name axe.min.js of axe-core "
                             "(npm install axe-core@4.14.1; .ci/run does this)")
    return pathlib.Path(path).read_text()


def violations(driver):
    """The violations axe finds in the page as it is now, injecting axe first if needed."""
    if not driver.execute_script("return typeof axe === 'object'"):
        driver.execute_script(_source())
    driver.set_script_timeout(120)
    found = driver.execute_async_script(_RUN, TAGS)
    if isinstance(found, dict):
        raise AssertionError("axe-core failed: " + found["error"])
    return found


def report(found):
    """One paragraph per rule: its id, impact and help, then each element with axe's summary."""
    lines = []
    for v in found:
        lines.append(f"{v['id']} ({v['impact']}): {v['help']}")
        for n in v["nodes"]:
            lines.append(f"  {n['target']}: {n['html'][:160]}")
            lines += ["    " + s for s in (n["summary"] or "").splitlines()]
    return "\n".join(lines)


def assert_clean(test, state):
    """Fails test, naming state, unless axe reports no violation."""
    found = violations(test.d)
    if found:
        test.fail(f"axe-core in {state} ({test.d.execute_script('return document.documentElement.lang')}):\n"
                  + report(found))
