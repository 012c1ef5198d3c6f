// Text and files from outside: what may reach a terminal as it is, and how
// much of a file is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/bounded_file.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

TEST(PrintableText, EscapesControlBytesAndBrokenUtf8Only) {
    struct Case {
        const char* what;
        std::string text;
        bool printable;
        std::string shown;
    };
    // Two rows depend on how they are spelled. The nul row gives its length, 5, because a plain
    // literal would end at the nul. The ELF row is split in two because E is a hex digit and would
    // be read as part of the \x7f escape.
    const Case cases[] = {
        {"plain", "wait 2 # ok", true, "wait 2 # ok"},
        {"tab", "a\tb", true, "a\tb"},
        {"two, three and four byte UTF-8", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x98\x80", true,
         "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"backslashes stay", "C:\\x01", true, "C:\\x01"},
        {"escape sequence", "\x1b[2Jgone", false, "\\x1b[2Jgone"},
        {"nul and newline", std::string("a\0b\nc", 5), false, "a\\x00b\\x0ac"},
        {"delete", "\x7f", false, "\\x7f"},
        {"stray continuation byte", "\x80x", false, "\\x80x"},
        {"invalid lead byte", "\xff\xfe", false, "\\xff\\xfe"},
        {"sequence cut short", "ab\xe2\x82", false, "ab\\xe2\\x82"},
        {"overlong slash", "\xc0\xaf", false, "\\xc0\\xaf"},
        {"overlong three bytes", "\xe0\x80\xaf", false, "\\xe0\\x80\\xaf"},
        {"surrogate", "\xed\xa0\x80", false, "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"},
        {"C1 control (CSI)", "\xc2\x9b", false, "\\xc2\\x9b"},
        {"ELF header", "\x7f" "ELF\x02\x01", false, "\\x7fELF\\x02\\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsPrintableText(c.text), c.printable);
        // Backslashes pass through unchanged, so the escaped form can't be turned back: the byte
        // 0x01 and the four typed characters \x01 look the same.
        EXPECT_EQ(PrintableText(c.text), c.shown);
        // Feeds the result back in: whatever the input, the escaped text must itself count as
        // printable.
        EXPECT_TRUE(IsPrintableText(PrintableText(c.text)));
    }
}

TEST(BoundedFile, ReadsRegularFilesWithinTheLimitOnly) {
    TempDir dir;
    // 100 and 101 bytes stand on either side of the limit of 100: a file of exactly the limit is
    // read, one byte more is refused.
    const auto exact = dir.Write("exact.txt", std::string(100, 'a'));
    const auto over = dir.Write("over.txt", std::string(101, 'a'));
    const auto big = dir.Write("big.txt", std::string(200000, 'b'));  // several read pieces
    std::filesystem::create_directories(dir.path() / "folder");
    struct Case {
        std::filesystem::path file;
        std::size_t limit;
        bool read;
        std::string error;
    };
    const Case cases[] = {
        {exact, 100, true, ""},
        {over, 100, false, "is larger than 100 bytes"},
        {big, 200000, true, ""},
        {big, 199999, false, "is larger than 199999 bytes"},
        {dir.path() / "missing.txt", 100, false, "does not exist"},
        {dir.path() / "folder", 100, false, "is not a regular file"},
        // A device never ends: it must be refused, not read until memory runs out.
        {"/dev/zero", std::size_t{8} << 20, false, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string() + " within " + std::to_string(c.limit));
        // `text` starts with a marker so that a refused read can be shown to leave the caller's
        // string alone. `error` starts empty and must stay so on success.
        std::string text = "untouched", error;
        EXPECT_EQ(ReadBoundedFile(c.file, c.limit, text, error), c.read);
        EXPECT_EQ(error, c.error);
        if (c.read)
            EXPECT_EQ(text.size(), std::filesystem::file_size(c.file));
        else
            EXPECT_EQ(text, "untouched");
    }
}

}  // namespace
}  // namespace ms
