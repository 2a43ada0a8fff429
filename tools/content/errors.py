"""How bad content is reported: where it was declared, and what is wrong with it."""

import difflib
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
_MACHINERY = (str(ROOT / "tools"), str(ROOT / "content" / "kit"), "<")


def origin():
    """The "file:line" of the content source that is calling the kit."""
    frame = sys._getframe(1)
    while frame.f_back and frame.f_code.co_filename.startswith(_MACHINERY):
        frame = frame.f_back
    return f"{frame.f_code.co_filename.removeprefix(str(ROOT) + os.sep)}:{frame.f_lineno}"


def suggest(name, known):
    """The tail of a message that offers the known names nearest to a wrong one."""
    near = difflib.get_close_matches(str(name), list(known), n=4)
    return f"; did you mean {', '.join(near)}?" if near else ""


class ContentError(Exception):
    """A fault in the content. The message starts with the place to mend."""

    def __init__(self, message, where=None):
        super().__init__(message, where or origin())

    def __str__(self):
        message, where = self.args
        return f"{where}: {message}"
