#include "bild.h"

#include <QMouseEvent>

namespace entwurf {

// Taking the press makes the release come here too.
void Bild::mousePressEvent(QMouseEvent *ereignis) { ereignis->accept(); }

void Bild::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit geklickt();
}

} // namespace entwurf
