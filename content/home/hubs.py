"""The two small screens that lead on to the smithy's and the study's features."""

from content.kit import *

from .unlocks import ENTRY_SIZE, RESEARCH_ENTRIES, SMITHY_ENTRIES


def entry(name, glyph, tone, title, text, y, stretch, shift=0):
    """On tall screens the game stretches and shifts the entry's unlock effect, so the entry follows it."""
    width, height = ENTRY_SIZE
    return plate_button(name,
        decor(art.medal(glyph, size=132, tone=tone, colour="ivory"), left=24),
        heading(title, pt=34, left=180, y=36),
        paragraph("", text, pt=22, left=180, right=64, h=60, y=-26),
        decor(art.triangle(34), right=20),
        tone=tone, size=ENTRY_SIZE, y=y, tall=dict(h=round(height * stretch), y=round(y * stretch + shift)))


def hub(path, theme, title, *entries):
    layout(path,
        backdrop(theme, dim=0.15),
        decor(art.title_plate(title, 320), top=44),
        close_button("closeBtn", right=24, top=46),
        *entries)


sheet("res/Module/HomePage_ForgingUI/HomePage_ForgingUI0.plist")
hub("res/Module/HomePage_ForgingUI/HomePage_ForgingUI_1.ExportJson", "forge", "Smithy",
    entry("equipGrowUpBtn", "anvil-impact", "orange", "Forge", "Upgrade and power up the equipment of your heroes.",
          SMITHY_ENTRIES[0], 1.25, -1.5),
    entry("diamondWorkshopBtn", "gems", "teal", "Gem Workshop", "Combine small gems into great ones, and set them.",
          SMITHY_ENTRIES[1], 1.2, 2))

sheet("res/Module/HomePage_HeroResearchUI/HomePage_HeroResearchUI0.plist")
hub("res/Module/HomePage_HeroResearchUI/HomePage_HeroResearchUI.ExportJson", "study", "Research",
    entry("researchBtn_Exp", "round-bottom-flask", "green", "Experience", "Brew experience from your finds and level up a hero.",
          RESEARCH_ENTRIES[0], 1.2),
    entry("researchBtn_Evolution", "upgrade", "blue", "Evolution", "Evolve a hero to raise the highest level they can reach.",
          RESEARCH_ENTRIES[1], 1.3, -1.5),
    entry("researchBtn_Convert", "cauldron", "purple", "Alchemy", "Transmute a hero into a different hero of the same rank.",
          RESEARCH_ENTRIES[2], 1.25, 25))
