/*
 * Gives callers a stdio stream whose bytes land in a temporary beside the target, and moves that
 * temporary over the target only on commit. The constructor opens the descriptor and wraps it in a
 * cookie stream, so buffered output passes through write_out and fclose ends in close_out. Both
 * keep the first errno in write_err_, which commit turns into the failed step and reason. A null
 * f_ marks the object as finished, so commit and abandon then do nothing.
 */
#include "common/replace_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room left in a file name for the temporary's dot and suffix.
constexpr std::size_t kLongestBase = 240;

}   // namespace

void ReplacingFile::fail(Step step, int err)
{
    step_ = step;
    // A zero errno becomes EIO, so a recorded failure never reads as error() == 0.
    err_ = err ? err : EIO;
}

void ReplacingFile::report_failure() const
{
    const char* what = step_ == Step::Open    ? "cannot open the file"
                       : step_ == Step::Write ? "cannot write the file"
                                              : "cannot replace the file";
    std::printf("%s: %s: %s\n", path_.c_str(), what, std::strerror(err_ ? err_ : EIO));
    std::fflush(stdout);
}

ssize_t ReplacingFile::write_out(void* self, const char* buf, size_t size)
{
    ReplacingFile& f = *static_cast<ReplacingFile*>(self);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(f.fd_, buf + done, size - done);
        // A signal that interrupts the write before any byte moved is no failure; the same range
        // is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A short count is the stream's error; the reason is kept here.
            if (!f.write_err_) f.write_err_ = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int ReplacingFile::close_out(void* self)
{
    ReplacingFile& f = *static_cast<ReplacingFile*>(self);
    const int r = ::close(f.fd_);
    f.fd_ = -1;
    if (r != 0 && !f.write_err_) f.write_err_ = errno;
    return r;
}

ReplacingFile::ReplacingFile(const std::string& path) : path_(path)
{
    struct stat st;
    // lstat looks at the name itself, so a symbolic link to a folder passes here and is later
    // replaced by the rename.
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        fail(Step::Replace, EISDIR);
        return;
    }

    // ".NAME.XXXXXX" beside NAME. It is created here and nowhere else
    // (O_EXCL, never through a link), with the permissions fopen gives a new
    // file: 0666 less the umask (mkstemp would make it 0600).
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // Cutting the base to 240 bytes leaves a temporary name of at most 1 + 240 + 1 + 6 = 248
    // bytes, below the usual limit of 255.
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
            // Only a name already taken is worth another random suffix; other errors would recur.
            if (errno == EEXIST) continue;
            fail(Step::Open, errno);
            return;
        }
        fd_ = fd;
        // From here the stream owns fd, and fclose closes it through close_out; only when
        // fopencookie fails must it be closed directly.
        f_ = fopencookie(this, "w", cookie_io_functions_t{nullptr, write_out, nullptr, close_out});
        if (!f_) {
            fail(Step::Open, errno);
            ::close(fd);
            fd_ = -1;
            ::unlink(name.c_str());
            return;
        }
        temp_ = name;
        return;
    }
    fail(Step::Open, EEXIST);
}

ReplacingFile::~ReplacingFile()
{
    abandon();
}

bool ReplacingFile::commit()
{
    if (!f_) return false;
    // ferror also catches a write that failed earlier, while the caller was still printing, even
    // if this last flush succeeds.
    bool ok = std::fflush(f_) == 0 && !std::ferror(f_);
    // Closing writes what is left and closes the temporary (close_out).
    if (std::fclose(f_) != 0) ok = false;
    f_ = nullptr;
    if (!ok) {
        fail(Step::Write, write_err_);
    } else if (std::rename(temp_.c_str(), path_.c_str()) != 0) {
        ok = false;
        fail(Step::Replace, errno);
    }
    if (!ok) ::unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

void ReplacingFile::abandon()
{
    if (!f_) return;
    // fclose still flushes what is buffered, but its result does not matter because the temporary
    // is removed next.
    std::fclose(f_);
    f_ = nullptr;
    ::unlink(temp_.c_str());
    temp_.clear();
}
