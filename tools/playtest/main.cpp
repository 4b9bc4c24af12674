// Plays the game from a script, a command a line, and answers each with a line of JSON. See docs/architecture.md.

#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "playtest/commands.h"

namespace kb {
namespace {

constexpr const char* kUsage = "usage: playtest [--store FILE] [--seed N] [--fps 30|60] [--size WxH] [SCRIPT]";

struct Settings {
    GameOptions game;
    int framesPerSecond = 60;
    // Empty means that commands come from standard input.
    std::string script;
};

std::optional<Settings> parse(std::span<char*> arguments) {
    constexpr int kLargestSide = 8192;
    Settings settings;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // Only the first plain word is the script. A second one falls through, is treated as an
        // option and is refused.
        if (!word.starts_with("--") && settings.script.empty()) {
            settings.script = word;
            continue;
        }
        // Each option takes the next word as its value, so one at the very end is an error.
        if (++i == arguments.size()) return std::nullopt;
        std::istringstream value(arguments[i]);
        glm::ivec2& size = settings.game.screenSize;
        bool understood = false;
        if (word == "--store") {
            // Taken whole and not through the stream, which would stop at a space.
            settings.game.storeFile = arguments[i];
            continue;
        } else if (word == "--seed") {
            understood = !(value >> settings.game.seed).fail();
        } else if (word == "--fps") {
            understood =
                value >> settings.framesPerSecond && (settings.framesPerSecond == 30 || settings.framesPerSecond == 60);
        } else if (word == "--size") {
            // Clamping leaves the size unchanged only if both sides lie within 1 to 8192.
            understood =
                value >> size.x && value.get() == 'x' && value >> size.y && size == glm::clamp(size, 1, kLargestSide);
        }
        // The value must be used up: "60fps" gives 60 but leaves "fps", and is refused.
        if (!understood || !value.eof()) return std::nullopt;
    }
    return settings;
}

int play(const Settings& settings, std::istream& script) {
    Playtest play(settings.game, settings.framesPerSecond);
    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(script, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        nlohmann::json answer;
        try {
            answer = runCommand(play, line);
        } catch (const std::runtime_error& error) {
            // A failed command is answered and the script goes on, but the exit status remembers
            // it. Exceptions other than runtime_error end the run in main.
            answer = {{"error", error.what()}};
            status = EXIT_FAILURE;
        }
        // Each answer is flushed, so a program driving this through pipes can read it before
        // sending the next command. Invalid UTF-8 is replaced, since dump would otherwise throw
        // here, outside the try.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return status;
}

}  // namespace
}  // namespace kb

int main(int count, char** arguments) try {
    const auto settings = kb::parse(std::span(arguments, count).subspan(1));
    if (!settings) {
        std::cerr << kb::kUsage << '\n';
        // 2 means that no command was run; EXIT_FAILURE covers failed commands and exceptions.
        return 2;
    }
    if (settings->script.empty()) return kb::play(*settings, std::cin);
    std::ifstream script(settings->script);
    if (script) return kb::play(*settings, script);
    std::cerr << "cannot read " << settings->script << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
