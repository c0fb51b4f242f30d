#pragma once

#include <jni.h>

#include <string>

namespace support
{
/// A real Java VM that checks every JNI call, with Host.java on its class path.
/// A process can start only one, so the tests share it. It belongs to the thread that first asks for it.
class JavaHost
{
public:
    static JavaHost& get();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    /// The host's methods that were called since last time, with spaces between.
    [[nodiscard]] std::string takeCalls() const;
    /// Whatever the VM has printed since last time, which is how its checks complain.
    [[nodiscard]] static std::string takeComplaints();
    /// The local and global references that native code holds.
    [[nodiscard]] int countReferences() const;
    [[nodiscard]] bool isThisThreadAttached() const;

    JavaVM* vm = nullptr;
    JNIEnv* java = nullptr;

private:
    JavaHost();
    /// Left running, the VM's threads would go on checking and printing while the process is taken apart.
    ~JavaHost() { vm->DestroyJavaVM(); }
};
} // namespace support
