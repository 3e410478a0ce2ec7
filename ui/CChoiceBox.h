#pragma once
// A catalogue's choice list on screen: a platform list box or combo box seen through
// IChoiceList, each entry's choice id kept as its item data. Panels hand these to the
// catalogues. The box belongs to its window's controls and may be destroyed when the
// window unloads them: the guard then empties, and any later use throws
// plat::ObjectMissingError instead of reaching a destroyed control.

#include "model/IChoiceList.h"

#include <cstdint>
#include <QPointer>
#include <QString>

namespace plat {
class ListControl;
}

class CChoiceBox : public IChoiceList {
public:
    explicit CChoiceBox(plat::ListControl& arBox);

    // Whether the box still exists.
    bool bAlive() const;
    // The box; plat::ObjectMissingError once it was destroyed.
    plat::ListControl& rBox() const;

    QString sTag() const override;
    void Clear() override;
    void AddItem(const QString& asText, std::int32_t alID) override;
    void InsertItem(const QString& asText, int aiPosition, std::int32_t alID) override;
    int iListCount() const override;
    int iListIndex() const override;
    void SetListIndex(int aiIndex) override;

private:
    QPointer<plat::ListControl> mpBox;
};
