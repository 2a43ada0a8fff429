-- Friends: the three lists, a request accepted, a search, a gift given, and gifts claimed up to the day's limit.
-- account: veteran
local FRIEND_LIST, REQUESTS, RECOMMENDED, REQUEST_FRIEND, CONFIRM, SEARCH = 20, 21, 22, 17, 18, 23
local GIFT, GIFTS, CLAIM, TEXT_TIP, FRIEND = 216, 214, 215, 10109, 11

login()
-- Two claims short of the day's limit.
server("player", {patch = {today = {staminaGifts = {claimed = 18}}}})

local opening = sent_by(function() open(FRIEND) wait "friendBtn" end)
expect({opening[1], opening[2], opening[3]}, {FRIEND_LIST, REQUESTS, RECOMMENDED})
advance(1)
local friends = #answer(FRIEND_LIST).buddy
expect(text "totalNumLable", friends .. "/" .. answer(FRIEND_LIST).max_num_buddies)
shot "friends-list"

-- The first friend gets stamina, and keeps the dimmed button over a change of tab.
local first = answer(FRIEND_LIST).buddy[1]
tap("friend" .. first.user_id .. "/giftStaminaBtn")
expect(request(GIFT).dest_user_id, first.user_id)
expect(state("friend" .. first.user_id .. "/giftStaminaBtn").bright, false)

tap "addBtn"
advance(1)
shot "friends-requests"
local asker = answer(REQUESTS).buddy[1]
tap("friend" .. asker.user_id .. "/agreeBtn")
expect({request(CONFIRM).dest_user_id, request(CONFIRM).confirm_op}, {tonumber(asker.user_id), 0})
wait_gone("friend" .. asker.user_id)

-- A stranger is asked.
local stranger = answer(RECOMMENDED).buddy[1]
tap("friend" .. stranger.user_id .. "/addNewFriendBtn")
expect({request(REQUEST_FRIEND).dest_user_id, request(REQUEST_FRIEND).action_src}, {tonumber(stranger.user_id), 1})
expect(payload(TEXT_TIP), localized "Friend_addSuccessCall")

tap "friendBtn"
advance(1)
expect(text "totalNumLable", (friends + 1) .. "/" .. answer(FRIEND_LIST).max_num_buddies)
expect(state("friend" .. first.user_id .. "/giftStaminaBtn").bright, false, "the gift stays given")

-- A search by a friend's name leaves that friend out.
tap "addBtn"
tap "inputBlock"
type_text(first.nick_name)
tap "searchBtn"
expect(request(SEARCH).query, first.nick_name)
advance(1)
expect(count("friend" .. first.user_id), 0, "a friend among the results")
shot "friends-search"

tap "staminaBtn"
advance(1)
local givers = answer(GIFTS).donated_info
expect(#givers >= 3, true, "three givers")
shot "friends-stamina"
local stamina = player().stamina
tap("friend" .. givers[1].user_id .. "/receiveBtn")
expect(request(CLAIM).pos, 0)
advance(1)
tap("friend" .. givers[2].user_id .. "/receiveBtn")
expect(request(CLAIM).pos, 0)
expect(answer(CLAIM).disable_recv, true)
expect(player().stamina, stamina + 4)
expect(payload(TEXT_TIP), localized "Friend_receiveStaminaMax")
advance(1)
expect(state("friend" .. givers[3].user_id .. "/receiveBtn").bright, false)

tap "goback"
expect(module(), 33)
