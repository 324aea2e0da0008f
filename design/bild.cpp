// SPDX-License-Identifier: GPL-3.0-or-later
#include "bild.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace entwurf {

namespace {

// What screen readers learn of a picture: its name, its description and that it is a picture of
// its size, also before it is first shown and decoded. QLabel's own report would call a label
// that holds no picture yet a text. A picture that answers to clicks can be pressed, which is
// the only way in for someone who cannot use the mouse; it stays out of the keyboard's way.
class BildZugang : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit BildZugang(Bild *bild)
        : QAccessibleWidget(bild, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint()); }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (bild()->reagiertAufKlick())
            namen << pressAction();
        return namen;
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && bild()->reagiertAufKlick())
            bild()->klicke();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Bild *bild() const { return static_cast<Bild *>(widget()); }
};

QAccessibleInterface *zugang(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1StringView(Bild::staticMetaObject.className()))
        return new BildZugang(static_cast<Bild *>(objekt));
    return nullptr;
}

} // namespace

Bild::Bild(std::function<const QPixmap &()> quelle, QWidget *eltern)
    : QLabel(eltern)
    , m_quelle(std::move(quelle))
{
    static const bool zugangEingerichtet = (QAccessible::installFactory(zugang), true);
    Q_UNUSED(zugangEingerichtet);
}

void Bild::showEvent(QShowEvent *ereignis)
{
    if (pixmap().isNull()) {
        setPixmap(m_quelle());
        Q_ASSERT(pixmap().size() == size()); // the control is exactly as large as its picture
    }
    QLabel::showEvent(ereignis);
}

// Taking the press makes the release come here too.
void Bild::mousePressEvent(QMouseEvent *ereignis) { ereignis->accept(); }

void Bild::mouseReleaseEvent(QMouseEvent *ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        klicke();
}

void Bild::klicke()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent aufmerksamkeit(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&aufmerksamkeit);
    }
    emit geklickt();
}

// QLabel smooths a picture it scales for the screen; painted by hand, it is scaled pixel by pixel.
void Bild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.drawPixmap(0, 0, pixmap());
}

} // namespace entwurf
