"""What the offers' conditions are tested against: the newest version of each product, and the detection rules."""

VERSION_LIST = """\
[Product_P]
VEXO_version=5.4.0.12
WPJ_version=4.1.0.7
GQZ_version=3.6.0.2
QJV_version=1.3.0.9
"""

DETECTION_RULES = """\
[P_example labs]
DisplayName='guard' & not 'trial'
"""


def install(site):
    site.file("versions", "/infofiles/zv/appver-zv.upt", VERSION_LIST.encode())
    site.file("update|backup*", "/infofiles/kvr/td/MalwareCfg.ini", DETECTION_RULES.encode())
