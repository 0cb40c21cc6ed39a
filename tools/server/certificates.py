"""Certificates made on the spot: a root, one for all hosts, and three that no client may accept."""

import datetime
import ssl
from typing import NamedTuple

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

from . import DOMAIN

PEM = serialization.Encoding.PEM


class Identity(NamedTuple):
    certificate: x509.Certificate
    key: ec.EllipticCurvePrivateKey


def sign(builder, key):
    """Wine refuses a signature of which either half begins with a zero byte, as one in 128 does."""
    while True:
        certificate = builder.sign(key, hashes.SHA256())
        if all(half >> 248 for half in decode_dss_signature(certificate.signature)):
            return certificate


def issue(name, issuer=None, days_left=30):
    """A certificate for the host name or, without an issuer, a root."""
    key = ec.generate_private_key(ec.SECP256R1())
    subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
    now = datetime.datetime.now(datetime.timezone.utc)
    builder = x509.CertificateBuilder(
        issuer_name=issuer.certificate.subject if issuer else subject,
        subject_name=subject,
        public_key=key.public_key(),
        serial_number=x509.random_serial_number(),
    )
    builder = builder.not_valid_before(now - datetime.timedelta(days=30))
    builder = builder.not_valid_after(now + datetime.timedelta(days=days_left))
    builder = builder.add_extension(x509.BasicConstraints(ca=not issuer, path_length=None), critical=True)
    if issuer:
        builder = builder.add_extension(x509.SubjectAlternativeName([x509.DNSName(name)]), critical=False)
        builder = builder.add_extension(x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), critical=False)
    return Identity(sign(builder, issuer.key if issuer else key), key)


def context_of(identity, file):
    key = identity.key.private_bytes(PEM, serialization.PrivateFormat.PKCS8, serialization.NoEncryption())
    file.write_bytes(identity.certificate.public_bytes(PEM) + key)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(file)
    return context


def make_tls_context(folder):
    """Leaves root.pem in the folder, and hosts.pem with the good certificate and its key. The root's key is not kept."""
    root = issue("Vexo local root")
    (folder / "root.pem").write_bytes(root.certificate.public_bytes(PEM))
    every_host = f"*.{DOMAIN}"
    bad_identities = {
        "unknown-issuer": issue(every_host, issue("Unknown root")),
        "wrong-name": issue("elsewhere.localhost", root),
        "expired": issue(every_host, root, days_left=-1),
    }
    bad = {f"{host}.{DOMAIN}": context_of(it, folder / f"{host}.pem") for host, it in bad_identities.items()}

    def choose_certificate(connection, name, good):
        connection.context = bad.get(name, good)

    context = context_of(issue(every_host, root), folder / "hosts.pem")
    context.sni_callback = choose_certificate
    return context
