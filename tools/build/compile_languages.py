"""compile_languages.py INPUT OUTPUT: turns the UTF-8 language tables of one folder into the UTF-16 ones that the
program carries, or names each place where a table disagrees with English.ini."""

import configparser
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"%s\d?|%.?")
TAG = re.compile(r"<[^<>]*>?|>")


def load(path):
    table = configparser.ConfigParser(interpolation=None, delimiters="=", comment_prefixes=";")
    table.optionxform = str
    try:
        table.read_string(path.read_text("utf-8-sig"), path.name)
    except (OSError, UnicodeError, configparser.Error) as error:
        sys.exit(f"{path}: error: {error}")
    return table


def texts(table):
    return {f"[{section}] {key}": text for section in table.sections() for key, text in table[section].items()}


def marks(text):
    """A language may put the placeholders in its own order; the tags must keep theirs."""
    return " ".join(sorted(PLACEHOLDER.findall(text)) + TAG.findall(text)) or "none"


def faults(translated, english):
    yield from (f"{key} is missing" for key in english if key not in translated)
    for key, text in translated.items():
        if key not in english:
            yield f"{key} is not in English.ini"
        elif not text or "\n" in text:
            yield f"{key} must be one line of text"
        elif marks(text) != marks(english[key]):
            yield f"{key} must have the placeholders and tags of English ({marks(english[key])}), but has {marks(text)}"


def main(source, target):
    english = texts(load(source / "English.ini"))
    tables = {path: load(path) for path in sorted(source.glob("*.ini"))}
    if found := [f"{path}: error: {fault}" for path in tables for fault in faults(texts(tables[path]), english)]:
        sys.exit("\n".join(found))

    target.mkdir(parents=True, exist_ok=True)
    for path, table in tables.items():
        with open(target / path.name, "w", encoding="utf-16-le", newline="\r\n") as output:
            output.write("\N{BYTE ORDER MARK}")
            table.write(output, space_around_delimiters=False)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
