"""Contact sheets: many pictures side by side under their names, to be looked at."""

from html import escape

from .picture import Picture

_WIDTH, _GAP, _LARGEST = 1600, 14, 300


def contact_sheet(pictures):
    body, left, top, row_height = "", _GAP, _GAP, 0
    for name, picture in pictures.items():
        if max(picture.size) > _LARGEST:
            picture = Picture(*picture.size, picture.clipped_at(0, 0))
            picture = picture.resized(picture.width * _LARGEST / max(picture.size))
        caption = name.rsplit("/", 1)[-1].removesuffix(".png")
        across = max(picture.width, 5 * len(caption))
        if left + across > _WIDTH:
            left, top, row_height = _GAP, top + row_height + 2 * _GAP, 0
        body += picture.clipped_at(left, top + _GAP)
        body += f'<text x="{left}" y="{top + 9}" font-family="Lato" font-size="10" fill="#fff">{escape(caption)}</text>'
        left, row_height = left + across + _GAP, max(row_height, picture.height)
    return Picture(_WIDTH, top + row_height + 2 * _GAP, f'<rect width="100%" height="100%" fill="#3b3950"/>{body}')
