/*
 * Turns JSON text into a tree of small nodes: a strict scanner tries first, and whatever it
 * declines goes whole to nlohmann's parser. The scanner moves one cursor forward and recurses per
 * list or object, collecting entries on a shared scratch stack. Inner lists and objects are stored
 * before the outer ones, so a parent's entries are copied with child pointers that are already
 * final. Both routes fill the same entry blocks and text store, which is why the tree is emptied
 * before a parse and again between the two attempts. Nodes are bare pointers into those stores or
 * the source, so a new parse invalidates nodes obtained earlier.
 */
#include "engine/content/json_tree.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/content/json_depth.hpp"

namespace ms::content_detail {

namespace {

using Json = nlohmann::ordered_json;

// Exactly the four blanks JSON allows; std::isspace would also take vertical tab and form feed and
// depends on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit's value, or -1 for a character that is not hexadecimal, which Hex4 turns into a
// refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes a code point as one to four bytes: 0x20AC takes the third branch and becomes E2 82 AC.
// Surrogates and codes above 0x10FFFF are not checked here; Escape refuses lone surrogates, and
// its pair formula cannot exceed 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    char bytes[4];
    std::size_t n = 0;
    if (code < 0x80) {
        bytes[n++] = static_cast<char>(code);
    } else if (code < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (code >> 6));
        bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (code >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (code >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
    }
    out.append(bytes, n);
}

// The length of the well-formed UTF-8 sequence starting at `p` (a byte of
// 0x80 or more), or 0.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    // The bounds test comes before the read, so a sequence cut off by the end of the text gives 0
    // instead of reading past it.
    auto cont = [&](std::size_t i, unsigned char lo, unsigned char hi) {
        return p + i < end && p[i] >= lo && p[i] <= hi;
    };
    const unsigned char c = p[0];
    // C0 and C1 are left out because they could only spell ASCII in two bytes; 80 to BF are
    // continuation bytes and cannot start a sequence. Both fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) return cont(1, 0x80, 0xBF) ? 2 : 0;
    // After E0 a second byte below A0 would encode a value under 0x800, which has a shorter form.
    if (c == 0xE0) return cont(1, 0xA0, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    // ED A0 80 would be 0xD800, so the second byte stops at 9F to keep surrogates out.
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2, 0x80, 0xBF) ? 3 : 0;
    // After F0 a second byte below 90 would encode a value under 0x10000, which fits in three
    // bytes.
    if (c == 0xF0) return cont(1, 0x90, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    // F4 90 80 80 would be 0x110000, one past the last code point, hence the limit of 8F.
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

// Bytes a text runs on over without a closer look: not a quote, backslash,
// control or non-ASCII byte.
constexpr std::array<bool, 256> kPlainByte = [] {
    // Entries from 0x80 up stay false, which sends those bytes to Utf8Length. Lookups must cast to
    // unsigned char first, since a plain char may be negative.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// strtod expects the decimal mark of the current C locale, which may be a comma. Falls back to '.'
// when the locale gives none.
char DecimalPoint() {
    const std::lconv* locale = std::localeconv();
    return locale && locale->decimal_point && *locale->decimal_point ? *locale->decimal_point : '.';
}

}  // namespace

// Strict JSON only. It gives up (returns false, no message) at the first thing
// it does not take; the tree is then read again by nlohmann's parser.
class JsonTree::Reader {
public:
    Reader(JsonTree& tree, std::string_view text, int maxDepth)
        : tree_(tree), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    // The text must hold one value and nothing but blanks around it: "1 2" reads the 1, stops at
    // the 2 and is declined.
    bool Read() {
        SkipSpace();
        if (!Value(tree_.root_, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && IsSpace(*p_)) ++p_;
    }

    // Expects the cursor on the value's first character. `depth` is how many lists and objects are
    // already open, so an outermost one gets depth 1, the same count CheckJsonDepth uses. Unknown
    // characters go to Number, which declines them. A failure may leave `out` half filled; Parse
    // then clears the tree.
    bool Value(Node& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth + 1);
            case '[': return List(out, depth + 1);
            case '"': out.kind = Kind::Text; return Text(out);
            case 't': out.kind = Kind::Bool; out.boolean = true; return Word("true");
            case 'f': out.kind = Kind::Bool; out.boolean = false; return Word("false");
            case 'n': out.kind = Kind::Null; return Word("null");
            default: out.kind = Kind::Number; return Number(out.number);
        }
    }

    // Checks the length before comparing. What follows the word is left to the caller: in "truex"
    // the x is refused by Separator or Read.
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    // Entries gather on the scratch stack and move to the tree, side by side,
    // when their list or object closes.
    void Close(Node& out, std::size_t mark) {
        // Entries from `mark` up belong to the closing level. In [1,[2,3]] the inner list opens at
        // mark 1, stores two entries and cuts the stack back to 1; the outer list then pushes the
        // inner node as its second entry.
        out.count = static_cast<std::uint32_t>(scratch_.size() - mark);
        out.entries = tree_.Store(scratch_.data() + mark, out.count);
        scratch_.resize(mark);
    }

    // Steps into a list or object; true when it closes at once.
    bool OpensEmpty(Node& out, Kind kind, char close, std::size_t mark) {
        out.kind = kind;
        ++p_;
        SkipSpace();
        // Also false at the end of the text; the caller's next step finds no value or key there
        // and declines.
        if (p_ == end_ || *p_ != close) return false;
        ++p_;
        Close(out, mark);
        return true;
    }

    enum class After { Next, Closed, Wrong };
    // What follows an entry: a comma and the next entry, or the closing mark.
    After Separator(char close) {
        // A trailing comma is not noticed here: for "[1,]" this returns Next, and Value then fails
        // on the bracket.
        SkipSpace();
        if (p_ == end_) return After::Wrong;
        if (*p_ == ',') {
            ++p_;
            SkipSpace();
            return After::Next;
        }
        if (*p_ != close) return After::Wrong;
        ++p_;
        return After::Closed;
    }

    bool List(Node& out, int depth) {
        // No message is set here; the second attempt runs CheckJsonDepth with the same limit, and
        // that writes it.
        if (depth > maxDepth_) return false;
        const std::size_t mark = scratch_.size();
        if (OpensEmpty(out, Kind::List, ']', mark)) return true;
        while (true) {
            Node value;  // read aside: nested entries may move the scratch stack
            if (!Value(value, depth)) return false;
            scratch_.push_back({nullptr, 0, value});
            const After after = Separator(']');
            if (after == After::Next) continue;
            if (after == After::Wrong) return false;
            Close(out, mark);
            return true;
        }
    }

    bool Object(Node& out, int depth) {
        if (depth > maxDepth_) return false;
        const std::size_t mark = scratch_.size();
        if (OpensEmpty(out, Kind::Object, '}', mark)) return true;
        while (true) {
            if (p_ == end_ || *p_ != '"') return false;
            Node key;
            if (!Text(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            Node value;
            if (!Value(value, depth)) return false;
            scratch_.push_back({key.chars, key.count, value});
            const After after = Separator('}');
            if (after == After::Next) continue;
            // Checked once, at the closing brace. Nested levels have already removed their
            // entries, so what lies above `mark` is this object's own keys.
            if (after == After::Wrong || HasDuplicateKey(mark)) return false;
            Close(out, mark);
            return true;
        }
    }

    // Up to 16 keys are compared pairwise, at most 120 comparisons. Larger objects sort a list of
    // key views so that equal keys become neighbours; the entries themselves stay in file order.
    bool HasDuplicateKey(std::size_t mark) {
        const std::size_t count = scratch_.size() - mark;
        if (count <= 16) {
            for (std::size_t i = mark; i < scratch_.size(); ++i)
                for (std::size_t j = mark; j < i; ++j)
                    if (scratch_[i].key() == scratch_[j].key()) return true;
            return false;
        }
        keys_.clear();
        for (std::size_t i = mark; i < scratch_.size(); ++i) keys_.push_back(scratch_[i].key());
        std::sort(keys_.begin(), keys_.end());
        return std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end();
    }

    // At the opening quote; `out` gets the text's place and size.
    bool Text(Node& out) {
        std::string_view text;
        if (!TextView(text)) return false;
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) return false;
        out.chars = text.data();
        out.count = static_cast<std::uint32_t>(text.size());
        return true;
    }

    // Works in two stages. While no backslash appears, only the cursor moves and the result is a
    // view of the source. The first backslash switches to a copy, which starts with the bytes
    // already passed.
    bool TextView(std::string_view& out) {
        const char* start = ++p_;
        while (true) {
            while (p_ != end_ && kPlainByte[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c == '\\') break;
            if (c < 0x80) return false;  // a control byte
            const std::size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p_),
                                             reinterpret_cast<const unsigned char*>(end_));
            if (n == 0) return false;
            p_ += n;
        }
        // An escape: the text is unescaped into a copy the tree keeps.
        std::string text;
        {
            // Never longer than the escaped text, up to its closing quote.
            const char* close = p_;
            for (; close < end_ && *close != '"'; ++close)
                if (*close == '\\') ++close;
            text.reserve(static_cast<std::size_t>(std::min(close, end_) - start));
        }
        text.assign(start, static_cast<std::size_t>(p_ - start));
        while (true) {
            const char* run = p_;
            while (p_ != end_ && kPlainByte[static_cast<unsigned char>(*p_)]) ++p_;
            text.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                // The view is taken from the stored string, not from `text`: a short string may
                // keep its bytes inside the object, so its address changes with the move.
                out = tree_.Keep(std::move(text));
                return true;
            }
            if (c == '\\') {
                if (!Escape(text)) return false;
                continue;
            }
            if (c < 0x20) return false;
            std::size_t n = 1;
            if (c >= 0x80) {
                n = Utf8Length(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
                if (n == 0) return false;
            }
            text.append(p_, n);
            p_ += n;
        }
    }

    // At the backslash.
    bool Escape(std::string& text) {
        if (end_ - p_ < 2) return false;
        const char c = p_[1];
        p_ += 2;
        switch (c) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate alone
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, code);
        return true;
    }

