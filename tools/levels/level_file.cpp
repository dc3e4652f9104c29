// Strict reading and writing of room files.
#include "level_file.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rooms {

// Comparing bytes is enough, as the cells are a plain array of int with no padding between them.
bool Grid::operator==(const Grid& o) const { return std::memcmp(cell, o.cell, sizeof cell) == 0; }

namespace {

// The text with a line and column for every position.
class Cursor {
public:
    // Keeps a reference, so the text must outlive the cursor.
    explicit Cursor(const std::string& t) : text(t) {}
    bool atEnd() const { return pos >= text.size(); }
    // Gives '\0' at the end, which is no digit, sign or comma, so the parser can test the next
    // character without asking atEnd() first.
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    void advance() {
        // Column goes to 0 here and the line below makes it 1, the first column of the new line.
        // Must not be called at the end of the text.
        if (text[pos] == '\n') ++line, column = 0;
        ++column;
        ++pos;
    }
    std::string where(const std::string& name) const {
        return name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    }
    // What stands at the cursor, for a message.
    std::string found() const {
        if (atEnd()) return "the end of the file";
        const char c = text[pos];
        if (std::isprint((unsigned char)c)) return std::string("'") + c + "'";
        return "a byte " + std::to_string((unsigned char)c);
    }

private:
    const std::string& text;
    size_t pos = 0;
    int line = 1;
    int column = 1;
};

bool isBlank(char c) { return std::isspace((unsigned char)c) != 0; }

// Files run column by column, so with 16 rows index 17 is "number 18 (column 1, row 1)".
std::string cellName(int index) {
    return "number " + std::to_string(index + 1) + " (column " + std::to_string(index / kRows) + ", row " +
           std::to_string(index % kRows) + ")";
}

}  // namespace

bool parseLevelText(const std::string& text, const std::string& name, Grid* grid,
                    std::vector<std::string>* faults) {
    *grid = Grid{};
    // The caller's list may already hold messages, so success is judged by whether it grew, not by
    // whether it is empty.
    const size_t faultsBefore = faults->size();
    Cursor at(text);
    // Needed because the game's "%d," wants the comma directly after the number: "3,4" and "3, 4"
    // read on, while "3 ,4" stops it.
    bool blankAfterNumber = false;  // white space since the last number
    for (int index = 0; index < kColumns * kRows; ++index) {
        while (!at.atEnd() && isBlank(at.peek())) {
            at.advance();
            blankAfterNumber = true;
        }
        if (at.peek() == ',' && index > 0 && blankAfterNumber) {
            faults->push_back(at.where(name) + "a comma after a blank, before " + cellName(index) +
                              "; the game reads nothing from here on");
            return false;
        }
        // A number: an optional sign and decimal digits.
        const std::string place = at.where(name);
        std::string digits;
        if (at.peek() == '+' || at.peek() == '-') {
            digits += at.peek();
            at.advance();
        }
        if (!std::isdigit((unsigned char)at.peek())) {
            faults->push_back(at.where(name) + cellName(index) + " is missing: found " + at.found() +
                              "; the game repeats the last number to the end");
            return false;
        }
        while (std::isdigit((unsigned char)at.peek())) {
            digits += at.peek();
            at.advance();
        }
        long value = 0;
        // Longer text is reported as out of range without being converted. Leading zeros count
        // towards the length, so 00000000005 with its 11 digits is refused too.
        const bool fits = digits.size() <= (digits[0] == '-' || digits[0] == '+' ? 11u : 10u);
        if (fits) value = std::stol(digits);
        if (!fits || value < kLowestValue || value > kHighestValue) {
            faults->push_back(place + cellName(index) + " is " + digits + ", outside " +
                              std::to_string(kLowestValue) + ".." + std::to_string(kHighestValue));
            // Parsing goes on with 0 in this cell, so one run can name several bad values. A
            // missing number or a misplaced comma ends it instead, as the places of the following
            // numbers would be unsure.
            value = 0;
        }
        grid->at(index / kRows, index % kRows) = (int)value;
        blankAfterNumber = false;
        // The comma is optional: white space alone, such as a line end, separates numbers as well.
        if (at.peek() == ',') at.advance();
    }
    while (!at.atEnd() && isBlank(at.peek())) at.advance();
    if (!at.atEnd())
        faults->push_back(at.where(name) + "text after the 320th number: " + at.found() +
                          " (the game ignores it)");
    return faults->size() == faultsBefore;
}

bool readLevelFile(const std::string& path, Grid* grid, std::vector<std::string>* faults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *grid = Grid{};
        faults->push_back(path + ": cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Messages carry only the file name: "levels/level5.lev" is reported as "level5.lev".
    const size_t slash = path.find_last_of('/');
    return parseLevelText(text.str(), slash == std::string::npos ? path : path.substr(slash + 1), grid,
                          faults);
}

std::string levelText(const Grid& grid) {
    std::string text;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            text += std::to_string(grid.at(x, y));
            // The last number of a column gets a line end instead of a comma, a form
            // parseLevelText() reads back without faults.
            text += y + 1 < kRows ? "," : "\n";
        }
    }
    return text;
}

}  // namespace rooms
