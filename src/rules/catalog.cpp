// The .mo reader: a header of offsets, then two tables of (length, offset)
// pairs, the English texts sorted and their translations in the same order.
#include "rules/catalog.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the bytes of a .mo file into a map from English text to translation and answers lookups
// from it. Reading goes through Bytes, which checks offsets against the file's size, and the entry
// whose English text is empty becomes the header, which may supply the plural count and rule. A
// plural lookup evaluates that rule for its n with Rule, then steps to the chosen form inside the
// stored string. Lookups that find no translation give back the caller's English.
constexpr uint32_t kMagic = 0x950412de;

// Holds a reference, so the string must outlive it. Words are put together byte by byte, so
// neither the machine's byte order nor alignment matters.
struct Bytes {
    const std::string& data;
    bool swapped;
    bool word(size_t at, uint32_t* out) const {
        // Subtracts from the size instead of adding to the offset, so a huge offset cannot wrap
        // round and pass.
        if (at > data.size() || data.size() - at < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
        *out = swapped ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                       : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        return true;
    }
    // Entry i of the table at `table`: its text, which must end in a NUL.
    bool entry(uint32_t table, uint32_t i, std::string* out) const {
        uint32_t length, offset;
        if (!word(table + size_t(i) * 8, &length) || !word(table + size_t(i) * 8 + 4, &offset)) return false;
        // The remainder must exceed length to leave room for the NUL: offset 100 and length 5 need
        // a file of at least 106 bytes.
        if (offset > data.size() || data.size() - offset <= length || data[offset + length] != '\0') return false;
        out->assign(data, offset, length);
        return true;
    }
};

// The plural rule's C expression, evaluated as it is read (recursive descent,
// lowest precedence first). Any fault sets `bad`.
struct Rule {
    // Points into the caller's rule text, which must stay alive during the evaluation, and moves
    // forward as operators and operands are read.
    const char* p;
    long n;
    bool bad = false;

    void blanks() {
        while (*p == ' ' || *p == '\t') ++p;
    }
    bool take(const char* op) {
        blanks();
        const size_t len = std::strlen(op);
        if (std::strncmp(p, op, len) != 0) return false;
        // "<" is not "<=", "!" is not "!=", "=" alone is not an operator.
        if (len == 1 && (*op == '<' || *op == '>' || *op == '!') && p[1] == '=') return false;
        p += len;
        return true;
    }
    // Both branches are read whichever is chosen, since p must get past them. The recursion makes
    // "a ? 0 : b ? 1 : 2" group as "a ? 0 : (b ? 1 : 2)".
    long ternary() {
        const long c = orExpr();
        if (!take("?")) return c;
        const long a = ternary();
        if (!take(":")) bad = true;
        const long b = ternary();
        return c ? a : b;
    }
    long orExpr() {
        long v = andExpr();
        while (take("||")) {
            // Read before the || below: called inside it, andExpr would be skipped when v is
            // already true, leaving p in the middle of the rule. andExpr does the same.
            const long r = andExpr();
            v = v || r;
        }
        return v;
    }
    long andExpr() {
        long v = equality();
        while (take("&&")) {
            const long r = equality();
            v = v && r;
        }
        return v;
    }
    long equality() {
        long v = relation();
        for (;;) {
            if (take("=="))
                v = v == relation();
            else if (take("!="))
                v = v != relation();
            else
                return v;
        }
    }
    long relation() {
        long v = sum();
        for (;;) {
            if (take("<="))
                v = v <= sum();
            else if (take(">="))
                v = v >= sum();
            else if (take("<"))
                v = v < sum();
            else if (take(">"))
                v = v > sum();
            else
                return v;
        }
    }
    long sum() {
        long v = product();
        for (;;) {
            if (take("+"))
                v += product();
            else if (take("-"))
                v -= product();
            else
                return v;
        }
    }
    long product() {
        long v = unary();
        for (;;) {
            const bool times = take("*");
            const bool divide = !times && take("/");
            const bool rest = !times && !divide && take("%");
            if (!times && !divide && !rest) return v;
            const long r = unary();
            if (times) {
                v *= r;
            } else if (r == 0) {
                // Dividing by zero is undefined in C++, so it counts as a fault and pluralIndex
                // gives -1.
                bad = true;
                return 0;
            } else {
                v = divide ? v / r : v % r;
            }
        }
    }
    long unary() {
        if (take("!")) return !unary();
        blanks();
        if (*p == '(') {
            ++p;
            const long v = ternary();
            if (!take(")")) bad = true;
            return v;
        }
        if (*p == 'n') {
            ++p;
            return n;
        }
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            // Digits stop being taken once v reaches 1000000, which keeps it from overflowing:
            // 12345678 is read as 1234567, and the 8 left over makes the rule fail.
            long v = 0;
            while (std::isdigit(static_cast<unsigned char>(*p)) && v < 1000000) v = v * 10 + (*p++ - '0');
            return v;
        }
        bad = true;
        return 0;
    }
};

