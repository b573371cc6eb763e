"""pytest's setup of the browser tests: where the page and the native programs
are, one browser per worker (a fresh one after a test in which it died, and
for each large_input test), and the figures the tests measured, printed at
the end of the run."""
import os
import pathlib

import pytest

import driver

collect_ignore = ["test_page.py"]

FIGURES = []


def pytest_addoption(parser):
    group = parser.getgroup("page", "the page under test")
    group.addoption("--page", default=os.environ.get("WEB_PAGE"), help="build-web/web/index.html (or WEB_PAGE)")
    group.addoption("--native", default=os.environ.get("WEB_NATIVE"),
                    help="the folder of the native avl_demo, tree_demo and hm_demo (or WEB_NATIVE)")
    group.addoption("--shots", default=os.environ.get("WEB_SHOTS"), help="the screenshots' folder (or WEB_SHOTS)")


def pytest_configure(config):
    config.addinivalue_line("markers", "large_input: a fresh browser of its own, one such test at a time")
    for name in driver.SETTINGS:
        value = config.getoption(name)
        if not value:
            raise pytest.UsageError(f"--{name} is not given")
        driver.SETTINGS[name] = str(pathlib.Path(value).resolve())


class Browsers:
    """The worker's browser, started when a test first needs it."""

    def __init__(self):
        self.current = None

    def get(self, fresh):
        if self.current is not None and (fresh or not self.current.alive()):
            self.close()
        if self.current is None:
            self.current = driver.Browser()
        return self.current

    def close(self):
        if self.current is not None:
            self.current.quit()
            self.current = None


@pytest.fixture(scope="session")
def browsers():
    held = Browsers()
    yield held
    held.close()


@pytest.fixture
def browser(request, browsers):
    large = request.node.get_closest_marker("large_input") is not None
    current = browsers.get(fresh=large)
    yield current
    if large or not current.alive():
        browsers.close()


def pytest_runtest_logreport(report):
    if report.when == "call":
        FIGURES.extend(value for name, value in report.user_properties if name == "figure")


def pytest_terminal_summary(terminalreporter):
    if FIGURES:
        terminalreporter.section("figures measured (printed, not asserted)")
        for line in sorted(FIGURES):
            terminalreporter.write_line(line)
