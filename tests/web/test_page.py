"""The page in headless Chromium, driven as a learner would drive it: clicks and
typed keys, with the text and drawings it shows compared with the native
programs' output. The whole browser suite, several browsers at once:

    python3 tests/web/test_page.py PAGE NATIVE_BUILD SCREENSHOT_FOLDER [pytest options]

PAGE is build-web/web/index.html, NATIVE_BUILD the folder holding the native
avl_demo, tree_demo and hm_demo. Screenshots of every panel, at full and at
phone width, go to SCREENSHOT_FOLDER. Options after these go to pytest, for
example `-k test_tabs_follow` for one test, `tests/web/test_avl.py` for one
module, or `-n 1` for one browser.
Needs Debian's chromium, chromium-driver, python3-selenium, python3-pytest
and python3-pytest-xdist. The accessibility checks need AXE_CORE, the path of
axe.min.js from axe-core (see tests/web/axe.py); the tests that run axe fail
without it. The tests are in test_avl.py, test_vezbe.py (the AVL exercises),
test_stablo.py, test_mapa.py, test_programi.py and test_strana.py; their
helpers in driver.py and panels.py.
"""
import os
import pathlib
import re
import sys

import pytest

HERE = pathlib.Path(__file__).resolve().parent
# What one worker's browser takes at most in the ordinary tests, and what the
# one large_input test running at a time takes beyond that.
PER_BROWSER_GB = 1.0
LARGEST_GB = 2.0


def workers():
    """As many browsers as there are cores, as far as the free memory goes."""
    cores = len(os.sched_getaffinity(0))
    meminfo = pathlib.Path("/proc/meminfo").read_text()
    available_gb = int(re.search(r"^MemAvailable:\s+(\d+) kB", meminfo, re.M).group(1)) / 2 ** 20
    return max(1, min(cores, int((available_gb - LARGEST_GB) / PER_BROWSER_GB)))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    page, native, shots, *rest = argv
    chosen = [a for a in rest if "::" in a or a.endswith(".py")]
    return pytest.main([*([] if chosen else [str(HERE)]), "--rootdir", str(HERE.parents[1]), f"--page={page}", f"--native={native}",
                        f"--shots={shots}", "-p", "no:cacheprovider", "-n", str(workers()), "--dist", "loadgroup",
                        "-rfE", *rest])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
