"""check_settings.py INPUT OUTPUT: copies a settings file without its comments, or names each key that is wrong."""

import configparser
import re
import sys
from pathlib import Path
from urllib.parse import urlsplit

SERVER = (r"https://[A-Za-z0-9.-]+(:\d{1,5})?", "https://host or https://host:port")
BASE = (SERVER[0] + r"(/[\w.~%-]+)*", "an https address without a trailing slash")
SITE_LANGUAGES = "German French Italian Spanish Dutch Portuguese_BR Swedish Russian Danish Polish Japanese".split()

RULES = {
    "Servers": dict.fromkeys(["Update", "Download", "Statistics", "VersionList"], SERVER)
    | dict.fromkeys(["Mirror1", "Mirror2", "Geolocation1", "Geolocation2"], BASE),
    "WebSite": dict.fromkeys(["International", *SITE_LANGUAGES], BASE),
    "Secrets": {
        "StatisticsKey": (r"[A-Za-z0-9+/]{43}=", "32 bytes in Base64"),
        "PackagePassword": (r"[!-~]+", "printable ASCII without blanks"),
    },
    "Testing": {"AllowTesterSettings": (r"[01]", "0 or 1")},
}


def faults(settings):
    for section, rules in RULES.items():
        for key, (pattern, meaning) in rules.items():
            value = settings.get(section, key, fallback=None)
            if value is None:
                yield f"[{section}] {key} is missing"
            elif not re.fullmatch(pattern, value, re.ASCII):
                yield f"[{section}] {key} must be {meaning}"
    for section in settings.sections():
        yield from (f"[{section}] {key} is no setting" for key in settings[section] if key not in RULES.get(section, ()))
    if settings.get("Testing", "AllowTesterSettings", fallback="0") == "1":
        yield from tester_faults(settings)


def tester_faults(settings):
    """A tester's file may point the installer anywhere, so a build that reads one must reach nothing but loopback."""
    for section in ("Servers", "WebSite"):
        for key, value in settings.items(section) if settings.has_section(section) else ():
            if not (urlsplit(value).hostname or "").endswith(".localhost"):
                yield f"[{section}] {key} must be a *.localhost address while [Testing] AllowTesterSettings is 1"


def main(source, target):
    settings = configparser.ConfigParser(interpolation=None, delimiters="=")
    settings.optionxform = str
    try:
        settings.read_string(Path(source).read_text("utf-8-sig"), source)
    except (OSError, UnicodeError, configparser.Error) as error:
        sys.exit(f"{source}: error: {error}")
    if found := list(faults(settings)):
        sys.exit("\n".join(f"{source}: error: {fault}" for fault in found))
    with open(target, "w", newline="\r\n") as output:
        settings.write(output, space_around_delimiters=False)


if __name__ == "__main__":
    main(*sys.argv[1:])
