/*
 * Makes a card from a named template and, when it has a length, plays it by real time until it
 * finishes; Dismiss ends it sooner through the same Finish.
 */
#include "platform/services/service_card.h"

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services/provider.h"

namespace platform {

using namespace engine;

DESCRIBE(ServiceCard, FIELDS(length, progressBar, caption), METHODS(Finish, Dismiss));

bool ServiceCard::Exists(std::string_view templateName) {
    const Template design = FindTemplate(templateName);
    return design && design->Get<ServiceCard>();
}

Ref<ServiceCard> ServiceCard::Open(std::string_view templateName) {
    if (!Exists(templateName)) return nullptr;
    const Ref<GameObject> card = FindTemplate(templateName).Create();
    card->KeepAcrossScenes();
    return card->Get<ServiceCard>();
}

void ServiceCard::Finish(int outcome) {
    // The exchange leaves onFinished empty, so a second Finish cannot report another outcome.
    Answers::Post(std::exchange(onFinished, nullptr), outcome);
    Owner().Destroy();
}

void ServiceCard::OnFrame() {
    if (length <= 0) return;
    played += Time::RealDelta();
    progressBar->SetFill(played / length);
    // Rounded up: with a length of 5 and 3.2 played it shows 2.
    caption->text = fmt::format("{:.0f}", std::ceil(std::max(length - played, 0.0f)));
    if (played >= length) Finish(kPlayedThrough);
}

}  // namespace platform
