#pragma once

#include "engine/core/world.h"
#include "interface/interface_test.h"
#include "platform/services/local_game_services.h"

/// Game services that let the game down in the ways that the embedded ones never do.
class FlakyServices : public platform::LocalGameServices {
public:
    using LocalGameServices::LocalGameServices;

    bool reachable = true;
    bool answersSignIn = true;
    bool loadsScores = true;
    /// The place in every request for profiles that is answered with a gap.
    std::optional<std::size_t> missingProfile;

    bool IsReachable() const override { return reachable; }

    void Authenticate(Answer answer) override {
        if (answersSignIn) LocalGameServices::Authenticate(answer);
    }

    void LoadScores(const std::string& boardId, BoardAnswer answer) override {
        loadsScores ? LocalGameServices::LoadScores(boardId, answer) : platform::Answers::Post(answer, std::nullopt);
    }

    void LoadUserNames(const std::vector<std::string>& userIds, std::function<void(UserNames)> answer) override {
        LocalGameServices::LoadUserNames(userIds, [this, answer](UserNames names) {
            if (missingProfile && *missingProfile < names.size()) names[*missingProfile].reset();
            answer(names);
        });
    }
};

class OnlineTest : public InterfaceTest {
protected:
    void OpenMenu() { Run("until scene == main_menu 5\n wait 1.5"); }

    void OpenMenuOnPhone() {
        options.device.kind = platform::DeviceKind::Phone;
        OpenMenu();
    }

    void SignIn() { Run("call GooglePlayManager.Begin\n until GooglePlayManager.isGoogleEnabled == true 2"); }

    /// They take over from the embedded services, signed out.
    FlakyServices& UseFlakyServices() {
        return engine::World::Current().Add<FlakyServices>(options.dataFolder / "services.db");
    }

    static platform::GameServices& Services() { return platform::GameServices::Active(); }
};
