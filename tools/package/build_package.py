#!/usr/bin/python3
"""Builds a package archive (.zlb), as the update server hands them out.

As a command:  build_package.py --password SECRET installer.zlb installer.upt=offers.ini
As a module:   build_package([Entry("installer.upt", text, Mode.ENCRYPTED_COMPRESSED)], password)
"""

import argparse
import dataclasses
import enum
import os
import pathlib
import struct
import zlib

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from haval import haval256

FORMAT_VERSION = 2
DIRECTORY_ENTRY = struct.Struct("<256p256pqqqqIBx")
TRAILER = struct.Struct("<qIIII?11x")


class Mode(enum.IntEnum):
    COMPRESSED = 0
    STORED = 1
    ENCRYPTED_COMPRESSED = 2
    ENCRYPTED_STORED = 3


@dataclasses.dataclass
class Entry:
    name: str  # with its folder, if any: "texts\\offer.ini"
    content: bytes
    mode: Mode = Mode.COMPRESSED


def encrypt(plain, password):
    """Salt, vector and AES-256-CBC cipher text, which is as long as `plain`."""
    salt, vector = os.urandom(8), os.urandom(16)
    text = password.encode("utf-16-le")
    # The format takes as many bytes of the password as it has characters, so only its first half counts.
    key = haval256(salt + text[:len(text) // 2])
    encryptor = Cipher(algorithms.AES(key), modes.CBC(vector)).encryptor()
    whole = len(plain) - len(plain) % 16
    blocks = encryptor.update(plain[:whole])
    # A block of zeros chained on is the encryption of the last cipher block, which masks the short tail.
    tail = bytes(byte ^ mask for byte, mask in zip(plain[whole:], encryptor.update(bytes(16))))
    return salt + vector + blocks + tail


def _name_field(text):
    field = text.encode("cp1252")
    if len(field) > 255:
        raise ValueError(f"name too long: {text}")
    return field


def build_package(entries, password="", compress_directory=True):
    """The bytes of an archive that holds `entries`."""
    data, directory = b"", b""
    for entry in entries:
        compressed = entry.mode in (Mode.COMPRESSED, Mode.ENCRYPTED_COMPRESSED)
        encrypted = entry.mode in (Mode.ENCRYPTED_COMPRESSED, Mode.ENCRYPTED_STORED)
        if encrypted and not password.strip():
            raise ValueError(f"{entry.name} needs a password")
        packed = zlib.compress(entry.content) if compressed else entry.content
        stored = encrypt(packed, password) if encrypted else packed
        folder, separator, name = entry.name.rpartition("\\")
        directory += DIRECTORY_ENTRY.pack(_name_field(name), _name_field(folder + separator), len(entry.content),
                                          len(packed), len(stored) if encrypted else 0, len(data),
                                          zlib.crc32(entry.content), entry.mode)
        data += stored
    if compress_directory:
        directory = zlib.compress(directory)
    body = data + directory
    return body + TRAILER.pack(len(data), zlib.crc32(body), len(entries), FORMAT_VERSION, len(directory),
                               compress_directory)


def main():
    parser = argparse.ArgumentParser(description="Builds a package archive.")
    parser.add_argument("--password", default="", help="encrypt the entries with this password")
    parser.add_argument("--store", action="store_true", help="do not compress the entries")
    parser.add_argument("archive", type=pathlib.Path)
    parser.add_argument("files", nargs="+", metavar="[NAME=]FILE", help="an entry; NAME defaults to the file's name")
    arguments = parser.parse_args()

    if arguments.password:
        mode = Mode.ENCRYPTED_STORED if arguments.store else Mode.ENCRYPTED_COMPRESSED
    else:
        mode = Mode.STORED if arguments.store else Mode.COMPRESSED
    entries = []
    for argument in arguments.files:
        name, _, file = argument.rpartition("=")
        path = pathlib.Path(file)
        entries.append(Entry(name or path.name, path.read_bytes(), mode))
    arguments.archive.write_bytes(build_package(entries, arguments.password))


if __name__ == "__main__":
    main()
