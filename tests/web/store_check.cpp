// The localStorage progress store, run under node with the stand-in storage
// of local_storage_polyfill.cjs. Prints one line per failed check and a
// closing "N passed, N failed" line; exits non-zero when a check failed.
#include <emscripten/emscripten.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.hpp"
#include "engine/platform/web/local_storage_store.hpp"

namespace {

// Check counts here for all the functions below, and main derives the closing line and the exit
// code from the totals.
int passed = 0, failed = 0;

template <class A, class B>
void Check(const char* what, const A& actual, const B& expected) {
    // The types may differ as long as they compare. On a failure, text prints as it is and all
    // else is cast to int, so a bool shows as 0 or 1.
    if (actual == expected) {
        ++passed;
        return;
    }
    ++failed;
    if constexpr (std::is_same_v<A, std::string>)
        std::printf("FAILED %s: got \"%s\"\n", what, actual.c_str());
    else
        std::printf("FAILED %s: got %d\n", what, static_cast<int>(actual));
}

// The entry as the browser holds it, or "<none>".
std::string RawEntry(const char* name) {
    // Pointers are 32 bits in wasm32: EM_ASM_INT carries one.
    char* raw = reinterpret_cast<char*>(static_cast<std::intptr_t>(EM_ASM_INT({
        const value = globalThis.localStorage.getItem(UTF8ToString($0));
        const text = value === null ? "<none>" : value;
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    }, name)));
    // The script allocated this buffer with _malloc and handed it over, so the text is copied
    // before the buffer is freed.
    std::string entry(raw);
    std::free(raw);
    return entry;
}

// This goes past the store, so a check can plant entries that the store itself would not write.
void SetRawEntry(const char* name, const char* value) {
    EM_ASM({ globalThis.localStorage.setItem(UTF8ToString($0), UTF8ToString($1)); }, name, value);
}

void RoundTrips() {
    ms::Log log;
    ms::LocalStorageStore store(log);
    Check("a stored localStorage is used", store.InMemory(), false);
    Check("an unwritten integer reads as the default", store.GetInt("never", 7), 7);
    Check("an unwritten text reads as the default", store.GetString("never", "none"), std::string("none"));

    struct IntCase { const char* key; int value; };
    // The values include both ends of the int range. None equals the default of 99, so a lost
    // write cannot pass for a good one.
    for (IntCase c : {IntCase{"zero", 0}, {"coins", 1250}, {"debt", -40}, {"max", INT_MAX}, {"min", INT_MIN}}) {
        store.SetInt(c.key, c.value);
        Check(c.key, store.GetInt(c.key, 99), c.value);
    }
    // The empty text must come back as empty and not as the default. "i:12" looks like a stored
    // integer and "a:b:c" holds the separator, yet both must be read back as plain text.
    for (const char* text : {"", "Pilot One", "Ünïcode ✓", "a:b:c", "i:12"}) {
        store.SetString("name", text);
        Check(text, store.GetString("name", "default"), std::string(text));
    }
    Check("entries carry the game's prefix and type", RawEntry("mechshift:coins"), std::string("i:1250"));
    Check("no entry without the prefix", RawEntry("coins"), std::string("<none>"));
}

// A key has one entry whatever its type, so writing the other type replaces the value, and the old
// type's getter falls back to its default.
void LastWriteDecidesTheType() {
    ms::Log log;
    ms::LocalStorageStore store(log);
    store.SetInt("level", 5);
    store.SetString("level", "five");
    Check("an integer overwritten by a text reads as the default", store.GetInt("level", -1), -1);
    Check("the text wins", store.GetString("level"), std::string("five"));
    store.SetInt("level", 6);
    Check("a text overwritten by an integer reads as the default", store.GetString("level", "d"), std::string("d"));
    Check("the integer wins", store.GetInt("level"), 6);
}

void ValuesOutliveTheStore() {
    ms::Log log;
    { ms::LocalStorageStore(log).SetInt("stars", 3); }
    // The store that wrote the value was a temporary and is gone by now, so the 3 can only come
    // from the browser's storage.
    Check("a new store reads what an earlier one wrote", ms::LocalStorageStore(log).GetInt("stars"), 3);
}

void MalformedEntriesReadAsDefaults() {
    ms::Log log;
    ms::LocalStorageStore store(log);
    // The entries lack the type mark, the digits or everything, carry a stray letter after the
    // number, or, like 99999999999, exceed the int maximum of 2147483647. None may be read in
    // part: "i:12x" gives -5, not 12.
    for (const char* raw : {"garbage", "i:", "i:12x", "i:99999999999", "s", ""}) {
        SetRawEntry("mechshift:broken", raw);
        Check(raw, store.GetInt("broken", -5), -5);
    }
    // This shows that the key and the form are right, so the defaults above come from the bad
    // values alone.
    SetRawEntry("mechshift:broken", "i:42");
    Check("a well-formed hand-written entry reads", store.GetInt("broken"), 42);
}

void RefusedWritesLastForTheRun() {
    ms::Log log;
    ms::LocalStorageStore store(log);
    store.SetInt("kept", 1);
    EM_ASM({ globalThis.localStorage.refuseWrites = true; });
    store.SetInt("kept", 2);
    store.SetString("note", "unsaved");
    store.SetString("note", "unsaved again");
    EM_ASM({ globalThis.localStorage.refuseWrites = false; });
    // Writes are accepted again by now and the browser still holds 1, yet the store must answer
    // with the newer value it kept itself.
    Check("a refused integer is read back", store.GetInt("kept"), 2);
    Check("a refused text is read back", store.GetString("note"), std::string("unsaved again"));
    Check("the browser kept the earlier value", RawEntry("mechshift:kept"), std::string("i:1"));
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == ms::LogLevel::Error ? 1 : 0;
    // Three writes were refused, two of them to the same key, but only one error line may appear.
    Check("the refusal is logged once", errors, 1);
    store.SetInt("kept", 3);
    Check("a later accepted write reaches the browser", RawEntry("mechshift:kept"), std::string("i:3"));
}

void NoLocalStorage() {
    // The storage has to be gone before the store is constructed, and the saved reference lets the
    // end of this function put it back.
    EM_ASM({
        globalThis.savedLocalStorage = globalThis.localStorage;
        delete globalThis.localStorage;
    });
    ms::Log log;
    ms::LocalStorageStore store(log);
    store.SetInt("coins", 10);
    Check("without localStorage the values live in memory", store.InMemory(), true);
    // The browser's entry for this key was 1250 from the first check, so the 10 shows that the
    // value comes from memory.
    Check("and read back", store.GetInt("coins"), 10);
    Check("the fallback is logged", log.Contains("progress will last only for this run"), true);
    EM_ASM({ globalThis.localStorage = globalThis.savedLocalStorage; });
}

}  // namespace

// Nothing clears the storage between these calls, so entries of earlier checks stay in place. New
// checks need keys of their own, and "never" must remain unwritten before RoundTrips.
int main() {
    RoundTrips();
    LastWriteDecidesTheType();
    ValuesOutliveTheStore();
    MalformedEntriesReadAsDefaults();
    RefusedWritesLastForTheRun();
    NoLocalStorage();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
