// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every built-in picture at 1x and at 4x (nearest neighbour) on a mid-grey ground, each
// with its key under it, into the PNG file given as the only argument: the contact sheet for
// reviewing the artwork. It shows the pictures as the program embeds them.

#include "bildnamen.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int seitenrand = 16;
constexpr int abstand = 12;
constexpr int schrifthoehe = 24;
constexpr int bogenbreite = 1920;

QSize zellgroesse(const QPixmap &bild)
{
    return {bild.width() * 5 + abstand, bild.height() * 4 + schrifthoehe};
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }

    std::vector<std::pair<QString, QPixmap>> bilder;
    // The nineteen pictograms first, then the pennant, the emblem and the icons.
    for (auto k : alleInfrastrukturen) {
        if (k != Infrastruktur::ACI)
            bilder.emplace_back(name(k), Bildsatz::bild(k));
    }
    for (auto k : alleFeldsymbole)
        bilder.emplace_back(name(k), Bildsatz::bild(k));
    bilder.emplace_back(name(Infrastruktur::ACI), Bildsatz::bild(Infrastruktur::ACI));
    bilder.emplace_back(bildname::emblem.toString(), Bildsatz::emblem());
    for (auto k : alleFenstersymbole)
        bilder.emplace_back(name(k), Bildsatz::fenstersymbol(k).pixmap(32, 32));

    // Lay the cells out in rows, left to right.
    std::vector<QPoint> orte;
    QPoint ort(seitenrand, seitenrand);
    int zeilenhoehe = 0;
    for (const auto &[schluessel, bild] : bilder) {
        const QSize zelle = zellgroesse(bild);
        if (ort.x() + zelle.width() > bogenbreite - seitenrand) {
            ort = {seitenrand, ort.y() + zeilenhoehe + 2 * abstand};
            zeilenhoehe = 0;
        }
        orte.push_back(ort);
        ort.rx() += zelle.width() + 3 * abstand;
        zeilenhoehe = std::max(zeilenhoehe, zelle.height());
    }

    QImage bogen(bogenbreite, ort.y() + zeilenhoehe + seitenrand, QImage::Format_RGB32);
    bogen.fill(QColor(128, 128, 128));
    QPainter p(&bogen);
    QFont schrift;
    schrift.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    schrift.setPixelSize(14);
    p.setFont(schrift);
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        const auto &[schluessel, bild] = bilder[i];
        const QPoint o = orte[i];
        p.drawPixmap(o,
                     bild.scaled(bild.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.drawPixmap(o + QPoint(bild.width() * 4 + abstand, 0), bild);
        p.drawText(QRect(o.x(), o.y() + bild.height() * 4, zellgroesse(bild).width(), schrifthoehe),
                   Qt::AlignLeft | Qt::AlignVCenter, schluessel);
    }
    p.end();
    return bogen.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
