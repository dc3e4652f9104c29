// The language choice, from the system's wishes and the game's catalogs.
#include "rules/language.h"

#include <algorithm>
#include <cctype>

namespace {

// Picks a language from settings that may be null or empty, both of which count as not given.
// askedLanguages puts the wishes in order, and chooseLanguage returns the first one the available
// list can serve, falling back to kSourceLanguage. Entries of that list must be spelled as plain()
// spells a wish, such as pt_BR, because the lookup compares exactly.
bool set(const char* v) { return v && *v; }

// "pt-br.UTF-8@euro" as "pt_BR"; the language in lower case, the region upper.
std::string plain(const std::string& asked) {
    std::string code = asked.substr(0, asked.find_first_of(".@"));
    std::replace(code.begin(), code.end(), '-', '_');
    const size_t bar = code.find('_');
    for (size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        code[i] = char(bar != std::string::npos && i > bar ? std::toupper(c) : std::tolower(c));
    }
    return code;
}

bool has(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::vector<std::string> askedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang) {
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : nullptr;
    // Tested before the list in `language`, so a plain C or POSIX locale overrides it.
    if (locale && (std::string(locale) == "C" || std::string(locale) == "POSIX")) return {kSourceLanguage};
    std::vector<std::string> asked;
    if (set(language)) {
        const std::string list = language;
        size_t at = 0;
        while (at <= list.size()) {
            size_t end = list.find(':', at);
            if (end == std::string::npos) end = list.size();
            // Empty entries are skipped: "de::fr" gives de and fr.
            if (end > at) asked.push_back(list.substr(at, end - at));
            at = end + 1;
        }
    }
    if (locale) asked.push_back(locale);
    return asked;
}

std::string chooseLanguage(const std::vector<std::string>& asked, const std::vector<std::string>& available) {
    for (const std::string& wish : asked) {
        const std::string code = plain(wish);
        const std::string alone = code.substr(0, code.find('_'));
        // The source language needs no entry in `available`, and wishing for it ends the search
        // before later wishes are tried.
        if (alone == kSourceLanguage || code == "c" || code == "posix") return kSourceLanguage;
        if (has(available, code)) return code;
        if (has(available, alone)) return alone;
    }
    return kSourceLanguage;
}

std::vector<std::string> readLanguageList(const std::string& text) {
    std::vector<std::string> list;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        // The '#' found may belong to a later line, so the nearer of it and the line's end is
        // taken.
        std::string line = text.substr(at, std::min(text.find('#', at), end) - at);
        // On a blank line the search gives npos, which erases the whole line.
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty()) list.push_back(line);
        at = end + 1;
    }
    return list;
}
