-- An answer that comes behind more pushes than the game takes in at once.
-- account: veteran
local home = require "home"
local FILLER = 999  -- a push that nothing in the game listens to
local PUSHES = 16  -- of 1 MB each: four times what the hand-over queue holds

login()
local filler = string.rep("a", 1048576)
for i = 1, PUSHES do server("push", {command = FILLER, body = {filler = filler}}) end
home.open "mail"
wait "mailListBlock/backgroundButton"
expect(posted(FILLER), PUSHES)
expect(#answer(FILLER).filler, #filler)
