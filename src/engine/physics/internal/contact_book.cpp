#include "engine/physics/internal/contact_book.h"

#include <algorithm>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine::physics {
namespace {

/// The calls of one kind of contact.
struct Calls {
    Contact enter;
    Contact stay;
    Contact exit;
};

Calls CallsOf(ContactBook::Kind kind) {
    using enum Contact;
    if (kind == ContactBook::Kind::Trigger) return {TriggerEnter, TriggerStay, TriggerExit};
    return {CollisionEnter, CollisionStay, CollisionExit};
}

}  // namespace

// The collider's entry knows its body unless something has changed since the index last looked; asking the collider
// means a search through the components of its object and of those above, twice for every contact in a crowd.
void ContactBook::Tell(Collider& own, Contact contact, Collider& other) {
    const Presence* presence = own.presence;
    const Ref<Body> body = presence && !presence->isStale ? Ref<Body>(presence->body) : own.AttachedBody();
    own.Owner().SendContact(contact, other);
    if (body && body->IsSimulated() && &body->Owner() != &own.Owner()) body->Owner().SendContact(contact, other);
}

void ContactBook::Report(Kind kind, const std::vector<Pair>& pairs) {
    const Calls calls = CallsOf(kind);
    std::vector<Pair>& book = Book(kind);

    std::vector<Pair> ended;
    std::ranges::set_difference(book, pairs, std::back_inserter(ended));
    for (const Pair pair : ended) {
        const auto place = std::lower_bound(book.begin(), book.end(), pair);
        if (place == book.end() || *place != pair) continue;  // An earlier handler ended it.
        book.erase(place);
        Post(calls.exit, pair);
        DeliverAll();
    }
    for (const Pair pair : pairs) {
        Presence* first = index.Find(pair.first);
        Presence* second = first ? index.Find(pair.second) : nullptr;
        if (!second) continue;  // An earlier handler disabled one of them.
        const auto place = std::lower_bound(book.begin(), book.end(), pair);
        const bool isNew = place == book.end() || *place != pair;
        if (isNew) book.insert(place, pair);
        notices.push_back({isNew ? calls.enter : calls.stay, first->collider, second->collider});
        DeliverAll();
    }
}

void ContactBook::Withdraw(Presence& presence) {
    const auto involves = [&](Pair pair) { return pair.first == presence.id || pair.second == presence.id; };
    for (const Kind kind : {Kind::Trigger, Kind::Collision}) {
        for (const Pair pair : Book(kind)) {
            if (involves(pair)) Post(CallsOf(kind).exit, pair);
        }
        std::erase_if(Book(kind), involves);
    }
    index.Remove(presence);
    DeliverAll();
}

void ContactBook::Post(Contact contact, Pair pair) {
    notices.push_back({contact, index.Find(pair.first)->collider, index.Find(pair.second)->collider});
}

void ContactBook::DeliverAll() {
    if (std::exchange(isDelivering, true)) return;  // A handler caused these; they wait until it has returned.
    for (; !notices.empty(); notices.pop_front()) {
        const Notice& notice = notices.front();
        Tell(notice.first, notice.contact, notice.second);
        Tell(notice.second, notice.contact, notice.first);
    }
    isDelivering = false;
}

}  // namespace engine::physics
