"""The statistics server and its backup hosts. /multi_app.php takes plain forms, and /record.php encrypted records."""

import base64
import configparser
import json
import secrets
from pathlib import Path

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

HOSTS = "stats|backup*"


def read_key():
    settings = configparser.ConfigParser()
    settings.read(Path(__file__).resolve().parents[3] / "settings/local.ini")
    return base64.b64decode(settings["Secrets"]["StatisticsKey"])


def decrypt(data):
    decryptor = Cipher(algorithms.AES(read_key()), modes.ECB()).decryptor()
    unpadder = padding.PKCS7(algorithms.AES.block_size).unpadder()
    padded = decryptor.update(base64.b64decode(data, validate=True)) + decryptor.finalize()
    return json.loads(unpadder.update(padded) + unpadder.finalize())


def install(site):
    tokens = set()
    records = []

    def accept(request, fields, encrypted):
        text = "&".join(f"{name}={value}" for name, value in fields.items())
        records.append({"host": request.host, "encrypted": encrypted, "text": text})
        return "true"

    @site.route(HOSTS, "/multi_app.php?action=insert")
    def insert_form(request):
        return accept(request, request.form, encrypted=False)

    @site.route(HOSTS, "/record.php?action=get-token")
    def get_token(request):
        token = secrets.token_hex(8)
        tokens.add(token)
        return token

    @site.route(HOSTS, "/record.php?action=insert")
    def insert_record(request):
        try:
            fields = decrypt(request.form["data"])
            tokens.remove(fields.pop("timestamp"))
        except (KeyError, ValueError):
            return "false6"
        return accept(request, fields, encrypted=True)

    @site.command
    def statistics():
        """The accepted records, oldest first: each with its host, whether it was encrypted, and its fields as text."""
        return records
