// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.8 and later: the place as attributes of the program's own.
#include "stellenangabe.h"

namespace entwurf {

class Stellenangabe::Attribute : public QAccessibleAttributesInterface {
public:
    explicit Attribute(const std::function<std::pair<int, int>()> &stelle)
        : m_stelle(stelle)
    {
    }

    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute art) const override
    {
        if (art != QAccessible::Attribute::Custom)
            return {};
        const auto [platz, anzahl] = m_stelle();
        QHash<QString, QString> werte{{QStringLiteral("setsize"), QString::number(anzahl)}};
        if (platz >= 0)
            werte.insert(QStringLiteral("posinset"), QString::number(platz + 1));
        return QVariant::fromValue(werte);
    }

private:
    std::function<std::pair<int, int>()> m_stelle;
};

Stellenangabe::Stellenangabe(const std::function<std::pair<int, int>()> &stelle)
    : m_attribute(std::make_unique<Attribute>(stelle))
{
}

Stellenangabe::~Stellenangabe() = default;

void *Stellenangabe::als(QAccessible::InterfaceType art) const
{
    if (art == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(m_attribute.get());
    return nullptr;
}

} // namespace entwurf
