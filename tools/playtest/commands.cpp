/*
 * Turns one line of a script into an action on the running game and a JSON answer. runCommand
 * finds the handler by the line's first word and passes it the same Arguments, from which it takes
 * the remaining words in order. A handler that only acts returns null, which becomes {"ok": true},
 * while get and state return objects of their own. Words that do not fit raise PlaytestError.
 * Positions in scripts and answers count from the top left of the screen and are turned over to
 * suit the game, whose y runs upwards.
 */
#include "playtest/commands.h"

#include <map>
#include <sstream>

#include <fmt/core.h>

#include "common/fault_log.h"
#include "engine/audio/speech.h"
#include "engine/input/input.h"
#include "engine/platform/store.h"
#include "engine/ui/inspection.h"

namespace kb {
namespace {

using nlohmann::json;

/// The words of a command, taken one at a time.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T = std::string>
    T next(std::string_view what) {
        T value{};
        // A value must end at a blank or at the end of the line, so "12abc" and "1.5" are refused
        // as whole numbers instead of being read as 12 and 1.
        if (!(words_ >> value) || !(words_.eof() || std::isspace(words_.peek()))) {
            throw PlaytestError(fmt::format("expected {}", what));
        }
        return value;
    }

    /// The index of the next word among the choices.
    int choice(std::initializer_list<std::string_view> choices) {
        const std::string word = next("one more word");
        const auto found = std::ranges::find(choices, word);
        if (found == choices.end()) throw PlaytestError(fmt::format("unexpected \"{}\"", word));
        // Callers use the index directly, as a ValueType or a place in an array, so the order of
        // their choices matters.
        return static_cast<int>(found - choices.begin());
    }

