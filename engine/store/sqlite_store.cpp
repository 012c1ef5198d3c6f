#include "engine/store/sqlite_store.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/printable_text.hpp"

namespace ms {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID";
constexpr const char* kReadValue = "SELECT value FROM progress WHERE key = ?1";
constexpr const char* kWriteValue =
    "INSERT INTO progress (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// How long to wait for another program to let go of SQLite's own locks.
constexpr int kBusyTimeoutMs = 1000;

// How long a run waits for another run of the game (one that is just closing,
// say) to let go of the file before going on without it.
constexpr auto kClaimWait = std::chrono::milliseconds(250);
constexpr auto kClaimRetry = std::chrono::milliseconds(5);

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Whether this process may open `p` that way, judged by its effective ids as open() would.
bool MayAccess(const fs::path& p, int mode) { return ::faccessat(AT_FDCWD, p.c_str(), mode, AT_EACCESS) == 0; }

// An empty view may carry no pointer, which SQLite would bind as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

// Write failures that come from the file or the disk under it, not from the value.
bool IsFileTrouble(int rc) {
    switch (rc & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return true;
        default: return false;
    }
}

int PrepareStatements(sqlite3* db, sqlite3_stmt** read, sqlite3_stmt** write) {
    int rc = sqlite3_prepare_v3(db, kReadValue, -1, SQLITE_PREPARE_PERSISTENT, read, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, kWriteValue, -1, SQLITE_PREPARE_PERSISTENT, write, nullptr);
    return rc;
}

// A fresh, empty store in memory, or nothing (with `error` set).
sqlite3* OpenMemoryDatabase(std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return nullptr;
}

// A file descriptor, closed when it goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~FileHandle() { Close(); }

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

}  // namespace

struct SqliteStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    // This run's claim on the file (a lock on it that other runs see). Closed
    // only after the database: closing any descriptor of the file drops the
    // locks SQLite holds on it in this process.
    FileHandle claim;
    fs::path file;  // empty when in memory
    Log ownLog;
    Log* log = &ownLog;
    std::mutex mutex;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { CloseDatabase(); }

    void CloseDatabase() {
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_close_v2(db);
        read = write = nullptr;
        db = nullptr;
        claim.Close();
    }

    const char* LastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    // Steps the read statement for `key`; `take` sees the row if there is one.
    // False when the store could not be read.
    template <class Take>
    bool Read(std::string_view key, Take take) {
        if (!read) return false;
        ResetOnExit reset{read};
        int rc = BindText(read, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(read);
        if (rc == SQLITE_ROW) {
            take(read);
        } else if (rc != SQLITE_DONE) {
            log->Error(fmt::format("Could not read '{}' from the progress store: {}", key, LastError()));
            return false;
        }
        return true;
    }

    // What reads found, by key, kept until the next write: the game reads some
    // values every frame, and only this run writes to its store.
    struct Found {
        int type = SQLITE_NULL;  // no row reads as no value
        sqlite3_int64 integer = 0;
        std::string text;
    };
    static constexpr std::size_t kMaxFound = 4096;
    std::map<std::string, Found, std::less<>> found;

    // The value at `key`, read once until the next write; none when it could not be read.
    const Found* Lookup(std::string_view key) {
        if (auto it = found.find(key); it != found.end()) return &it->second;
        Found value;
        const bool ok = Read(key, [&](sqlite3_stmt* row) {
            const int type = sqlite3_column_type(row, 0);
            if (type == SQLITE_INTEGER) {
                value.type = type;
                value.integer = sqlite3_column_int64(row, 0);
            } else if (type == SQLITE_TEXT) {
                if (const unsigned char* text = sqlite3_column_text(row, 0)) {
                    value.type = type;
                    value.text.assign(reinterpret_cast<const char*>(text),
                                      static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
                }
            } else {
                value.type = type;
            }
        });
        if (!ok) return nullptr;
        if (found.size() >= kMaxFound) found.clear();
        return &found.emplace(std::string(key), std::move(value)).first->second;
    }

    // One write is one transaction, committed before this returns. When the
    // file stops taking writes, the run goes on in memory (said once).
    template <class BindValue>
    void Write(std::string_view key, BindValue bindValue) {
        found.clear();
        if (!write) {
            log->Error(fmt::format("Could not save '{}': the progress store is not open", key));
            return;
        }
        int rc = Step(key, bindValue);
        if (rc != SQLITE_DONE && !file.empty() && IsFileTrouble(rc) && CarryOnInMemory(key))
            rc = Step(key, bindValue);
        if (rc != SQLITE_DONE)
            log->Error(fmt::format("Could not save '{}' to the progress store: {}", key, LastError()));
    }

    template <class BindValue>
    int Step(std::string_view key, BindValue& bindValue) {
        ResetOnExit reset{write};
        int rc = BindText(write, 1, key);
        if (rc == SQLITE_OK) rc = bindValue(write);
        if (rc == SQLITE_OK) rc = sqlite3_step(write);
        return rc;
    }

    // Copies the values so far into a store in memory and lets go of the file
    // without touching it further; false if no store in memory could be made.
    bool CarryOnInMemory(std::string_view key) {
        const std::string why = LastError();
        std::string error;
        sqlite3* memory = OpenMemoryDatabase(error);
        if (!memory) {
            log->Error(fmt::format("Could not save '{}' to the progress store {} ({}), nor create one in memory: {}",
                                   key, file.string(), why, error));
            return false;
        }
        bool copied = false;
        if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", db, "main")) {
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        }
        if (!copied) {
            // A half-done copy is no good: start the memory store empty.
            sqlite3_close_v2(memory);
            memory = OpenMemoryDatabase(error);
        }
        // Whatever the file's log holds stays there for the next run to fold in.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseDatabase();
        db = memory;
        if (!db || PrepareStatements(db, &read, &write) != SQLITE_OK) {
            log->Error(fmt::format("Could not save '{}' to the progress store {} ({}), nor create one in memory", key,
                                   file.string(), why));
            file.clear();
            return false;
        }
        log->Error(fmt::format(
            "Could not save '{}' to the progress store {} ({}); it was left as it is, and progress of this run "
            "will not be kept{}.",
            key, file.string(), why, copied ? "" : " (nor could its values be carried over)"));
        file.clear();
        return true;
    }
};

