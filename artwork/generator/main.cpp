// SPDX-License-Identifier: GPL-3.0-or-later
// Draws all built-in pictures and writes them, in their stored forms, into the folder given as
// the first argument, together with the program's icon for the desktop at each size given after
// it. The build runs it, embeds the pictures and installs the desktop icons.

#include "bilder.h"
#include "dateiformate.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool schreibe(const QDir &ordner, const QString &dateiname, const QByteArray &daten)
{
    QFile datei(ordner.filePath(dateiname));
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(datei.fileName()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // the emblem's lettering needs the font database
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [ICON-SIZE...]\n", argv[0]);
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral(".")))
        return 1;
    bool gut = true;
    for (auto k : alleInfrastrukturen)
        gut = schreibe(ordner, dateiname(k), bmp(piktogramm(k))) && gut;
    for (auto k : alleFeldsymbole)
        gut = schreibe(ordner, dateiname(k), bmp(piktogramm(k))) && gut;
    gut = schreibe(ordner, emblemDatei(), bmp(emblem())) && gut;
    for (auto k : alleFenstersymbole) {
        const QImage symbol = fenstersymbol(k);
        gut = schreibe(ordner, ikonendatei(k), ico(symbol)) && gut;
        gut = schreibe(ordner, dateiname(k), bmpMitAlpha(symbol)) && gut;
    }
    // The desktop's menus and software centres show the program under the lighthouse.
    for (int i = 2; i < argc; ++i) {
        const int seite = std::atoi(argv[i]);
        const QString datei = QStringLiteral("Leuchtturm-%1.png").arg(seite);
        gut = seite > 0 && desktopsymbol(seite).save(ordner.filePath(datei)) && gut;
    }
    return gut ? 0 : 1;
}
