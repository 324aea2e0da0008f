#include "bildsatz.h"

#include "bildnamen.h"

#include <QImage>

namespace {

struct Bilder {
    std::array<QPixmap, alleInfrastrukturen.size()> infrastruktur;
    std::array<QPixmap, alleFeldsymbole.size()> feld;
    QPixmap emblem;
    std::array<QIcon, alleFenstersymbole.size()> fenster;
};

QPixmap lade(const QString &dateiname) { return QPixmap(ressource(dateiname)); }

// The icon is built from the decoded image rather than from its file name, so that it is decoded
// here, once, and not again by every window that asks for a size.
QIcon ladeSymbol(const QString &dateiname)
{
    return QIcon(QPixmap::fromImage(QImage(ressource(dateiname))));
}

const Bilder &bilder()
{
    // Created on first use and never destroyed: the pictures live as long as the program, and
    // destroying pixmaps after the application object is gone is not safe.
    static const Bilder *const b = [] {
        auto *neu = new Bilder;
        for (auto k : alleInfrastrukturen)
            neu->infrastruktur[index(k)] = lade(dateiname(k));
        for (auto k : alleFeldsymbole)
            neu->feld[index(k)] = lade(dateiname(k));
        neu->emblem = lade(emblemDatei());
        for (auto k : alleFenstersymbole)
            neu->fenster[index(k)] = ladeSymbol(dateiname(k));
        return neu;
    }();
    return *b;
}

} // namespace

namespace Bildsatz {

const QPixmap &bild(Infrastruktur k) { return bilder().infrastruktur[index(k)]; }
const QPixmap &bild(Feldsymbol k) { return bilder().feld[index(k)]; }
const QPixmap &emblem() { return bilder().emblem; }
const QIcon &fenstersymbol(Fenstersymbol k) { return bilder().fenster[index(k)]; }

} // namespace Bildsatz
