"""How a feature declares its beginner guides. See "A guide" in docs/content.md."""

from typing import NamedTuple

from content.kit import *
from tools.content.layouts import SCREEN, TALL_SCREEN, Box

NEXT_STEP = 16000  # the event that the board's button and most screens post
TRIGGER_BASE = 40000  # a guide starts on this event plus its id
MENTOR = 9300040  # the hero whose head stands beside the board

_HINT_WIDTH, _HINT_PT = 400, 24
_HAND = art.glyph("pointing", 96).rotated(-120)
_GUIDES = {}


class Spot(NamedTuple):
    """A place on screen, worked out once every layout is known."""

    locate: object  # (game, tall) -> Box

    def moved(self, x=0, y=0, tall_y=None):
        """For a widget that the game shifts, or a cell that it puts somewhere."""
        def locate(game, tall):
            box = self.locate(game, tall)
            return box._replace(left=box.left + x, bottom=box.bottom + (tall_y if tall and tall_y is not None else y))
        return Spot(locate)

    def resized(self, width, height):
        def locate(game, tall):
            x, y = self.locate(game, tall).centre
            return Box(x - width / 2, y - height / 2, width, height)
        return Spot(locate)


def widget(layout_path, name):
    """Where a layout puts a widget; "a/b" is b inside a."""
    return Spot(lambda game, tall: game.rect(layout_path, name, tall))


def area(left, bottom, width, height, tall_y=0):
    """A rectangle, which lies `tall_y` higher on tall screens."""
    return Spot(lambda game, tall: Box(left, bottom + (tall_y if tall else 0), width, height))


EVERYWHERE = Spot(lambda game, tall: Box(0, 0, *(TALL_SCREEN if tall else SCREEN)))


class Step(NamedTuple):
    until: int = NEXT_STEP  # the event that ends it
    enter: int = 0  # events that it posts
    end: int = 0
    sound: str = ""
    board: str = ""
    hole: Spot = None
    dark: bool = False
    hand: Spot = None
    hand_to: Spot = None
    hint: str = ""
    needs: tuple = ()  # layouts


def say(text, **options):
    """The mentor speaks on the board, and a tap anywhere goes on."""
    return Step(board=text, dark=True, **options)


def tap(spot, hint="", **options):
    """A hand points at the spot, and nothing else can be touched."""
    return Step(**dict(hole=spot, dark=True, hand=spot, hint=hint) | options)


def suggest(spot, hint="", **options):
    """A hand points at the spot, but the player may do as they like."""
    return Step(hole=EVERYWHERE, hand=spot, hint=hint, **options)


def drag(source, target, hint="", **options):
    """A hand shows the way, and a touch can only begin on the source."""
    return Step(**dict(hole=source, hand=source, hand_to=target, hint=hint) | options)


def free(until=NEXT_STEP, **options):
    """Nothing shows, and the player plays on."""
    return Step(until, hole=EVERYWHERE, **options)


def hold(until=NEXT_STEP, **options):
    """Nothing shows, and nothing can be touched: for an animation."""
    return Step(until, **options)


def only_with(layouts, *steps):
    """Steps that are left out of a game without these layouts."""
    return [step._replace(needs=layouts) for step in steps]


def guide(id, *steps, repeats_until_finished=False):
    """Declares a guide. It counts as finished once it has been shown, unless `repeats_until_finished`."""
    _GUIDES[id] = steps, repeats_until_finished


# The hand's movements. One is made for each step that has a hint or a drag.

def _tapping():
    finger = part(_HAND, key(0, x=40, y=-52, e="in"), key(0.3, x=26, y=-36, s=0.9, e="out"), key(0.7, x=40, y=-52, s=1))
    return fx.ring("gold", 170).during(0.3) + finger


def _dragging(x, y):
    return part(_HAND, key(0, a=0), key(0.15, a=1, e="inout"), key(0.75, x=x, y=y), key(1, a=0)).at(26, -36)


def _note(text):
    words = art.words(broken(text, _HINT_WIDTH, _HINT_PT), _HINT_PT, INK, outline=None)
    return art.parchment((round(words.width) + 28, round(words.height) + 22)).over(words)


def _hint(text, target, screen_height):
    """The note above the target, or below the hand when there is no room, and never off the screen."""
    note, (x, y) = _note(text), target.centre
    margin = note.width / 2 + 10
    above = target.height / 2 + note.height / 2 + 16
    below = max(target.height / 2 + 16, 104) + note.height / 2
    fits_above = y + above + note.height / 2 < screen_height - 10
    return fx.bob(note, 4).at(min(max(x, margin), SCREEN[0] - margin) - x, above if fits_above else -below)


def _hand_movement(name, step, game, tall):
    target = step.hand.locate(game, tall)
    if step.hand_to:
        way = [to - start for to, start in zip(step.hand_to.locate(game, tall).centre, target.centre)]
    hand, seconds = (_dragging(*way), 1.8) if step.hand_to else (_tapping(), 1.1)
    hint = [_hint(step.hint, target, EVERYWHERE.locate(game, tall).height)] if step.hint else []
    return movement(name, seconds, *hint, hand, loop=True)


def _battle_movements():
    """The battle screen plays movements 8 and 9 by number."""
    taps = [movement(f"tap{index}", 1.1, _tapping(), loop=True) for index in range(9)]
    return taps + [movement("swapHint", 1.1, fx.bob(_note("Tap a hero's head to send them in!"), 4), loop=True)]


def _row(step, game, name, movements):
    row = {"finishNotification": step.until, "enterSendNotification": step.enter, "endSendNotification": step.end,
           "sound": step.sound, "darkScreen": int(step.dark)}
    if step.board:
        row |= {"showInfoBoard": 1, "infoBoardText": step.board, "heroIDforImage": MENTOR}
    if step.hole:
        hole, tall = ([round(value) for value in step.hole.locate(game, tall)] for tall in (False, True))
        row |= dict(zip(("touchX", "touchY", "touchW", "touchH"), hole))
        row |= {"touchOffsetY_1136": tall[1] - hole[1], "touchAddH_1136": tall[3] - hole[3]}
    if step.hand:
        (x, y), (_, tall_y) = (step.hand.locate(game, tall).centre for tall in (False, True))
        row |= {"infoImageX": round(x), "infoImageY": round(y), "animOffsetY_1136": round(tall_y - y), "animName": "tap0"}
    if step.hint or step.hand_to:
        row |= {"animName": name, "animName_1136": name + "_1136"}
        movements += _hand_movement(name, step, game, False), _hand_movement(name + "_1136", step, game, True)
    return row


@late
def guide_table(game):
    movements = _battle_movements()
    table("BeginnerGuideConfig.json", [{
        "ID": id, "triggeringNotification": TRIGGER_BASE + id, "doneMustWhenFinish": int(repeats),
        "guideSteps": [_row(step, game, f"guide{id}_{index}", movements) for index, step in enumerate(steps)
                       if all(path in game.layouts for path in step.needs)],
    } for id, (steps, repeats) in sorted(_GUIDES.items())], key="ID")
    animation("res/BeginnerGuide/armatures/NewbieGuide_SpecialEffects.ExportJson", *movements)