    // Reads exactly four digits, most significant first: "00e9" is 14 * 16 + 9 = 233. The cursor
    // moves only on success.
    bool Hex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(p_[i]);
            if (d < 0) return false;
            out = out * 16 + static_cast<std::uint32_t>(d);
        }
        p_ += 4;
        return true;
    }

    // As nlohmann's parser reads numbers: whole numbers as 64-bit integers
    // where they fit (so "-0" is 0), everything else with strtod.
    bool Number(double& out) {
        // The caller has checked that a character is present. One pass validates the form and
        // gathers the digits; then the cheapest exact conversion is chosen, with strtod for the
        // rest.
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        std::uint64_t magnitude = 0;
        bool overflow = false;
        // A leading zero stands alone: "012" leaves the cursor on the 1, which the caller then
        // refuses.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && IsDigit(*p_)) {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                // Tested before multiplying, since unsigned arithmetic wraps silently:
                // 18446744073709551615 still passes, while a final 6 sets the flag. Scanning goes
                // on because strtod needs the full extent; the wrapped value is not used.
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
                magnitude = magnitude * 10 + digit;
                ++p_;
            }
        }
        bool whole = true;
        int decimals = 0;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            // Past 2^53 further digits are counted but not added. The magnitude then stays above
            // the limit, which rules out the division below and avoids wrapping.
            for (; p_ != end_ && IsDigit(*p_); ++p_, ++decimals)
                if (magnitude <= kExactMantissa) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p_ - '0');
        }
        const bool exponent = p_ != end_ && (*p_ == 'e' || *p_ == 'E');
        if (exponent) {
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (whole && !overflow) {
            if (!negative) {
                out = static_cast<double>(magnitude);
                return true;
            }
            // The negative range reaches one further than the positive: -9223372036854775808 is
            // taken here, and anything lower goes to strtod.
            constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
            if (magnitude <= kMostNegative) {
                out = magnitude == 0 ? 0.0 : -static_cast<double>(magnitude);
                return true;
            }
        }
        // "12.375": digits and a power of ten both exact in a double, so one
        // division rounds as strtod does.
        if (!whole && !exponent && !overflow && magnitude <= kExactMantissa && decimals <= 22) {
            // 12.375 arrives as magnitude 12375 with 3 decimals, so this is 12375 / 1000. "-0.0"
            // also comes this way and keeps its sign, unlike "-0".
            const double value = static_cast<double>(magnitude) / kPowersOfTen[decimals];
            out = negative ? -value : value;
            return true;
        }
        // The source view has no terminating zero, which strtod needs, so the number is copied
        // into a reused buffer.
        number_.assign(start, p_);
        if (!whole) std::replace(number_.begin(), number_.end(), '.', point_);
        out = std::strtod(number_.c_str(), nullptr);
        return std::isfinite(out);  // nlohmann refuses the overflow
    }

    // Up to 2^53 every whole number has an exact double; the table below ends at 1e22, the last
    // power of ten that does.
    static constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
    static constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    JsonTree& tree_;
    const char* p_;
    const char* end_;
    int maxDepth_;
    char point_ = DecimalPoint();  // as nlohmann writes the number for strtod
    std::vector<Entry> scratch_;
    std::vector<std::string_view> keys_;
    std::string number_;
};

