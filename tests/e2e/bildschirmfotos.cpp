// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace veltrana;

namespace {

// Saves a window with its frame once the program has finished painting it.
bool speichere(const Desktop &desktop, quint32 fenster, const QDir &ordner, const QString &name)
{
    desktop.ruhigeAufnahme(fenster);
    const QString pfad = ordner.filePath(name);
    if (!desktop.aufnahmeMitRahmen(fenster).save(pfad))
        return false;
    std::printf("%s\n", qPrintable(pfad));
    return true;
}

int scheitert(const char *was)
{
    std::fprintf(stderr, "bildschirmfotos: %s\n", was);
    return 1;
}

} // namespace

// Takes the README's pictures of the running program, each window with its frame, into the
// folder given: the main window showing "Cres ACI (Insel Cres)", the legend naming the meaning of
// a pictogram, and the exit dialog; then the main window with Cres once more, on the dark palette
// that a desktop with a dark style hands the program.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return scheitert("Aufruf: bildschirmfotos ZIELORDNER");
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    Desktop desktop;
    if (!desktop.fehler().isEmpty())
        return scheitert(qPrintable(desktop.fehler()));

    QProcess &veltrana = desktop.starte(programm);
    const quint32 haupt = warteAufHauptfenster(desktop);
    if (!haupt)
        return scheitert("das Hauptfenster erscheint nicht");
    if (!zeigeCres(desktop, haupt) || !speichere(desktop, haupt, ordner, "hauptfenster.png"))
        return scheitert("kein Bild des Hauptfensters mit Cres");

    const quint32 legendenfenster = zeigeBedeutung(desktop);
    if (!legendenfenster || !speichere(desktop, legendenfenster, ordner, "legende.png"))
        return scheitert("kein Bild der Legende mit einer Bedeutung");

    const quint32 dialogfenster = oeffne(desktop, dialog);
    if (!dialogfenster || !speichere(desktop, dialogfenster, ordner, "dialog.png"))
        return scheitert("kein Bild des Dialogs");
    desktop.tasten({"Return"});
    if (!Desktop::warteBis([&] { return veltrana.state() == QProcess::NotRunning; }))
        return scheitert("das Programm endet nicht");

    desktop.starte(programm, {}, gtkThema(desktop.umgebung(), "Adwaita:dark"));
    const quint32 dunkel = warteAufHauptfenster(desktop);
    if (!dunkel || !zeigeCres(desktop, dunkel) ||
        !speichere(desktop, dunkel, ordner, "hauptfenster-dunkel.png"))
        return scheitert("kein Bild des Hauptfensters auf dunkler Palette");
    return 0;
}
