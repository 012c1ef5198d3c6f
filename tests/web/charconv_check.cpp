// The web build's floating-point std::from_chars (engine/platform/web/shim),
// run under node: how much of the text it reads, what it reports and the
// value it gives, as the standard has it. Prints a closing
// "N passed, N failed" line; exits non-zero when a case failed.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

struct Case {
    const char* text;
    std::chars_format format;
    std::size_t read;  // characters consumed
    std::errc error;
    double value;      // the result, or the untouched start value (-7) on an error
};

constexpr auto kGeneral = std::chars_format::general;
constexpr auto kFixed = std::chars_format::fixed;
constexpr auto kScientific = std::chars_format::scientific;
constexpr std::errc kOk{};
constexpr std::errc kInvalid = std::errc::invalid_argument;
constexpr std::errc kRange = std::errc::result_out_of_range;

const Case kCases[] = {
    {"12.5", kGeneral, 4, kOk, 12.5},
    {"-0.25", kGeneral, 5, kOk, -0.25},
    {"3", kGeneral, 1, kOk, 3},
    {".5", kGeneral, 2, kOk, 0.5},
    {"5.", kGeneral, 2, kOk, 5},
    {"1e3", kGeneral, 3, kOk, 1000},
    {"2.5E-2x", kGeneral, 6, kOk, 0.025},
    {"1e", kGeneral, 1, kOk, 1},        // an exponent without digits is not read
    {"1e+", kGeneral, 1, kOk, 1},
    {"7 8", kGeneral, 1, kOk, 7},
    {"0x10", kGeneral, 1, kOk, 0},      // no hexadecimal in the general format
    {"inf", kGeneral, 3, kOk, INFINITY},
    {"-Infinity", kGeneral, 9, kOk, -INFINITY},
    {"1e3", kFixed, 1, kOk, 1},         // fixed reads no exponent
    {"1.5", kScientific, 0, kInvalid, -7},  // scientific needs one
    {"1.5e1", kScientific, 5, kOk, 15},
    {"+1", kGeneral, 0, kInvalid, -7},  // no leading '+'
    {" 1", kGeneral, 0, kInvalid, -7},  // nor blanks
    {"", kGeneral, 0, kInvalid, -7},
    {"-", kGeneral, 0, kInvalid, -7},
    {".", kGeneral, 0, kInvalid, -7},
    {"abc", kGeneral, 0, kInvalid, -7},
    {"1e999", kGeneral, 5, kRange, -7},
};

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

int main() {
    int passed = 0, failed = 0;
    for (const Case& c : kCases) {
        double value = -7;
        const char* end = c.text + std::strlen(c.text);
        const std::from_chars_result result = std::from_chars(c.text, end, value, c.format);
        const std::size_t read = static_cast<std::size_t>(result.ptr - c.text);
        if (read == c.read && result.ec == c.error && Same(value, c.value)) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAILED \"%s\": read %zu, error %d, value %g\n", c.text, read, static_cast<int>(result.ec),
                        value);
        }
    }
    float single = 0;
    const char* text = "0.5";
    if (std::from_chars(text, text + 3, single).ec == std::errc() && single == 0.5f) ++passed;
    else ++failed, std::printf("FAILED float \"0.5\": %g\n", single);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
