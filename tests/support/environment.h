// Environment variables that a test sets for the platform to read, put back as they were when it ends.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Environment {
public:
    Environment() = default;
    ~Environment() {
        // Newest first, so that a variable changed twice ends with its oldest value. If A was
        // unset, setting it to 1 and then 2 saves "nothing" and "1"; going backwards restores 1
        // and then unsets A.
        for (auto entry = saved_.rbegin(); entry != saved_.rend(); ++entry) {
            if (entry->second) {
                setenv(entry->first.c_str(), entry->second->c_str(), 1);
            } else {
                unsetenv(entry->first.c_str());
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    void set(const std::string& name, const std::string& value) {
        remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void unset(const std::string& name) {
        remember(name);
        unsetenv(name.c_str());
    }

private:
    // Must run before the change. The value is copied, and an unset variable is kept apart from an
    // empty one.
    void remember(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
