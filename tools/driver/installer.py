"""One run of the installer."""

import json
import os
import re
import subprocess
import tempfile
from pathlib import Path

from . import ROOT, forms, machine, screen, wait_until

SHIPPED = ROOT / "build/x86/VexoInstaller.exe"
TWIN = ROOT / "build/x64/VexoInstaller.exe"
SCREENSHOTS = ROOT / "build/screenshots"

# With a campaign tag like this one the installer fetches no offers; without a tag it does.
NO_OFFERS = {"a_aid": "partner"}

MAIN_FORM = "TfrmKVRDownloader"
NOTICE_FORM = "TForm_Notice"
DT_CALCRECT = 0x400  # The text is only measured.
# A link's pixels are much bluer than the text's and the background's.
LINK_BLUE, LINK_BLUE_OVER_RED = 160, 60
LINK_GAP = 12  # pixels: more than a blank between the words of one link
# The main page is designed for welcome offers, and spreads out when there are none.
TOPS_WITHOUT_WELCOME = {"Img_MainpgLogo1": 90, "lbl_AgreenInstall": 418, "lbl_Option": 501}


def download_installer(tag=None, program=SHIPPED):
    """Puts a copy where a browser would, with a campaign tag if one is given."""
    copy = machine.BROWSER_DOWNLOADS / program.name
    copy.parent.mkdir(exist_ok=True)
    ending = f"[||{json.dumps(tag)}||]".encode().ljust(512, b"\0") if tag else b""
    content = program.read_bytes() + ending
    if not copy.exists() or copy.read_bytes() != content:  # It may be running.
        copy.write_bytes(content)
    return copy


