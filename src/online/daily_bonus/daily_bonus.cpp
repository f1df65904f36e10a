/*
 * Decides from a time server's date whether a daily gift is due, and gives it. CheckDay requests
 * the date through SetUp, which begins the calendar if needed, and compares it with the last claim
 * in the preferences. CheckBonus uses the date already fetched and leaves the giving to Claim,
 * which then stores the date and moves on to the next day.
 */
#include "online/daily_bonus/daily_bonus.h"

#include "online/text_fields.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_request.h"

namespace game {
using namespace engine;
using platform::Preferences;
using platform::Settings;

namespace {

constexpr char kBegunKey[] = "DailyBonusBegin";
// Request waits for the reply on the spot, so the time limit also bounds how long its caller is
// held up.
constexpr platform::RequestLimits kQueryLimits{.time = std::chrono::seconds(2), .bytes = 256};
constexpr float kSecondQueryDelay = 1;
constexpr int kCentury = 2000;

/// Three numbers of two digits each.
std::optional<std::array<int, 3>> ParseTriple(char separator, std::string_view text) {
    const std::vector<std::string_view> fields = SplitAt(separator, text);
    std::array<int, 3> numbers{};
    if (fields.size() != numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ParseCount(fields[i]);
        // The length test turns away "7" and "007", so each number has exactly two digits.
        if (!number || fields[i].size() != 2) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

}  // namespace

std::optional<ServerDate> ServerDate::Parse(std::string_view reply) {
    // For a reply that is empty or only line ends, the search gives npos, which wraps to 0 when 1
    // is added and leaves an empty text.
    const std::vector<std::string_view> fields = SplitAt(' ', reply.substr(0, reply.find_last_not_of("\r\n") + 1));
    // The first field is ignored, the second is the date and the third the time, which is only
    // checked for its form. "1 24-01-05 12:30:00" gives {24, 1, 5}.
    if (fields.size() < 3 || !ParseTriple(':', fields[2])) return std::nullopt;
    const auto numbers = ParseTriple('-', fields[1]);
    if (!numbers) return std::nullopt;
    const auto [year, month, day] = *numbers;
    // Turns away dates that do not exist: 23-02-29 fails and 24-02-29 passes.
    if (!(std::chrono::year(kCentury + year) / month / day).ok()) return std::nullopt;
    return ServerDate{year, month, day};
}

bool DailyBonus::Request() {
    auto query = platform::WebRequest::ReadTcp(Settings::GetString("timeServer.host"),
                                               Settings::GetInt("timeServer.port"), kQueryLimits);
    query.Wait();
    const std::optional<ServerDate> answer = query.Error().empty() ? ServerDate::Parse(query.Body()) : std::nullopt;
    if (!answer) {
        Log::Warning("The time server gave no date. {}", query.Error());
        return false;
    }
    // A failed request returns before this, so an earlier date stays in place. That is why
    // CheckDay keeps isDateKnown apart.
    date = answer;
    Log::Info("Данные загружены!2");
    return true;
}

bool DailyBonus::SetUp() {
    if (!Request()) return false;
    // BeginCalendar reads the date, so the request has to succeed first. With Infinity set, the
    // calendar starts over at every successful check.
    if (Infinity || Preferences::GetInt(kBegunKey) <= 0) BeginCalendar();
    Log::Info("Данные загружены!1");
    // One is enough however many checks came together: public servers turn away those who ask too often.
    if (!HasPendingCall("Request")) CallAfter("Request", kSecondQueryDelay);
    return true;
}

// On 24-03-01 the last claim is stored as 24, 3, 0. That differs from today, so the first gift can
// be claimed at once.
void DailyBonus::BeginCalendar() {
    for (const TimeEvent& reward : timeEvents) Preferences::SetInt(reward.Key, 0);
    Preferences::SetInt(TimeEvent::currentDayKey, 0);
    // Dates are only ever compared, so a day 0 does no harm.
    SetLastClaim({date->year, date->month, date->day - 1});
    Preferences::SetInt(kBegunKey, 1);
}

bool DailyBonus::CheckDay() {
    isDateKnown = SetUp();
    // Only a difference counts, so an earlier date is a new day too.
    return isDateKnown && date != LastClaim();
}

bool DailyBonus::CheckBonus(bool test) {
    // A second press finds the flag already set and gets nothing until the caller clears it. A
    // test claim is not held back by it.
    const bool wasPressed = std::exchange(isPressed, true);
    const ServerDate last = LastClaim();
    // Each part is raised only to differ from the last claim: 24-12-31 becomes 25-13-32, which
    // need not be a real date.
    if (test) return Claim({last.year + 1, last.month + 1, last.day + 1});
    if (wasPressed || !date) return false;

    Log::Info("{:02} {:02} {:02}", date->year, date->month, date->day);
    if (date != last) return Claim(*date);
    Log::Info("BONUS TAKEN");
    return false;
}

bool DailyBonus::Claim(const ServerDate& today) {
    std::vector<const TimeEvent*> given;
    for (const TimeEvent& reward : timeEvents) {
        if (reward.Check()) {
            Giver::giveItem(reward.BonusType, reward.Amount());
            given.push_back(&reward);
        } else {
            Log::Info("BONUS TAKEN#2");
        }
    }
    // When no reward was due, neither the claim date nor the day number moves.
    if (given.empty()) return false;

    // Only now, since the rewards of one day may share a key.
    for (const TimeEvent* reward : given) reward->Complete();
    SetLastClaim(today);
    Giver::SwitchDay();
    // Saved last, so that the rewards' keys, the claim date and the day are all set by then.
    Preferences::Save();
    return true;
}

int DailyBonus::GetCurrentDay() const {
    return Preferences::GetInt(TimeEvent::currentDayKey);
}

std::vector<TimeEvent> DailyBonus::NextRewards() const {
    std::vector<TimeEvent> next = timeEvents;
    // Rewards number their days from 1, while the stored day counts from 0: after 3 claims the
    // rewards of day 4 are next.
    std::erase_if(next, [day = GetCurrentDay() + 1](const TimeEvent& reward) { return reward.day != day; });
    return next;
}

ServerDate DailyBonus::LastClaim() const {
    return {Preferences::GetInt(YearKey), Preferences::GetInt(MonthKey), Preferences::GetInt(DayKey)};
}

void DailyBonus::SetLastClaim(const ServerDate& claimed) const {
    Preferences::SetInt(YearKey, claimed.year);
    Preferences::SetInt(MonthKey, claimed.month);
    Preferences::SetInt(DayKey, claimed.day);
}

DESCRIBE(DailyBonus, FIELDS(timeEvents, Infinity, YearKey, MonthKey, DayKey), STATE(isPressed, isDateKnown),
         METHODS(CheckDay, CheckBonus, GetCurrentDay, Request, UpdateCalendar));

}  // namespace game
