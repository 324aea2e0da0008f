#include "bild.h"

#include <QMouseEvent>
#include <QPainter>

namespace entwurf {

// Taking the press makes the release come here too.
void Bild::mousePressEvent(QMouseEvent *ereignis) { ereignis->accept(); }

void Bild::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit geklickt();
}

// QLabel smooths a picture it scales for the screen; painted by hand, it is scaled pixel by pixel.
void Bild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.drawPixmap(0, 0, pixmap());
}

} // namespace entwurf
