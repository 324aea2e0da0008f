// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace entwurf {

// Each time `fenster` is shown it is centred on its screen, frame included, and, without
// `taskleiste`, it gets no entry of its own in the task bar.
void zeigeMittig(QWidget *fenster, bool taskleiste);

// Shows the one window of a kind that may exist at most once: builds it with `neu` unless
// `offen` holds it, then brings it to the front and activates it. Closing destroys it.
void zeigeEinzeln(QPointer<QWidget> &offen, const std::function<QWidget *()> &neu);

} // namespace entwurf
