// Draws all built-in pictures and writes them, in their stored forms, into the folder given as
// the only argument. The build runs it and embeds the files it writes.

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
    for (auto k : alleFenstersymbole)
        gut = schreibe(ordner, dateiname(k), ico(fenstersymbol(k))) && gut;
    return gut ? 0 : 1;
}
