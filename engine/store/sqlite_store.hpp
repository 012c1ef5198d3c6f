#pragma once
// The progress store on disk: one SQLite file per player. OpenStore never
// fails: a damaged file is moved aside (never deleted) and a fresh store
// started, and when no file can be written at all the values live in memory
// for the run. Game code sees only ms::Store; SQLite stays inside the .cpp.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/store/store.hpp"

namespace ms {

// The store's file name inside a data folder.
inline constexpr std::string_view kStoreFileName = "progress.db";

// $XDG_DATA_HOME/mechshift (when set and absolute), else
// $HOME/.local/share/mechshift, else ./mechshift-data.
std::filesystem::path DefaultDataDir();

// Opens (or creates, with its folder) the store at `file`. Problems are
// written to `log`, which must outlive the store.
std::unique_ptr<Store> OpenStore(const std::filesystem::path& file, Log& log);

// Deletes the store at `file` with the journal files beside it (a fresh start).
// Returns false with `error` set when one of them could not be deleted.
bool DeleteStore(const std::filesystem::path& file, std::string& error);

// A store that lasts as long as the object; problems go to the console.
std::unique_ptr<Store> OpenMemoryStore();

class SqliteStore final : public Store {
public:
    // Holds the SQLite handles; only sqlite_store.cpp can make one, so the
    // factories above are the only way to get a store.
    struct Connection;
    explicit SqliteStore(std::unique_ptr<Connection> connection);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetString(std::string_view key, std::string_view value) override;

    // True when the values last only for this run (a memory store, or the
    // fallback after the file could not be used).
    bool InMemory() const;

private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace ms
