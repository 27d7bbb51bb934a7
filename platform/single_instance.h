#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds two locks, for the life of the object, that tell another start of the
// program on this host that one is running: one for the program folder and one
// for the computer name, since both key what the PCs share. The locks lie in
// the system's temporary folder, so the program folder is left untouched.
class SingleInstance {
public:
    SingleInstance(const QString& program_folder, const QString& computer_name);
    ~SingleInstance();
    // True when another running process holds either lock.
    bool already_running() const;

private:
    std::unique_ptr<QLockFile> folder_lock_;
    std::unique_ptr<QLockFile> name_lock_;
};
