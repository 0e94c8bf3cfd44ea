// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the scenario runner as a program, on the back end given as the test's parameter,
// in a folder of its own that the test removes afterwards.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quellwart_test {

struct Ergebnis {
    int status = -1;
    std::string aus, fehler;
};

inline std::string Lies(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

class Laeufertest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);  // a runner that stops reading early ends the writing
        char vorlage[] = "/tmp/quellwart-eingaben-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
    }
    void TearDown() override { EXPECT_EQ(std::system(("rm -rf '" + ordner + "'").c_str()), 0); }

    std::string Datei(const std::string& name, const std::string& inhalt) {
        const std::string pfad = ordner + "/" + name;
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

    // Runs the runner on the back end of the test with `dateien`; `eingabe` writes its
    // standard input; `ausgabe` names where its standard output goes, when not to a file
    // of the test.
    Ergebnis Spiele(const std::vector<std::string>& dateien,
                    const std::function<void(int)>& eingabe = {},
                    const std::string& ausgabe = {}) {
        std::vector<std::string> argumente{QUELLWART_SCENARIO_BIN, std::string("--backend=") + GetParam()};
        argumente.insert(argumente.end(), dateien.begin(), dateien.end());
        std::vector<char*> argv;
        for (auto& a : argumente)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int rohr[2];
        EXPECT_EQ(pipe(rohr), 0);
        const std::string aus = ausgabe.empty() ? ordner + "/.aus" : ausgabe, fehler = ordner + "/.fehler";
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[0], 0);
        posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
        posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t kind = 0;
        EXPECT_EQ(posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[0]);
        if (eingabe)
            eingabe(rohr[1]);
        close(rohr[1]);
        int status = 0;
        waitpid(kind, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ausgabe.empty() ? Lies(aus) : "", Lies(fehler)};
    }

    std::string ordner;
};

#ifdef QUELLWART_MIT_QT
constexpr const char* Backends[] = {"model", "qt"};
#else
constexpr const char* Backends[] = {"model"};
#endif

}  // namespace quellwart_test
