/*
 * Kills a writing process and checks that what it had reported as written is still in the store. A
 * forked child opens the store, writes numbered keys and sends each number through a pipe once its
 * writes have returned. The parent reads up to a chosen count, sends SIGKILL, drains the pipe and
 * opens the file itself. The kill point varies, so the store is hit both early and well into its
 * work.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_folder.h"

using engine::SettingsStore;
using engine::testing::TempFolder;

namespace {

// The child writes key "k<i>" = i for i = 1, 2, ... and reports each i after its write returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto store = SettingsStore::Open(file);
    // Uses _exit so that the forked child skips the exit handlers and buffered output inherited
    // from the test process. The different codes tell which step failed.
    if (!store) _exit(3);
    for (int i = 1; i < 1000000; ++i) {
        if (!store->SetInt("k" + std::to_string(i), i) || !store->SetInt("last", i)) _exit(4);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(0);
}

// A pipe may deliver fewer bytes than asked for, so this reads on until the int is full. End of
// file or an error gives false.
bool ReadReport(int fd, int& value) {
    char* at = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, at + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TEST(SettingsStoreCrash, EveryWriteThatReturnedSurvivesASigkillMidStream) {
    for (int killAfter : {1, 150, 1500}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reported writes");
        TempFolder folder;
        const auto file = folder / "settings.db";
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(file, pipeFds[1]);
        }
        // The parent must drop its own write end; otherwise the draining loop below would never
        // see end of file.
        close(pipeFds[1]);

        int lastReturned = 0, value = 0;
        while (lastReturned < killAfter && ReadReport(pipeFds[0], value)) lastReturned = value;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports already in the pipe were sent after their write returned: they count too.
        while (ReadReport(pipeFds[0], value)) lastReturned = value;
        close(pipeFds[0]);
        // A child that ended by itself was not interrupted mid-stream, so the run would prove
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << WEXITSTATUS(status);
        ASSERT_GE(lastReturned, killAfter);

        engine::Log::ClearRecent();
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_FALSE(engine::Log::RecentContains("not a readable store"));
        // May be larger than the last report, as the child can be killed after a write but before
        // reporting it.
        EXPECT_GE(store->GetInt("last"), lastReturned);
        int missing = 0;
        for (int i = 1; i <= lastReturned; ++i)
            if (store->GetInt("k" + std::to_string(i), -1) != i) ++missing;
        EXPECT_EQ(missing, 0);
    }
}
