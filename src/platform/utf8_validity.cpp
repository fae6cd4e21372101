// The UTF-8 well-formedness check, by the table of well-formed byte
// sequences in the Unicode standard (its table 3-7): the second byte's
// range depends on the first, which rules out overlong forms, surrogates
// and code points above U+10FFFF without decoding.
#include "platform/utf8_validity.h"

namespace vorn::platform {
namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

} // namespace

bool IsWellFormedUtf8(const char *text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p != 0) {
        const unsigned char lead = *p;
        int continuations = 0;
        unsigned char secondLow = 0x80, secondHigh = 0xBF;
        if (lead < 0x80) {
            ++p;
            continue;
        } else if (InRange(lead, 0xC2, 0xDF)) {
            continuations = 1;
        } else if (lead == 0xE0) {
            continuations = 2;
            secondLow = 0xA0;
        } else if (InRange(lead, 0xE1, 0xEC) || InRange(lead, 0xEE, 0xEF)) {
            continuations = 2;
        } else if (lead == 0xED) {
            continuations = 2;
            secondHigh = 0x9F;
        } else if (lead == 0xF0) {
            continuations = 3;
            secondLow = 0x90;
        } else if (InRange(lead, 0xF1, 0xF3)) {
            continuations = 3;
        } else if (lead == 0xF4) {
            continuations = 3;
            secondHigh = 0x8F;
        } else {
            return false; // a continuation byte, C0, C1 or F5 to FF as a lead
        }
        ++p;
        // The terminating NUL is outside every range, so a truncated
        // sequence stops here without reading past the text.
        if (!InRange(*p, secondLow, secondHigh))
            return false;
        ++p;
        for (int i = 1; i < continuations; ++i, ++p)
            if (!InRange(*p, 0x80, 0xBF))
                return false;
    }
    return true;
}

} // namespace vorn::platform
