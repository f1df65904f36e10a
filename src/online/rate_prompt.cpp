#include "online/rate_prompt.h"

#include <utility>

#include "platform/preferences.h"

namespace game {

DESCRIBE(UIPleaseRate, FIELDS(background, rateWithText), STATICS(pleaseRate), METHODS(Close));

void UIPleaseRate::Show(ReturnCycle returnCycle) {
    if (platform::Preferences::GetInt("IsRated") == 1) return returnCycle();
    if (!pleaseRate) return;
    pleaseRate->returnCycle = std::move(returnCycle);
    pleaseRate->background->SetActive(true);
}

void UIPleaseRate::ShowWithText(ReturnCycle returnCycle) {
    if (!pleaseRate) return;
    pleaseRate->returnCycle = std::move(returnCycle);
    pleaseRate->rateWithText->SetActive(true);
}

void UIPleaseRate::Close() {
    background->SetActive(false);
    rateWithText->SetActive(false);
    if (const ReturnCycle goOn = std::exchange(returnCycle, nullptr)) goOn();
}

}  // namespace game
