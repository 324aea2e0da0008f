// SPDX-License-Identifier: GPL-3.0-or-later
#include "entwurf.h"

#include "auftritt.h"
#include "bild.h"
#include "liste.h"
#include "textfarbe.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#include <QStyleHints>
#endif

using namespace Qt::StringLiterals;

namespace entwurf {

namespace {

// The designed face first, then its nearest metric-alikes, keeping only those the system has:
// a face that is missing would send the font search to fontconfig for substitutes each time.
// Windows keeps "MS Sans Serif" as a bitmap face of a few sizes, which would neither meet the
// designed pixel sizes nor scale; its outline successor takes its place there.
QStringList vorhandene(const QStringList &wunsch)
{
    const QStringList installiert = QFontDatabase::families();
    QStringList familien;
    for (const QString &familie : wunsch) {
        if (installiert.contains(familie) && QFontDatabase::isSmoothlyScalable(familie))
            familien.append(familie);
    }
    return familien.isEmpty() ? wunsch : familien;
}

} // namespace

QFont schrift(Schrift s)
{
    static const QStringList sansSerif = vorhandene(
        {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    static const QStringList serif =
        vorhandene({u"Times New Roman"_s, u"Liberation Serif"_s, u"DejaVu Serif"_s});
    QFont f;
    f.setFamilies(s.familie == Familie::SansSerif ? sansSerif : serif);
    f.setPixelSize(s.pixel);
    f.setBold(s.fett);
    // Every text of the program is Latin script that the chosen face covers: no glyphs from
    // other faces and no shaping are needed, and asking for them costs time at start and with
    // every repaint.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return f;
}

void setzeStil() { QApplication::setStyle(QStringLiteral("Windows")); }

namespace {

const QPixmap &pixmap(const Bildschluessel &schluessel)
{
    struct Nachschlagen {
        const QPixmap &operator()(std::monostate) const { Q_UNREACHABLE(); }
        const QPixmap &operator()(Infrastruktur k) const { return Bildsatz::bild(k); }
        const QPixmap &operator()(Feldsymbol k) const { return Bildsatz::bild(k); }
        const QPixmap &operator()(Emblem) const { return Bildsatz::emblem(); }
    };
    return std::visit(Nachschlagen{}, schluessel);
}

QWidget *erzeuge(const Steuerelement &e, QWidget *eltern)
{
    switch (e.art) {
    case Art::Rahmen:
        return new QGroupBox(e.text.toString(), eltern);
    case Art::Text: {
        auto *l = new QLabel(eltern);
        l->setTextFormat(Qt::PlainText); // harbour texts are shown as stored, never as markup
        l->setText(e.text.toString());
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignTop |
                        (e.ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignLeft));
        l->setAutoFillBackground(true); // a label paints over whatever it overlaps
        return l;
    }
    case Art::Bild: {
        auto *b = new Bild(
            [schluessel = e.bild]() -> const QPixmap & { return pixmap(schluessel); }, eltern);
        b->setToolTip(e.tooltip.toString());
        return b;
    }
    case Art::Knopf: {
        auto *k = new QPushButton(e.text.toString(), eltern);
        k->setAutoDefault(true); // outside a QDialog this only lets Enter press the focused button
        return k;
    }
    case Art::Liste:
        return new Liste(eltern);
    }
    Q_UNREACHABLE();
}

// Whether the desktop asks for high contrast. Qt tells from 6.10 on; before, a high-contrast
// desktop shows only in the palette it hands over.
bool kontrastGewuenscht()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

// Shows a control's text in its designed colour, made readable on the ground it stands on: at
// once, and again whenever the control's palette changes, as when the desktop switches to a dark
// palette, or the desktop's wish for high contrast does. Each time from the designed colour,
// never from the one shown before.
class Textfarbe : public QObject {
public:
    Textfarbe(QWidget *w, QRgb entworfen)
        : QObject(w)
        , m_entworfen(entworfen)
    {
        setze(w);
        w->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
        connect(QGuiApplication::styleHints()->accessibility(),
                &QAccessibilityHints::contrastPreferenceChanged, this, [this, w] { setze(w); });
#endif
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Setting the colour changes the palette once more, but to the same colour, which Qt
        // then ignores.
        if (e->type() == QEvent::PaletteChange)
            setze(static_cast<QWidget *>(o));
        return false;
    }

private:
    void setze(QWidget *w) const
    {
        // The text stands on the control's own ground, a label's or its frame's; the palette's
        // text colour is the one the control would have without a colour of its own. Each group
        // on its own: an inactive window's palette may differ, as GTK's HighContrast one does.
        QPalette p = w->palette();
        const QPalette &eltern = w->parentWidget()->palette();
        const bool gewuenscht = kontrastGewuenscht();
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QRgb grund = p.color(gruppe, w->backgroundRole()).rgb();
            const QRgb palettentext = eltern.color(gruppe, QPalette::WindowText).rgb();
            p.setColor(gruppe, QPalette::WindowText,
                       QColor(textfarbe(m_entworfen, grund, palettentext, gewuenscht)));
        }
        w->setPalette(p);
    }

    QRgb m_entworfen;
};

// The role each window class is designed with. Qt would report a plain QWidget window as a
// client area, which screen readers neither announce as a window nor read as a dialog.
QHash<QString, QAccessible::Role> &fensterrollen()
{
    static QHash<QString, QAccessible::Role> rollen;
    return rollen;
}

QAccessibleInterface *fensterzugang(const QString &klasse, QObject *objekt)
{
    const auto rolle = fensterrollen().constFind(klasse);
    if (rolle == fensterrollen().cend())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(objekt), *rolle);
}

} // namespace

