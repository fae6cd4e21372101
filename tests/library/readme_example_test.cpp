// The README's C host, exactly as the README gives it: the ```c block of
// "## A host in C" and the command of its "Build it with `...`" line are
// read from README.md at run time, so the test follows the README. The
// command runs in a scratch folder where "include" and "build" name the
// header's folder and the library's, and PKG_CONFIG_PATH holds the build
// folder; the host then runs until its window is closed as a user closes it.
#include "host_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

constexpr const char *ViewerTitle = "VORN OpenGL Viewer";

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's section under heading, up to the next heading of its level.
std::string Section(const std::string &readme, const std::string &heading)
{
    const auto start = readme.find("\n" + heading + "\n");
    if (start == std::string::npos)
        return {};
    const auto end = readme.find("\n## ", start + heading.size() + 1);
    return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Starts argv[0] with argv in folder, its output into log; returns its pid.
pid_t Start(const std::vector<std::string> &args, const fs::path &folder, const fs::path &log,
            const char *preload = nullptr)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        if (preload != nullptr && *preload != '\0')
            setenv("LD_PRELOAD", preload, 1);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Waits up to timeoutMs for pid to end; returns its exit status, or -1 (and
// kills it) when it is still running.
int Wait(pid_t pid, int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

bool WaitFor(const std::function<bool()> &done, int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(ReadmeExample, TheCHostBuildsWithTheReadmesLineAndRunsUntilItsWindowIsClosed)
{
    const std::string readme = ReadFile(fs::path(VORN_SOURCE_DIR) / "README.md");
    const std::string section = Section(readme, "## A host in C");
    ASSERT_FALSE(section.empty()) << "README.md has no \"## A host in C\"";

    const std::string fence = "```c\n";
    const auto codeStart = section.find(fence);
    ASSERT_NE(codeStart, std::string::npos) << "no ```c block in the section";
    const auto codeEnd = section.find("```", codeStart + fence.size());
    ASSERT_NE(codeEnd, std::string::npos);
    const std::string code =
        section.substr(codeStart + fence.size(), codeEnd - codeStart - fence.size());
    // The build command: the first line of the first shell block after it.
    const std::string shell = "```sh\n";
    const auto shellStart = section.find(shell, codeEnd + 3);
    ASSERT_NE(shellStart, std::string::npos) << "no ```sh block after the example";
    const auto lineStart = shellStart + shell.size();
    const auto lineEnd = section.find('\n', lineStart);
    ASSERT_NE(lineEnd, std::string::npos);
    const std::string line = section.substr(lineStart, lineEnd - lineStart);

    const fs::path folder = fs::temp_directory_path() / ("vorn-readme-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_directory_symlink(fs::path(VORN_SOURCE_DIR) / "include", folder / "include");
    fs::create_directory_symlink(VORN_LIBRARY_DIR, folder / "build");
    std::ofstream(folder / "host.c") << code;
    // An uninstalled vornviewer.pc of the build folder, wherever the build
    // puts it, is found before an installed one.
    std::string pkgConfigPath =
        std::string(VORN_LIBRARY_DIR) + ":" + VORN_LIBRARY_DIR + "/pkgconfig";
    if (const char *old = std::getenv("PKG_CONFIG_PATH"); old != nullptr && *old != '\0')
        pkgConfigPath += std::string(":") + old;
    setenv("PKG_CONFIG_PATH", pkgConfigPath.c_str(), 1);

    const int built = Wait(Start({"sh", "-c", line}, folder, folder / "build.log"), 120000);
    ASSERT_EQ(built, 0) << line << "\n" << ReadFile(folder / "build.log");

    // The program the command makes: the name after -o, or the compiler's a.out.
    std::string program = "a.out";
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (word == "-o")
            words >> program;
    ASSERT_TRUE(fs::exists(folder / program)) << program;
    const pid_t host = Start({(folder / program).string()}, folder, folder / "run.log",
                             std::getenv("VORN_EXAMPLE_PRELOAD"));
    // The window shows its sphere (not the grey of the background) at the
    // centre, then the user closes it and the host ends with status 0.
    const bool shown = WaitFor(
        [host] {
            const Geometry g = WindowGeometry(ViewerTitle, host);
            return g.width > 0 && !Near(WindowPixel(ViewerTitle, g.width / 2, g.height / 2, host),
                                        WindowPixel(ViewerTitle, 2, 2, host), 10);
        },
        30000);
    EXPECT_TRUE(shown) << ReadFile(folder / "run.log");
    EXPECT_GT(SendUserClose(ViewerTitle, host), 0);
    EXPECT_EQ(Wait(host, 30000), 0) << ReadFile(folder / "run.log");
    fs::remove_all(folder);
}
