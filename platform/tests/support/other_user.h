#pragma once
// For file tests that must see what an ordinary user sees: a task run in a child process under
// another user's ids, which tells the test what it found as a text.
//
//   platform::testing::OtherUser nobody;
//   if (!nobody.available()) GTEST_SKIP() << nobody.why();
//   const std::optional<std::string> seen = nobody.run([&] { return tryToSave(path); });
//   ASSERT_TRUE(seen) << nobody.why();
//   EXPECT_EQ(*seen, "refused: Permission denied");
//
// Only root may take another user's ids; elsewhere available() is false and why() says so. The
// child takes the user's real, effective and saved ids and no supplementary groups, so it may do
// exactly what that user may. Files the child is to reach need the permissions for it (a test's
// own temporary folder is root's alone). The child ends with _exit: no destructor, no test
// framework output of its own; only the text the task returns comes back.

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace platform::testing {

class OtherUser {
public:
    explicit OtherUser(const char* name = "nobody") {
        const passwd* user = getpwnam(name);
        if (!user) {
            m_why = std::string("no user \"") + name + "\" on this machine";
        } else if (geteuid() != 0) {
            m_why = std::string("taking the ids of \"") + name +
                    "\" needs root; run the tests as root to include it";
        } else {
            m_uid = user->pw_uid;
            m_gid = user->pw_gid;
            m_available = true;
        }
    }

    bool available() const { return m_available; }
    const std::string& why() const { return m_why; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }

    // What `task` returns when it runs as the user; nothing, with why(), when the child could not
    // take the user's ids or did not end normally.
    std::optional<std::string> run(const std::function<std::string()>& task) {
        if (!m_available) return std::nullopt;
        int channel[2];
        if (pipe(channel) != 0) return refused("no pipe to the child", errno);
        const pid_t child = fork();
        if (child < 0) {
            close(channel[0]);
            close(channel[1]);
            return refused("no child process", errno);
        }
        if (child == 0) {
            close(channel[0]);
            int status = 0;
            if (setgroups(0, nullptr) != 0 || setresgid(m_gid, m_gid, m_gid) != 0 ||
                setresuid(m_uid, m_uid, m_uid) != 0) {
                status = errno;
            } else {
                const std::string text = task();
                for (std::size_t done = 0; done < text.size();) {
                    const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
                    if (n <= 0) break;
                    done += static_cast<std::size_t>(n);
                }
            }
            _exit(status == 0 ? 0 : 100 + (status % 100));
        }
        close(channel[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(channel[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status)) return refused("the child ended abnormally", 0);
        if (WEXITSTATUS(status) != 0)
            return refused("the child could not take the user's ids", WEXITSTATUS(status) - 100);
        return text;
    }

private:
    std::optional<std::string> refused(const char* what, int error) {
        m_why = what;
        if (error > 0) m_why += std::string(": ") + std::strerror(error);
        return std::nullopt;
    }

    uid_t m_uid = 0;
    gid_t m_gid = 0;
    bool m_available = false;
    std::string m_why;
};

}  // namespace platform::testing
