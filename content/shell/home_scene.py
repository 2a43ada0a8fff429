"""What the home scene itself shows."""

from content.kit import *

animation("res/BeginnerGuide/armatures/TheShopLights_Texiao.ExportJson",
    movement("Animation1", 6.6,
        [fx.pillar(tone, 170, 900).at(x, -400).during(0.08 + 0.16 * i, 0.5 + 0.16 * i)
         for i, (tone, x) in enumerate((("blue", -200), ("purple", 200), ("gold", 0)))],
        fx.rain("gold", 600, 26, height=800).at(0, -300),
        fx.burst("gold", 620).during(0.75)))

texts({
    "shop_unfinishedTrade": "A purchase of yours was not delivered. Collect it now?",
    "shop_deleteUnfinishTrade": "Forget this purchase? It cannot be collected afterwards.",
})
