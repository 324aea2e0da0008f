// SPDX-License-Identifier: GPL-3.0-or-later
#include "bildsatz.h"

#include "bildnamen.h"

#include <QImageReader>

namespace {

// The slots of all pictures, filled as each is first asked for. Created on first use and never
// destroyed: the pictures live as long as the program, and destroying pixmaps after the
// application object is gone is not safe.
struct Bilder {
    std::array<QPixmap, alleInfrastrukturen.size()> infrastruktur;
    std::array<QPixmap, alleFeldsymbole.size()> feld;
    QPixmap emblem;
    std::array<QIcon, alleFenstersymbole.size()> fenster;
};

Bilder &bilder()
{
    static Bilder *const b = new Bilder;
    return *b;
}

// Every picture is a bitmap. Naming the format keeps Qt from loading its image plug-ins to guess.
QImage lies(const QString &dateiname)
{
    QImageReader leser(ressource(dateiname), "bmp");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

const QPixmap &bitmap(QPixmap &platz, const QString &dateiname)
{
    if (platz.isNull())
        platz = QPixmap::fromImage(lies(dateiname));
    return platz;
}

} // namespace

namespace Bildsatz {

const QPixmap &bild(Infrastruktur k)
{
    return bitmap(bilder().infrastruktur[index(k)], dateiname(k));
}

const QPixmap &bild(Feldsymbol k) { return bitmap(bilder().feld[index(k)], dateiname(k)); }

const QPixmap &emblem() { return bitmap(bilder().emblem, emblemDatei()); }

// The icon is made from the decoded image rather than from its file name, so that it is decoded
// here, once, and not again by every window that asks for a size.
const QIcon &fenstersymbol(Fenstersymbol k)
{
    QIcon &platz = bilder().fenster[index(k)];
    if (platz.isNull())
        platz = QIcon(QPixmap::fromImage(lies(dateiname(k))));
    return platz;
}

} // namespace Bildsatz