bool JsonTree::Parse(std::string_view text, int maxDepth, std::string& error) {
    Clear();
    if (Reader(*this, text, maxDepth).Read()) return true;
    Clear();
    return ParseWithNlohmann(text, maxDepth, error);
}

// A linear search in file order. The node must be an object: in a text node the same union holds
// characters and `count` is bytes.
const JsonTree::Node* JsonTree::Find(const Node& object, std::string_view key) const {
    for (const Entry& entry : Entries(object))
        if (entry.key() == key) return &entry.value;
    return nullptr;
}

// `free_` points into a block released here, so it and `room_` are reset too; with no room, the
// next Store allocates.
void JsonTree::Clear() {
    root_ = Node();
    blocks_.clear();
    free_ = nullptr;
    room_ = 0;
    owned_.clear();
}

std::string_view JsonTree::Keep(std::string text) { return owned_.emplace_back(std::move(text)); }

// Entries are not split across blocks. With 100 slots left, 150 entries open a new block and the
// 100 stay unused; more than 2048 get a block of their own size. Blocks do not grow or move, so
// returned pointers hold until Clear.
const JsonTree::Entry* JsonTree::Store(const Entry* from, std::size_t n) {
    constexpr std::size_t kBlockEntries = 2048;  // 64 KB
    if (n == 0) return nullptr;
    if (n > room_) {
        const std::size_t size = std::max(n, kBlockEntries);
        blocks_.push_back(std::make_unique<Entry[]>(size));
        free_ = blocks_.back().get();
        room_ = size;
    }
    Entry* at = free_;
    std::copy(from, from + n, at);
    free_ += n;
    room_ -= n;
    return at;
}

