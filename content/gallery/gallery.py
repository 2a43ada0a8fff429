"""The kit on show, to copy from and to look at after changing it. The game never loads these files."""

from content.kit import *


def mail_row(glyph, tone, title, text):
    return plate("", decor(art.icon(glyph, tone, 84), left=16), caption(title, pt=26, left=118, top=18),
                 paragraph("", text, pt=20, color=MUTED, left=118, right=20, top=58), caption("12/26", pt=18, color=GREEN, right=18, top=16),
                 h=116)


layout("res/Gallery/Window.ExportJson",
       backdrop("night", dim=0.3),
       row(chip("gold", "gold", "48,200"), chip("diamonds", "diamond", "360"), chip("stamina", "stamina", "84/120"), left=20, right=20, top=16),
       window("window", "Mailbox",
              row(tab("system", "System", bright=False), tab("battle", "Battle", badge("")), gap=8, left=22, top=54),
              column(mail_row("open-treasure-chest", "orange", "Welcome gift", "A little something for the road ahead."),
                     mail_row("laurels-trophy", "purple", "Arena season reward", "You finished the season in Silver II."),
                     left=20, right=20, top=126, gap=8),
              parchment("", paragraph("", "Where the code sets dark text, the surface under it is parchment.", color=INK, fill=18),
                        left=20, right=20, top=376, h=96),
              heading("Rewards", top=484), divider(left=40, right=40, top=522),
              row([item_frame("", decor(art.icon(glyph, quality, 76)), bitmap_label("", "res/CommonUI/common_totalNum.fnt", "12", right=6, bottom=0))
                   for quality, glyph in enumerate(("fishing-pole", "health-potion", "broadsword", "crystal-ball", "crown"), 1)], top=546),
              row(check_box("agree", selected=True), input_box("name", "Your name", w=250), bar("progress", percent=60, w=180), gap=30, bottom=108),
              row(button("delete", "Delete", colour="red", w=170), button("later", "Later", bright=False, w=170),
                  button("claim", "Claim", colour="amber", live=True, w=170), left=24, right=24, bottom=24),
              close="close", left=10, right=10, top=100, bottom=16))

layout("res/Gallery/Scene.ExportJson",
       backdrop("dusk"),
       row(medal("rewards", "present", "Rewards", diameter=68), medal("mail", "envelope", "Mail", diameter=68), left=16, top=0),
       back_button("back", right=16, top=20),
       decor(art.ribbon("Victory"), top=150),
       decor(art.card("wizard-face", "blue", "Orrin"), x=-196, y=-10, scale=0.62),
       decor(art.card("wolf-head", "green", "Greyfang"), x=196, y=-10, scale=0.62),
       decor(art.card("visored-helm", "orange", "Sir Aldous"), y=10, scale=0.82),
       row(medal("tavern", "beer-stein", "Tavern", diameter=96), button("go", "Adventure", colour="amber", size=(262, 88)),
           medal("arena", "crossed-swords", "Arena", diameter=96), left=40, right=40, bottom=150),
       panel("", row([medal("", glyph, text, diameter=78) for glyph, text in (
           ("anvil-impact", "Smithy"), ("spell-book", "Research"), ("shop", "Shop"), ("fishing-pole", "Fishing"), ("church", "Church"),
           ("vertical-banner", "Guild"))], left=40, right=40, top=-6), left=-20, right=-20, bottom=-20, h=164))

animation("res/Gallery/Effects.ExportJson",
          movement("burst", 1, fx.burst("gold", 400)),
          movement("frost", 1, fx.rain("ice", bit="snowflake-2", height=260), fx.ring("ice", 400, flat=0.4).during(0.4)),
          movement("slash", 1, fx.slash("red", 420), fx.slash("orange", 420).mirrored().during(0.35)),
          movement("bolt", 1, fx.bolt("purple", 360).at(0, -120)),
          movement("pillar", 1, fx.pillar("green").at(0, -120), fx.rise("green", bit="health-normal").at(0, -120)),
          movement("gather", 1, fx.gather("teal", 420).during(0, 0.6), fx.smoke().during(0.5)),
          movement("prize", 2, fx.rays(), fx.pop(art.icon("crown", "orange", 130)), fx.sparkle(size=300), loop=True),
          movement("fire", 1, fx.flames(size=160).at(-110, -80), fx.projectile("blue").at(120, 60), loop=True),
          movement("notice", 2, part(art.slot(160)), fx.border(size=(160, 160)), fx.orbit("pink", 380, flat=0.4), loop=True))
