"""The controls as the form texts design them. Most have no window, so Windows cannot be asked where they are."""

import re
from dataclasses import dataclass, field

from . import ROOT


@dataclass
class Control:
    name: str
    kind: str
    parent: "Control | None"
    properties: dict = field(default_factory=dict)

    def number(self, name):
        return int(self.properties.get(name, 0))

    @property
    def form(self):
        return self.parent.form if self.parent else self

    @property
    def box(self):
        """Left, top, width and height within the form."""
        left, top = self.parent.box[:2] if self.parent.parent else (0, 0)
        return left + self.number("Left"), top + self.number("Top"), self.number("Width"), self.number("Height")


def read_form(text):
    current = None
    for line in re.sub(r"= <$.*?^ *>$", "=", text, flags=re.M | re.S).splitlines():  # without the collections
        if opening := re.fullmatch(r" *object (\w+): (\w+)", line):
            current = Control(*opening.groups(), parent=current)
            yield current
        elif assignment := re.fullmatch(r" *([\w.]+) = (.*)", line):
            current.properties[assignment[1]] = assignment[2].strip("'")
        elif line.strip() == "end":
            current = current.parent


def controls_named(name):
    """Several forms may have a control of one name."""
    forms = (read_form(file.read_text()) for file in (ROOT / "resources/forms").iterdir())
    return [control for form in forms for control in form if control.name == name]
