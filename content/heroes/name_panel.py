"""What the block with a hero's name and level needs."""

from content.kit import *

bitmap_font("res/Module/AwardNewHero/AwardNewHero_levelnum.fnt", 22, "gold")
bitmap_font("res/Module/HeroEvolution/HeroEvolutionNumber.fnt", 22, "ivory")

texts({f"heroQuality{quality}": name
       for quality, name in enumerate(["Common", "Fine", "Rare", "Epic", "Legend", "Mythic"], start=1)})