// Goes line by line, so the key matches only at the start of a line, in the same case, and not
// inside another field's value.
std::string headerField(const std::string& header, const std::string& field) {
    const std::string key = field + ":";
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find('\n', at);
        if (end == std::string::npos) end = header.size();
        if (header.compare(at, key.size(), key) == 0) {
            size_t from = at + key.size();
            while (from < end && header[from] == ' ') ++from;
            return header.substr(from, end - from);
        }
        at = end + 1;
    }
    return "";
}

}  // namespace

int pluralIndex(const std::string& rule, long n) {
    Rule r{rule.c_str(), n};
    const long v = r.ternary();
    r.blanks();
    // A rule may end at the text's end or at the semicolon that closes it in the header; anything
    // else left over is a fault.
    if (r.bad || (*r.p != '\0' && *r.p != ';')) return -1;
    return v < 0 || v > 100 ? -1 : int(v);
}

bool Catalog::read(const std::string& bytes, std::string* why) {
    *this = Catalog();
    // Empties the whole catalog, since header_ may already be filled when a later entry fails.
    auto fail = [&](const char* reason) {
        *this = Catalog();
        if (why) *why = reason;
        return false;
    };
    uint32_t magic = 0;
    if (!Bytes{bytes, false}.word(0, &magic)) return fail("too short for a catalog");
    // The first word was read as little-endian. If it is not the magic number, the bytes are taken
    // as swapped and the word is read again before the file is refused.
    const Bytes b{bytes, magic != kMagic};
    if (magic != kMagic && (b.word(0, &magic), magic != kMagic)) return fail("not a gettext catalog");
    uint32_t revision, count, originals, translations;
    if (!b.word(4, &revision) || !b.word(8, &count) || !b.word(12, &originals) || !b.word(16, &translations))
        return fail("too short for a catalog");
    if (revision >> 16 > 1) return fail("a catalog revision this game cannot read");
    // Each entry takes 8 bytes in both tables, 16 together, so this bounds the loop before it
    // starts.
    if (count > bytes.size() / 16) return fail("more entries than the file holds");
    std::map<std::string, std::string> texts;
    for (uint32_t i = 0; i < count; ++i) {
        std::string english, translated;
        if (!b.entry(originals, i, &english) || !b.entry(translations, i, &translated))
            return fail("an entry lies outside the file");
        if (english.empty())
            header_ = translated;
        else  // a plural's key is its first form alone
            texts[english.substr(0, english.find('\0'))] = translated;
    }
    texts_ = std::move(texts);
    // Without this field the plural count and rule keep their defaults, two forms and "n != 1".
    const std::string forms = headerField(header_, "Plural-Forms");
    const size_t counted = forms.find("nplurals=");
    const size_t rule = forms.find("plural=", counted == std::string::npos ? 0 : counted + 9);
    if (counted != std::string::npos && rule != std::string::npos) {
        pluralCount_ = std::atoi(forms.c_str() + counted + 9);
        pluralRule_ = forms.substr(rule + 7);
        // A trial with n = 1 finds rules that do not parse, and atoi gives 0 for a count that is
        // no number. The index still depends on n, so plural() checks it at each call.
        if (pluralCount_ < 1 || pluralIndex(pluralRule_, 1) < 0) return fail("a plural rule that does not parse");
    }
    return true;
}

// The result points into texts_ or is the caller's own pointer, so it must not be kept past the
// next read() or the catalog's end.
const char* Catalog::text(const char* english, const char* context) const {
    const auto found = texts_.find(context ? std::string(context) + '\4' + english : std::string(english));
    return found == texts_.end() || found->second.empty() ? english : found->second.c_str();
}

const char* Catalog::plural(const char* one, const char* many, long n) const {
    const auto found = texts_.find(one);
    const int index = pluralIndex(pluralRule_, n);
    if (found == texts_.end() || index < 0 || index >= pluralCount_) return n == 1 ? one : many;
    // The forms follow one another, each ended by a NUL.
    const std::string& forms = found->second;
    // With the forms "ab" and "cde", index 1 finds the NUL at 2 and starts at 3. A form that is
    // missing or empty falls back to English below.
    size_t at = 0;
    for (int i = 0; i < index && at != std::string::npos; ++i) {
        at = forms.find('\0', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos || at >= forms.size() || forms[at] == '\0') return n == 1 ? one : many;
    return forms.c_str() + at;
}

std::string Catalog::header(const std::string& field) const { return headerField(header_, field); }
