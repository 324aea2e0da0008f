#pragma once

#include <QLabel>

namespace entwurf {

// A picture at its stored size, unscaled and without a border. It never takes the keyboard
// focus and reports a click of the left mouse button: press and release over the picture. On a
// screen scaled by a whole number each picture pixel becomes a sharp square of screen pixels.
class Bild : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void geklickt();

protected:
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;
};

} // namespace entwurf
