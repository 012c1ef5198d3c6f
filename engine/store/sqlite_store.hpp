#pragma once
// The progress store on disk: one SQLite file per player. OpenStore never
// fails. A file that SQLite finds is no store (not a database, corrupt, or
// another program's) is moved aside, never deleted, and a fresh store started.
// Any other trouble (a read-only or unreadable file or folder, a full disk, an
// I/O error, another run of the game holding the file) leaves the file as it
// is and the values live in memory for the run, said in one log line; so does
// a file that stops taking writes during the run. Game code sees only
// ms::Store; SQLite stays inside the .cpp.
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

// Opens (or creates, with its folder) the store at `file`, which this run
// then holds until the store goes: one run of the game at a time owns it.
// Problems are written to `log`, which must outlive the store.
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
    // fallback after the file could not be used or stopped taking writes).
    bool InMemory() const;

private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace ms
