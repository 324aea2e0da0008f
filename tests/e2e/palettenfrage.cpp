// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the desktop hands a Qt program started in the same environment, as Qt and its
// platform theme give it: the colour of a window's ground, then of its text, then "hoch" where the
// desktop asks for high contrast and "normal" where it does not, one a line. tst_kontraste
// compares the program's windows with it, so that it expects what each Qt release and desktop
// theme really hand over rather than colours written into the test.
//
// With the argument "hoch" it first waits a few seconds at most for the desktop's wish for high
// contrast, which Qt learns from the settings portal only after the start.
#include <QApplication>
#include <QPalette>
#include <QTextStream>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#include <QStyleHints>
#include <QTimer>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    const QAccessibilityHints *hinweise = QGuiApplication::styleHints()->accessibility();
    const auto hoch = [hinweise] {
        return hinweise->contrastPreference() == Qt::ContrastPreference::HighContrast;
    };
    if (QApplication::arguments().contains(QStringLiteral("hoch")) && !hoch()) {
        QObject::connect(hinweise, &QAccessibilityHints::contrastPreferenceChanged, &app,
                         &QCoreApplication::quit);
        QTimer::singleShot(5000, &app, &QCoreApplication::quit);
        QApplication::exec();
    }
    const bool hoherKontrast = hoch();
#else
    const bool hoherKontrast = false; // Qt tells of the wish from 6.10 on
#endif
    const QPalette palette = QGuiApplication::palette();
    QTextStream(stdout) << palette.color(QPalette::Window).name() << '\n'
                        << palette.color(QPalette::WindowText).name() << '\n'
                        << (hoherKontrast ? "hoch" : "normal") << '\n';
}
