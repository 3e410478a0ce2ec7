#pragma once
// A component found by its id (a tree node's key), as the main window asks the store for
// the component of the selected node.

#include <QString>

class CItem;

class IItemLookup {
public:
    virtual ~IItemLookup() = default;
    // The component with that id, or null.
    virtual CItem* pItemByKey(const QString& asKey) const = 0;
};
