// A file written whole or not at all. What is written goes to a temporary
// file in the same folder, renamed over the name once it is complete: a
// symbolic link planted under the name is replaced, not followed, and a
// program killed while writing leaves the old file as it was.
//
//     ReplacingFile f(path);
//     if (!f) ...;                  // the temporary could not be made
//     std::fprintf(f.get(), ...);
//     if (!f.commit()) ...;         // nothing was replaced
//     f.report_failure();           // "PATH: cannot write the file: REASON"
//
// A file that goes without commit() takes its temporary with it.
#ifndef KORVAT_COMMON_REPLACE_FILE_H
#define KORVAT_COMMON_REPLACE_FILE_H

#include <sys/types.h>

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

    // The step that failed: the temporary could not be made (Open), what
    // was written did not all reach it (Write), or it could not be renamed
    // over the name (Replace; also a folder under the name).
    enum class Step { None, Open, Write, Replace };
    Step failed_step() const { return step_; }
    // The system's reason (an errno value), 0 when nothing failed.
    int error() const { return err_; }
    // One line on standard output naming the file, the step and the reason:
    // "PATH: cannot open the file: REASON" (write, replace), flushed.
    void report_failure() const;

private:
    // The stream writes through these to the temporary, so that the reason
    // of the first write that fails is kept (stdio keeps only that one did).
    static ssize_t write_out(void* self, const char* buf, size_t size);
    static int close_out(void* self);
    void fail(Step step, int err);

    std::string path_, temp_;
    std::FILE* f_ = nullptr;
    int fd_ = -1;
    int write_err_ = 0;
    Step step_ = Step::None;
    int err_ = 0;
};

#endif