namespace {

using Connection = SqliteStore::Connection;

enum class Verdict {
    Ready,    // open and usable
    Damaged,  // SQLite finds the file is no store of ours, or corrupt: move it aside
    InUse,    // another run or program holds it: leave it alone
    Trouble,  // the file, its folder or the disk cannot serve this run: leave it alone
};

struct Attempt {
    std::unique_ptr<Connection> connection = std::make_unique<Connection>();
    Verdict verdict = Verdict::Trouble;
    std::string reason;
};

Attempt Verdicted(Attempt attempt, Verdict verdict, std::string reason) {
    attempt.verdict = verdict;
    attempt.reason = std::move(reason);
    return attempt;
}

// Why opening an existing or new store file for reading and writing failed.
std::string DescribeOpenError(const fs::path& file, int error, bool existed) {
    switch (error) {
        case EACCES:
        case EPERM:
            if (!existed) return "cannot be created (permission denied)";
            if (!MayAccess(file, R_OK)) return "cannot be read (permission denied)";
            return "is read-only";
        case EROFS: return "is on a read-only file system";
        case ENOSPC:
        case EDQUOT: return "cannot be created: the disk is full";
        default: return fmt::format("cannot be opened ({})", std::strerror(error));
    }
}

// Opens the file (creating an empty one, which SQLite takes for a new store)
// and takes this run's lock on it. Only one run at a time gets it; another
// waits a little, then goes on without the file. The lock is on the file
// itself, so a run that waited while the file was moved aside or deleted tries
// again with the file now at that name.
Attempt ClaimFile(Attempt attempt, const fs::path& file, Clock::time_point deadline) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // SQLite keeps its log beside the store: a folder it cannot write makes
    // every save fail, whatever the file's own permissions.
    if (!MayAccess(folder, W_OK | X_OK)) {
        const int error = errno;
        return Verdicted(std::move(attempt), Verdict::Trouble,
                         error == EACCES || error == EROFS || error == EPERM
                             ? fmt::format("cannot be written: its folder {} is read-only", folder.string())
                             : fmt::format("cannot be written: its folder {} cannot be used ({})", folder.string(),
                                           std::strerror(error)));
    }
    for (;;) {
        const bool existed = Exists(file);
        FileHandle handle(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
        if (!handle) {
            const int error = errno;
            return Verdicted(std::move(attempt), Verdict::Trouble, DescribeOpenError(file, error, existed));
        }
        while (::flock(handle.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            // A file system without such locks: SQLite's own locking still
            // keeps a second run from writing.
            if (errno != EWOULDBLOCK) break;
            if (Clock::now() >= deadline)
                return Verdicted(std::move(attempt), Verdict::InUse, "is in use by another run of the game");
            std::this_thread::sleep_for(kClaimRetry);
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(handle.fd(), &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            attempt.connection->claim = std::move(handle);
            return attempt;
        }
        if (Clock::now() >= deadline)
            return Verdicted(std::move(attempt), Verdict::InUse, "is in use by another run of the game");
    }
}

class Opener {
public:
    Attempt Open(const fs::path& file, Clock::time_point claimDeadline) {
        Attempt attempt = ClaimFile(Attempt{}, file, claimDeadline);
        if (!attempt.connection->claim) return attempt;
        // A log left read-only beside the store (by another user, say) would
        // make every save fail.
        for (std::string_view companion : {std::string_view("-wal"), std::string_view("-journal")}) {
            const fs::path path = WithSuffix(file, companion);
            if (Exists(path) && !MayAccess(path, R_OK | W_OK))
                return Verdicted(std::move(attempt), Verdict::Trouble,
                                 fmt::format("cannot be written: {} beside it is read-only or unreadable",
                                             path.string()));
        }

        Connection& c = *attempt.connection;
        int rc = sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return Fail(std::move(attempt), rc);
        if (sqlite3_db_readonly(c.db, "main") == 1)
            return Verdicted(std::move(attempt), Verdict::Trouble, "is read-only");
        // While the file is examined, closing must not fold its log back into
        // it: a damaged store is moved aside exactly as it was found.
        sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(c.db, kBusyTimeoutMs);
        // Exclusive from the first access: SQLite then keeps its log's index in
        // memory rather than in a -shm file, and a second program finds the
        // file busy rather than half-read.
        if (!QueryText(c.db, "PRAGMA locking_mode = EXCLUSIVE", rc)) return Fail(std::move(attempt), rc);

        std::optional<std::string> check = QueryText(c.db, "PRAGMA quick_check", rc);
        if (!check) return Fail(std::move(attempt), rc);
        if (*check != "ok")
            return Verdicted(std::move(attempt), Verdict::Damaged, "it failed the integrity check: " + *check);
        if (std::optional<std::string> problem = LayoutProblem(c.db, rc)) {
            if (problem->empty()) return Fail(std::move(attempt), rc);
            return Verdicted(std::move(attempt), Verdict::Damaged, *problem);
        }

        // WAL with synchronous=NORMAL: a commit is in the kernel's hands when
        // the call returns, so a killed process loses nothing (a power cut may
        // drop the last writes).
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
            if (!QueryText(c.db, pragma, rc)) return Fail(std::move(attempt), rc);
        // Taking SQLite's write lock now, not at the first write, makes another
        // program find the file busy while the game runs.
        rc = sqlite3_exec(c.db, fmt::format("BEGIN EXCLUSIVE; {}; COMMIT", kCreateTable).c_str(), nullptr, nullptr,
                          nullptr);
        if (rc == SQLITE_OK) rc = PrepareStatements(c.db, &c.read, &c.write);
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

    // Only SQLite's own finding that the file is not a database, or a corrupt
    // one, counts as damage; a full disk or an I/O error says nothing about
    // the file, which stays where it is.
    static Attempt Fail(Attempt attempt, int rc) {
        const std::string message = attempt.connection->db ? sqlite3_errmsg(attempt.connection->db) : sqlite3_errstr(rc);
        switch (rc & 0xff) {
            case SQLITE_NOTADB:
            case SQLITE_CORRUPT: return Verdicted(std::move(attempt), Verdict::Damaged, message);
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return Verdicted(std::move(attempt), Verdict::InUse, "is in use by another program");
            default: return Verdicted(std::move(attempt), Verdict::Trouble, fmt::format("cannot be used ({})", message));
        }
    }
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
    auto connection = std::make_unique<Connection>();
    if (log) connection->log = log;
    std::string error;
    connection->db = OpenMemoryDatabase(error);
    if (connection->db && PrepareStatements(connection->db, &connection->read, &connection->write) != SQLITE_OK)
        error = sqlite3_errmsg(connection->db);
    // Every read then gives its default and every write is reported.
    if (!error.empty()) connection->log->Error(fmt::format("Could not create a progress store in memory: {}", error));
    return std::make_unique<SqliteStore>(std::move(connection));
}

// `what` ends where "progress of this run will not be kept" can follow.
std::unique_ptr<Store> FallBackToMemory(Log& log, std::string_view what) {
    log.Error(fmt::format("{} progress of this run will not be kept.", what));
    return MemoryStore(&log);
}

}  // namespace

SqliteStore::SqliteStore(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

int SqliteStore::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(connection_->mutex);
    const Connection::Found* value = connection_->Lookup(key);
    if (!value || value->type != SQLITE_INTEGER || value->integer < INT_MIN || value->integer > INT_MAX)
        return defaultValue;
    return static_cast<int>(value->integer);
}

void SqliteStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(connection_->mutex);
    connection_->Write(key, [&](sqlite3_stmt* statement) { return sqlite3_bind_int(statement, 2, value); });
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(connection_->mutex);
    const Connection::Found* value = connection_->Lookup(key);
    if (!value || value->type != SQLITE_TEXT) return std::string(defaultValue);
    return value->text;
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(connection_->mutex);
    connection_->Write(key, [&](sqlite3_stmt* statement) { return BindText(statement, 2, value); });
}

bool SqliteStore::InMemory() const {
    std::lock_guard lock(connection_->mutex);
    return connection_->file.empty();
}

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
        if (ec)
            return FallBackToMemory(
                log, fmt::format("Could not create the data folder {} ({});", folder.string(), ec.message()));
    }
    fs::file_status status = fs::status(file, ec);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status))
        return FallBackToMemory(log, fmt::format("Progress store {} is not a file;", name));

    const Clock::time_point claimDeadline = Clock::now() + kClaimWait;
    Attempt attempt = Opener().Open(file, claimDeadline);
    if (attempt.verdict == Verdict::Damaged) {
        // Moved while this run still holds its lock on it, so that a run
        // waiting for the file meanwhile does not examine it too.
        FileHandle claim = std::move(attempt.connection->claim);
        attempt.connection.reset();
        std::string error;
        std::optional<fs::path> aside = MoveAside(file, error);
        claim.Close();
        if (!aside)
            return FallBackToMemory(log, fmt::format("Progress store {} is damaged ({}) and could not be moved aside ({});",
                                                     name, attempt.reason, error));
        log.Error(fmt::format("Progress store {} is damaged ({}); moved it to {} and started a fresh store.", name,
                              attempt.reason, aside->string()));
        attempt = Opener().Open(file, claimDeadline);
        // A fresh file found damaged as well says nothing more about the file.
        if (attempt.verdict == Verdict::Damaged) attempt.verdict = Verdict::Trouble;
    }
    switch (attempt.verdict) {
        case Verdict::Ready: break;
        case Verdict::Damaged:
        case Verdict::InUse:
        case Verdict::Trouble:
            attempt.connection.reset();
            return FallBackToMemory(log, fmt::format("Progress store {} {}{}", name, attempt.reason,
                                                     existed ? "; it was left as it is, and" : ";"));
    }
    attempt.connection->file = file;
    attempt.connection->log = &log;
    return std::make_unique<SqliteStore>(std::move(attempt.connection));
}

bool DeleteStore(const fs::path& file, std::string& error) {
    std::vector<fs::path> paths{file};
    for (std::string_view companion : kCompanions) paths.push_back(WithSuffix(file, companion));
    // Only the store's own files go: if anything of their names is not a file
    // (a folder, say), nothing is deleted.
    for (const fs::path& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (!fs::exists(status) || fs::is_regular_file(status) || fs::is_symlink(status)) continue;
        error = PrintableText(path.string()) + " is not a store file; nothing was deleted" +
                (fs::is_directory(status) ? " (it is a folder)" : "");
        return false;
    }
    bool ok = true;
    for (const fs::path& path : paths) {
        std::error_code ec;
        fs::remove(path, ec);
        if (ec) {
            error += (error.empty() ? "" : "; ") + path.string() + ": " + ec.message();
            ok = false;
        }
    }
    return ok;
}

}  // namespace ms
