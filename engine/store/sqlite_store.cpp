#include "engine/store/sqlite_store.hpp"

#include <sqlite3.h>

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace ms {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kReadValue = "SELECT value FROM progress WHERE key = ?1";
constexpr const char* kWriteValue =
    "INSERT INTO progress (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// How long to wait for another run (one that is just closing, say) to let go
// of the file before leaving it alone.
constexpr int kBusyTimeoutMs = 1000;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// An empty view may carry no pointer, which SQLite would bind as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

}  // namespace

struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    fs::path file;  // empty when in memory
    Log ownLog;
    Log* log = &ownLog;
    std::mutex mutex;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_close_v2(db);
    }

    const char* LastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    // Steps the read statement for `key`; `take` sees the row if there is one.
    template <class Take>
    void Read(std::string_view key, Take take) {
        if (!read) return;
        ResetOnExit reset{read};
        int rc = BindText(read, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(read);
        if (rc == SQLITE_ROW) {
            take(read);
        } else if (rc != SQLITE_DONE) {
            log->Error(fmt::format("Could not read '{}' from the progress store: {}", key, LastError()));
        }
    }

    // One write is one transaction, committed before this returns.
    template <class BindValue>
    void Write(std::string_view key, BindValue bindValue) {
        if (!write) {
            log->Error(fmt::format("Could not save '{}': the progress store is not open", key));
            return;
        }
        ResetOnExit reset{write};
        int rc = BindText(write, 1, key);
        if (rc == SQLITE_OK) rc = bindValue(write);
        if (rc == SQLITE_OK) rc = sqlite3_step(write);
        if (rc != SQLITE_DONE)
            log->Error(fmt::format("Could not save '{}' to the progress store: {}", key, LastError()));
    }
};

namespace {

using Connection = SqliteStore::Connection;

enum class Verdict {
    Ready,    // open and usable
    Damaged,  // the file is there but cannot serve as a store: move it aside
    InUse,    // another run holds it, or it is read-only: leave it alone
    Failed,   // no store could be made here
};

struct Attempt {
    std::unique_ptr<Connection> connection;
    Verdict verdict = Verdict::Failed;
    std::string reason;
};

class Opener {
public:
    explicit Opener(bool fileExisted) : fileExisted_(fileExisted) {}

    Attempt Open(const std::string& name) {
        Attempt attempt;
        attempt.connection = std::make_unique<Connection>();
        Connection& c = *attempt.connection;
        int rc = sqlite3_open_v2(name.c_str(), &c.db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return Fail(std::move(attempt), rc);
        // While the file is examined, closing must not fold its log back into
        // it: a damaged store is moved aside exactly as it was found.
        sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(c.db, kBusyTimeoutMs);

        std::optional<std::string> check = QueryText(c.db, "PRAGMA quick_check", rc);
        if (!check) return Fail(std::move(attempt), rc);
        if (*check != "ok") return Reject(std::move(attempt), "it failed the integrity check: " + *check);
        if (sqlite3_db_readonly(c.db, "main") == 1) {
            attempt.verdict = Verdict::InUse;
            attempt.reason = "the file is read-only";
            return attempt;
        }
        if (std::optional<std::string> problem = LayoutProblem(c.db, rc)) {
            if (problem->empty()) return Fail(std::move(attempt), rc);
            return Reject(std::move(attempt), *problem);
        }

        // One run owns the file while its store is open: a second game running
        // at once cannot write over it, and reads and writes skip the locking.
        if (!QueryText(c.db, "PRAGMA locking_mode = EXCLUSIVE", rc)) return Fail(std::move(attempt), rc);
        // WAL with synchronous=NORMAL: a commit is in the kernel's hands when the call returns, so a killed process loses nothing (a power cut may drop the last writes).
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
            if (!QueryText(c.db, pragma, rc)) return Fail(std::move(attempt), rc);
        // Taking the write lock now, not at the first write, makes a second run
        // find the file busy when it opens rather than fail later.
        rc = sqlite3_exec(c.db, fmt::format("BEGIN EXCLUSIVE; {}; COMMIT", kCreateTable).c_str(), nullptr, nullptr,
                          nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v3(c.db, kReadValue, -1, SQLITE_PREPARE_PERSISTENT, &c.read, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v3(c.db, kWriteValue, -1, SQLITE_PREPARE_PERSISTENT, &c.write, nullptr);
        if (rc != SQLITE_OK) return Fail(std::move(attempt), rc);

        sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        attempt.verdict = Verdict::Ready;
        return attempt;
    }

private:
    // The first column of the first row, or nothing on an error (code in rc).
    // A statement that yields no row gives an empty text and rc == SQLITE_OK.
    static std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            return std::nullopt;
        }
        std::string text;
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            if (const unsigned char* value = sqlite3_column_text(statement, 0))
                text.assign(reinterpret_cast<const char*>(value),
                            static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {}
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return std::nullopt;
        rc = SQLITE_OK;
        return text;
    }

    // Nothing if the file is empty or holds our table as we make it; a text
    // saying what is wrong otherwise; an empty text on an error (code in rc).
    static std::optional<std::string> LayoutProblem(sqlite3* db, int& rc) {
        std::optional<std::string> count = QueryText(db, "SELECT count(*) FROM sqlite_master", rc);
        if (!count) return std::string();
        if (*count == "0") return std::nullopt;

        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('progress')", -1,
                                &statement, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            return std::string();
        }
        std::string columns;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int i = 0; i < 4; ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                columns += text ? reinterpret_cast<const char*>(text) : "";
                columns += i < 3 ? "," : ";";
            }
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) return std::string();
        rc = SQLITE_OK;
        if (columns.empty()) return std::string("it holds no progress table");
        if (columns != "key,TEXT,1,1;value,,0,0;") return std::string("its progress table has an unexpected layout");
        return std::nullopt;
    }

