// SPDX-License-Identifier: GPL-3.0-or-later
// quellwart-bench-hoechst-rss PROGRAM ARGS...: runs PROGRAM with its standard output thrown
// away and prints "rss <kB>", the peak resident size of its process (ru_maxrss); fails
// when PROGRAM could not be run or failed. A small program of its own without Qt: a
// process made by forking keeps the peak of the memory it had before its exec as its
// own, so the one that starts the measured program must itself be small.

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[1], &aktionen, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return 1;
    int status = 0;
    rusage verbrauch{};
    if (wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("rss %ld\n", verbrauch.ru_maxrss);
    return 0;
}
