"""The two mirrors with the list of backup hosts. The first serves it scrambled and compressed, the second as it is."""

import base64
import gzip
import itertools
import json

from .. import DOMAIN

# The same table as in src/engine/digest/scrambler.cpp.
SCRAMBLER = bytes.fromhex("5BC2178E3DF469A02CD7719A46E308B55FCA33841EED")
BACKUP_HOSTS = {"default": [f"backup1.{DOMAIN}", f"backup2.{DOMAIN}"]}


def scramble(plain):
    return base64.b64encode(bytes(byte ^ mask for byte, mask in zip(plain, itertools.cycle(SCRAMBLER))))


def install(site):
    @site.command
    def set_backup_list(content):
        """Takes the list as a JSON object. The installer caches it for a week."""
        plain = json.dumps(content).encode()
        site.file("mirror1", "/list*", gzip.compress(scramble(plain)))
        site.file("mirror2", "/list*", plain)

    set_backup_list({"update": BACKUP_HOSTS, "api": BACKUP_HOSTS, "stats": BACKUP_HOSTS})
