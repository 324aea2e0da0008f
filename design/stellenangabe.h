// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

#include <functional>
#include <memory>
#include <utility>

// What differs between Qt releases in what screen readers learn of a list's size and an entry's
// place in it. From Qt 6.8 on a program can give its accessible objects attributes of its own,
// which reach AT-SPI as they are: there the list and each entry name the number of entries
// ("setsize") and the entry its place among them, from 1 ("posinset"), as ARIA's attributes do.
// Orca 48 and later take these before they count the entries that are showing, which are only
// the rows on the screen. Qt 6.4 has no such attributes, and Orca 43 counts all entries. One file
// for each, stellenangabe_attribute.cpp and stellenangabe_keine.cpp, of which the build takes one.
namespace entwurf {

class Stellenangabe {
public:
    // `stelle` gives the place from 0, or -1 for the list itself, and the number of entries.
    explicit Stellenangabe(const std::function<std::pair<int, int>()> &stelle);
    ~Stellenangabe();
    Stellenangabe(const Stellenangabe &) = delete;
    Stellenangabe &operator=(const Stellenangabe &) = delete;

    // The interface of that type through which the place is told, or nullptr.
    void *als(QAccessible::InterfaceType art) const;

private:
    class Attribute;
    std::unique_ptr<Attribute> m_attribute;
};

} // namespace entwurf
