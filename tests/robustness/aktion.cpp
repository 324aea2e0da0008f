// SPDX-License-Identifier: GPL-3.0-or-later
#include "aktion.h"

#include "hafenkatalog.h"

#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace robustheit {

QString name(Fenster f)
{
    switch (f) {
    case Fenster::Form1:
        return u"Form1"_s;
    case Fenster::Form2:
        return u"Form2"_s;
    case Fenster::Dialog:
        return u"Dialog"_s;
    }
    // Reached only with a value outside the three enumerators, such as a number that ausZeile
    // casts without checking.
    Q_UNREACHABLE();
}

Aktion Aktion::drueck(Qt::Key taste, Qt::KeyboardModifiers zusatz)
{
    return {.art = Art::Taste, .taste = taste, .zusatz = zusatz};
}

Aktion Aktion::tippe(QChar zeichen, bool zuegig)
{
    // Lower-casing lets 'C' and 'c' give the same key; only a space and the letters a to z are
    // allowed.
    const char c = zeichen.toLower().toLatin1();
    Q_ASSERT(c == ' ' || (c >= 'a' && c <= 'z'));
    // Qt's letter keys are consecutive, so 'c' becomes Key_A + 2, which is Key_C; no modifiers are
    // set, so the runner treats the action as typing.
    const auto taste = c == ' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c - 'a'));
    return {.art = Art::Taste, .taste = taste, .zuegig = zuegig};
}

Aktion Aktion::klick(Fenster f, const QString &steuerelement, int klicks)
{
    return {.art = Art::Klick, .fenster = f, .steuerelement = steuerelement, .klicks = klicks};
}

Aktion Aktion::zeilenklick(int zeile, int klicks, Qt::KeyboardModifiers zusatz)
{
    return {.art = Art::Zeile, .zeile = zeile, .klicks = klicks, .zusatz = zusatz};
}

Aktion Aktion::rolle(int zeile) { return {.art = Art::Rollen, .zeile = zeile}; }

Aktion Aktion::schliesse(Fenster f) { return {.art = Art::Schliessfeld, .fenster = f}; }

Aktion Aktion::nachVorn(Fenster f) { return {.art = Art::NachVorn, .fenster = f}; }

QString beschreibe(const Aktion &a)
{
    using Art = Aktion::Art;
    switch (a.art) {
    case Art::Taste: {
        // Key and modifiers are combined into one sequence, so Alt held with E reads as Alt+E.
        const QString taste = QKeySequence(a.taste | a.zusatz).toString();
        return u"key %1%2"_s.arg(taste,
                                 a.zuegig ? u" (right after the previous letter)"_s : QString());
    }
    case Art::Klick:
        return u"%1 %2 in %3"_s.arg(a.klicks == 2 ? u"double click"_s : u"click"_s, a.steuerelement,
                                    name(a.fenster));
    case Art::Zeile: {
        // A double click is named as a double click even when Ctrl is held.
        const QString wie = a.klicks == 2                    ? u"double click"_s
                            : a.zusatz & Qt::ControlModifier ? u"Ctrl+click"_s
                                                             : u"click"_s;
        return u"%1 on entry %2 \"%3\" of List1"_s.arg(
            wie, QString::number(a.zeile), Hafenkatalog::alle()[a.zeile].Name.toString());
    }
    case Art::Rollen:
        return u"scroll List1 to row %1"_s.arg(a.zeile);
    case Art::Schliessfeld:
        return u"close box of %1"_s.arg(name(a.fenster));
    case Art::NachVorn:
        return u"title bar of %1 (to the front)"_s.arg(name(a.fenster));
    }
    Q_UNREACHABLE();
}

QString alsZeile(const Aktion &a)
{
    // An empty control name is written as "-" so that the line still splits into eight fields at
    // spaces; a control name must itself contain no space.
    const QString steuerelement = a.steuerelement.isEmpty() ? u"-"_s : a.steuerelement;
    // The field order must match the indices ausZeile reads; enums and modifier flags are written
    // as plain integers.
    return u"%1 %2 %3 %4 %5 %6 %7 %8"_s.arg(int(a.art))
        .arg(int(a.fenster))
        .arg(steuerelement)
        .arg(a.zeile)
        .arg(a.klicks)
        .arg(int(a.taste))
        .arg(int(a.zusatz))
        .arg(int(a.zuegig));
}

Aktion ausZeile(QStringView zeile)
{
    // Trimming drops a trailing line break before splitting; every line must hold exactly the
    // eight fields alsZeile writes.
    const auto teile = zeile.trimmed().split(u' ');
    Q_ASSERT(teile.size() == 8);
    return {.art = Aktion::Art(teile[0].toInt()),
            .fenster = Fenster(teile[1].toInt()),
            .steuerelement = teile[2] == u"-" ? QString() : teile[2].toString(),
            .zeile = teile[3].toInt(),
            .klicks = teile[4].toInt(),
            .taste = Qt::Key(teile[5].toInt()),
            .zusatz = Qt::KeyboardModifiers(teile[6].toInt()),
            .zuegig = teile[7] == u"1"};
}

} // namespace robustheit
