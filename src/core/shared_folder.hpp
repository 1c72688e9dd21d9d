#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

// A data folder several people of one group work in: the folder is the
// group's and the group may write it (setgid, 2770). Like a version-control
// tool's shared repository, what the program makes there is the group's too,
// whatever the user's umask: a new file takes the folder's group with group
// read and write, a new folder also group search and setgid. A folder the
// group may not write (a personal ~/Quarvesto, 0700) keeps the modes the umask
// gives. The rule goes by the folder the entry is made in, so a subfolder made
// by the rule carries it on.
namespace quarvesto::shared_folder {

// Whether entries made in `folder` follow the group's rule.
bool isShared(const std::filesystem::path& folder);

// Makes the file just created on `fd` in `folder` the group's when the folder
// is shared. Returns 0 or the error number (a group the user is no member of
// is no error: the folder's own setgid bit already gave the file its group).
int shareNewFile(int fd, const std::filesystem::path& folder);

// Gives the temporary file on `fd`, which is about to replace `replaced`, the
// mode and group of the file it replaces. Returns 0 or the error number.
int keepModeAndGroup(int fd, const struct stat& replaced);

// std::filesystem::create_directories, each folder it makes following the
// rule of the folder it is made in; `error` is set as that sets it.
void makeFolders(const std::filesystem::path& folder, std::error_code& error);

}  // namespace quarvesto::shared_folder
