// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <functional>

namespace entwurf {

// A picture at its stored size, unscaled and without a border. It never takes the keyboard
// focus and reports a click of the left mouse button: press and release over the picture. On a
// screen scaled by a whole number each picture pixel becomes a sharp square of screen pixels.
class Bild : public QLabel {
    Q_OBJECT

public:
    // `quelle` hands out the picture. It is first asked when the picture is first shown, so a
    // picture that stays hidden, such as a pictogram no harbour has needed yet, is never decoded.
    Bild(std::function<const QPixmap &()> quelle, QWidget *eltern);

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
