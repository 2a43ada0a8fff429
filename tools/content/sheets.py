"""Packs frames into a sheet: one picture, and the property list that says where each frame lies."""

import plistlib
from pathlib import PurePosixPath

from .errors import ContentError
from .picture import Picture

MAX_SIDE = 2048
BLEED = 1  # a frame may draw this far past its edge, so that stretching it does not fade its border
_MARGIN = 2


def _shelve(frames, width):
    """Places the frames, tallest first, on the first shelf with room. Returns the places and the size used."""
    places, shelves, bottom = {}, [], 0
    for name, picture in sorted(frames.items(), key=lambda item: (-item[1].height, -item[1].width, item[0])):
        across = picture.width + 2 * _MARGIN
        shelf = next((shelf for shelf in shelves if shelf[0] + across <= width), None)
        if shelf is None:
            shelves.append(shelf := [0, bottom])
            bottom += picture.height + 2 * _MARGIN
        places[name] = shelf[0] + _MARGIN, shelf[1] + _MARGIN
        shelf[0] += across
    return places, max(shelf[0] for shelf in shelves), bottom


def _place(path, sheet):
    if len(sheet.frames) <= 1:
        width, height = next(iter(sheet.frames.values()), Picture(2, 2)).size
        attempts = [(dict.fromkeys(sheet.frames, (0, 0)), width, height)]
    else:
        attempts = (_shelve(sheet.frames, width) for width in (256, 512, 1024, MAX_SIDE))
    for places, width, height in attempts:
        if max(width, height) <= MAX_SIDE and (height <= 2 * width or len(places) <= 1):
            break
    if max(width, height) > MAX_SIDE:
        raise ContentError(f"{path} would be {width} by {height}, over {MAX_SIDE} on a side; "
                           "move some frames to another sheet", sheet.origin)
    return places, width, height


def _describe(picture, left, top):
    size = f"{{{picture.width},{picture.height}}}"
    entry = {"frame": f"{{{{{left},{top}}},{size}}}", "offset": "{0,0}", "rotated": False, "sourceSize": size}
    if picture.insets:
        entry["insets"] = "{{%d,%d},{%d,%d}}" % picture.insets
    return entry


def pack(path, sheet):
    """The two files of a sheet, by path."""
    places, width, height = _place(path, sheet)
    image = PurePosixPath(path).with_suffix(".png")
    listing = {
        "frames": {name: _describe(sheet.frames[name], *place) for name, place in places.items()},
        "metadata": {"format": 2, "textureFileName": image.name, "size": f"{{{width},{height}}}"},
    }
    body = "".join(sheet.frames[name].clipped_at(*place, BLEED) for name, place in places.items())
    return {path: plistlib.dumps(listing), str(image): Picture(width, height, body)}
