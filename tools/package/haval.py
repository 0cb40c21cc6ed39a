"""HAVAL with five passes and a 256-bit digest, from which a package's keys are made."""

import functools
import struct

MASK = 0xFFFFFFFF

# For each pass: its Boolean function as a sum of products of x0 to x6, the registers that stand in for x6 down to
# x0, and the order in which it takes the block's words.
PASSES = [
    ("14 25 36 01 0", "3410526", range(32)),
    ("123 245 12 14 26 35 45 02 0", "6210345",
     [5, 14, 26, 18, 11, 28, 7, 16, 0, 23, 20, 22, 1, 10, 4, 8,
      30, 3, 21, 9, 17, 24, 29, 6, 19, 12, 15, 13, 2, 25, 31, 27]),
    ("123 14 25 36 03 0", "2604315",
     [19, 9, 4, 20, 28, 17, 8, 22, 29, 14, 25, 12, 24, 30, 16, 26,
      31, 15, 7, 3, 1, 0, 18, 27, 13, 6, 21, 10, 23, 11, 5, 2]),
    ("123 245 346 14 26 34 35 36 45 46 04 0", "1532046",
     [24, 4, 0, 14, 2, 7, 28, 23, 26, 6, 30, 20, 18, 25, 19, 3,
      22, 11, 31, 21, 8, 27, 12, 9, 1, 29, 5, 15, 17, 10, 16, 13]),
    ("14 25 36 0123 05 0", "2506431",
     [27, 3, 21, 26, 17, 11, 20, 29, 19, 0, 12, 7, 13, 8, 31, 10,
      5, 9, 14, 30, 18, 6, 28, 24, 2, 23, 16, 22, 4, 1, 25, 15]),
]


@functools.cache
def pi_words():
    """The first 136 words of the fraction of pi, by Machin's formula: the start value, then the step constants."""
    count = 136
    bits = 32 * count + 64

    def arctan_of_inverse(x):
        total, power, n = 0, (1 << bits) // x, 1
        while power:
            total += power // n if n % 4 == 1 else -(power // n)
            power //= x * x
            n += 2
        return total

    pi = 16 * arctan_of_inverse(5) - 4 * arctan_of_inverse(239)
    return [pi >> (bits - 32 * (i + 1)) & MASK for i in range(count)]


def _rotate(value, count):
    return (value >> count | value << (32 - count)) & MASK


def _evaluate(function, x):
    result = 0
    for product in function.split():
        result ^= functools.reduce(int.__and__, (x[int(digit)] for digit in product))
    return result


def _compress(state, words):
    constants = iter([0] * 32 + pi_words()[8:])
    registers = state
    for function, permutation, order in PASSES:
        for index in order:
            mixed = _evaluate(function, [registers[int(digit)] for digit in reversed(permutation)])
            new = _rotate(mixed, 7) + _rotate(registers[7], 11) + words[index] + next(constants)
            registers = [new & MASK] + registers[:7]
    return [(old + new) & MASK for old, new in zip(state, registers)]


def haval256(message):
    version, passes, digest_bits = 1, 5, 256
    padded = message + b"\x01" + bytes((117 - len(message)) % 128)
    padded += struct.pack("<HQ", version | passes << 3 | digest_bits << 6, 8 * len(message))
    state = pi_words()[:8]
    for words in struct.iter_unpack("<32I", padded):
        state = _compress(state, words)
    return struct.pack("<8I", *state)
