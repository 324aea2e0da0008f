// SPDX-License-Identifier: GPL-3.0-or-later
#include "veltrana.h"

#include <QJsonArray>

namespace veltrana {

QProcessEnvironment gtkThema(QProcessEnvironment umgebung, const QString &name)
{
    umgebung.insert("QT_QPA_PLATFORMTHEME", "gtk3");
    umgebung.insert("GTK_THEME", name);
    return umgebung;
}

quint32 warteAufHauptfenster(const Desktop &desktop)
{
    const quint32 id = desktop.warteAufFenster(hauptfenster);
    return id && desktop.warteAufAktiv(id) ? id : 0;
}

quint32 gemalt(const Desktop &desktop, quint32 id)
{
    const auto bemalt = [&] {
        const QImage bild = desktop.aufnahme(id);
        return !bild.isNull() && anteil(bild, [&](QRgb p) { return p == bild.pixel(0, 0); }) < 1;
    };
    return id && Desktop::warteBis(bemalt) ? id : 0;
}

quint32 oeffne(const Desktop &desktop, const QString &titel)
{
    const quint32 haupt = desktop.fensterMitTitel(hauptfenster);
    desktop.aktiviere(haupt);
    if (!haupt || !desktop.warteAufAktiv(haupt))
        return 0;
    desktop.tasten({titel == legende ? "alt+l" : "alt+e"});
    const quint32 id = desktop.warteAufFenster(titel);
    return id && desktop.warteAufAktiv(id) ? id : 0;
}

bool zeigeCres(const Desktop &desktop, quint32 haupt)
{
    desktop.tasten(QStringList(9, "Down"));
    return Desktop::warteBis(
        [&] { return sichtbarkeit(desktop.aufnahme(haupt)) == "111111111111111"; });
}

quint32 zeigeBedeutung(const Desktop &desktop)
{
    const quint32 id = oeffne(desktop, legende);
    if (!id)
        return 0;
    const QImage leer = desktop.ruhigeAufnahme(id);
    klicke(desktop, id, legendeLiegeplatz);
    return Desktop::warteBis([&] { return desktop.aufnahme(id) != leer; }) ? id : 0;
}

void klicke(const Desktop &desktop, quint32 fenster, QRect control)
{
    desktop.klicke(desktop.innenflaeche(fenster).topLeft() + control.center());
}

QImage vergroessert(const QImage &bild, int faktor)
{
    return bild.convertToFormat(QImage::Format_RGB32)
        .scaled(bild.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QList<QJsonObject> knoten(const QJsonObject &wurzel)
{
    QList<QJsonObject> alle{wurzel};
    for (const QJsonValue &kind : wurzel["kinder"].toArray())
        alle += knoten(kind.toObject());
    return alle;
}

QJsonObject finde(const QJsonObject &wurzel, const QString &art, int wert, const QString &name)
{
    for (const QJsonObject &k : knoten(wurzel)) {
        if (k[art] == wert && k["name"] == name)
            return k;
    }
    return {};
}

double anteil(const QImage &bild, const std::function<bool(QRgb)> &bedingung)
{
    int treffer = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            treffer += bedingung(bild.pixel(x, y));
    }
    return double(treffer) / (bild.width() * bild.height());
}

bool zeigtBild(const QImage &stelle)
{
    return anteil(stelle, [](QRgb p) { return p == qRgb(255, 255, 255); }) > 0.1 &&
           anteil(stelle, [](QRgb p) { return qGray(p) < 64; }) > 0.05;
}

QString sichtbarkeit(const QImage &hauptfenster)
{
    const QRgb hintergrund = hauptfenster.pixel(leereZelle.center());
    QString ziffern;
    for (const QRect &stelle : einrichtungen) {
        const QImage bild = hauptfenster.copy(stelle);
        if (anteil(bild, [&](QRgb p) { return p == hintergrund; }) == 1)
            ziffern += u'0';
        else
            ziffern += zeigtBild(bild) ? u'1' : u'?';
    }
    return ziffern;
}

} // namespace veltrana
