// One language's texts, read from a compiled gettext catalog (.mo): English
// text in, that language's text out, plural forms by the catalog's own rule.
#pragma once

#include <map>
#include <string>

class Catalog {
public:
    // An empty catalog: every text stays English.
    Catalog() = default;

    // Reads a .mo file's bytes (either byte order). False with `why` set when
    // they are not one; the catalog is then empty.
    bool read(const std::string& bytes, std::string* why = nullptr);

    // The translation of `english`, or `english` itself when the catalog has
    // none. `context` tells apart two uses of the same English text.
    const char* text(const char* english, const char* context = nullptr) const;
    // The form for `n` of `one`/`many`, as the catalog's plural rule chooses;
    // English's rule (one for 1, many else) without a translation.
    const char* plural(const char* one, const char* many, long n) const;

    bool empty() const { return texts_.empty(); }
    // A header field ("Language", "Plural-Forms"), "" when missing.
    std::string header(const std::string& field) const;

private:
    // Keyed by msgid (with "context\4" before it); a plural's forms are
    // joined by NULs, as the file holds them.
    std::map<std::string, std::string> texts_;
    std::string header_;
    std::string pluralRule_ = "n != 1";
    int pluralCount_ = 2;
};

// The index of the plural form for `n` under a Plural-Forms rule such as
// "n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2".
// -1 when the rule does not parse.
int pluralIndex(const std::string& rule, long n);
