"""The maker's web site in all its languages, where the installer's links lead."""

import html

from ..messages import Reply


def install(site):
    @site.route("www|??", "*")
    def page(request):
        text = f"<html><body><h1>Vexo</h1><p>{html.escape(request.path)}</p></body></html>"
        return Reply(text.encode(), headers={"Content-Type": "text/html; charset=utf-8"})
