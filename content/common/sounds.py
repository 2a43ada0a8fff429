"""Sound effects. Most stay within C major pentatonic, so that they agree with each other and with the music."""

from content.kit import *
from content.kit.synth import crash, glide, notes, shimmer, thud, whoosh


def strikes(score, step, at=0):
    return notes("anvil", score, step, 0.2, at, 0.7)


def fanfare(score, step=0.12, at=0):
    return notes("horn", score, step, 0.08, at, 0.6) + notes("bell", score, step, 0.5, at, 0.35)


# Controls
sound("sound_button", notes("wood", "E5+E6", 0.08, 0), volume=0.28, echo=0)
sound("sound_ok", notes("harp", "G5 C6", 0.07, 0.2), volume=0.3)
sound("sound_cancel", notes("wood", "D5 G4", 0.06, 0.08), volume=0.28, echo=0.1)
sound("sound_open", whoosh(600, 1800, 0.14, volume=0.25), notes("harp", "C5 G5", 0.05, 0.2, at=0.04), volume=0.3)
sound("sound_selectItem", notes("wood", "A5", 0.1, 0), volume=0.25, echo=0.1)
sound("sound_leftSlide", whoosh(2000, 600, 0.22), volume=0.2, echo=0)
sound("sound_rightSlide", whoosh(600, 2000, 0.22), volume=0.2, echo=0)
sound("sound_jiuguan", thud(120), notes("bell", "E6 C6 E6", 0.09, 0.4, at=0.05, volume=0.5))
sound("sound_createrole", fanfare("C4 G4 C5+E4 - - -"), shimmer(0.3))

# Items and money
sound("sound_pickitem", glide("wood", 500, 1100, 0.12), notes("bell", "E6", at=0.06, volume=0.5), volume=0.3)
sound("sound_equip", crash(3000, 0.07), strikes("G4 C5", 0.06), volume=0.32, echo=0.15)
sound("sound_takeOffEquip", whoosh(1500, 500, 0.14), strikes("E4", 0.06, at=0.08), volume=0.28, echo=0.1)
sound("sound_BuyOrSaleItem", notes("anvil", "A6 E6 G6 C7", 0.045, 0.16), volume=0.28)
sound("sound_receiveItemsInMailOrReward", notes("harp", "C5 E5 G5 C6", 0.06), shimmer(0.2))
sound("sound_congratulationforget", fanfare("G4 C5 E5 G5+C5 - -", 0.1), shimmer(0.35))
sound("sound_chargeSuccess", notes("anvil", "C7 G6 A6 E6 C7 A6 G6 C7", 0.05, 0.15, volume=0.4), fanfare("E5 G5 C6 - -", 0.1, 0.25))

# The smithy and the workshop
sound("sound_powerup", strikes("A5 A5 C6", 0.24), thud(), thud(at=0.24), thud(at=0.48))
sound("sound_powerupSuccess", strikes("C6", 0.1), fanfare("E5 G5 C6 -", 0.09, 0.1))
sound("sound_powerupFail", crash(1200, 0.3), notes("horn", "E4 Eb4 C4 -", 0.16, 0.1, 0.1, 0.6), volume=0.32)
sound("sound_quencing", strikes("G5", 0.1), glide("wind", 4500, 2500, 0.7, 0.08, 0.4), volume=0.3)
sound("sound_addhole", notes("anvil", "E6 E6 E6", 0.09, 0.03, volume=0.5), notes("bell", "A6", at=0.32), volume=0.32)
sound("sound_combineContinue", notes("bell", "D5 G5 A5", 0.06, 0.25), volume=0.28)
sound("sound_combineSuccess", whoosh(400, 3000, 0.3), notes("bell", "G5+D6 C6+G6", 0.1, 0.7, 0.25))

