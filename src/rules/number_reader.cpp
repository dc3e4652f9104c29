// Numbers and literal text read character by character; the digits of a
// number go through strtol so that a value out of range is seen.
#include "rules/number_reader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
bool isDigit(int c) { return c >= '0' && c <= '9'; }
}  // namespace

void skipBlanks(TextReader& file) {
    int c;
    while ((c = file.get()) != EOF && std::isspace(c)) {
    }
    file.unget(c);
}

bool readText(TextReader& file, const char* text) {
    for (; *text; ++text) {
        const int c = file.get();
        if (c != static_cast<unsigned char>(*text)) {
            file.unget(c);
            return false;
        }
    }
    return true;
}

NumberRead readNumber(TextReader& file, int* value) {
    skipBlanks(file);
    // Sign and significant digits; a number longer than this is out of range
    // whatever its digits.
    char digits[24];
    size_t used = 0;
    bool tooLong = false;
    int c = file.get();
    if (c == '+' || c == '-') {
        digits[used++] = static_cast<char>(c);
        c = file.get();
    }
    if (!isDigit(c)) {
        file.unget(c);
        return NumberRead::none;
    }
    bool significant = false;
    for (; isDigit(c); c = file.get()) {
        if (c == '0' && !significant) continue;  // leading zeros change nothing
        significant = true;
        if (used + 1 < sizeof digits)
            digits[used++] = static_cast<char>(c);
        else
            tooLong = true;
    }
    file.unget(c);
    if (!significant) digits[used++] = '0';
    digits[used] = '\0';

    errno = 0;
    const long long number = std::strtoll(digits, nullptr, 10);
    if (tooLong || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        *value = digits[0] == '-' ? INT_MIN : INT_MAX;
        return NumberRead::outOfRange;
    }
    *value = static_cast<int>(number);
    return NumberRead::ok;
}
