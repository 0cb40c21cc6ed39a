"""The local server, which plays every outside host on loopback. `tools/dev/sandbox --server` runs it.

Every NAME.vexo.localhost is served over TLS on HTTPS_PORT and in the clear on HTTP_PORT. Three names have a bad
certificate: unknown-issuer, wrong-name and expired. PROXY_PORT is an HTTP proxy, and CONTROL_PORT takes the commands
with which tests publish files, inject faults and read the requests back: see site.py, and control.py for a client.

What the hosts serve comes from the modules under services/.
"""

DOMAIN = "vexo.localhost"
HTTPS_PORT = 8443
HTTP_PORT = 8080
PROXY_PORT = 8128
CONTROL_PORT = 8090


def url(host, path="/"):
    """The HTTPS address of a path on a host, which is given by its first name: url("update", "/a.txt")."""
    return f"https://{host}.{DOMAIN}:{HTTPS_PORT}{path}"