void baue(QWidget *fenster, const Fenster &entwurf)
{
    static const bool zugangEingerichtet = (QAccessible::installFactory(fensterzugang), true);
    Q_UNUSED(zugangEingerichtet);
    // Before anything that a screen reader hears of, which asks for the window's interface.
    fensterrollen().insert(QString::fromLatin1(fenster->metaObject()->className()), entwurf.rolle);
    fenster->setObjectName(entwurf.name.toString());
    fenster->setWindowTitle(entwurf.titel.toString());
    fenster->setWindowIcon(Bildsatz::fenstersymbol(entwurf.symbol));
    fenster->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fenster->setFixedSize(pixel(entwurf.breite), pixel(entwurf.hoehe));
    // First of all, so that the window manager can work out the frame while the controls are built.
    zeigeMittig(fenster, entwurf.taskleiste);
    fenster->setFont(schrift(standardschrift));

    for (const Steuerelement &e : entwurf.steuerelemente) {
        QWidget *eltern = e.rahmen.isEmpty() ? fenster : teil<QGroupBox>(fenster, e.rahmen);
        QWidget *w = erzeuge(e, eltern);
        w->setObjectName(e.name.toString());
        w->setGeometry(pixel(e.lage.links), pixel(e.lage.oben), pixel(e.lage.breite),
                       pixel(e.lage.hoehe));
        if (e.schrift)
            w->setFont(schrift(*e.schrift));
        if (e.farbe)
            new Textfarbe(w, *e.farbe);
        if (e.zeiger)
            w->setCursor(*e.zeiger);
        if (!e.zugangsname.isEmpty())
            w->setAccessibleName(e.zugangsname.toString());
        if (!e.beschreibung.isEmpty())
            w->setAccessibleDescription(e.beschreibung.toString());
        if (!e.beschriftet.isEmpty())
            qobject_cast<QLabel *>(w)->setBuddy(teil<QWidget>(fenster, e.beschriftet));
    }

    // Frames, labels and pictures stand in the tab order too, but only what can take the focus
    // is chained; the first of those has the focus when the window opens.
    QList<QWidget *> kette;
    for (QStringView name : entwurf.tabreihenfolge) {
        auto *w = teil<QWidget>(fenster, name);
        if (w->focusPolicy() & Qt::TabFocus)
            kette << w;
    }
    for (qsizetype i = 1; i < kette.size(); ++i)
        QWidget::setTabOrder(kette[i - 1], kette[i]);
    if (!kette.isEmpty())
        kette.first()->setFocus();
}

} // namespace entwurf