    Attempt Reject(Attempt attempt, std::string reason) const {
        attempt.verdict = Verdict::Damaged;
        attempt.reason = std::move(reason);
        return attempt;
    }

    Attempt Fail(Attempt attempt, int rc) const {
        attempt.reason = attempt.connection->db ? sqlite3_errmsg(attempt.connection->db) : sqlite3_errstr(rc);
        switch (rc & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                attempt.verdict = Verdict::InUse;
                attempt.reason = "another run of the game, or another program, holds it";
                break;
            case SQLITE_NOMEM: attempt.verdict = Verdict::Failed; break;
            default: attempt.verdict = fileExisted_ ? Verdict::Damaged : Verdict::Failed; break;
        }
        return attempt;
    }

    bool fileExisted_;
};

// Moves `file` and its companions to the first free `<file>.damaged-<n>`.
// Returns the new name, or nothing (with `error` set) if the file stayed.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, fmt::format(".damaged-{}", n));
        bool taken = Exists(aside);
        for (std::string_view companion : kCompanions) taken = taken || Exists(WithSuffix(aside, companion));
        if (!taken) break;
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (std::string_view companion : kCompanions) {
        fs::path from = WithSuffix(file, companion);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec) {
            // A stale log left beside a fresh store could be replayed into it.
            error = fmt::format("moved the file to {} but could not move {}: {}", aside.string(), from.string(),
                                ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

std::unique_ptr<Store> MemoryStore(Log* log) {
    Attempt attempt = Opener(false).Open(":memory:");
    if (log) attempt.connection->log = log;
    if (attempt.verdict != Verdict::Ready) {
        // Every read then gives its default and every write is reported.
        attempt.connection->log->Error(fmt::format("Could not create a progress store in memory: {}", attempt.reason));
    }
    return std::make_unique<SqliteStore>(std::move(attempt.connection));
}

std::unique_ptr<Store> FallBackToMemory(Log& log, std::string_view what) {
    log.Error(fmt::format("{}; progress will last only for this run.", what));
    return MemoryStore(&log);
}

}  // namespace

SqliteStore::SqliteStore(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

int SqliteStore::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(connection_->mutex);
    int result = defaultValue;
    connection_->Read(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return;
        sqlite3_int64 value = sqlite3_column_int64(row, 0);
        if (value >= INT_MIN && value <= INT_MAX) result = static_cast<int>(value);
    });
    return result;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(connection_->mutex);
    connection_->Write(key, [&](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 2, value); });
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(connection_->mutex);
    std::string result(defaultValue);
    connection_->Read(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
        if (const unsigned char* text = sqlite3_column_text(row, 0))
            result.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    });
    return result;
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(connection_->mutex);
    connection_->Write(key, [&](sqlite3_stmt* statement) { return BindText(statement, 2, value); });
}

bool SqliteStore::InMemory() const { return connection_->file.empty(); }

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "mechshift";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "mechshift";
    return fs::path(".") / "mechshift-data";
}

std::unique_ptr<Store> OpenMemoryStore() { return MemoryStore(nullptr); }

std::unique_ptr<Store> OpenStore(const fs::path& file, Log& log) {
    const std::string name = file.string();
    std::error_code ec;
    if (fs::path folder = file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return FallBackToMemory(log, fmt::format("Could not create the data folder {} ({})", folder.string(), ec.message()));
    }
    fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return FallBackToMemory(log, fmt::format("Progress store {} is not a file", name));

    Attempt attempt = Opener(fs::exists(status)).Open(name);
    if (attempt.verdict == Verdict::Damaged) {
        attempt.connection.reset();  // let go of the file before it moves
        std::string error;
        std::optional<fs::path> aside = MoveAside(file, error);
        if (!aside)
            return FallBackToMemory(log, fmt::format("Progress store {} is damaged ({}) and could not be moved aside: {}",
                                                     name, attempt.reason, error));
        log.Error(fmt::format("Progress store {} is damaged ({}); moved it to {} and started a fresh store.", name,
                              attempt.reason, aside->string()));
        attempt = Opener(false).Open(name);
    }
    switch (attempt.verdict) {
        case Verdict::Ready: break;
        case Verdict::InUse:
            return FallBackToMemory(log, fmt::format("Progress store {} cannot be written ({}); it was left untouched",
                                                     name, attempt.reason));
        case Verdict::Damaged:
        case Verdict::Failed:
            return FallBackToMemory(log, fmt::format("Could not create the progress store {} ({})", name, attempt.reason));
    }
    attempt.connection->file = file;
    attempt.connection->log = &log;
    return std::make_unique<SqliteStore>(std::move(attempt.connection));
}

bool DeleteStore(const fs::path& file, std::string& error) {
    bool ok = true;
    auto remove = [&](const fs::path& path) {
        std::error_code ec;
        fs::remove(path, ec);
        if (ec) {
            error += (error.empty() ? "" : "; ") + path.string() + ": " + ec.message();
            ok = false;
        }
    };
    remove(file);
    for (std::string_view companion : kCompanions) remove(WithSuffix(file, companion));
    return ok;
}

}  // namespace ms
