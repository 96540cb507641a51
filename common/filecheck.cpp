// Naming and opening of a model's data file and post file.
#include "common/filecheck.h"

#include <cstdio>
#include <cstring>

#include "common/prompt.h"
#include "common/viewer_state.h"

namespace {

// The post-file suffix is exactly four characters, not necessarily
// terminated.
constexpr std::size_t kSuffixLength = 4;

std::unique_ptr<TextFile> open_file(const std::string& path)
{
    return TextFile::open(path);
}

}   // namespace

int filecheck(std::string& name, const std::string& name2, std::unique_ptr<TextFile>* o1, std::unique_ptr<TextFile>* o2,
              std::unique_ptr<TextFile>* o3, const char* suffix)
{
    (void)o2;   // the caller's handle of the typed file stays the caller's
    const std::string ext(suffix, kSuffixLength);
    const std::size_t L = name2.size();
    const bool typed_post = L >= kSuffixLength && name2.compare(L - kSuffixLength, kSuffixLength, ext) == 0;

    if (typed_post) {
        *o3 = open_file(name2);
        if (!*o3) {
            std::printf("There is no post file %30s\n", name2.c_str());
            post_flag = 0;
        }

        name = name2.substr(0, L - kSuffixLength);
        std::printf("name %30s\n ", name.c_str());
        *o1 = open_file(name);

        // A modal post file: drop ".mod-" and a mode of one, two or three
        // digits as well, trying only lengths that leave something.
        if (!*o1 && nmode != 0) {
            static const std::size_t cuts[] = {10, 11, 12};
            for (std::size_t cut : cuts) {
                if (L <= cut) break;
                name.clear();
                name = name2.substr(0, L - cut);
                *o1 = open_file(name);
                if (*o1) break;
            }
        }
        if (!*o1) {
            std::printf("There is no input file %30s\n", name.c_str());
            input_flag = 0;
        }
        return 1;
    }

    name = name2;
    *o1 = open_file(name);
    if (!*o1) {
        std::printf("There is no input file %30s\n", name.c_str());
        input_flag = 0;
    }

    if (nmode != 0) {
        std::printf("This seems to be modal analysis data. \n");
        std::printf("What mode would you like to see?(Choose number or \n");
        std::printf("choose 0 for static analysis file) \n");
        // prompt_int flushes stdout first. A non-number or a negative number
        // keeps the current choice.
        int answer = mode_choice;
        if (prompt_int(answer) && answer >= 0) mode_choice = answer;
    }

    std::string post;
    if (nmode != 0 && mode_choice != 0) {
        post = name2 + ".mod-" + std::to_string(mode_choice) + ext;
        std::printf("This is the post file: %30s\n", post.c_str());
    } else {
        post = name2 + ext;
    }

    *o3 = open_file(post);
    if (!*o3) {
        std::printf("There is no post file %30s\n", post.c_str());
        post_flag = 0;
    }
    return 1;
}
