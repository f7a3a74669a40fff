#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

bool Descriptor::close() {
    return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0;
}

int64_t Bfilelength(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? status.st_size : -1;
}

bool write_all(int descriptor, ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;  // a regular file takes no bytes only when the disk is full
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

std::optional<Bytes> read_file(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }

    Bytes bytes(status.st_size);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.get(), &bytes[done], bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0) errno = EIO;  // it was cut while it was read
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

namespace {

// Linux reports the mask without changing it. Elsewhere it must be set and put back, and a file that another thread
// creates in that moment would miss it.
mode_t current_umask() {
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        unsigned mask = 0;
        bool found = false;
        for (char line[256]; !found && std::fgets(line, sizeof line, status);)
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

bool replace_file(const std::string& path, ByteSpan bytes, mode_t mode) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (error) {
        errno = error.value();
        return false;
    }

    if (struct stat old{}; stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        if (access(target.c_str(), W_OK) != 0) return false;
        mode = old.st_mode & ACCESSPERMS;
    } else {
        mode &= ~current_umask();  // the temporary is made private, so the mask is applied by hand
    }

    // Beside the target, because a rename is atomic only within one file system.
    std::string temporary = target.parent_path() / ".saving-XXXXXX";
    Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return false;
    fchmod(file.get(), mode);  // some file systems have no modes, which is no reason to lose the work

    if (write_all(file.get(), bytes) && fsync(file.get()) == 0 && file.close() &&
        std::rename(temporary.c_str(), target.c_str()) == 0) {
        return true;
    }
    const int reason = errno;
    file.close();
    unlink(temporary.c_str());
    errno = reason;
    return false;
}
