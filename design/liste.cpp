// SPDX-License-Identifier: GPL-3.0-or-later
#include "liste.h"

namespace entwurf {

Liste::Liste(QWidget *eltern)
    : QListWidget(eltern)
{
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
