-- Looks at the arena's top twenty, reads the rules and trades prestige for an item.
-- account: veteran
login()
tap "guildBtn"
wait ":ArenaUI"
settle()

tap "content/leftBtn"
wait ":TopRankPanel"
advance(0.5)
expect(#answer(120).top_pvp_user, 20)
expect(text ":TopRankCell[4]/noLabel/value", "4", "the first three have medals instead")
shot "arena-top20"
tap "topListContainer/closeOverBtn"
advance(0.5)
wait_gone ":TopRankPanel"

tap "headInfo/Button_1631"
wait ":ArenaRenaLayer"
shot "arena-rules"
tap ":ArenaRenaLayer"
wait_gone ":ArenaRenaLayer"

tap "content/rightBtn"
wait ":ExchangeUI"
advance(0.5)
shot "arena-exchange"
local prestige = player().prestige
-- The list opens at the last entry that the grade allows, so the first is out of sight.
tap ":CPrestigeAwardCell[2]/exchangeBtn"
expect(request(122).award_id, 2)
expect(player().prestige, prestige - 40)
wait ":AwardPopUI"
shot "arena-exchanged"
