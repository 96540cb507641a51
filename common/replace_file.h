// A file written whole or not at all. What is written goes to a temporary
// file in the same folder, renamed over the name once it is complete: a
// symbolic link planted under the name is replaced, not followed, and a
// program killed while writing leaves the old file as it was.
//
//     ReplacingFile f(path);
//     if (!f) ...;                  // the temporary could not be made
//     std::fprintf(f.get(), ...);
//     if (!f.commit()) ...;         // nothing was replaced
//
// A file that goes without commit() takes its temporary with it.
#ifndef KORVAT_COMMON_REPLACE_FILE_H
#define KORVAT_COMMON_REPLACE_FILE_H

#include <cstdio>
#include <string>

class ReplacingFile {
public:
    // Opens a temporary for path. It fails when path names a folder or the
    // folder takes no new file.
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // True while there is a temporary to write to.
    explicit operator bool() const { return f_ != nullptr; }
    // The stream to write to; nullptr after commit() or abandon().
    std::FILE* get() const { return f_; }

    // Flushes and closes the temporary and renames it over the name. False
    // when a write, the close or the rename failed: the temporary is then
    // removed and the name is left as it was.
    bool commit();
    // Closes and removes the temporary; the name is left as it was.
    void abandon();

    // What went wrong last (an errno value, EISDIR for a folder under the
    // name), 0 when nothing did.
    int error() const { return err_; }

private:
    std::string path_, temp_;
    std::FILE* f_ = nullptr;
    int err_ = 0;
};

#endif
