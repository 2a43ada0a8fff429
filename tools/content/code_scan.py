"""Finds the content that the game's code names outright. Names put together at run time are left alone."""

import re

from .errors import ROOT

RESULT_CODES = ROOT / "src/base/RetCode.h"

_COMMENTS = {".h": r"//.*", ".cpp": r"//.*", ".lua": r"--.*"}
_JOINS = ("+", "..", '"')
_KINDS = (
    ("frame", r"[A-Za-z0-9][\w+-]*\.png"),
    ("file", r"res/[\w/+-]+\.\w+"),
    ("sound", r"sound_\w*[^\W_]"),
)
_TEXT_LOOKUP = re.compile(r"\b(LocalizedStringByKey|localized)\($")


def result_codes():
    """{number: name} of every refusal that the server can answer with."""
    return {int(number): name for name, number in re.findall(r"\b(E_\w+) = (\d+)", RESULT_CODES.read_text())}


def _kind(literal, before):
    if _TEXT_LOOKUP.search(before) and "%" not in literal:
        return "text"
    return next((kind for kind, pattern in _KINDS if re.fullmatch(pattern, literal)), None)


def unresolved(path, catalog):
    """A message for each literal in a source file that names content which does not exist."""
    if path.suffix not in _COMMENTS:
        return
    code = path.read_text()
    for match in re.finditer(rf"""{_COMMENTS[path.suffix]}|'(?:\\.|[^'\\\n])'|"((?:\\.|[^"\\\n])*)\"""", code):
        before, after = code[max(0, match.start() - 80):match.start()].rstrip(), code[match.end():match.end() + 80].lstrip()
        if match[1] and not before.endswith(_JOINS) and not after.startswith(_JOINS):
            kind = _kind(match[1], before)
            if kind and not getattr(catalog, "has_" + kind)(match[1]):
                line = code.count("\n", 0, match.start()) + 1
                yield f'{path}:{line}: there is no {kind} "{match[1]}"'