# Heroes
sound("sound_heroChanged", whoosh(900, 1700, 0.14), notes("harp", "D5", at=0.08, ring=0.15), volume=0.25)
sound("sound_hero_onStage", thud(), fanfare("G4 C5 -", 0.1))
sound("sound_hero_upgradeDone", notes("harp", "C5 D5 E5 G5 A5 C6+E6", 0.055, 0.5))
sound("sound_hero_convertToExp", notes("flute", "C5 G4 E5 C5 G5 E5 C6", 0.06, 0.05), volume=0.3)
sound("sound_hero_convertToJade", crash(3500), notes("bell", "A6 E6 D6 A5", 0.07, 0.5, 0.05), volume=0.32)
sound("sound_heroEvolute", glide("pad", 196, 784, 1.2), whoosh(300, 3200, 1.2, volume=0.35))
sound("sound_evolutionSuccess", thud(), fanfare("C5 E5 G5 . E5 C6+G5 - - -", 0.1), shimmer(0.55))
sound("sound_breakSuccess", crash(length=0.4), thud(110, 0.4), fanfare("A4 D5 E5 A5+E5 - -", 0.11, 0.15))
sound("sound_feedHeroBtn", thud(320, 0.09), thud(280, 0.09, 0.13), notes("flute", "E5 A5", 0.08, 0.05, 0.26, 0.6), volume=0.3)
sound("sound_churchEat", notes("pad", "A4+E5", 0.5), notes("harp", "E6 C6 A5 E5", 0.07), volume=0.3)
sound("sound_churchStar", notes("bell", "E6 A6", 0.09, 0.9), volume=0.3, echo=0.6)
sound("sound_linkSuccess", notes("flute", "C5 - G5 -", 0.11, 0.2), notes("harp", "G4 E5 D5 C6+E5", 0.11))
sound("sound_showLinkSkillPop", notes("harp", "A4 E5 A5", 0.06), shimmer(0.12), volume=0.3)
sound("sound_skillGetNew", whoosh(), notes("bell", "D5 A5 D6 E6+A6", 0.08, 0.6, 0.12))
sound("sound_ExtractCardMove", crash(2600, 0.06), whoosh(1200, 3000, 0.12, 0.02), volume=0.2, echo=0)
sound("sound_ExtractCardOpenBox", glide("horn", 90, 130, 0.3, volume=0.4), thud(at=0.28), shimmer(0.34, 0.5))
sound("sound_ExtractCardCallHero", whoosh(400, 2600, 0.35), notes("bell", "C5+G5+E6", ring=0.9, at=0.3))
sound("sound_ExtractCardCallNewHero", whoosh(300, 3000, 0.4), fanfare("G4 G4 C5+E5 - D5 G5+E5+C5 - - -", 0.11, 0.3), shimmer(0.9))

# Battle
sound("sound_hit", thud(190, 0.16), crash(1600, 0.1), echo=0.1)
sound("sound_qiangji", whoosh(700, 2200, 0.1), thud(130, 0.35, 0.08), crash(1300, 0.3, 0.08), volume=0.5)
sound("sound_shifa", glide("flute", 330, 990, 0.35, volume=0.6), shimmer(0.15), volume=0.32)
sound("sound_reinforcementsApear", notes("horn", "D4 A4 - D5 - -", 0.11, 0.1), thud(), thud(at=0.33))
sound("sound_battleWin", fanfare("G4 G4 G4 C5+E4 - - E5+G4 - D5 G5+E5+C5 - - - - -"), thud(at=0.36), thud(at=1.08), volume=0.45)
sound("sound_battleLose", notes("horn", "E4 - D4 - C4 - B3 - A3+E3 - - - -", 0.16, 0.2), thud(90, 0.6, 1.28), volume=0.35)
sound("sound_battleOverUpgrade", notes("harp", "C4 G4 C5 E5 G5", 0.05), fanfare("C5+G5 - D5+A5 E5+C6 - - -", 0.1, 0.25), shimmer(0.6))

