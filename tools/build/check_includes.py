"""check_includes.py FOLDER [LAYER...]: fails when a file of the layer in FOLDER includes any layer but those named."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def offences(folder, allowed):
    layers = {path.name for path in folder.parent.iterdir()}
    for path in sorted(folder.rglob("*.*")):
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if match := INCLUDE.match(line):
                quote, parts = match[1], match[2].split("/")
                is_ours = quote == '"' or parts[0] in layers
                if ".." in parts or (is_ours and parts[0] not in allowed):
                    yield f"{path}:{number}: error: {match[2]} is outside the layers {', '.join(allowed)}"


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    sys.exit("\n".join(offences(folder, [*sys.argv[2:], folder.name])) or None)
