#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core.h"
#include "online/daily_bonus/rewards.h"

namespace game {

/// A date as a daytime server gives it, with a year of two digits.
struct ServerDate {
    int year = 0;
    int month = 0;
    int day = 0;

    /// From a reply such as "60324 24-01-15 12:30:05 ...". Nothing unless it holds a real date and a time.
    static std::optional<ServerDate> Parse(std::string_view reply);

    bool operator==(const ServerDate&) const = default;
};

/// Gives the next day's rewards once for each date. The date is a server's, since the device's clock can be set.
/// Its queries hold up the game for a moment, so it belongs on an object that sleeps until it is wanted.
class DailyBonus : public engine::Component {
public:
    std::vector<TimeEvent> timeEvents;
    /// For developers: every check starts the calendar over.
    bool Infinity = false;
    // Where the date of the last claim is stored.
    std::string YearKey = "DailyBonusBeginYear";
    std::string MonthKey = "DailyBonusBeginMonth";
    std::string DayKey = "DailyBonusBeginDay";

    /// A claim has been made since it was last enabled.
    bool isPressed = false;
    /// Whether the server answered the last `CheckDay`.
    bool isDateKnown = false;

    /// Asks the server, and answers whether its date is another than that of the last claim.
    bool CheckDay();
    /// Claims, and answers whether anything was given. A test claims for a made-up date that is always new.
    bool CheckBonus(bool test);
    int GetCurrentDay() const;
    /// Empty after the last day.
    std::vector<TimeEvent> NextRewards() const;
    /// Asks the server for the date. After a failure, the last good one stays.
    bool Request();
    void UpdateCalendar() {}

private:
    void OnEnable() override { isPressed = false; }
    void OnStart() override { SetUp(); }

    bool SetUp();
    void BeginCalendar();
    bool Claim(const ServerDate& today);
    ServerDate LastClaim() const;
    void SetLastClaim(const ServerDate& claimed) const;

    std::optional<ServerDate> date;
};

}  // namespace game
