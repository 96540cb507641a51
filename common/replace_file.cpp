#include "common/replace_file.h"

#include <cerrno>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room left in a file name for the temporary's dot and suffix.
constexpr std::size_t kLongestBase = 240;

}   // namespace

ReplacingFile::ReplacingFile(const std::string& path) : path_(path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        err_ = EISDIR;
        return;
    }

    // ".NAME.XXXXXX" beside NAME. It is created here and nowhere else
    // (O_EXCL, never through a link), with the permissions fopen gives a new
    // file: 0666 less the umask (mkstemp would make it 0600).
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, kLongestBase);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937_64 rng((static_cast<std::uint64_t>(seed()) << 32) ^ seed() ^ static_cast<std::uint64_t>(getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + "." + base + ".";
        std::uint64_t r = rng();
        for (int i = 0; i < 6; ++i, r /= 62) name += kLetters[r % 62];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            err_ = errno;
            return;
        }
        f_ = fdopen(fd, "w");
        if (!f_) {
            err_ = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return;
        }
        temp_ = name;
        return;
    }
}

ReplacingFile::~ReplacingFile()
{
    abandon();
}

bool ReplacingFile::commit()
{
    if (!f_) return false;
    errno = 0;
    bool ok = std::fflush(f_) == 0 && !std::ferror(f_);
    if (!ok) err_ = errno ? errno : EIO;
    if (std::fclose(f_) != 0 && ok) {
        ok = false;
        err_ = errno;
    }
    f_ = nullptr;
    if (ok && std::rename(temp_.c_str(), path_.c_str()) != 0) {
        ok = false;
        err_ = errno;
    }
    if (!ok) ::unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

void ReplacingFile::abandon()
{
    if (!f_) return;
    std::fclose(f_);
    f_ = nullptr;
    ::unlink(temp_.c_str());
    temp_.clear();
}
