/*
 * Checks which folder DefaultDataDir picks for different mixes of XDG_DATA_HOME and HOME, setting
 * both in the process's own environment for one case at a time and restoring them after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.hpp"

namespace ms {
namespace {

// Sets or clears an environment variable for the scope, then restores it.
class ScopedEnv {
public:
    // Copies the old value first, since the text getenv points to may not survive setenv. No value
    // clears the variable; an empty string sets it to empty.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsTheUsualPlacesForUserData) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::filesystem::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset; with HOME unset or empty too, the folder
    // is under the working directory.
    const std::vector<Case> cases = {
        {"/data/xdg", "/home/vega", "/data/xdg/mechshift"},
        {std::nullopt, "/home/vega", "/home/vega/.local/share/mechshift"},
        {"", "/home/vega", "/home/vega/.local/share/mechshift"},
        {"relative/xdg", "/home/vega", "/home/vega/.local/share/mechshift"},
        {"/data/xdg", std::nullopt, "/data/xdg/mechshift"},
        {std::nullopt, std::nullopt, "./mechshift-data"},
        {"", "", "./mechshift-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)") + " | " + c.home.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultDataDir(), c.expected);
    }
}

}  // namespace
}  // namespace ms
