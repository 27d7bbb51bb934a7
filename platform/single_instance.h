#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds a lock, for the life of the object, that tells another start of the
// program on the same program folder that this one is running. The lock lies
// in the system's temporary folder, so the program folder is left untouched.
class SingleInstance {
public:
    explicit SingleInstance(const QString& program_folder);
    ~SingleInstance();
    // True when another running process holds the lock.
    bool already_running() const { return !held_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
