// SPDX-License-Identifier: GPL-3.0-or-later
#include "skalierung.h"

#include <QStringList>

#include <algorithm>

namespace entwurf {

namespace {

// The factor that QT_SCREEN_SCALE_FACTORS gives the screen: "name=factor;…" by names, or
// "factor;factor;…" by place in Qt's order of screens; 0 where it gives none.
qreal genannterFaktor(const Schirm &schirm, qsizetype nummer)
{
    const QStringList angaben =
        qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < angaben.size(); ++i) {
        const qsizetype gleich = angaben[i].lastIndexOf(u'=');
        const bool gemeint = gleich < 0 ? i == nummer : angaben[i].left(gleich) == schirm.name;
        bool ok = false;
        const qreal faktor = angaben[i].mid(gleich + 1).toDouble(&ok);
        if (gemeint && ok && faktor > 0)
            return faktor;
    }
    return 0;
}

} // namespace

int desktopfaktor(const Schirm &schirm, qsizetype nummer)
{
    qreal faktor = genannterFaktor(schirm, nummer);
    bool gesetzt = false;
    const bool ohneSkalierung =
        qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING", &gesetzt) <= 0 && gesetzt;
    if (faktor == 0)
        faktor = ohneSkalierung ? 1 : schirm.systemfaktor;
    bool ok = false;
    const qreal global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (ok && global > 0)
        faktor *= global;
    return std::max(1, qRound(faktor));
}

int ganzerFaktor(int desktop, const Schirm &schirm, QSize fenster)
{
    for (int faktor = desktop; faktor > 1; --faktor) {
        const QSize aussen = (fenster * faktor).grownBy(schirm.rahmen);
        if (aussen.width() <= schirm.arbeitsflaeche.width() &&
            aussen.height() <= schirm.arbeitsflaeche.height())
            return faktor;
    }
    return 1;
}

void setzeFaktoren(const QList<Schirm> &schirme, QSize fenster)
{
    if (schirme.isEmpty())
        return;
    // Qt takes the screens' factors only once one of them is other than 1, and works out each
    // screen's size as it comes to it in the list: the factors of 1 come last, or a screen that
    // comes before the first other one keeps the size it has at the desktop's scale.
    QStringList angaben, einsen;
    for (qsizetype i = 0; i < schirme.size(); ++i) {
        const int faktor = ganzerFaktor(desktopfaktor(schirme[i], i), schirme[i], fenster);
        const QString angabe = schirme[i].name.isEmpty()
                                   ? QString::number(faktor)
                                   : schirme[i].name + u'=' + QString::number(faktor);
        (faktor == 1 ? einsen : angaben).append(angabe);
    }
    qunsetenv("QT_SCALE_FACTOR");
    // Where all are 1, Qt's scaling is switched off instead.
    if (angaben.isEmpty()) {
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    } else {
        qputenv("QT_SCREEN_SCALE_FACTORS", (angaben + einsen).join(u';').toUtf8());
    }
}

} // namespace entwurf
