"""tidy.py BUILD CACHE JOBS FILE...: runs clang-tidy on those of the files that are program sources.

A file that passed is not looked at again until it, a header that it includes or the configuration changes.
"""

import hashlib
import json
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def clang_arguments(command):
    """What Clang needs of a GCC command line: the definitions, the include folders and GCC's own C++ library."""
    compiler, *words = shlex.split(command)
    kept = [word for before, word in zip(["", *words], words) if re.match("-[DI]|-isystem", word) or before == "-isystem"]
    host = Path(compiler).name.removesuffix("-g++-posix")
    library = next(Path("/usr/lib/gcc", host).glob("*-posix/include/c++"))
    return [f"--target={host}", "-std=c++20", "-msse2", *kept, f"-isystem{library}", f"-isystem{library / host}"]


@cache
def own_includes(path):
    return [ROOT / "src" / name for name in re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE)]


def fingerprint(source):
    files = [source]
    for file in files:
        files += [header for header in own_includes(file) if header not in files]
    files += [ROOT / ".clang-tidy", Path(__file__)]
    return hashlib.sha256(b"".join(file.read_bytes() for file in files)).hexdigest()


def passes(source, command, passed):
    stamp = passed / fingerprint(source)
    if stamp.exists():
        return True
    result = subprocess.run(["clang-tidy", "--quiet", source, "--", *clang_arguments(command)], capture_output=True)
    if result.returncode:
        sys.stdout.buffer.write(result.stdout or result.stderr)
        return False
    stamp.touch()
    return True


def main(build, passed, jobs, *files):
    commands = {entry["file"]: entry["command"] for entry in json.loads(Path(build, "compile_commands.json").read_text())}
    sources = [file for file in files if file in commands and Path(file).is_relative_to(ROOT / "src")]
    Path(passed).mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(int(jobs)) as pool:
        results = list(pool.map(lambda file: passes(Path(file), commands[file], Path(passed)), sources))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
