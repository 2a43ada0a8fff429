-- The player's own profile, which needs no request, and a friend's, from which the friend is removed.
-- account: veteran
local home = require "home"
local PROFILE, SIGNATURE, FRIEND_LIST, DELETE_FRIEND, FRIEND = 64, 98, 20, 19, 11

login()
local asked = sent_by(function() home.open "profile" end)
wait "infoBg/name"
expect(times_sent(PROFILE), 0, "the own profile is filled at once")
expect(#asked, 0)
expect(text "infoBg/name", player().name)
expect(visible "showOptionBtn", true)
expect(visible "delFriendBtn", false)
expect(text "winningTxt", "100%")
expect(visible "zhandouliLabel", true)
shot "profile-own"

-- A second hero, and the item on its first place.
tap "mul/hero2Btn"
expect(state("mul/hero2Btn").bright, false)
tap "EquipBg/Slot1"
wait ":EquipDetailPopUpUI"
tap ":EquipDetailPopUpUI/Close"
wait_gone ":EquipDetailPopUpUI"

tap "showInfoButton"
advance(0.5)
tap "signBtn"
type_text "Looking for a guild!\n"
expect(times_sent(SIGNATURE), 1)
expect(answer(SIGNATURE).signature, "Looking for a guild!")
expect(text "signTxt", "Looking for a guild!")
shot "profile-signature"

tap "showOptionBtn"
advance(0.5)
expect(visible ":OptionUI", true)
tap ":OptionUI/closeButton"
tap "title/closeBtn"
wait_gone ":OtherInfoUI"

-- A friend's profile comes from the server, and offers to unfriend.
open(FRIEND)
wait "friendBtn"
advance(1)
local friend = answer(FRIEND_LIST).buddy[1]
tap("friend" .. friend.user_id .. "/HeadImagezhezhao")
wait "infoBg/name"
expect(request(PROFILE).dest_user_id, friend.user_id)
expect(text "infoBg/name", friend.nick_name)
expect({visible "delFriendBtn", visible "showOptionBtn", visible "signBtn"}, {true, false, false})
expect(state("EquipBg/clothesBtn").touchable, false)
shot "profile-friend"
tap "delFriendBtn"
tap ":VNAlertView/okButton"
expect(request(DELETE_FRIEND).dest_user_id, friend.user_id)
expect(visible "delFriendBtn", false)
tap "title/closeBtn"

-- The own profile's dress-up button leads to the avatar shop, and the profile goes.
open(33)
home.open "profile"
wait "infoBg/name"
tap "EquipBg/clothesBtn"
wait_until(function() return module() == 25 end)
expect(count ":OtherInfoUI", 0)
