/*
 * Puts the game behind failing, hanging and working connections and checks that it stays playable.
 * A check first probes a web address and then signs in; its outcome reaches the caller through one
 * of two callbacks, which append to a shared string, so order and repeats show. On failure a panel
 * offers to retry or cancel.
 */
#include "online/connection_gate.h"
#include "online/online_service.h"
#include "online_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

class ConnectionTest : public OnlineTest {
protected:
    // Must be called before the game is opened, so that the address and the 300 millisecond limit
    // are in place.
    void Probe(const std::string& url) {
        WriteDataFile("settings.yaml", fmt::format("probe: {{address: '{}', milliseconds: 300}}", url));
    }

    // The name is captured by value: the callbacks run long after this call, when a reference to
    // the argument would dangle.
    void PassGate(const std::string& name = "") {
        UIAuthManager::OnConnectionCheck([=, this] { heard += name + "restored "; },
                                         [=, this] { heard += name + "lost "; });
    }

    // Runs two frames before looking, so that a panel left from the last attempt is not taken for
    // the new one. The default of 2 seconds allows 120 frames.
    void AwaitPanel(float seconds = 2) {
        for (int frame = 0; frame < 2 || (frame < seconds * 60 && !IsShown("RetryConnection")); ++frame) RunFrames();
        Run("wait 0.4");
        ASSERT_TRUE(IsShown("RetryConnection") && IsShown("CancelConnection"));
        EXPECT_EQ(Get("Status:Text.text"), "Connection lost");
    }

    void ExpectTheGameToCopeWithProbe(const std::string& url) {
        Probe(url);
        OpenMenuOnPhone();
        Run("set pref:coinsCollected 70");
        PassGate();
        AwaitPanel();
        Run("touch tap RetryConnection");
        AwaitPanel();
        Run("touch tap CancelConnection\n expect UIAuthManager.isVisible == false\n scene yard");
        // Two attempts failed, but the caller hears of it once, on the cancel; a retry reports
        // nothing.
        EXPECT_EQ(heard, "lost ");
        Restart();
        Run("expect pref:coinsCollected == 70\n expect GooglePlayManager.isGoogleEnabled == false");
    }

    std::string heard;
};

TEST_F(ConnectionTest, ADesktopSignsInOnItsFirstLoadOnly) {
    OpenMenu();
    Run("expect GooglePlayManager.isGoogleEnabled == false\n scene yard\n expect GooglePlayManager.isGoogleEnabled == "
        "true");
    EXPECT_FALSE(Logged("Play Games is ready"));
    Run("scene main_menu\n expect GooglePlayManager.count == 1");
    EXPECT_TRUE(Logged("Play Games is ready"));
    EXPECT_FALSE(Logged("Banner loading start"));
}

TEST_F(ConnectionTest, OfTwoOverlappingChecksOnlyTheLaterGoesOnAndOnlyOnce) {
    const auto server = LoopbackServer::Http([](const std::string&) { return "a page long enough"; });
    WriteDataFile("settings.yaml", fmt::format("probe: {{address: '{}'}}", server.Url()));
    OpenMenu();
    PassGate("first ");
    // Lets the first check get under way, so that the second really overlaps it.
    RunFrames();
    PassGate("second ");
    Run("expect UIAuthManager.isVisible == true\n until UIAuthManager.isVisible == false 10\n wait 6");
    EXPECT_EQ(heard, "second restored ");
}

TEST_F(ConnectionTest, AProbeThatIsRefused) {
    ExpectTheGameToCopeWithProbe("http://127.0.0.1:1");
}

TEST_F(ConnectionTest, AProbeThatHangs) {
    // Accepts the connection and stays silent, so only the probe's own time limit can end the
    // wait.
    const auto server = LoopbackServer::Silent();
    ExpectTheGameToCopeWithProbe(server.Url());
}

TEST_F(ConnectionTest, AProbeThatSendsGarbage) {
    const auto server = LoopbackServer::Tcp("\x01\x02 this is no web page\r\n\r\n");
    ExpectTheGameToCopeWithProbe(server.Url());
}

TEST_F(ConnectionTest, ASignInThatNeverAnswersFailsAndThePadCanRetry) {
    OpenMenu();
    FlakyServices& services = UseFlakyServices();
    services.answersSignIn = false;
    PassGate();
    AwaitPanel(35);
    // Escape is pressed while the retry is running, and must not break it off: the panel still
    // says it is waiting and shows no cancel button.
    Run("pad plug\n pad tap 0\n pad tap 0\n wait 1\n key tap Escape");
    EXPECT_THAT(Get("Status:Text.text"), testing::StartsWith("Wait for reconnecting."));
    EXPECT_FALSE(IsShown("CancelConnection"));

    AwaitPanel(35);
    // The service recovers only after the second failure, so the single "restored" belongs to the
    // last retry.
    services.answersSignIn = true;
    Run("pad tap 0\n pad tap 0\n until UIAuthManager.isVisible == false 1");
    EXPECT_EQ(heard, "restored ");
}

TEST_F(ConnectionTest, TheQuickProbeDoubtsAFailureAndLeavesTheFlagAlone) {
    Probe("http://127.0.0.1:1");
    OpenMenu();
    // Set by hand to the opposite of what the probe will find, so that a change by the quick probe
    // would show.
    GooglePlayManager::isInternetExists = true;
    std::optional<bool> answer;
    GooglePlayManager::GetInternetStatusFaster([&](bool isOnline) { answer = isOnline; });
    Run("wait 12");
    // An empty optional means no answer yet, which differs from false. The failure is reported
    // only between 12 and 14 seconds.
    EXPECT_EQ(answer, std::nullopt);
    Run("wait 2\n expect GooglePlayManager.isInternetExists == true");
    EXPECT_EQ(answer, false);
}

TEST_F(ConnectionTest, DamagedRecordsAreSetAsideAndTheSignInStillWorks) {
    // Written before the game starts, so that it meets a file which is no database. The file is
    // kept under a new name, and the sign-in goes on with fresh records.
    WriteDataFile("services.db", std::string(4096, 'x'));
    OpenMenuOnPhone();
    Run("expect GooglePlayManager.isGoogleEnabled == true");
    EXPECT_TRUE(platform::Files::Exists(options.dataFolder / "services.db.damaged-1"));
}

}  // namespace
}  // namespace game
