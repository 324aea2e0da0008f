// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace entwurf {

// A list box in one column with a vertical scroll bar. At most one entry is selected, and once
// one is, neither Ctrl+click nor Ctrl+Space can leave the list without a selection.
class Liste : public QListWidget {
    Q_OBJECT

public:
    explicit Liste(QWidget *eltern);

    // Shows `eintraege` in their order with none of them selected or current, so that the first
    // Down selects the first entry, and lets the list show whole rows only.
    void fuelle(const QStringList &eintraege);

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *ereignis) const override;
};

} // namespace entwurf
