/*
 * Plays the daily gift from a phone's menu against loopback time servers and checks what it pays
 * and stores. StartWith points the settings at one server's port and starts the game; a test then
 * opens the calendar and asks for the gift, in that order. Stored preferences outlive such a
 * restart, so a test can change the server's date and see how an earlier claim weighs on the next
 * one. ServerDate::Parse is also tested by itself on good and broken replies.
 */
#include "online/daily_bonus/daily_bonus.h"

#include "online_test.h"
#include "support/loopback_server.h"

namespace game {
namespace {

// Puts `date` in the second field of a time server's reply and keeps the rest fixed, so replies
// differ in nothing but the date.
std::string Daytime(const std::string& date) {
    return fmt::format("\n60324 {} 12:30:05 00 0 0 1.0 UTC * \n", date);
}

class DailyBonusTest : public OnlineTest {
protected:
    /// Starts the game, or starts it again, with this time server.
    void StartWith(int port) {
        WriteDataFile("settings.yaml", fmt::format("timeServer: {{host: 127.0.0.1, port: {}}}", port));
        options.device.kind = platform::DeviceKind::Phone;
        Restart();
        OpenMenu();
    }

    void OpenCalendar() { Run("touch tap DailyGift\n wait 0.5"); }
    void AskForGift() { Run("touch tap ClaimGift\n wait 0.5\n touch tap ModalYes\n wait 0.5"); }

    // Needs the calendar open, since it asks for a gift first and then counts the cards.
    void ExpectNoVideo() {
        AskForGift();
        Run("expect ServiceCard.count == 0");
    }

    std::string ClaimedDays() { return Get(fmt::format("pref:{}", TimeEvent::currentDayKey)); }
};

TEST(ServerDate, OnlyARealDateWithATimeIsTaken) {
    EXPECT_EQ(ServerDate::Parse(Daytime("24-02-29")), (ServerDate{24, 2, 29}));
    // Neither a blank first line nor Unix line ends are required, and a leap second, 60, counts as
    // a time.
    EXPECT_EQ(ServerDate::Parse("1 25-12-31 23:59:60\r\n"), (ServerDate{25, 12, 31}));
    // In turn: no leap year, month 13, month 0, no day, a four-digit year, a letter in the day,
    // and no digits at all.
    for (const char* date : {"23-02-29", "24-13-01", "24-00-10", "24-01", "2024-01-15", "24-01-1x", "--"}) {
        EXPECT_EQ(ServerDate::Parse(Daytime(date)), std::nullopt) << date;
    }
    for (const char* reply : {"", "\n", "60324 24-01-15", "60324 24-01-15 noon"}) {
        EXPECT_EQ(ServerDate::Parse(reply), std::nullopt) << reply;
    }
}

TEST_F(DailyBonusTest, ItPaysOnceForEachServerDateAndOnlyForAWholeVideo) {
    const auto monday = LoopbackServer::Tcp(Daytime("24-01-01"));
    StartWith(monday.Port());
    EXPECT_FALSE(Logged("Данные загружены")) << "the menu must not ask the server by itself";
    OpenCalendar();
    AskForGift();
    // Waits as long as the whole video below is given, so a payment that merely came late would
    // show up here.
    Run("touch tap CloseVideo\n wait 7");
    EXPECT_EQ(ClaimedDays(), "0");

    AskForGift();
    // The coins are expected before TakeGift is tapped: the end of the video pays, not the tap.
    Run("wait 7\n expect pref:coinsCollected == 100\n touch tap TakeGift");
    ExpectNoVideo();
    StartWith(monday.Port());
    OpenCalendar();
    ExpectNoVideo();

    const auto tuesday = LoopbackServer::Tcp(Daytime("24-01-02"));
    StartWith(tuesday.Port());
    OpenCalendar();
    // By the keys this time. The question starts on its other answer.
    Run("key tap Return\n key tap Return\n wait 0.5\n key tap LeftArrow\n key tap Return\n wait 7");
    Run("expect pref:Item_Health == 2\n expect pref:coinsCollected == 100");
    EXPECT_EQ(ClaimedDays(), "2");
}

TEST_F(DailyBonusTest, TheWholeCalendarPaysOutAndThenShowsNoVideoForNothing) {
    const auto server = LoopbackServer::Tcp(Daytime("24-01-15"));
    StartWith(server.Port());
    OpenCalendar();
    const engine::Ref<DailyBonus> bonus = engine::FindFirst<DailyBonus>();
    // All ten calls fall on one server date, so CheckBonus itself does not hold the calendar to
    // one day per date; the eleventh finds nothing left.
    for (int day = 1; day <= 10; ++day) EXPECT_TRUE(bonus->CheckBonus(true)) << day;
    EXPECT_FALSE(bonus->CheckBonus(true));
    Run(R"(expect pref:coinsCollected == 1000
           expect pref:Item_Health == 6
           expect pref:Item_Energy == 2
           expect pref:Item_Immortality == 1
           expect pref:Item_SiviCupcake == 1
           expect pref:CharSivi == 100
           expect pref:CharZorun == 100)");
    ExpectNoVideo();
}

TEST_F(DailyBonusTest, ABadTimeServerGetsRetryAndCancelAndChangesNothing) {
    const auto good = LoopbackServer::Tcp(Daytime("24-01-15"));
    StartWith(good.Port());
    OpenCalendar();
    // Leaves one claimed day, 100 coins and begin day 15, which every failing server below must
    // leave as they are.
    Run("call DailyBonus.CheckBonus false");

    const auto hanging = LoopbackServer::Silent();
    const auto garbage = LoopbackServer::Tcp("what 99-99-99 time is it");
    // Starts with a valid new date, so taking it in spite of its endless tail would move the begin
    // day away from 15.
    const auto endless = LoopbackServer::Tcp(Daytime("24-01-16") + std::string(100'000, 'x'));
    const int refusing = 1;
    for (const int port : {refusing, hanging.Port(), garbage.Port(), endless.Port()}) {
        StartWith(port);
        OpenCalendar();
        EXPECT_TRUE(IsShown("RetryConnection")) << port;
        Run("touch tap CancelConnection\n expect pref:DailyBonusBeginDay == 15\n expect pref:coinsCollected == 100");
        EXPECT_FALSE(IsShown("Calendar"));
        EXPECT_EQ(ClaimedDays(), "1");
    }
}

}  // namespace
}  // namespace game
