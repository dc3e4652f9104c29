// The language chosen, its catalog loaded, and the choice kept in a file of
// its own: one line, the language's code ("de").
#include "shell/language.h"

#include <algorithm>
#include <cstdio>

#include "platform/data_layout.h"
#include "platform/platform.h"
#include "rules/catalog.h"
#include "rules/data_file.h"
#include "rules/language.h"
#include "rules/text.h"
#include "shell/kept_file.h"
#include "shell/worded_pictures.h"

namespace {

const char kCatalogFolder[] = "locale/";
KeptFile file{std::string("./") + kLanguageName, "speaking the system's language"};
std::string current = kSourceLanguage;
// The languages of locale/LINGUAS, read at start-up (or at the first ask).
std::vector<std::string> listed;
bool listRead = false;

// A language's code as the list writes it: "de", "pt_BR", "zh_CN".
bool isCode(const std::string& code) {
    const size_t bar = code.find('_');
    const std::string language = code.substr(0, bar);
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language)
        if (c < 'a' || c > 'z') return false;
    if (bar == std::string::npos) return true;
    const std::string region = code.substr(bar + 1);
    if (region.size() != 2) return false;
    for (char c : region)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Reads the list, saying once what is wrong with it: the game then has the
// languages it could read, English always.
void readList() {
    listed.clear();
    listRead = true;
    const std::string path = std::string(kCatalogFolder) + "LINGUAS";
    std::string text, why;
    if (readDataFile(path, &text, &why) != FileOpen::ok) {
        std::fprintf(stderr, "pentavale: cannot read the list of languages %s: %s; the game speaks English\n",
                     path.c_str(), why.empty() ? "it is missing" : why.c_str());
        return;
    }
    int bad = 0;
    for (const std::string& code : readLanguageList(text)) {
        if (!isCode(code))
            ++bad;
        else if (code != kSourceLanguage)
            listed.push_back(code);
    }
    if (bad > 0)
        std::fprintf(stderr, "pentavale: %s: %d line%s not a language's code; skipped\n", path.c_str(), bad,
                     bad == 1 ? " is" : "s are");
}

// The catalog of `code`; an empty one (English) for English, or when the
// file cannot be read (then said, when `tell`).
Catalog catalogOf(const std::string& code, bool tell) {
    Catalog catalog;
    if (code == kSourceLanguage) return catalog;
    const std::string path = kCatalogFolder + code + ".mo";
    std::string bytes, why;
    if (readDataFile(path, &bytes, &why, kDataFileLimit, true) != FileOpen::ok) {
        if (tell)
            std::fprintf(stderr, "pentavale: cannot read the catalog %s: %s; the game speaks English\n",
                         path.c_str(), why.empty() ? "it is missing" : why.c_str());
        return catalog;
    }
    if (!catalog.read(bytes, &why) && tell)
        std::fprintf(stderr, "pentavale: %s: %s; the game speaks English\n", path.c_str(), why.c_str());
    return catalog;
}

void speak(const std::string& code) {
    current = code;
    setCatalog(catalogOf(code, true));
    setPictureLanguage(code.c_str());  // "STAGE CLEAR" and the logos' words follow the texts
}

// The kept choice, "" when there is none the game has.
std::string keptChoice() {
    std::string text;
    if (file.path.empty() || readKeptFile(file, &text) != FileOpen::ok) return "";
    const std::vector<std::string> lines = readLanguageList(text);
    const std::vector<std::string> have = gameLanguages();
    if (lines.size() == 1 && std::find(have.begin(), have.end(), lines[0]) != have.end()) return lines[0];
    std::string shown = text.substr(0, 40);
    shown.erase(shown.find_last_not_of(" \t\r\n") + 1);
    std::fprintf(stderr, "pentavale: %s: not a language of the game (%s); %s\n", file.path.c_str(),
                 shownText(shown).c_str(), file.meanwhile);
    return "";
}

}  // namespace

std::string languageFileBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return "";
    const size_t slash = settingsPath.find_last_of("/\\");
    return (slash == std::string::npos ? "" : settingsPath.substr(0, slash + 1)) + kLanguageName;
}

void setLanguageFile(const std::string& path) { file = KeptFile{path, file.meanwhile}; }

std::vector<std::string> gameLanguages() {
    if (!listRead) readList();
    std::vector<std::string> languages{kSourceLanguage};
    languages.insert(languages.end(), listed.begin(), listed.end());
    return languages;
}

void loadLanguage() {
    readList();
    const std::string kept = keptChoice();
    std::vector<std::string> have = gameLanguages();
    have.erase(have.begin());  // English needs no catalog
    speak(!kept.empty() ? kept : chooseLanguage(platformLanguages(), have));
}

const std::string& currentLanguage() { return current; }

std::string languageName(const std::string& code) {
    // TRANSLATORS: this language's name in itself ("Deutsch"), on the options screen.
    const char* english = NC_("language name", "English");
    if (code == current) return trc("language name", english);
    const Catalog catalog = catalogOf(code, false);
    return catalog.empty() ? code : catalog.text(english, "language name");
}

void switchLanguage(const std::string& code) {
    speak(code);
    saveKeptFile(file, code + "\n");
}
