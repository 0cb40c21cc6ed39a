"""The two geolocation services, and the statistics server's own answer about where its caller is."""


def install(site):
    place = {"country": "DE"}

    site.route("geo1", "/*")(lambda request: {"ip": "192.0.2.1", "country": place["country"]})
    site.route("geo2", "/json/*")(lambda request: {"status": "success", "countryCode": place["country"]})
    site.route("stats", "/base-info.php")(lambda request: {"country_code": place["country"]})

    @site.command
    def set_country(code):
        """The installer keeps the answer in the registry, so this must come before its first run."""
        place["country"] = code
