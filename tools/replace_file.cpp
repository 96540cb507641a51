/*
 * Builds a file under a temporary name and moves it into place on success. The constructor opens
 * the stream the caller writes to, and commit() flushes, syncs, closes and renames, in that order.
 * f_ and temp_ record what is left to clean up: the destructor closes a non-null stream and
 * unlinks a non-empty name.
 */
#include "tools/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

ReplaceFile::ReplaceFile(const std::string& name) : name_(name)
{
    // ".NAME.XXXXXX" beside NAME.
    const std::string::size_type slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string pattern = dir + "." + base + ".XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    if (fd < 0) {
        fail("cannot write the file");
        return;
    }
    temp_ = buf.data();
    // mkstemp makes the file private; give it the mode a new file would get.
    const mode_t mask = umask(0);
    // umask() returns the mask only while setting one, so the old mask goes back at once.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    f_ = fdopen(fd, "w");
    if (!f_) {
        fail("cannot write the file");
        close(fd);
        unlink(temp_.c_str());
        temp_.clear();
    }
}

ReplaceFile::~ReplaceFile()
{
    if (f_) std::fclose(f_);
    if (!temp_.empty()) unlink(temp_.c_str());
}

bool ReplaceFile::fail(const char* what)
{
    std::printf("%s: %s: %s\n", name_.c_str(), what, std::strerror(errno));
    return false;
}

bool ReplaceFile::commit()
{
    if (!f_) return false;
    errno = 0;
    bool ok = std::fflush(f_) == 0 && !std::ferror(f_) && fsync(fileno(f_)) == 0;
    // A stream error can leave errno at 0; EIO then gives the message a reason.
    int err = ok ? 0 : (errno ? errno : EIO);
    if (std::fclose(f_) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // fclose ends the stream even when it fails, so the destructor must not close it again.
    f_ = nullptr;
    if (!ok) {
        errno = err;
        return fail("cannot write the file");
    }
    if (std::rename(temp_.c_str(), name_.c_str()) != 0) return fail("cannot replace the file");
    temp_.clear();
    return true;
}
