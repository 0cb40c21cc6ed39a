"""pack_library.py DLL OUTPUT: packs a library for embedding, as its size in four bytes and a zlib stream."""

import struct
import sys
import zlib
from pathlib import Path

library = Path(sys.argv[1]).read_bytes()
Path(sys.argv[2]).write_bytes(struct.pack("<I", len(library)) + zlib.compress(library, 9))
