"""Line breaks for texts that the game would otherwise break inside words."""

from . import svg


def broken(text, width, pt=20):
    """The text with a line feed in place of each space where a VNLabel of that width must wrap.

    Its length stays the same, so colour ranges still fit.
    """
    def fits(line):
        return sum(svg.text_width(letter, pt) for letter in line) <= width - 2

    lines = []
    for paragraph in text.split("\n"):
        first, *words = paragraph.split(" ")
        lines.append(first)
        for word in words:
            if fits(f"{lines[-1]} {word}"):
                lines[-1] += f" {word}"
            else:
                lines.append(word)
    return "\n".join(lines)
