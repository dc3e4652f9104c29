// The languages the system asks for, on Linux, the handhelds and Windows.
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>

#include "platform/platform.h"
#include "rules/language.h"

std::vector<std::string> platformLanguages() {
#ifdef _WIN32
    // The interface language the user chose, as "de-DE".
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
    std::string code;
    for (const wchar_t* c = name; *c; ++c) code += char(*c < 128 ? *c : '?');
    return {code};
#else
    return askedLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                          std::getenv("LANG"));
#endif
}