# Skills, for the animation table to choose from
sound("sound_slash", whoosh(3800, 900, 0.16, volume=1), strikes("D6", 0.05, at=0.08), volume=0.35, echo=0.1)
sound("sound_arrow", glide("harp", 260, 200, 0.1), whoosh(3200, 1600, 0.18), thud(260, 0.1, 0.18), volume=0.35, echo=0.1)
sound("sound_fire", whoosh(250, 1100, 0.45, volume=1), crash(800, 0.5, 0.2), thud(100, 0.4, 0.2))
sound("sound_ice", crash(4500, 0.2), notes("anvil", "E7 A6 D7 G6", 0.04, 0.25, volume=0.5), volume=0.32)
sound("sound_thunder", crash(4000, 0.08), crash(2500, 0.12, 0.06), crash(350, 0.9, 0.1, 1.2), thud(80, 0.6, 0.1), volume=0.45)
sound("sound_quake", thud(90, 0.5), thud(70, 0.6, 0.16), crash(220, 0.8), volume=0.5)
sound("sound_wind", whoosh(400, 1600, 0.4), whoosh(1800, 500, 0.5, 0.25), volume=0.3)
sound("sound_poison", *(glide("wood", hertz, hertz * 2, 0.1, i * 0.07) for i, hertz in enumerate((220, 310, 180, 350, 260))), volume=0.3)
sound("sound_dark", glide("horn", 150, 70, 0.7), glide("pad", 212, 99, 0.7), whoosh(900, 200, 0.6), volume=0.35)
sound("sound_holy", notes("pad", "C5+G5+E6", 0.8), shimmer(0.2), volume=0.32, echo=0.5)
sound("sound_heal", notes("flute", "E5 G5 C6 -", 0.09, 0.2), shimmer(0.15, 0.2), volume=0.3)
sound("sound_shield", strikes("C4+G4", 0.3), glide("pad", 262, 392, 0.5), volume=0.32)

# What heroes say: a motif for each temper
sound("sound_voiceKnight", notes("horn", "C4 G4 - E4 G4 -", 0.1, 0.05), volume=0.25)
sound("sound_voiceMage", notes("bell", "A5 D6 C6 E6", 0.12), volume=0.22)
sound("sound_voiceRogue", notes("harp", "E5 . D5 E5 A4", 0.08, 0.1), volume=0.25)
sound("sound_voiceBeast", glide("horn", 110, 165, 0.25), glide("horn", 165, 82, 0.45, 0.22), whoosh(400, 250, 0.6), volume=0.28)
sound("sound_voiceMaiden", notes("flute", "G5 A5 E5 - G5 -", 0.11, 0.08), volume=0.22)

# The arena and its wheel
sound("arena_find", notes("bell", "A5 . A5 . D6", 0.11, 0.3), volume=0.3, echo=0.6)
sound("arena_nomatched", notes("wood", "G4 E4 C4", 0.13, 0.15), volume=0.3)
sound("arena_startPromotion", thud(), thud(at=0.15), notes("horn", "A3+E4 - - D4+A4 - - -", 0.13, at=0.3))
sound("arena_promotion", fanfare("D5 D5 G5 - A5 - C6+G5 - - -", 0.11), thud(at=0.66), shimmer(0.7))
sound("arena_background", *(thud(95, 0.35, beat) for beat in (0, 0.3, 1.2, 1.5, 1.8)), notes("pad", "A2+E3", 2.4, 1, volume=0.3),
      volume=0.2, loop=2.4)
sound("sournd_wheelling", notes("wood", "C6 A5 " * 4, 0.08, 0), volume=0.16, echo=0, loop=0.64)

# Whack-a-mole
sound("WhacAMole_readGo", notes("flute", "G4 . G4 . G5+C5 - -", 0.2, 0), volume=0.32)
sound("WhacAMole_hitMole", thud(300, 0.1), glide("wood", 700, 1500, 0.14, 0.03), volume=0.35, echo=0.1)
sound("WhacAMole_hitpolice", thud(), notes("flute", "A6 F6 A6 F6", 0.07, 0, 0.05, 0.6), volume=0.28)
sound("WhacAMole_miss", glide("flute", 620, 300, 0.22), volume=0.2, echo=0.1)
sound("WhacAMole_willOver", notes("bell", "E6 E6 . E6 E6 . E6 E6", 0.11, 0.08), volume=0.26)
