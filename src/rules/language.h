// Which of the game's languages a player gets: the first the system asks for
// that the game has, English when none fits.
#pragma once

#include <string>
#include <vector>

// The language the texts are written in, which needs no catalog.
constexpr char kSourceLanguage[] = "en";

// The languages a Unix system asks for, best first, from its variables as
// gettext reads them: LANGUAGE's colon-separated list, then the first set of
// LC_ALL, LC_MESSAGES and LANG; a locale of "C" or "POSIX" asks for English
// alone. Each is read as it stands, installed or not ("de_DE.UTF-8@euro").
std::vector<std::string> askedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang);

// The first of `asked` the game has (`available`, as po/LINGUAS names them,
// "de", "pt_BR"): the language and region first ("pt_BR"), then the
// language alone ("de" for "de_AT"); any codeset or modifier is dropped, and
// "-" reads as "_" ("pt-BR", as a browser says it). English ("en") stops the
// search. kSourceLanguage when nothing fits.
std::string chooseLanguage(const std::vector<std::string>& asked, const std::vector<std::string>& available);

// The lines of a language list (po/LINGUAS): one code a line, blanks and
// "#" comments skipped.
std::vector<std::string> readLanguageList(const std::string& text);
