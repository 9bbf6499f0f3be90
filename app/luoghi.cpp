// SPDX-License-Identifier: MIT
#include "luoghi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

// The program's folder serves as all three places: sounds, settings and the binary itself.
Luoghi LuoghiPortatili(const QString& cartella) {
    return {cartella, cartella, cartella};
}

QString CartellaUtente() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is treated like an unset one, so the result never depends on the
    // current folder; for example "cfg" gives $HOME/.config/scansapunti.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/scansapunti"));
}

bool CartellaScrivibile(const QString& cartella) {
    const QFileInfo info(cartella);
    if (!info.isDir()) return false;
    // The canonical path resolves symbolic links and "..", so a link that points at /usr/bin is
    // still recognised as a system folder below.
    const QString vera = info.canonicalFilePath();
    static const QStringList cartelleDiSistema = {QStringLiteral("/bin"),
                                                  QStringLiteral("/sbin"),
                                                  QStringLiteral("/usr/bin"),
                                                  QStringLiteral("/usr/sbin"),
                                                  QStringLiteral("/usr/games"),
                                                  QStringLiteral("/usr/local/bin"),
                                                  QStringLiteral("/usr/local/sbin"),
                                                  QStringLiteral("/usr/local/games")};
    if (cartelleDiSistema.contains(vera)) return false;
    const QByteArray percorso = QFile::encodeName(vera);
    // Creating a file in a folder needs both write and search permission on it.
    if (::access(percorso.constData(), W_OK | X_OK) != 0) return false;
    // For an ordinary user, access() already answers the question.
    if (::geteuid() != 0) return true;
    struct stat st {};
    if (::stat(percorso.constData(), &st) != 0) return false;
    // For root, access() grants writing whatever the bits say, so the mode decides: 0555 gives
    // false, while 0755 or 0575 gives true.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

Luoghi TrovaLuoghi(const QString& cartellaProgramma) {
    Luoghi l = LuoghiPortatili(QDir::cleanPath(cartellaProgramma));
    // For a binary in /usr/local/bin this is /usr/local/share/scansapunti.
    const QString dati = QDir::cleanPath(l.programma + QStringLiteral("/../share/scansapunti"));
    if (QFileInfo(dati).isDir()) l.dati = dati;
    if (!CartellaScrivibile(l.programma)) l.impostazioni = CartellaUtente();
    return l;
}
