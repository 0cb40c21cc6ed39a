"""check_includes.py ROOT FOLDER [ALLOWED...]: fails when a file under ROOT/FOLDER includes from a folder of ROOT other
than FOLDER and those allowed. A folder is a layer, such as skin, or one inside a layer, such as skin/binding."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def offences(root, folder, allowed):
    layers = {path.name for path in root.iterdir()}
    for path in sorted((root / folder).rglob("*.*")):
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if match := INCLUDE.match(line):
                quote, name = match[1], match[2]
                parts = name.split("/")
                is_ours = quote == '"' or parts[0] in layers
                if ".." in parts or (is_ours and not any(name.startswith(f"{own}/") for own in allowed)):
                    yield f"{path}:{number}: error: {name} is outside {', '.join(allowed)}"


if __name__ == "__main__":
    root, folder = Path(sys.argv[1]), sys.argv[2]
    sys.exit("\n".join(offences(root, folder, [*sys.argv[3:], folder])) or None)
