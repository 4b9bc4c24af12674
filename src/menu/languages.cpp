/*
 * Stores the player's language in two parts, the button number and the name, and picks links by
 * the number. Changing the name also switches the locale at once.
 */
#include "menu/languages.h"

#include "common/settings.h"
#include "engine/game.h"
#include "engine/platform/links.h"
#include "engine/platform/locale.h"

namespace kb {

std::string linkInLanguage(Game& game, std::string_view table) {
    const int button = game.store().get(keys::kLanguageButton);
    // For the table "promo", button 1 gives "promo.english", 13 gives "promo.korean", and any
    // other number gives "promo.other".
    const char* entry = button == kEnglish.button ? ".english" : button == kKorean.button ? ".korean" : ".other";
    return game.links().address(std::string(table) + entry);
}

void Languagemenu::buttonclick(int butnum) {
    ButtonSound->play();
    game().store().set(keys::kLanguageButton, butnum);
    GinungButton->setActive(butnum == kKorean.button);
    LanguageMenu->setActive(false);
}

void Languagemenu::buttonclick2(std::string_view lang) {
    game().store().set(keys::kLanguageName, std::string(lang));
    game().locale().setLanguage(lang);
}

void Languagemenu::language() {
    ButtonSound->play();
    LanguageMenu->setActive(true);
}

}  // namespace kb
