#pragma once

// The reply to someone who asks to be a friend, or to join the guild.
enum class ConfirmOP : int { Accept = 0, Refuse = 1 };
