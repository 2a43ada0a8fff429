#include "sandbox/rules/Mailbox.h"

#include <algorithm>

#include "sandbox/core/Records.h"
#include "sandbox/core/World.h"

namespace sandbox {
namespace {

constexpr std::size_t mailsKept = 60;

// Goods are never thrown away, so a box full of them goes on growing.
void makeRoom(std::vector<Mailbox::Entry>& mails) {
    if (mails.size() < mailsKept) return;
    const auto oldest = std::ranges::find(mails, false, &Mailbox::Entry::holdsGoods);
    if (oldest != mails.end()) mails.erase(oldest);
}

}  // namespace

std::uint64_t sendMail(Player& player, const Letter& letter) {
    const auto id = player.world().nextId();
    if (player.simulated) return id;

    auto& mails = player.state<Mailbox>().mails;
    makeRoom(mails);
    mails.push_back({.id = id, .letter = letter, .sentAt = player.world().now()});
    pushTodo(player);
    return id;
}

}  // namespace sandbox
