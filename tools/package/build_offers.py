#!/usr/bin/python3
"""Builds the offer package from readable sources, such as tools/sample_offers.

offers.ini is the offer INI, but a value "@FILE" stands for that JSON file. In the JSON a colour may be written as
"#RRGGBB", and a style picture as the name of a PNG file in pictures/ or among the installer's own. Everywhere
${Update}, ${German} and the like are the hosts of the settings, and ${Pictures} is where pictures/ is served.
"""

import argparse
import base64
import configparser
import io
import json
import re
import string
from pathlib import Path

from build_package import Entry, Mode, build_package

ROOT = Path(__file__).resolve().parents[2]
PICTURES_PATH = "/infofiles/kvr/td/pictures"


def _parse_ini(text):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read_string(text)
    return ini


class _Sources:
    def __init__(self, folder, settings):
        self._folder = folder
        self._hosts = {**settings["Servers"], **settings["WebSite"]}
        self._hosts["Pictures"] = self._hosts["Update"] + PICTURES_PATH

    def read(self, name):
        return string.Template((self._folder / name).read_text(encoding="utf-8")).substitute(self._hosts)

    def encode_json(self, name):
        value = json.loads(self.read(name), object_hook=lambda members: {
            key: self._compile(key, value) for key, value in members.items()})
        return base64.b64encode(json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()).decode()

    def _compile(self, key, value):
        if "color" in key and re.fullmatch("#[0-9A-Fa-f]{6}", str(value)):
            return int.from_bytes(bytes.fromhex(value[1:]), "little")
        if key.startswith("image_") and str(value).endswith(".png"):
            own = self._folder / "pictures" / value
            return (own if own.exists() else ROOT / "resources/images" / value).read_bytes().hex()
        return value


def build_offers(folder, settings_file, changes=None):
    """The bytes of the encrypted package. `changes` overrides values of offers.ini: {"Order": {"W_order": ""}}."""
    settings = _parse_ini(settings_file.read_text(encoding="utf-8"))
    sources = _Sources(folder, settings)
    ini = _parse_ini(sources.read("offers.ini"))
    ini.read_dict(changes or {})
    for section in ini.values():
        for key, value in section.items():
            if value.startswith("@"):
                section[key] = sources.encode_json(value[1:])

    text = io.StringIO(newline="\r\n")
    ini.write(text, space_around_delimiters=False)
    entry = Entry("installer.upt", text.getvalue().encode(), Mode.ENCRYPTED_COMPRESSED)
    return build_package([entry], settings["Secrets"]["PackagePassword"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--settings", type=Path, default=ROOT / "settings/local.ini")
    parser.add_argument("folder", type=Path)
    parser.add_argument("package", type=Path)
    arguments = parser.parse_args()
    arguments.package.write_bytes(build_offers(arguments.folder, arguments.settings))


if __name__ == "__main__":
    main()
