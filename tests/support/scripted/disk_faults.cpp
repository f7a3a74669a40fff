/*
 * Breaks a save at one system call after another and checks the file that each broken run leaves.
 * The parent chooses a fault and a call number; a forked child counts down to that call in
 * `breaks_here`, which the five wrappers at the end ask, and answers with its exit status. The
 * fault is set only in the child, so the parent's own file work passes through the wrappers
 * unharmed. The search ends at the first call number that the save does not reach.
 */
#include "tests/support/scripted/disk_faults.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>
#include <utility>

#include "engine/base/text.h"
#include "tests/support/forked_child.h"
#include "tests/support/scratch_folder.h"

namespace {

enum class Fault { None, Fail, Kill };
// Apart from the statuses that a save which calls exit() would end with.
enum Outcome { kReportedSuccess = 100, kReportedFailure, kNeverBroken, kKilled };

// Creating, two writes, syncing, closing and renaming.
constexpr int kFewestCalls = 6;

Fault fault = Fault::None;
// Goes below zero when the fault strikes and stays there, so a later call of the same save is not
// broken as well.
int calls_until_fault = 0;
bool write_was_shortened = false;

bool breaks_here() {
    // With a count of 2, two calls pass and leave 0; the third finds 0 and breaks, leaving -1.
    if (fault == Fault::None || calls_until_fault-- != 0) return false;
    if (fault == Fault::Kill) raise(SIGKILL);
    errno = EIO;
    return true;
}

// The child's exit status is its Outcome.
ChildEnd outcome_of(const std::function<bool()>& save, Fault kind, int call) {
    ForkedChild child([&] {
        fault = kind;
        calls_until_fault = call;
        const bool saved = save();
        // A count that is still not negative means that the save ended before its turn to break
        // came.
        const Outcome outcome = calls_until_fault >= 0 ? kNeverBroken : saved ? kReportedSuccess : kReportedFailure;
        fault = Fault::None;  // the child's last output is not part of the save
        return outcome;
    });
    return child.wait();
}

ptrdiff_t files_here() {
    return std::distance(std::filesystem::directory_iterator("."), {});
}

}  // namespace

std::vector<std::string> faults_in_saving(const std::string& path, const std::function<bool()>& save) {
    if (!save()) return {"the save fails by itself"};
    const std::string new_file = file_text(path), old_file = "an evening's work";

    std::vector<std::string> faults;
    for (int call = 0;; ++call) {
        for (const Fault kind : {Fault::Fail, Fault::Kill}) {
            // Each run starts from the old contents again, as an earlier child may have replaced
            // them. The file is written before the count, so it is itself among the files counted.
            put_file(path, old_file);
            const ptrdiff_t files_before = files_here();
            const ChildEnd end = outcome_of(save, kind, call);
            const auto note = [&](const std::string& what) {
                faults.push_back(
                    format_text("%s call %d: %s", kind == Fault::Fail ? "failing" : "killed at", call, what.c_str()));
            };
            if (end == ChildEnd::exited(kChildWentWrong)) {
                note("the save threw or failed a check");
                return faults;
            }
            // Only the scripted kill is a kill: any other signal is the save's own doing.
            const bool killed = end == ChildEnd::signalled(SIGKILL);
            const bool reported =
                end.way == ChildEnd::Way::Exited && end.number >= kReportedSuccess && end.number <= kNeverBroken;
            if (!reported && !killed) {
                std::ostringstream how;
                how << end;
                note((end.way == ChildEnd::Way::Signalled ? "the save crashed: it " : "the save ") + how.str());
                return faults;
            }
            const int outcome = killed ? kKilled : end.number;

            // An unbroken run must leave the new contents. A failed or killed one must leave the
            // old contents whole, never a mixture.
            const bool claims_success = outcome == kReportedSuccess || outcome == kNeverBroken;
            if (file_text(path) != (claims_success ? new_file : old_file)) note("the file is not what it should be");
            if (outcome == kReportedSuccess) note("no failure was reported");
            // Only a save that lives on after the fault can tidy up, so a killed one may leave its
            // temporary file.
            if (kind == Fault::Fail && files_here() != files_before) note("a temporary file was left");
            if (outcome != kNeverBroken) continue;
            // The first call number not reached equals the number of calls made: 6 means that
            // calls 0 to 5 were all broken.
            if (call < kFewestCalls) note("the save ended too soon to have been broken everywhere");
            return faults;
        }
    }
}

extern "C" {

int __real_mkostemp(char* name, int flags);
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);

int __wrap_mkostemp(char* name, int flags) {
    return breaks_here() ? -1 : __real_mkostemp(name, flags);
}

// The first write is a short one, so that a fault also falls in the middle of the file.
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (breaks_here()) return -1;
    // The flag starts out false in every child, because the parent has no fault set and so never
    // gets as far as the exchange.
    if (fault != Fault::None && !std::exchange(write_was_shortened, true)) count /= 2;
    return __real_write(descriptor, bytes, count);
}

int __wrap_fsync(int descriptor) {
    return breaks_here() ? -1 : __real_fsync(descriptor);
}

int __wrap_close(int descriptor) {
    // The descriptor is really closed even when a failure is reported, so the fault leaks nothing.
    const int result = __real_close(descriptor);
    return breaks_here() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return breaks_here() ? -1 : __real_rename(from, to);
}

}  // extern "C"
