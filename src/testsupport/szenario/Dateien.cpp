// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/szenario/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace quellwart {

namespace {

// Why a file that is no regular file is not read; empty for a regular file.
const char* KeineRegulaereDatei(mode_t art) {
    // The empty string, not null, stands for no objection, so the caller can test the first
    // character.
    if (S_ISREG(art))
        return "";
    if (S_ISDIR(art))
        return std::strerror(EISDIR);
    if (S_ISFIFO(art))
        return "not a regular file (a FIFO)";
    if (S_ISCHR(art))
        return "not a regular file (a character device)";
    if (S_ISBLK(art))
        return "not a regular file (a block device)";
    if (S_ISSOCK(art))
        return "not a regular file (a socket)";
    return "not a regular file";
}

// Opens a regular file for reading. Opening does not wait: a FIFO without a writer
// would otherwise block in open() itself.
std::FILE* Oeffne(const std::string& datei, std::ostream& fehler) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fehler << Meldungswort(datei) << ": cannot read the file: " << std::strerror(errno) << "\n";
        return nullptr;
    }
    struct stat angaben {};
    // The kind is asked of the open descriptor and not of the path, so it holds for the very file
    // that is read, even if the name is replaced meanwhile.
    const char* grund = fstat(fd, &angaben) != 0 ? std::strerror(errno) : KeineRegulaereDatei(angaben.st_mode);
    // Not waiting was wanted only for the opening; the flag is cleared and the other flags are
    // kept.
    if (*grund == '\0' && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        grund = std::strerror(errno);
    // On success the stream owns the descriptor, and fclose closes both; on failure it is closed
    // by hand below.
    std::FILE* ein = *grund == '\0' ? fdopen(fd, "rb") : nullptr;
    if (!ein) {
        // No reason so far means that fdopen itself failed.
        if (*grund == '\0')
            grund = std::strerror(errno);
        fehler << Meldungswort(datei) << ": cannot read the file: " << grund << "\n";
        ::close(fd);
    }
    return ein;
}

}  // namespace

bool LeseDateien(const std::vector<std::string>& dateien,
                 std::vector<std::vector<Schritt>>& schritte,
                 std::ostream& fehler) {
    // Earlier contents are dropped, and entry i belongs to file i even when that file cannot be
    // read.
    schritte.assign(dateien.size(), {});
    bool gelesen = true;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const std::string& datei = dateien[i];
        if (datei == "-") {
            // The call stands before `&&` so that it runs even after a failure: if the second of
            // three files is bad, the third is still read and its errors reported, and the result
            // stays false.
            gelesen = LeseSchritte(stdin, datei, schritte[i], fehler) && gelesen;
            continue;
        }
        std::FILE* ein = Oeffne(datei, fehler);
        if (!ein) {
            gelesen = false;
            continue;
        }
        gelesen = LeseSchritte(ein, datei, schritte[i], fehler) && gelesen;
        std::fclose(ein);
        schritte[i].shrink_to_fit();
    }
    return gelesen;
}

}  // namespace quellwart
