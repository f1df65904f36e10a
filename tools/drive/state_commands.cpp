// Commands that read, check and change the game's state.

#include <cmath>
#include <ostream>

#include "drive/target.h"
#include "engine/content/template.h"

namespace drive {
namespace {

/// Numbers closer than this are equal: the game's are floats, and scripts write decimals.
constexpr double kTolerance = 1e-4;
constexpr std::size_t kMostMethodArguments = 8;

/// `TARGET OP VALUE`.
class Condition {
public:
    explicit Condition(Arguments words) : target(words[0]), op(words[1]), wanted(words[2]) {
        // Equality works on any text, while the other comparisons need a number. Checking that
        // here makes a faulty condition fail at once, before Until begins to wait.
        if (IsEquality()) return;
        if (op != "<" && op != "<=" && op != ">" && op != ">=") throw Failure("'{}' is no comparison", op);
        if (!ParseNumber(wanted)) throw Failure("only numbers can be compared with {}", op);
    }

    bool Holds() const {
        const auto found = ReadTarget(target);
        // A target that cannot be read meets no condition, not even !=.
        if (!found) return false;
        const auto left = ParseNumber(*found), right = ParseNumber(wanted);
        // If either side is no number, the texts are compared and only == and != can hold: "idle"
        // against "run" meets != alone.
        if (!left || !right) return IsEquality() && (*found == wanted) == (op == "==");
        // A value of 0.99995 against 1 meets ==, <= and >=, but not < or !=.
        if (std::abs(*left - *right) < kTolerance) return op == "==" || op == "<=" || op == ">=";
        // Here the numbers differ, so the first character decides: 2 against 3 meets <, <= and !=.
        return op == "!=" || op.starts_with(*left < *right ? '<' : '>');
    }

    // Reads the target anew, so the message gives its value at the time of failing.
    [[noreturn]] void Fail() const { throw Failure("found {} = {}", target, RequireTarget(target)); }

private:
    bool IsEquality() const { return op == "==" || op == "!="; }

    std::string target;
    std::string op;
    std::string wanted;
};

void Get(Driver& driver, Arguments arguments) {
    const std::string value = RequireTarget(arguments[0]);
    driver.Out() << arguments[0] << " = " << value << std::endl;
}

void Set(Driver&, Arguments arguments) {
    WriteTarget(arguments[0], arguments[1]);
}

void Call(Driver& driver, Arguments arguments) {
    const std::string result = CallMethod(arguments[0], arguments.subspan(1));
    // A call with an empty result prints nothing.
    if (!result.empty()) driver.Out() << arguments[0] << " = " << result << std::endl;
}

void Expect(Driver&, Arguments arguments) {
    const Condition condition(arguments);
    if (!condition.Holds()) condition.Fail();
}

void Until(Driver& driver, Arguments arguments) {
    const Condition condition(arguments);
    // The condition takes the first three words and is read again at every check; the fourth is
    // the time limit.
    if (!driver.WaitUntil([&] { return condition.Holds(); }, NumberFrom(arguments[3]))) condition.Fail();
}

void Spawn(Driver&, Arguments arguments) {
    const engine::Template original = engine::FindTemplate(arguments[0]);
    if (!original) throw Failure("there is no template '{}'", arguments[0]);
    original.CreateAt({NumberFrom(arguments[1]), NumberFrom(arguments[2])});
}

const CommandSet commands{
    {"get", "TARGET", 1, 1, Get},
    {"set", "TARGET VALUE", 2, 2, Set},
    {"call", "[OBJECT:]Type.Method [ARG...]", 1, 1 + kMostMethodArguments, Call},
    {"expect", "TARGET ==|!=|<|<=|>|>= VALUE", 3, 3, Expect},
    {"until", "TARGET ==|!=|<|<=|>|>= VALUE SECONDS", 4, 4, Until},
    {"spawn", "TEMPLATE X Y", 3, 3, Spawn},
};

}  // namespace
}  // namespace drive
