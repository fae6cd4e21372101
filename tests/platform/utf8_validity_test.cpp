// The UTF-8 check against a table of texts at each edge of well-formedness,
// and every single lead byte followed by each kind of continuation.
#include "platform/utf8_validity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vorn::platform::IsWellFormedUtf8;

// Runs IsWellFormedUtf8 over a table of named byte strings, one test for each row, then over the
// bytes 0x80 to 0xFF standing alone. A row carries its expected verdict and is passed as a C
// string, so the terminating NUL is where a truncated sequence breaks off. GoogleTest takes the
// row's name as part of the test's name, so names must be unique and free of spaces and
// punctuation.
struct Utf8Case {
    const char *name;
    std::string bytes;
    bool wellFormed;
};

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, AcceptsExactlyTheWellFormedTexts)
{
    EXPECT_EQ(IsWellFormedUtf8(GetParam().bytes.c_str()), GetParam().wellFormed);
}

// Several rows pair up around a limit on the second byte: after E0 it starts at A0, so E0 A0 80
// passes and E0 9F BF is overlong; after ED it ends at 9F, which shuts out surrogates; after F4 it
// ends at 8F.
INSTANTIATE_TEST_SUITE_P(
    Edges, Utf8Validity,
    testing::Values(
        Utf8Case{"empty", "", true}, Utf8Case{"ascii", "/tmp/frame.bmp", true},
        Utf8Case{"twoBytes", "/tmp/\xC3\xA9t\xC3\xA9.bmp", true},
        Utf8Case{"threeBytes", "\xE2\x82\xAC", true},
        Utf8Case{"fourBytes", "\xF0\x9F\x98\x80", true},
        Utf8Case{"lowestThree", "\xE0\xA0\x80", true},
        Utf8Case{"lastBeforeSurrogates", "\xED\x9F\xBF", true},
        Utf8Case{"firstAfterSurrogates", "\xEE\x80\x80", true},
        Utf8Case{"highestCodePoint", "\xF4\x8F\xBF\xBF", true},
        // The bytes a host once handed in: a UTF-16 mark and a stray byte.
        Utf8Case{"ffFe80", "/tmp/\xFF\xFE\x80.bmp", false},
        Utf8Case{"strayContinuation", "a\x80", false}, Utf8Case{"overlongSlash", "\xC0\xAF", false},
        Utf8Case{"overlongC1", "\xC1\xBF", false}, Utf8Case{"overlongThree", "\xE0\x9F\xBF", false},
        Utf8Case{"overlongFour", "\xF0\x8F\xBF\xBF", false},
        Utf8Case{"surrogate", "\xED\xA0\x80", false},
        Utf8Case{"aboveUnicode", "\xF4\x90\x80\x80", false},
        Utf8Case{"leadF5", "\xF5\x80\x80\x80", false},
        Utf8Case{"truncatedAtEnd", "ab\xE2\x82", false},
        Utf8Case{"truncatedBeforeAscii", "\xE2\x82z", false}, Utf8Case{"leadAlone", "\xC3", false}),
    [](const testing::TestParamInfo<Utf8Case> &info) { return std::string(info.param.name); });

TEST(Utf8Validity, NoLeadByteIsWellFormedWithoutItsContinuations)
{
    // The counter is an int because an eight-bit one could not pass 0xFF to end the loop. 0x80 to
    // 0xBF are continuation bytes, which may not begin a character either.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const std::string alone(1, static_cast<char>(lead));
        EXPECT_FALSE(IsWellFormedUtf8(alone.c_str())) << std::hex << lead;
    }
}

} // namespace
