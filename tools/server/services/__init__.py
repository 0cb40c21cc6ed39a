"""One module for each outside service. The server finds them by itself, and calls each one's install(site) when it
starts and at every reset, so state that lives in install() is fresh for every test:

    def install(site):
        visits = []
        site.file("update|backup*", "/readme.txt", b"served with ranges")

        @site.route("geo1", "/*")
        def country(request):
            visits.append(request.path)
            return {"country": "DE"}

        @site.command
        def geo_visits():
            return visits
"""
