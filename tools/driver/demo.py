"""demo.py watch|click: a whole install from the local server. Either you click, or this does and saves screenshots."""

import itertools
import sys

from server.control import Control
from server.services.product_setup import SETUP_PATH

from . import ROOT, machine, wait_until
from .installer import Installer
from .offer_pages import answer_offer, wait_for_offer

KIB = 1024
numbers = itertools.count(1)


def say(text):
    print("==>", text, flush=True)


def show(installer, name, text):
    file = installer.screenshot(f"demo/{next(numbers)}-{name}")
    say(f"{text}: {file.relative_to(ROOT)}")


def click_through(installer):
    installer.wait_for_text("Preparing for")
    show(installer, "loading", "It asks the server for offers")
    installer.wait_for_page("main")
    show(installer, "main", "The main page, with two welcome offers")

    installer.click("lbl_Option")
    installer.wait_for_text("Back")
    show(installer, "options", 'After "Customize..."')
    installer.click("btnOptionInstall")

    wait_for_offer(installer, "single")
    show(installer, "offer", "An offer, which we decline")
    answer_offer(installer, "single", accept=False)
    wait_for_offer(installer, "combination")
    show(installer, "combination", "Two offers on one page, which we accept")
    answer_offer(installer, "combination", accept=True)

    installer.wait_for_progress(30)
    show(installer, "download", "It downloads the setup in four parts")
    installer.wait_for_page("success")
    show(installer, "finished", "It has checked the setup and run it")

    installer.click("btnFinished")
    installer.wait_for_end()
    wait_until(lambda: machine.starts("product") and machine.starts("downloader"), "the hand-over")
    say('"Run Now" has started the product and ended the installer')


def main(mode):
    server = Control()
    server.publish_offers()
    server.publish_setup(padding=4096 * KIB)
    server.fault(path=SETUP_PATH, rate=128 * KIB)
    machine.order_setup("seconds", "4")
    say("Starting the 32-bit installer on a Windows that is thrown away afterwards; the setup is a stand-in")
    with Installer() as installer:
        if mode == "click":
            click_through(installer)
        else:
            say("It is yours to click")
            installer.process.wait()
    for program in "setup", "downloader":
        for arguments in machine.starts(program):
            say(f"The {program} was started with {arguments}")


if __name__ == "__main__":
    main(sys.argv[1])
