#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace kb {

struct Language {
    int button;             ///< Stored under "Language".
    std::string_view name;  ///< Stored under "Language2"; also names its locale files.
};
inline constexpr Language kEnglish{1, "English"};
inline constexpr Language kKorean{13, "Korean"};

/// From that table of links.toml, the address for the player's language.
std::string linkInLanguage(Game& game, std::string_view table);

/// The language panel. Each of its buttons is bound to both `buttonclick` and `buttonclick2`.
class Languagemenu : public Component {
public:
    Ref<AudioSource> ButtonSound;
    Ref<Object> LanguageMenu;
    Ref<Object> GinungButton;  ///< The course-test button, which any language but Korean hides.

    void buttonclick(int butnum);
    void buttonclick2(std::string_view lang);
    /// Opens the panel.
    void language();
};

}  // namespace kb
