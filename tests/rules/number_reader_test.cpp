// Reading numbers and literal text as "%d" and a scanf pattern do, with range checks.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "rules/number_reader.h"

namespace {

// A text being read, with what is left of it.
struct TextFile {
    // Members are initialised in the order they are declared, so whole must stay above file, which
    // is built from it and not from the argument.
    explicit TextFile(const std::string& text) : whole(text), file(whole) {}
    // The reader's at is used as an offset into whole: after the 42 of "42," it is 2, and what is
    // left is ",".
    std::string rest() const { return whole.substr(file.at); }
    std::string whole;
    TextReader file;
};

struct NumberCase {
    const char* text;
    NumberRead result;
    // For a number out of range this is the nearest limit: 2147483648 is one above INT_MAX and
    // gives INT_MAX.
    int value;         // when something was read
    const char* rest;  // what is left unread
};

const NumberCase kNumberCases[] = {
    {"42,", NumberRead::ok, 42, ","},
    {"  \n\t-7 x", NumberRead::ok, -7, " x"},
    {"+13", NumberRead::ok, 13, ""},
    {"007,", NumberRead::ok, 7, ","},
    {"-0", NumberRead::ok, 0, ""},
    {"2147483647", NumberRead::ok, INT_MAX, ""},
    {"-2147483648", NumberRead::ok, INT_MIN, ""},
    {"2147483648", NumberRead::outOfRange, INT_MAX, ""},
    {"-2147483649", NumberRead::outOfRange, INT_MIN, ""},
    {"4294967297,5", NumberRead::outOfRange, INT_MAX, ",5"},
    {"99999999999999999999 1", NumberRead::outOfRange, INT_MAX, " 1"},
    {"-99999999999999999999999999999999", NumberRead::outOfRange, INT_MIN, ""},
    {"000000000000000000000000000000001", NumberRead::ok, 1, ""},
    {"", NumberRead::none, 0, ""},
    {"   ", NumberRead::none, 0, ""},
    {",5", NumberRead::none, 0, ",5"},
    {"x", NumberRead::none, 0, "x"},
    {"-,", NumberRead::none, 0, ","},  // the sign is gone, as with glibc
};

TEST(ReadNumber, ReadsAsPercentDWithTheRangeChecked) {
    for (const NumberCase& c : kNumberCases) {
        TextFile f(c.text);
        // No case expects 12345, so a read that reports a number without storing it fails the
        // value check.
        int value = 12345;
        EXPECT_EQ(readNumber(f.file, &value), c.result) << c.text;
        // After none the value is not looked at; the 0 in those rows is a filler.
        if (c.result != NumberRead::none) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        EXPECT_EQ(f.rest(), c.rest) << c.text;
    }
}

TEST(ReadText, ConsumesWhileItMatchesAndStopsAtTheFirstDifference) {
    struct Case {
        const char* text;
        const char* key;
        bool matches;
        const char* rest;
    } cases[] = {
        {"SoundOn=1", "SoundOn=", true, "1"},
        {"SoundOff=1", "SoundOn=", false, "ff=1"},
        {"Sound", "SoundOn=", false, ""},
        {"MusicOn=0", "SoundOn=", false, "MusicOn=0"},
    };
    for (const Case& c : cases) {
        TextFile f(c.text);
        EXPECT_EQ(readText(f.file, c.key), c.matches) << c.text;
        // "SoundOff=1" shares six characters with "SoundOn=", so those are consumed though the
        // match fails, and "ff=1" is left.
        EXPECT_EQ(f.rest(), c.rest) << c.text;
    }
}

}  // namespace
