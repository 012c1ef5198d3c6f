/*
 * Stores progress in the browser's localStorage as text with a type letter in front. Setters go
 * through Encode and Write, getters through Read and ValueOf. The JavaScript functions catch
 * exceptions and answer with plain return values, so no browser error reaches the C++ side. What
 * the browser refuses goes into `unsaved_`, which Read consults first.
 */
#include "engine/platform/web/local_storage_store.hpp"

#include <emscripten/emscripten.h>

#include <charconv>
#include <climits>
#include <optional>
#include <vector>

namespace ms {

namespace {

// Every call guards against a browser that has no localStorage or throws on
// access (blocked storage, private mode, a full quota).
EM_JS(int, ms_local_storage_available, (), {
    try {
        // Writing a probe also detects storage that exists but refuses writes. A progress key
        // named ".probe" would share this entry and be removed at the next start.
        const probe = "mechshift:.probe";
        globalThis.localStorage.setItem(probe, "1");
        globalThis.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Bytes of the entry's UTF-8 form, or -1 when there is none.
EM_JS(int, ms_local_storage_length, (const char* key, int keyLength), {
    try {
        const value = globalThis.localStorage.getItem(UTF8ToString(key, keyLength));
        // Counts bytes without the terminator; JavaScript's own length counts UTF-16 units, so "é"
        // would give 1 instead of 2.
        return value === null ? -1 : lengthBytesUTF8(value);
    } catch (e) {
        return -1;
    }
});

EM_JS(void, ms_local_storage_read, (const char* key, int keyLength, char* out, int capacity), {
    try {
        const value = globalThis.localStorage.getItem(UTF8ToString(key, keyLength));
        // `capacity` includes the terminating zero, so it must be one more than the length
        // reported above.
        stringToUTF8(value === null ? "" : value, out, capacity);
    } catch (e) {
        stringToUTF8("", out, capacity);
    }
});

EM_JS(int, ms_local_storage_write, (const char* key, int keyLength, const char* value, int valueLength), {
    try {
        globalThis.localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
        return 1;
    } catch (e) {
        return 0;
    }
});

std::string EntryName(std::string_view key) {
    std::string name(kLocalStoragePrefix);
    name += key;
    return name;
}

// These letters are part of the stored format; changing one makes existing entries read as
// defaults.
constexpr char kIntType = 'i';
constexpr char kTextType = 's';

std::string Encode(char type, std::string_view value) {
    // The braces build a string of two characters; parentheses would select the constructor that
    // repeats a character. Type 'i' with "42" gives "i:42".
    std::string encoded{type, ':'};
    encoded += value;
    return encoded;
}

// The value part when `encoded` holds a value of `type`.
std::optional<std::string_view> ValueOf(const std::string& encoded, char type) {
    // "s:" is valid and holds an empty text. The result points into `encoded`, which must outlive
    // it.
    if (encoded.size() < 2 || encoded[0] != type || encoded[1] != ':') return std::nullopt;
    return std::string_view(encoded).substr(2);
}

}  // namespace

LocalStorageStore::LocalStorageStore(Log& log) : log_(log), available_(ms_local_storage_available() != 0) {
    // Logged here once, which is why Write stays silent when storage is unavailable.
    if (!available_) log_.Error("The browser keeps no local storage here; progress will last only for this run.");
}

std::optional<std::string> LocalStorageStore::Read(std::string_view key) {
    const std::string name = EntryName(key);
    // Must come before localStorage, which may still hold an older value of the same key.
    if (auto it = unsaved_.find(name); it != unsaved_.end()) return it->second;
    if (!available_) return std::nullopt;
    const int keyLength = static_cast<int>(name.size());
    const int length = ms_local_storage_length(name.data(), keyLength);
    if (length < 0) return std::nullopt;
    // One extra byte for the terminator: a length of 5 needs 6.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    ms_local_storage_read(name.data(), keyLength, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void LocalStorageStore::Write(std::string_view key, std::string encoded) {
    std::string name = EntryName(key);
    if (available_ && ms_local_storage_write(name.data(), static_cast<int>(name.size()), encoded.data(),
                                             static_cast<int>(encoded.size())) != 0) {
        // A copy left from an earlier refused write would otherwise hide the value just saved.
        unsaved_.erase(name);
        return;
    }
    // Only the first failure is logged, but each refused value is still kept below.
    if (available_ && !reportedFailure_) {
        reportedFailure_ = true;
        log_.Error("Could not save '" + std::string(key) +
                   "' to the browser's local storage; unsaved progress lasts only for this run.");
    }
    unsaved_[std::move(name)] = std::move(encoded);
}

int LocalStorageStore::GetInt(std::string_view key, int defaultValue) {
    std::optional<std::string> encoded = Read(key);
    if (!encoded) return defaultValue;
    std::optional<std::string_view> digits = ValueOf(*encoded, kIntType);
    if (!digits) return defaultValue;
    // Parsed wider than int, so that an out-of-range number is recognized and gives the default
    // instead of a wrong value.
    long long value = 0;
    auto [end, ec] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    if (ec != std::errc() || end != digits->data() + digits->size() || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

void LocalStorageStore::SetInt(std::string_view key, int value) {
    Write(key, Encode(kIntType, std::to_string(value)));
}

std::string LocalStorageStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> encoded = Read(key);
    if (!encoded) return std::string(defaultValue);
    // An entry last written by SetInt has the other letter, so the default is returned.
    std::optional<std::string_view> text = ValueOf(*encoded, kTextType);
    return text ? std::string(*text) : std::string(defaultValue);
}

void LocalStorageStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Encode(kTextType, value));
}

}  // namespace ms
