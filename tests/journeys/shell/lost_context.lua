-- The GL context is taken away, as a phone does to an app in the background, on the friends list, whose heads are
-- drawn into textures of their own: every picture comes back as it was.
-- account: veteran
local FRIEND_LIST, FRIEND = 20, 11

login()
open(FRIEND)
wait "friendBtn"
advance(1)
local head = "friend" .. answer(FRIEND_LIST).buddy[1].user_id .. "/avatarPanel"
wait(head)

local before = {picture(head), picture "friendBtn", picture "totalNumLable"}
expect(before[1].colours > 50, true, "a head is drawn")
shot "lost-context-before"

lose_context()
advance(0.5)
expect({picture(head), picture "friendBtn", picture "totalNumLable"}, before)
shot "lost-context-after"

-- What is made after the loss is drawn too.
tap "addBtn"
advance(1)
local asker = "friend" .. answer(21).buddy[1].user_id .. "/avatarPanel"
expect(picture(asker).colours > 50, true, "a head made in the new context")
