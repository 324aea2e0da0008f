// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMetaMethod>

#include <functional>

namespace entwurf {

// A picture at its stored size, unscaled and without a border. It never takes the keyboard
// focus and reports a click of the left mouse button: press and release over the picture. While
// something listens to the click, screen readers can press the picture too. On a screen scaled
// by a whole number each picture pixel becomes a sharp square of screen pixels.
class Bild : public QLabel {
    Q_OBJECT

public:
    // `quelle` hands out the picture. It is first asked when the picture is first shown, so a
    // picture that stays hidden, such as a pictogram no harbour has needed yet, is never decoded.
    Bild(std::function<const QPixmap &()> quelle, QWidget *eltern);

    // What a click does, also when a screen reader presses the picture: the picture draws the
    // screen reader's attention, so that it says the picture's name and description, then
    // reports the click. The keyboard focus stays where it is.
    void klicke();
    bool reagiertAufKlick() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&Bild::geklickt));
    }

signals:
    void geklickt();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;

private:
    std::function<const QPixmap &()> m_quelle;
};

} // namespace entwurf
