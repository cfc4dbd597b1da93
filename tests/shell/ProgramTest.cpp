// The program block: Vaskaran starts on SDL's dummy drivers in a game folder of its own, runs its
// frame loop, and a request to close (what closing the window sends) ends it through FormDestroy.
#include "tests/support/ShellFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace zt::test {
namespace {

#ifdef ZT_TEST_VASKARAN
TEST(Program, StartsRunsAndClosesWritingTheSettings) {
    ShellFixture folder;
    folder.CopyBuiltGameFolder();
    const auto program = folder.Dir() / "Vaskaran";
    std::filesystem::copy_file(ZT_TEST_VASKARAN, program);
    folder.WriteText("config.ini", "[PLAYER1]\nTURN_LEFT=90\n");

    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    kill(pid, SIGTERM); // SDL turns it into the quit event a closed window sends
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(folder.Path("config.ini"));
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[PLAYER1]\nTURN_LEFT=90\n\n[MISC]\nGAME_SPEED=30\nSFX_VOLUME=0\nMUSIC_VOLUME=0\nGAMMA=0\n"
              "DRAW_POINTERS=1\n");
}
#endif

} // namespace
} // namespace zt::test
