// SPDX-License-Identifier: GPL-3.0-or-later
#include "liste.h"

#include "stellenangabe.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace entwurf {

namespace {

// One entry of the list as screen readers learn of it: its text as its name, the description
// the program gives it, where it stands on the screen, whether it is selected and current, that
// it is off the screen once scrolled out of the list, and its place among all entries.
class EintragZugang : public QAccessibleInterface {
public:
    EintragZugang(Liste *liste, int zeile)
        : m_liste(liste)
        , m_zeile(zeile)
        , m_stelle([this] {
            return std::pair{m_zeile, m_liste->count()};
        })
    {
    }

    bool isValid() const override { return m_liste && m_zeile < m_liste->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_liste->window()->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_liste);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return eintrag()->text();
        if (art == QAccessible::Description)
            return eintrag()->data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect r = m_liste->visualItemRect(eintrag());
        return {m_liste->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = eintrag()->isSelected();
        s.focused = m_liste->currentRow() == m_zeile;
        // Off the screen, not invisible: Qt's UI Automation provider leaves an invisible child
        // out of the tree, so that a screen reader would count only the rows on the screen, and
        // keeps one off the screen (IsOffscreen). Over AT-SPI Qt reports both alike, neither
        // visible nor showing, so that Orca's flat review reads the rows as the screen shows
        // them; the entries' number reaches Orca through their places.
        if (!m_liste->viewport()->rect().intersects(m_liste->visualItemRect(eintrag())))
            s.offscreen = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType art) override { return m_stelle.als(art); }

    const Liste *liste() const { return m_liste; }
    int zeile() const { return m_zeile; }

private:
    QListWidgetItem *eintrag() const { return m_liste->item(m_zeile); }

    QPointer<Liste> m_liste;
    int m_zeile;
    Stellenangabe m_stelle;
};

// The list with its entries as its children, and nothing more: no scroll bar, no table. Qt reports
// a list box as a table of one column whose entries can be selected, and from Qt 6.8 on offers
// the selection too; Orca 48 and 51 then look in flat review for the table's rows on the screen
// by asking for the entries at two corners of its frame, where there are none, and would not
// take a list entry for a table cell anyway, so that they leave the list out of flat review.
class ListenZugang : public QAccessibleWidget {
public:
    explicit ListenZugang(Liste *liste)
        : QAccessibleWidget(liste, QAccessible::List)
        , m_stelle([this] {
            return std::pair{-1, childCount()};
        })
    {
    }
    ~ListenZugang() override
    {
        for (QAccessible::Id id : std::as_const(m_eintraege)) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
    ListenZugang(const ListenZugang &) = delete;
    ListenZugang &operator=(const ListenZugang &) = delete;

    int childCount() const override { return liste()->count(); }
    QAccessibleInterface *child(int zeile) const override
    {
        if (zeile < 0 || zeile >= liste()->count())
            return nullptr;
        if (m_eintraege.size() <= zeile)
            m_eintraege.resize(zeile + 1);
        if (!m_eintraege[zeile])
            m_eintraege[zeile] =
                QAccessible::registerAccessibleInterface(new EintragZugang(liste(), zeile));
        return QAccessible::accessibleInterface(m_eintraege[zeile]);
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        const auto *eintrag = dynamic_cast<const EintragZugang *>(kind);
        return eintrag && eintrag->liste() == liste() ? eintrag->zeile() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint punkt = liste()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!liste()->viewport()->rect().contains(punkt))
            return nullptr;
        return child(liste()->row(liste()->itemAt(punkt)));
    }
    QAccessibleInterface *focusChild() const override { return child(liste()->currentRow()); }
    void *interface_cast(QAccessible::InterfaceType art) override
    {
        if (void *angabe = m_stelle.als(art))
            return angabe;
        return QAccessibleWidget::interface_cast(art);
    }

private:
    Liste *liste() const { return static_cast<Liste *>(widget()); }

    Stellenangabe m_stelle; // the number of entries

    mutable QList<QAccessible::Id> m_eintraege; // by row; 0 until a screen reader asks for it
};

QAccessibleInterface *zugang(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1StringView(Liste::staticMetaObject.className()))
        return new ListenZugang(static_cast<Liste *>(objekt));
    return nullptr;
}

} // namespace

Liste::Liste(QWidget *eltern)
    : QListWidget(eltern)
{
    static const bool zugangEingerichtet = (QAccessible::installFactory(zugang), true);
    Q_UNUSED(zugangEingerichtet);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerItem); // the top row is always a whole one
    setTextElideMode(Qt::ElideNone);      // a long entry is cut off at the edge, not shortened
    setUniformItemSizes(true);            // all rows are one line of one font: measure one
    // The strip under the last whole row belongs to the list, not to the window.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void Liste::fuelle(const QStringList &eintraege)
{
    addItems(eintraege);
    // Unlike clearing the current row, this also keeps the focus from making the first row
    // current, so that Down starts at the first entry.
    setCurrentIndex({});
    const int rest = contentsRect().height() % sizeHintForRow(0);
    setViewportMargins(0, 0, 0, rest);
}

// Without a current entry Qt starts every move at the first entry; End still goes to the last.
QModelIndex Liste::moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten)
{
    if (aktion == MoveEnd && !currentIndex().isValid())
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(aktion, tasten);
}

QItemSelectionModel::SelectionFlags Liste::selectionCommand(const QModelIndex &index,
                                                            const QEvent *ereignis) const
{
    const auto befehl = QListWidget::selectionCommand(index, ereignis);
    if (befehl & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return befehl;
}

} // namespace entwurf