// Copies nlohmann's document into the tree's form.
class JsonTree::Adopter {
public:
    Adopter(JsonTree& tree, std::deque<std::string>& owned) : tree_(tree), owned_(owned) {}

    // Recurses to the depth of the document, which the caller has already limited. `gathered` is
    // local to the call, so children can store their entries before this node stores its own.
    JsonTree::Node Adopt(const Json& j) {
        using Kind = JsonTree::Kind;
        JsonTree::Node node;
        if (j.is_boolean()) {
            node.kind = Kind::Bool;
            node.boolean = j.get<bool>();
        } else if (j.is_number()) {
            node.kind = Kind::Number;
            node.number = j.get<double>();
        } else if (j.is_string()) {
            node.kind = Kind::Text;
            const std::string& text = owned_.emplace_back(j.get<std::string>());
            node.chars = text.data();
            node.count = static_cast<std::uint32_t>(text.size());
        } else if (j.is_array() || j.is_object()) {
            node.kind = j.is_array() ? Kind::List : Kind::Object;
            std::vector<JsonTree::Entry> gathered;
            if (j.is_array()) {
                for (const Json& e : j) gathered.push_back({nullptr, 0, Adopt(e)});
            } else {
                for (const auto& [key, value] : j.items()) {
                    // Later additions at the deque's end leave this string in place, so `kept` is
                    // still valid after Adopt(value) has added texts of its own.
                    const std::string& kept = owned_.emplace_back(key);
                    gathered.push_back({kept.data(), static_cast<std::uint32_t>(kept.size()), Adopt(value)});
                }
            }
            node.count = static_cast<std::uint32_t>(gathered.size());
            node.entries = tree_.Store(gathered.data(), gathered.size());
        }
        return node;
    }

private:
    JsonTree& tree_;
    std::deque<std::string>& owned_;
};

bool JsonTree::ParseWithNlohmann(std::string_view text, int maxDepth, std::string& error) {
    // Must come before the parse: Adopt recurses once per level, and this bounds it.
    if (!CheckJsonDepth(text, maxDepth, error)) return false;
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // Drops the library's bracketed tag, as in "[json.exception.parse_error.101] parse error
        // at ...", keeping the words after it.
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        error = what;
        return false;
    }
    // `doc` ends with this function; the tree survives because Adopt copied its keys and texts.
    root_ = Adopter(*this, owned_).Adopt(doc);
    return true;
}

}  // namespace ms::content_detail
