"""Our PNG codec against PyPNG, for every colour type, depth, filter and interlacing, with and without tRNS and gAMA;
and what it makes of damaged chunks and of texts when it saves, read with struct alone."""

import io
import itertools
import pathlib
import random
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

import png

TRANSCODER = sys.argv.pop(1)
GRAY, RGB, PALETTE, GRAY_ALPHA, RGBA = 0, 2, 3, 4, 6
DEPTHS = {GRAY: (1, 2, 4, 8, 16), RGB: (8, 16), PALETTE: (1, 2, 4, 8), GRAY_ALPHA: (8, 16), RGBA: (8, 16)}
CHANNELS = {GRAY: 1, RGB: 3, PALETTE: 1, GRAY_ALPHA: 2, RGBA: 4}
SIZES = ((13, 11), (1, 1), (3, 9), (17, 2), (8, 8), (2, 5), (33, 7))


def predict(kind, left, up, up_left):
    nearest = min((left, up, up_left), key=lambda value: abs(left + up - up_left - value))
    return (0, left, up, (left + up) // 2, nearest)[kind]


def refilter(data, kind, width, height, bits, interlace):
    """PyPNG writes every row unfiltered."""
    source, result, step = io.BytesIO(data), bytearray(), max(bits // 8, 1)
    for x, y, step_x, step_y in png.adam7 if interlace else [(0, 0, 1, 1)]:
        size = (len(range(x, width, step_x)) * bits + 7) // 8
        above = bytes(step + size)
        for _ in range(y, height if size else 0, step_y):
            row = bytes(step) + source.read(1 + size)[1:]
            result.append(kind)
            result.extend((row[i + step] - predict(kind, row[i], above[i + step], above[i])) % 256 for i in range(size))
            above = row
    return bytes(result)


def make_picture(rng, color_type, depth, filter_kind, interlace, transparent, gamma):
    width, height = rng.choice(SIZES)
    channels = CHANNELS[color_type]
    # Only the high byte of a 16-bit sample is kept, so it alone must tell a transparent colour from the others.
    levels = [high << 8 | rng.randrange(256) for high in range(256)] if depth == 16 else range(1 << depth)
    rows = [rng.choices(levels, k=width * channels) for _ in range(height)]
    options = {"greyscale": color_type in (GRAY, GRAY_ALPHA), "alpha": color_type in (GRAY_ALPHA, RGBA)}
    if color_type == PALETTE:
        palette = [tuple(rng.randbytes(3)) for _ in levels]
        palette[-1] = palette[0]  # The transparent colour once more, opaque.
        alphas = rng.choice(([0], rng.randbytes(len(palette) - 1))) if transparent else []
        options["palette"] = [color + (alpha,) for color, alpha in zip(palette, alphas)] + palette[len(alphas):]
    elif transparent:
        options["transparent"] = tuple(rows[0][:channels])
    plain = io.BytesIO()
    png.Writer(width, height, bitdepth=depth, interlace=interlace, gamma=gamma, **options).write(plain, rows)

    chunks = list(png.Reader(bytes=plain.getvalue()).chunks())
    data = zlib.decompress(b"".join(body for name, body in chunks if name == b"IDAT"))
    data = zlib.compress(refilter(data, filter_kind, width, height, depth * channels, interlace))
    pieces = [(b"IDAT", data[start:start + 37]) for start in range(0, len(data), 37)]
    result = io.BytesIO()
    png.write_chunks(result, [chunk for chunk in chunks[:-1] if chunk[0] != b"IDAT"] + pieces + chunks[-1:])
    return result.getvalue()


def chunks_of(file):
    """(name, data, CRC) of each chunk."""
    chunks, at = [], 8
    while at < len(file):
        length, name = struct.unpack_from(">I4s", file, at)
        (crc,) = struct.unpack_from(">I", file, at + 8 + length)
        chunks.append((name, file[at + 8:at + 8 + length], crc))
        at += 12 + length
    return chunks


def file_of(chunks):
    return png.signature + b"".join(struct.pack(">I4s", len(data), name) + data + struct.pack(">I", crc)
                                    for name, data, crc in chunks)


def with_texts(file, texts):
    """The file with tEXt chunks of these keywords and texts before its IEND."""
    chunks = chunks_of(file)
    added = [(b"tEXt", data, zlib.crc32(b"tEXt" + data)) for data in (b"%s\0%s" % text for text in texts)]
    return file_of(chunks[:-1] + added + chunks[-1:])


def alpha_kind(file):
    """0 without transparency, 1 with a single transparent colour, 2 with partial transparency."""
    chunks = {name: data for name, data, _ in chunks_of(file)}
    color_type = chunks[b"IHDR"][9]
    if color_type in (GRAY_ALPHA, RGBA):
        return 2
    if b"tRNS" not in chunks:
        return 0
    return 1 if color_type != PALETTE or sum(alpha < 255 for alpha in chunks[b"tRNS"]) == 1 else 2


def decode(file):
    """The size, and the 8-bit RGBA pixels for a display of gamma 2.2."""
    width, height, rows, info = png.Reader(bytes=file).asRGBA()
    depth, exponent = info["bitdepth"], 1 / (info.get("gamma", 1 / 2.2) * 2.2)
    samples = [value >> 8 if depth == 16 else value * 255 // (2**depth - 1) for row in rows for value in row]
    pixels = [samples[start:start + 4] for start in range(0, len(samples), 4)]
    return width, height, [[round((c / 255)**exponent * 255) for c in pixel[:3]] + pixel[3:] for pixel in pixels]


class ReferenceTest(unittest.TestCase):
    def transcode(self, files):
        """The folder where our codec has written what it makes of each file."""
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for number, file in enumerate(files):
            (folder / f"{number}.png").write_bytes(file)
        subprocess.run(["wine", TRANSCODER, str(len(files))], cwd=folder, check=True)
        return folder

    def assert_read_as(self, output, meant):
        """What our codec made of a file, against what PyPNG makes of the file `meant`."""
        expected = decode(meant)
        pixels = expected[2]
        self.assertEqual(output.with_suffix(".read").read_bytes(), bytes(c for p in pixels for c in p[:3]))
        drawn = bytes(round(c * a / 255) for r, g, b, a in pixels for c in (b, g, r, 255))
        self.assertEqual(output.with_suffix(".drawn").read_bytes(), drawn)
        self.assertEqual(output.with_suffix(".kind").read_bytes(), b"%d" % alpha_kind(meant))
        self.assertTrue(decode(output.with_suffix(".saved").read_bytes()) == expected, "PyPNG reads back other pixels")

    def test_both_codecs_agree(self):
        cases = [(color_type, *rest) for color_type, depths in DEPTHS.items()
                 for rest in itertools.product(depths, range(5), (False, True),
                                               (False,) if color_type in (GRAY_ALPHA, RGBA) else (False, True),
                                               (None, 0.8))]
        rng = random.Random(4)
        files = [make_picture(rng, *case) for case in cases]
        folder = self.transcode(files)
        for number, (case, file) in enumerate(zip(cases, files)):
            with self.subTest(case):
                self.assert_read_as(folder / f"{number}.png", file)

    def test_a_chunk_that_fails_its_check_counts_for_nothing(self):
        rng = random.Random(5)
        pictures = [make_picture(rng, color_type, depth, 4, False, True, 0.8)
                    for color_type, depth in ((GRAY, 8), (RGB, 8), (RGB, 16), (PALETTE, 4))]
        cases = list(itertools.product(range(len(pictures)), (b"gAMA", b"tRNS")))
        damaged, meant = [], []
        for picture, name in cases:
            chunks = chunks_of(pictures[picture])
            damaged.append(file_of([(n, data, crc ^ (n == name)) for n, data, crc in chunks]))
            meant.append(file_of([chunk for chunk in chunks if chunk[0] != name]))
        folder = self.transcode(damaged)
        for number, case in enumerate(cases):
            with self.subTest(case):
                self.assert_read_as(folder / f"{number}.png", meant[number])

    def test_saving_keeps_the_other_texts_and_tRNS_only_where_it_may_be(self):
        rng = random.Random(6)
        software, note = (b"Software", b"Paint"), (b"Comment", b"1")
        cases = [(GRAY, [software, note], b"AlphaBlendValue=128\r\n"),
                 (RGB, [software, (b"rdpng", b"Note=1\r\nGrayMode=0\r\n")], b"AlphaBlendValue=128\r\nNote=1\r\n"),
                 (PALETTE, [(b"RDPNG", b"")], b"AlphaBlendValue=128\r\n"),
                 (RGBA, [note], b"AlphaBlendValue=128\r\n")]
        files = [with_texts(make_picture(rng, color_type, 8, 1, False, color_type != RGBA, None), texts)
                 for color_type, texts, _ in cases]
        folder = self.transcode(files)
        for number, (color_type, texts, settings) in enumerate(cases):
            with self.subTest(color_type):
                filled = (folder / f"{number}.filled").read_bytes()
                chunks = chunks_of(filled)
                saved_texts = [tuple(data.split(b"\0", 1)) for name, data, _ in chunks if name == b"tEXt"]
                others = [text for text in texts if text[0].upper() != b"RDPNG"]
                self.assertEqual([text for text in saved_texts if text[0] != b"RDPNG"], others)
                self.assertEqual([text for text in saved_texts if text[0] == b"RDPNG"], [(b"RDPNG", settings)])
                self.assertEqual(b"tRNS" in [name for name, _, _ in chunks], color_type == PALETTE)
                width, height, pixels = decode(files[number])
                self.assertEqual(decode(filled), (width, height, [pixel[:3] + [128] for pixel in pixels]))


if __name__ == "__main__":
    unittest.main()
