// SPDX-License-Identifier: GPL-3.0-or-later
// Draws all built-in pictures and writes them, in their stored forms, into the folder given as
// the only argument, together with the program's icon for the desktop's menus. The build runs it,
// embeds the pictures and installs the desktop icon.

#include "bilder.h"
#include "dateiformate.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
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
    // The desktop's menus show the program under the lighthouse, enlarged pixel by pixel.
    const QImage leuchtturm = fenstersymbol(Fenstersymbol::Leuchtturm);
    for (int seite : {32, 64, 128}) {
        const QString datei = QStringLiteral("Leuchtturm-%1.png").arg(seite);
        gut = leuchtturm.scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(ordner.filePath(datei)) &&
              gut;
    }
    return gut ? 0 : 1;
}
