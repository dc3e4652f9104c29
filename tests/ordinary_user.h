// Running a piece of a test as an ordinary user, whom file permissions bind:
// as root, in a child process with a user namespace of its own.
#pragma once

#include <linux/capability.h>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace ordinary_user {

constexpr int kNotHere = 77;  // the child's status when it cannot drop root's rights

inline bool writeProc(const char* file, const std::string& text) {
    std::FILE* f = std::fopen(file, "w");
    if (!f) return false;
    const bool ok = std::fputs(text.c_str(), f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// Root becomes user 1000 of a namespace of its own, owning what root owns
// but without the capabilities that pass over permissions.
inline bool dropRoot() {
    if (geteuid() != 0) return true;
    if (unshare(CLONE_NEWUSER) != 0) return false;
    if (!writeProc("/proc/self/setgroups", "deny") || !writeProc("/proc/self/uid_map", "1000 0 1") ||
        !writeProc("/proc/self/gid_map", "1000 0 1"))
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2] = {};
    return syscall(SYS_capset, &header, none) == 0;
}

}  // namespace ordinary_user

// Runs `body` in a child process as an ordinary user; its result is the
// child's exit status, or -1 when root's rights cannot be dropped here.
inline int runAsOrdinaryUser(const std::function<int()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (!ordinary_user::dropRoot()) _exit(ordinary_user::kNotHere);
        const int status = body();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
    return WEXITSTATUS(status) == ordinary_user::kNotHere ? -1 : WEXITSTATUS(status);
}
