#include "online/online_service.h"

#include "engine/core.h"

namespace game {
using namespace engine;

Routine GooglePlayManager::CheckInternetConnection(ReturnResult returnResult) {
    co_await reConnectionGoogle;
    returnResult(isGoogleEnabled());
}

DESCRIBE(GooglePlayManager, STATICS(manager));

}  // namespace game
