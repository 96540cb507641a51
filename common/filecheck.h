// Naming and opening of a model's data file and post file.
#ifndef KORVAT_COMMON_FILECHECK_H
#define KORVAT_COMMON_FILECHECK_H

#include <memory>
#include <string>

#include "common/textfile.h"

// name2 is the name the user typed; suffix the viewer's four-character post
// file suffix (".obr", ...). Decides whether name2 is the data file or the
// post file, derives the other name, asks for the mode of modal data, opens
// what exists into *o1 (data file) and *o3 (post file), sets name to the data
// file's name, and clears input_flag or post_flag for a file that cannot be
// opened. o2, the caller's handle of the typed file, is not touched.
// Returns 1.
int filecheck(std::string& name, const std::string& name2, std::unique_ptr<TextFile>* o1, std::unique_ptr<TextFile>* o2,
              std::unique_ptr<TextFile>* o3, const char* suffix);

#endif
