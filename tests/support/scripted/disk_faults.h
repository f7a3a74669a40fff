// Breaks a save at each of its system calls in turn. The calls are replaced at link time.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs `save`, which rewrites `path` and says whether it could, many times over in child processes: for each call that
// it makes, once with that call failing and once with the process killed there. Returns what went wrong, in words.
std::vector<std::string> faults_in_saving(const std::string& path, const std::function<bool()>& save);