class Installer:
    """Starts when it is made, and is killed at the end of a with block if it still runs."""

    def __init__(self, *arguments, tag=None, program=SHIPPED, environment=None, traced=""):
        self.file = download_installer(tag, program)
        # Wine's trace of DrawText tells what the labels and buttons say, and its debugstr channel what the
        # installer notes for a debugger. More channels can be traced, such as ",trace+uxtheme".
        self._trace = tempfile.NamedTemporaryFile()
        self._trace_start = 0
        environment = os.environ | {"WINEDEBUG": f"-all,trace+text,warn+debugstr{traced}"} | (environment or {})
        command = "wine", machine.windows_path(self.file), *arguments
        self.process = subprocess.Popen(
            command, cwd=self.file.parent, env=environment, stdout=subprocess.DEVNULL, stderr=self._trace
        )

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        self._trace.close()

    def kill(self):
        if self.process.poll() is not None:
            return
        self.process.kill()
        self.process.wait()
        wait_until(lambda: not screen.window(MAIN_FORM), "the window to go")

    # What it shows.

    def page(self):
        """One of "main", "options", "offer", "download", "success" and "failure"; None without the main window."""
        kinds = " ".join(window.kind for window in screen.windows())
        if MAIN_FORM not in kinds:
            return None
        for page, landmark in ("main", "TRdComboBox"), ("options", "TRdEdit"), ("offer", "TRdPanel"):
            if landmark in kinds:
                return page
        for page, landmark in ("success", "Image_FinishpgLogoOK"), ("failure", "Image_FinishpgLogoError"):
            if self.shows(landmark):
                return page
        return "download"

    def shows(self, image):
        """Whether a TImage of that name is to be seen."""
        picture = forms.controls_named(image)[0].properties["Picture.Resource"]
        return bool(screen.tops_of(ROOT / f"resources/images/{picture}.png", self.box(image)))

    def has_welcome(self):
        return self.page() == "main" and screen.window("TRdPanel") is not None

    def texts(self):
        """What has been drawn since the last click, or else since the start. Wine cuts very long texts short."""
        trace = Path(self._trace.name).read_bytes()[self._trace_start :].decode(errors="replace")
        calls = re.findall(r'DrawTextExW L"(.*)"\.*, -?\d+, \[.*\] (\w{8})$', trace, re.M)
        escaped = [text for text, flags in calls if not int(flags, 16) & DT_CALCRECT]
        return [json.loads('"%s"' % re.sub(r"\\(\\)|\\(?=[0-9a-f]{4})", unescape, text)) for text in escaped]

    def debugger_notes(self):
        """What the installer has told a debugger since it started."""
        trace = Path(self._trace.name).read_bytes().decode(errors="replace")
        return re.findall(r":debugstr:OutputDebugString\w \"(.*)\"$", trace, re.M)

    def traced_calls(self, function):
        """How often the installer has called a function of a traced channel since it started."""
        trace = Path(self._trace.name).read_bytes().decode(errors="replace")
        return len(re.findall(rf"^[0-9a-f]+:trace:\w+:{function} ", trace, re.M))

    def links(self, name):
        """The middles of the links of an HTML label, from left to right, which stand out by their blue."""
        left, top, width, height = self.box(name)
        seen = screen.capture((left, top, width, height), "rgba:-")
        pixels = enumerate(screen.pixels(seen))
        blue = [(i % width, i // width) for i, (r, _, b, _) in pixels if b > LINK_BLUE and b - r > LINK_BLUE_OVER_RED]
        runs = []
        for x, y in sorted(blue):
            if not runs or x > runs[-1][-1][0] + LINK_GAP:
                runs.append([])
            runs[-1].append((x, y))
        return [(left + (run[0][0] + run[-1][0]) // 2, top + sum(y for _, y in run) // len(run)) for run in runs]

    def folder(self):
        """The text of the options page's edit."""
        return screen.window("TRdEdit").text

    def box(self, name):
        """Where on the screen a control lies."""
        shown = ((control, screen.window(control.form.kind)) for control in forms.controls_named(name))
        control, form = next(pair for pair in shown if pair[1])
        left, top, width, height = control.box
        if name in TOPS_WITHOUT_WELCOME and not self.has_welcome():
            top = TOPS_WITHOUT_WELCOME[name]
        return form.box[0] + left, form.box[1] + top, width, height

    def screenshot(self, name):
        """Saves the main window and its surroundings, or else the whole screen, and gives the file."""
        file = SCREENSHOTS / f"{name}.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        margins = -20, -20, 40, 40
        main = screen.window(MAIN_FORM)
        screen.capture(main and tuple(map(sum, zip(main.box, margins))), file)
        return file

    # Waiting. Each wait fails as soon as the installer has ended.

    def wait_for(self, condition, what):
        def check():
            if self.process.poll() is not None:
                raise AssertionError(f"the installer ended with code {self.process.returncode} before {what}")
            return condition()

        try:
            return wait_until(check, what)
        except (AssertionError, TimeoutError) as failure:
            notes = self.debugger_notes()
            if notes:
                failure.add_note("What the installer told a debugger:" + "".join(f"\n    {note}" for note in notes))
            raise

    def wait_for_page(self, *pages):
        """Gives the first of these pages that comes."""
        page = self.wait_for(lambda: (page := self.page()) in pages and page, f"the {' or '.join(pages)} page")
        if page == "main":
            self.wait_for(lambda: self.shows("Img_MainpgLogo1"), "the logo")
        return page

    def wait_for_text(self, part):
        self.wait_for(lambda: any(part in text for text in self.texts()), f'the text "{part}"')

    def wait_for_progress(self, percent):
        def reached():
            return any(int(shown) >= percent for shown in re.findall(r": (\d+)%", " ".join(self.texts())))

        self.wait_for(reached, f"{percent}% on the bar")

    def wait_for_notice(self, part=""):
        self.wait_for(lambda: screen.window(NOTICE_FORM), "a notice")
        self.wait_for_text(part)

    def wait_for_end(self):
        """Gives the exit code."""
        wait_until(lambda: self.process.poll() is not None, "the installer's end")
        return self.process.returncode

    # What the user does.

    def click(self, name):
        """Clicks the middle of a control."""
        left, top, width, height = self.box(name)
        self.click_at(left + width // 2, top + height // 2)

    def click_at(self, x, y):
        self._trace_start = os.path.getsize(self._trace.name)
        screen.click(x, y)

    def post(self, message):
        """Posts a window message to the main window, as another program could."""
        machine.ask_probe(f"post {MAIN_FORM} {message}")

    def answer(self, button):
        """Clicks "ButtonOK", "ButtonYes" or "ButtonNO" on the notice."""
        self.wait_for_notice()
        self.click(button)
        wait_until(lambda: not screen.window(NOTICE_FORM), "the notice to go")

    def type_folder(self, text):
        """Types over the text of the options page's edit."""
        self.click("edtPath")
        screen.xdotool("key", "Home", "shift+End", "BackSpace")
        screen.xdotool("type", text)


def unescape(match):
    r"""Wine writes \00e4 where JSON has \u00e4."""
    return r"\\" if match[1] else r"\u"
