// A file that replaces another only once it is whole: it is written under a
// temporary name in the folder of its name and renamed over that name when
// complete. A symbolic link of that name is replaced, not followed, and a
// half-written file never stands under the name.
#ifndef KORVAT_TOOLS_REPLACE_FILE_H
#define KORVAT_TOOLS_REPLACE_FILE_H

#include <cstdio>
#include <string>

class ReplaceFile {
public:
    // Creates the temporary file; on failure prints "NAME: cannot write the
    // file: why" and stream() is nullptr.
    explicit ReplaceFile(const std::string& name);
    // A file not committed is removed; the old file under the name stays.
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    std::FILE* stream() const { return f_; }

    // Flushes, closes and renames the file over its name. False, with the
    // message, when any of this fails; the temporary file is then removed.
    bool commit();

private:
    bool fail(const char* what);

    std::string name_, temp_;
    std::FILE* f_ = nullptr;
};

#endif