    /// All that is left, for a name or a text that may hold spaces.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        // Cuts trailing blanks and the carriage return of a Windows line ending. If nothing is
        // left, npos + 1 wraps to 0 and the result is empty.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream words_;
};

// In the order of the choices in set and get.
enum ValueType { kInt, kFloat, kText };

json set(Playtest& play, Arguments& arguments) {
    const std::string key = arguments.next("a key");
    Store& store = play.game.store();
    switch (arguments.choice({"int", "float", "text"})) {
        case kInt: store.set(StoreKey<int>{key}, arguments.next<int>("a whole number")); break;
        case kFloat: {
            const std::string number = arguments.next("a number");  // strtof also takes "nan" and "inf"
            char* end = nullptr;
            const float value = std::strtof(number.c_str(), &end);
            // strtof stops at the first character it cannot use, so anything but the end of the
            // word there, as in "1.5x", means it was no number.
            if (*end) throw PlaytestError("expected a number");
            store.set(StoreKey<float>{key}, value);
            break;
        }
        // Text runs to the end of the line and may be empty.
        default: store.set(StoreKey<std::string>{key}, arguments.rest());
    }
    return {};
}

json get(Playtest& play, Arguments& arguments) {
    const std::string key = arguments.next("a key");
    const Store& store = play.game.store();
    switch (arguments.choice({"int", "float", "text"})) {
        case kInt: return {{"value", store.get(StoreKey<int>{key})}};
        // JSON has no nan or infinity; a stored one is written out as null.
        case kFloat: return {{"value", store.get(StoreKey<float>{key})}};
        default: return {{"value", store.get(StoreKey<std::string>{key})}};
    }
}

json scene(Playtest& play, Arguments& arguments) {
    play.load(arguments.rest());
    return {};
}

json wait(Playtest& play, Arguments& arguments) {
    const auto seconds = arguments.next<float>("seconds");
    if (seconds < 0) throw PlaytestError("time cannot run backwards");
    play.wait(seconds);
    return {};
}

json key(Playtest& play, Arguments& arguments) {
    const std::string words = arguments.rest();
    // Names of keys may hold spaces, so the last space divides the name from "down" or "up".
    // Without a space both parts are the whole text, and a lone key name is then refused as
    // neither.
    const std::size_t space = words.rfind(' ');
    const std::optional<Key> named = keyNamed(words.substr(0, space));
    if (!named) throw PlaytestError(fmt::format("no key \"{}\"", words.substr(0, space)));
    const bool down = Arguments(words.substr(space + 1)).choice({"down", "up"}) == 0;
    down ? play.game.input().keyDown(*named) : play.game.input().keyUp(*named);
    return {};
}

json touch(Playtest& play, Arguments& arguments) {
    const auto id = arguments.next<int>("a finger's number");
    // Numbers from kMouseFinger up are refused, which keeps a scripted finger apart from the
    // mouse.
    if (id < 0 || id >= kMouseFinger) throw PlaytestError("no such finger");
    // In the order of the choices below.
    constexpr std::array kActions{&Input::fingerDown, &Input::fingerMove, &Input::fingerUp};
    const auto action = kActions[arguments.choice({"down", "move", "up"})];
    // Turned over before it reaches the input: on a screen 1080 high, 100 from the top becomes
    // 980.
    const auto x = arguments.next<float>("x");
    const auto y = arguments.next<float>("y");
    (play.game.input().*action)(id, {x, play.game.screenSize().y - y});
    return {};
}

json tilt(Playtest& play, Arguments& arguments) {
    const auto x = arguments.next<float>("x");
    const auto y = arguments.next<float>("y");
    play.game.input().setTilt({x, y, 0});
    return {};
}

json tap(Playtest& play, Arguments& arguments) {
    play.tap(arguments.rest());
    return {};
}

json shot(Playtest& play, Arguments& arguments) {
    play.shot(arguments.rest());
    return {};
}

json state(Playtest& play, Arguments& /*arguments*/) {
    Game& game = play.game;
    // The car stays null in a scene without one, so the answer has the same keys in every scene.
    json answer{{"scene", game.scene().name()},
                {"timeScale", game.clock().timeScale},
                {"car", nullptr},
                {"controls", json::array()},
                {"texts", json::array()},
                {"faults", json::array()},
                {"spoken", game.speech().spoken()},
                {"misses", game.misses().entries()}};
    if (const auto car = play.car()) {
        answer["car"] = {{"position", {car->position.x, car->position.y, car->position.z}},
                         {"heading", car->heading},
                         {"speed", car->speed}};
    }
    for (const auto& [path, rect] : pressableControls(game.scene())) {
        // The top edge is the rect's max.y: 900 to 1000 on a screen 1080 high gives a top of 80
        // and a height of 100. The touch command takes the same axes, so a script can aim at these
        // numbers as they are.
        const json leftTopWidthHeight{rect.min.x, game.screenSize().y - rect.max.y, rect.size().x, rect.size().y};
        answer["controls"].push_back({{"path", path}, {"rect", leftTopWidthHeight}});
    }
    for (const ShownText& shown : shownTexts(game.scene()))
        answer["texts"].push_back({{"path", shown.path}, {"text", shown.text}});
    for (const auto& [test, code] : game.scene().system<FaultLog>().faults) {
        answer["faults"].push_back({{"test", test == FaultLog::Test::Course ? "course" : "road"}, {"code", code}});
    }
    return answer;
}

}  // namespace

json runCommand(Playtest& play, const std::string& line) {
    static const std::map<std::string, json (*)(Playtest&, Arguments&)> kCommands{
        {"set", set},     {"get", get},   {"scene", scene}, {"wait", wait}, {"key", key},
        {"touch", touch}, {"tilt", tilt}, {"tap", tap},     {"shot", shot}, {"state", state}};

    Arguments arguments(line);
    const std::string name = arguments.next("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw PlaytestError(fmt::format("no command \"{}\"", name));
    const json answer = command->second(play, arguments);
    return answer.is_null() ? json{{"ok", true}} : answer;
}

}  // namespace kb
